// Reading the values of export files: numbers, dates, yes/no flags, texts,
// and finding columns by their header names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CImportTypes.h"
#include "CLocalTimes.h"

enum class DateOrder {
  automatic,  // from the dates of the file (see GuessDateOrder)
  yearMonthDay,
  dayMonthYear,
  monthDayYear,
};

// How a file is read where it does not say so itself; chosen by the user,
// each "from the file" by default.
struct CImportOptions {
  DateOrder dateOrder = DateOrder::automatic;
  char decimal = 0;    // '.' or ','; 0: from the file's numbers
  char separator = 0;  // ',', ';' or TAB; 0: from the file's first line
  // The units of a file that does not say its own; unknown: the car's.
  DistanceUnit distance = DistanceUnit::unknown;
  VolumeUnit volume = VolumeUnit::unknown;
  // The odometer before the first trip of a log that gives trips only.
  double startOdometer = 0;
};

class CImportValues {
 public:
  // A decimal number with `decimal` ('.' or ',') as its point, spaces and a
  // currency sign ($ € £ ¥) around it allowed, and its whole part grouped in
  // threes by the other mark, a space or an apostrophe ("$1,040.32",
  // "1.040,32 €"); nothing else. Null when the text is not such a number.
  static std::optional<double> Number(std::string_view text, char decimal = '.');
  // The decimal mark of the numbers among `texts`: ',' when more of them
  // can only be read with a decimal comma ("11,2", "1.040,32") than with a
  // point ("11.2", "1,040.32"), else '.'. A mark followed by exactly three
  // digits tells nothing.
  static char GuessDecimal(const std::vector<std::string_view>& texts);
  // GuessDecimal of texts given one by one.
  class DecimalVotes {
   public:
    void Add(std::string_view text);
    char Decimal() const { return m_commas > m_points ? ',' : '.'; }

   private:
    std::size_t m_commas = 0, m_points = 0;
  };

  // A date with an optional time of day, in local time: "2024-01-05",
  // "2024-01-05 14:30[:15]", "2024-01-05T14:30:15", "2024/01/05", or day,
  // month and year in `order` separated by '/', '.' or '-' ("5.1.2024",
  // "1/5/24 2:30 PM"); two-digit years are 2000 to 2069 and 1970 to 1999.
  // Null when the text is no such date, names no real day, or lies outside
  // 1971 to 2105.
  // Through `times` when it is given.
  static std::optional<CTime> Date(std::string_view text, DateOrder order,
                                   CLocalTimes* times = nullptr);
  // A time of day "14:30", "14:30:15" or "2:30 PM" as seconds after midnight.
  static std::optional<int> TimeOfDay(std::string_view text);
  // The order of day and month the texts use: day first when a first part
  // is above 12, month first when a second part is, and where texts of both
  // kinds are found the order of the more of them; `fallback` when every
  // text reads the same either way; automatic when the texts cannot tell
  // (a date such as 03/01/2026 and none whose day is above 12, or as many
  // texts of each kind). Texts that begin with a four-digit year do not count.
  static DateOrder GuessDateOrder(const std::vector<std::string_view>& texts, DateOrder fallback);
  // GuessDateOrder of texts given one by one.
  class DateOrderVotes {
   public:
    void Add(std::string_view text);
    DateOrder Order(DateOrder fallback) const;

   private:
    bool m_either = false;  // a date that reads otherwise month first
    std::size_t m_dayFirst = 0, m_monthFirst = 0;
  };
  // The date of `text` read day first and month first, "YYYY-MM-DD" each
  // (empty where it is no date that way), for the user to compare.
  static std::pair<std::string, std::string> BothReadings(std::string_view text);

  // "1", "true", "yes", "y", "full" (any case) are true; "0", "false",
  // "no", "n", "partial" and the empty text false; anything else null.
  static std::optional<bool> Flag(std::string_view text);

  // The bytes as text: UTF-8 when they are valid UTF-8, else Windows-1252.
  // Line breaks are kept; other control characters become spaces.
  static CString Text(std::string_view bytes);

  // The index of the first header equal to one of `names` (ignoring case
  // and spaces around it), -1 when there is none.
  static int Column(const std::vector<std::string_view>& header,
                    std::initializer_list<std::string_view> names);
  // The index of the first header that begins with `prefix` (ignoring case).
  static int ColumnStartingWith(const std::vector<std::string_view>& header,
                                std::string_view prefix);
  static std::string Lower(std::string_view text);

  // The preferences' name of a unit ("Kilometers", "Miles"; "Liters",
  // "Gallons", "Imperial Gallons"); empty for an unknown one.
  static CString UnitName(DistanceUnit unit);
  static CString UnitName(VolumeUnit unit);
};
