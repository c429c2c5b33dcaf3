// LubeLogger's CSV exports: the fuel records (Date, Odometer, FuelConsumed,
// Cost, FuelEconomy, IsFillToFull, MissedFuelUp, Notes, Tags) and the
// service, repair and upgrade records (Date, Description, Cost, Notes,
// Odometer, Tags). Extra fields the user defined come as columns named
// "extrafield_NAME" and are kept in the note as "NAME: value", with the
// tags and every other column ("Station: value"). The files state no units:
// the numbers are in the units the options give, else the car's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CImportValues.h"

class CLubeLoggerReader {
 public:
  enum Kind { none, fuel, service };
  // Which of the two exports a header row is.
  static Kind Recognise(const std::vector<std::string_view>& header);
  // Throws CImportError when the file is neither export.
  // The entries go to `sink` as they are read; the file returned has none.
  static CImportFile Read(std::string_view text, const CImportOptions& options, CImportSink& sink);
};
