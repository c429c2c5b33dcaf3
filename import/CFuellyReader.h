// Fuelly's CSV exports, in miles and US gallons as their headers say: the
// classic one (car_name, model, mpg, odometer, miles, gallons, price,
// city_percentage, fuelup_date, date_added, tags, notes, missed_fuelup,
// partial_fuelup, ...; price is per gallon) and the app's (Type, MPG, Date,
// Time, Vehicle, Odometer, Filled Up, Price, Gallons, Total Cost, ...), whose
// rows that are not fuel-ups are service visits named by their type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CImportTypes.h"

class CFuellyReader {
 public:
  enum Kind { none, classic, app };
  static Kind Recognise(const std::vector<std::string>& header);
  // Throws CImportError when the file is neither export.
  static CImportFile Read(std::string_view text);
};
