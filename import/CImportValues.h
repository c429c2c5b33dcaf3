// Reading the values of export files: numbers, dates, yes/no flags, texts,
// and finding columns by their header names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CImportTypes.h"

enum class DateOrder {
  automatic,  // from the dates of the file (see GuessDateOrder)
  yearMonthDay,
  dayMonthYear,
  monthDayYear,
};

class CImportValues {
 public:
  // A plain decimal number with `decimal` ('.' or ',') as its point, spaces
  // and a currency sign ($ € £ ¥) around it allowed; no thousands
  // separators, nothing else. Null when the text is not such a number.
  static std::optional<double> Number(std::string_view text, char decimal = '.');

  // A date with an optional time of day, in local time: "2024-01-05",
  // "2024-01-05 14:30[:15]", "2024-01-05T14:30:15", "2024/01/05", or day,
  // month and year in `order` separated by '/', '.' or '-' ("5.1.2024",
  // "1/5/24 2:30 PM"); two-digit years are 2000 to 2069 and 1970 to 1999.
  // Null when the text is no such date, names no real day, or lies outside
  // 1971 to 2105.
  static std::optional<CTime> Date(std::string_view text, DateOrder order);
  // A time of day "14:30", "14:30:15" or "2:30 PM" as seconds after midnight.
  static std::optional<int> TimeOfDay(std::string_view text);
  // The order of day and month the texts use: day first when a first part
  // is above 12, month first when a second part is, else `fallback`.
  // Texts that begin with a four-digit year do not count.
  static DateOrder GuessDateOrder(const std::vector<std::string>& texts, DateOrder fallback);

  // "1", "true", "yes", "y", "full" (any case) are true; "0", "false",
  // "no", "n", "partial" and the empty text false; anything else null.
  static std::optional<bool> Flag(std::string_view text);

  // The bytes as text: UTF-8 when they are valid UTF-8, else Windows-1252.
  // Line breaks are kept; other control characters become spaces.
  static CString Text(std::string_view bytes);

  // The index of the first header equal to one of `names` (ignoring case
  // and spaces around it), -1 when there is none.
  static int Column(const std::vector<std::string>& header,
                    std::initializer_list<std::string_view> names);
  // The index of the first header that begins with `prefix` (ignoring case).
  static int ColumnStartingWith(const std::vector<std::string>& header, std::string_view prefix);
  static std::string Lower(std::string_view text);

  // The preferences' name of a unit ("Kilometers", "Miles"; "Liters",
  // "Gallons", "Imperial Gallons"); empty for an unknown one.
  static CString UnitName(DistanceUnit unit);
  static CString UnitName(VolumeUnit unit);
};
