// Fuelly's CSV exports: the classic one (car_name, model, mpg, odometer, miles, gallons, price,
// city_percentage, fuelup_date, date_added, tags, notes, missed_fuelup,
// partial_fuelup, ...; price is per gallon) and the app's (Type, MPG, Date,
// Time, Vehicle, Odometer, Filled Up, Price, Gallons, Total Cost, ...), whose
// rows that are not fuel-ups are service visits named by their type. The
// headers say miles and gallons also where the account counts kilometres and
// litres, so the files state no units: the numbers are in the units the
// options give, else the car's own. A fill-up that gives only its distance
// since the one before gets an odometer counted from the options' start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CImportValues.h"

class CFuellyReader {
 public:
  enum Kind { none, classic, app };
  static Kind Recognise(const std::vector<std::string_view>& header);
  // Throws CImportError when the file is neither export.
  // The entries go to `sink` as they are read; the file returned has none.
  static CImportFile Read(std::string_view text, const CImportOptions& options, CImportSink& sink);
};
