// Dates given on the command line: "YYYY-MM-DDTHH:MM:SS" in local time, or
// "YYYY-MM-DD" for a whole day.
#pragma once

#include <optional>
#include <string>

#include "CTime.h"

class CDateArgument {
 public:
  enum DayPart { startOfDay, endOfDay };

  // The moment the text names; a bare day means its first second (startOfDay)
  // or its last one, 23:59:59 (endOfDay). Empty for any other text, an
  // impossible date (2003-02-30) or a year outside 1970 to 2106, the years a
  // date of the log can hold.
  static std::optional<CTime> Parse(const std::string& text, DayPart part);
};
