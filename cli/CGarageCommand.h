// motlog-cli garage: every car at a glance, the rows of the window's Garage
// (CGarage) printed as text or JSON.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "CTime.h"

class CGarageCommand {
 public:
  // The profiles `arguments` name: a folder stands for its *.cmr files, any
  // other argument is a profile file. None: the documents folder and the
  // profiles opened last, as the window's Garage lists them. Prints one
  // header line and a line per profile, tab-separated, numbers with a '.'
  // point and amounts in each car's currency; with `json`, an array of one
  // object per profile. A profile that cannot be read is a row with the
  // reason. Returns 0 when a profile was read or none was listed, else
  // CCliError::badFile (every one listed failed, or a folder named could not
  // be read and nothing else was); problems with folders on `err`.
  // The figures are those as of `now` (this year, the last twelve months,
  // the services to come).
  static int Run(const std::vector<std::string>& arguments, bool json, CTime now, std::ostream& out,
                 std::ostream& err);
};
