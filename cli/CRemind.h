// motlog-cli remind: the due-service check that the program runs after every
// change, run on profile files without the window, so that a car that is
// driven but not logged still gets its reminder tasks.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class CRemind {
 public:
  // Checks each profile of `files` (when empty: DefaultProfiles()) in turn:
  // takes the profile's lock, reads it, runs the program's due check, which
  // makes a task in the calendar for every service that has come due, and
  // saves the profile atomically when the check changed it. A profile whose
  // lock a running program holds is skipped with a message naming that
  // program. A profile that cannot be read or saved is reported and the
  // others are still checked. One line per profile on `out`; problems on
  // `err`. Returns CCliError::badFile when a profile could not be read or
  // saved or a task could not be made, else CCliError::skipped when a
  // profile was skipped, else 0.
  static int Run(const std::vector<std::string>& files, std::ostream& out, std::ostream& err);

  // The profile the program opens at start, when its file exists, and every
  // .cmr file in the documents folder, each file once.
  static std::vector<std::string> DefaultProfiles();
};
