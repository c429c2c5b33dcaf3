// Fuelio's CSV export: sections that each begin with a row "## Name" and a
// header of their own. "## Vehicle" names the car and its units (DistUnit 0
// kilometres, 1 miles; FuelUnit 0 litres, 1 US gallons, 2 imperial gallons;
// ImportCSVDateFormat the order of the dates), "## Log" holds the fill-ups
// (Full 0: a partial fill-up; Missed 1: one before it was not recorded;
// Price: what was paid), "## CostCategories" names the categories of
// "## Costs", the other costs (service visits here). Other sections are
// passed over. Columns are found by their names.
#pragma once

#include <string_view>

#include "CImportValues.h"

class CFuelioReader {
 public:
  // True when the first row that is not blank is a section heading.
  static bool Recognises(std::string_view text);
  // Throws CImportError when the file is not a Fuelio export or has no log.
  // The units are the file's own; `options` give the separator, decimal
  // mark and date order where the file does not.
  // The entries go to `sink` as they are read; the file returned has none.
  static CImportFile Read(std::string_view text, const CImportOptions& options, CImportSink& sink);
};
