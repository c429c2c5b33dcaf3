/*
 * Turns the bytes of table cells into numbers, dates, times of day, flags and display text, and
 * finds columns by their header names. Text that does not fit gives an empty optional, or -1 for a
 * column, so the caller decides what a bad cell means. A number passes a byte filter and then a
 * short path for plain digits or a longer one that removes currency signs and grouping; both end
 * in ParseFixed. A date is split into three numbers before any order is applied, which lets the
 * order votes share that step with Date. When the decimal mark or date order is unknown, the votes
 * must be collected first and their answer passed to Number or Date.
 */
#include "CImportValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {
// Only plain spaces and tabs go; line breaks and no-break spaces stay. The result views the same
// bytes, so it must not outlive them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

bool StripPrefix(std::string_view& s, std::string_view prefix) {
  // substr stops at the end of `s`, so a text shorter than the prefix compares unequal. `s` is
  // left as it was on failure.
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

bool StripSuffix(std::string_view& s, std::string_view suffix) {
  if (s.size() < suffix.size() || s.substr(s.size() - suffix.size()) != suffix) return false;
  s.remove_suffix(suffix.size());
  return true;
}

void StripCurrency(std::string_view& s) {
  // At most one sign is taken, from one end: "$5$" becomes "5$", which ParseFixed later refuses.
  for (std::string_view sign : {"$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5"}) {
    if (StripPrefix(s, sign) || StripSuffix(s, sign)) break;
  }
  s = Trim(s);
}

// Reads up to `maxDigits` digits; false when there are none.
bool Digits(std::string_view& s, int maxDigits, int& value, int* count = nullptr) {
  int n = 0;
  value = 0;
  // The limit also keeps `value` in range: the largest one used here is nine digits, and 999999999
  // fits an int. Further digits stay in `s` for the caller to judge.
  while (n < maxDigits && !s.empty() && s.front() >= '0' && s.front() <= '9') {
    value = value * 10 + (s.front() - '0');
    s.remove_prefix(1);
    ++n;
  }
  if (count) *count = n;
  return n > 0;
}

// `month` indexes the table, so it must be 1 to 12. MakeDate relies on || stopping at a bad month
// before it gets to this call.
int DaysIn(int year, int month) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

// "HH:MM[:SS][ AM|PM]" (the whole rest of `s`).
std::optional<int> ParseTime(std::string_view s) {
  s = Trim(s);
  int hour = 0, minute = 0, second = 0;
  // One digit is enough for a part, so "9:5" is 09:05.
  if (!Digits(s, 2, hour) || !StripPrefix(s, ":") || !Digits(s, 2, minute)) return std::nullopt;
  // The seconds may be missing, but a second colon with no digit after it is refused.
  if (StripPrefix(s, ":") && !Digits(s, 2, second)) return std::nullopt;
  // Fractions of a second are read and dropped.
  if (StripPrefix(s, ".")) {
    int fraction = 0;
    // The result is ignored, so a point with nothing after it passes. A tenth digit would stay in
    // `s` and be refused below as neither AM nor PM.
    Digits(s, 9, fraction);
  }
  s = Trim(s);
  // Setting bit 0x20 turns an ASCII capital into its small letter, so "PM", "pm" and "Pm" all
  // match.
  const bool am = s.size() == 2 && (s[0] | 0x20) == 'a' && (s[1] | 0x20) == 'm';
  const bool pm = s.size() == 2 && (s[0] | 0x20) == 'p' && (s[1] | 0x20) == 'm';
  if (am || pm) {
    if (hour < 1 || hour > 12) return std::nullopt;
    // 12 % 12 is 0, which puts 12 AM at hour 0 and 12 PM at hour 12; 2 PM becomes 2 + 12 = 14.
    hour = hour % 12 + (pm ? 12 : 0);
  } else if (!s.empty()) {
    return std::nullopt;
  }
  if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return hour * 3600 + minute * 60 + second;
}

std::optional<CTime> MakeDate(int year, int month, int day, int seconds, CLocalTimes* times) {
  if (year < 1971 || year > 2105 || month < 1 || month > 12 || day < 1 ||
      day > DaysIn(year, month)) {
    return std::nullopt;
  }
  // `seconds` counts from midnight and is split again on either way: 52200 gives hour 14, minute
  // 870 % 60 = 30 and second 0.
  if (times != nullptr) {
    return times->Moment(year, month, day, seconds / 3600, seconds / 60 % 60, seconds % 60);
  }
  return CTime(year, month, day, seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// The three numbers of a date and what follows them.
struct DateParts {
  int a = 0, b = 0, c = 0;
  int aDigits = 0, cDigits = 0;
  std::string_view rest;
};

std::optional<DateParts> SplitDate(std::string_view s) {
  DateParts p;
  s = Trim(s);
  if (!Digits(s, 4, p.a, &p.aDigits) || s.empty()) return std::nullopt;
  // The first separator found must also be the second one, so "5.1/2024" is refused.
  const char sep = s.front();
  if (sep != '-' && sep != '/' && sep != '.') return std::nullopt;
  s.remove_prefix(1);
  if (!Digits(s, 2, p.b) || s.empty() || s.front() != sep) return std::nullopt;
  s.remove_prefix(1);
  if (!Digits(s, 4, p.c, &p.cDigits)) return std::nullopt;
  // The rest is not judged here. Date wants a blank or a T at its start, so a fifth digit of a
  // year fails there; the order votes do not look at it.
  p.rest = s;
  return p;
}

int FullYear(int year, int digits) {
  // The count of digits decides, not the value: "69" gives 2069 and "70" gives 1970, but "0024"
  // stays the year 24, which MakeDate refuses.
  if (digits > 2) return year;
  return year < 70 ? 2000 + year : 1900 + year;
}
}  // namespace

// Changes ASCII letters only and keeps the length, so UTF-8 sequences stay whole and positions in
// the result match those in `text`.
std::string CImportValues::Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The whole part of a number without its grouping marks: "1,040" with ','
// to "1040". False when a mark is not between groups of three digits.
bool Ungroup(std::string& whole, std::string_view marks) {
  // Without a mark the text passes unchecked, and stray bytes are left for ParseFixed to refuse.
  // After this line `whole` holds at least the mark, so front() is valid.
  if (whole.find_first_of(marks) == std::string::npos) return true;
  std::size_t start = whole.front() == '-' || whole.front() == '+' ? 1 : 0;
  std::string out = whole.substr(0, start);
  std::size_t group = 0;
  bool first = true;
  char mark = 0;
  // Runs one step past the last character so that the last group is tested like the others. In
  // "1,040" the comma closes a group of one digit and the end closes "040"; "1,04" fails at the
  // end with a group of two.
  for (std::size_t i = start; i <= whole.size(); ++i) {
    if (i == whole.size() || marks.find(whole[i]) != std::string_view::npos) {
      if (i < whole.size()) {
        if (mark != 0 && whole[i] != mark) return false;  // one kind of mark
        mark = whole[i];
      }
      if (first ? (group < 1 || group > 3) : group != 3) return false;
      first = false;
      group = 0;
      continue;
    }
    if (!IsDigit(whole[i])) return false;
    out += whole[i];
    ++group;
  }
  // `whole` changes only on success; the refusals above leave it as it came.
  whole = out;
  return true;
}

// Spaces of the groups: a plain one, a no-break space and a narrow one.
std::string WithoutSpaceMarks(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s.substr(i, 2) == "\xC2\xA0") {
      out += ' ';
      // The loop itself steps over one byte, so a mark of two bytes skips one more here and a mark
      // of three skips two more below.
      ++i;
    } else if (s.substr(i, 3) == "\xE2\x80\xAF") {
      out += ' ';
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}
}  // namespace

namespace {
// Bytes that no number holds: a text with one is none (a date, a word).
bool HoldsOnlyNumberBytes(std::string_view text) {
  // A cheap first test on single bytes. Passing it proves little: "+-" and half a currency sign
  // pass too and must be refused by the parsing that follows.
  for (const char c : text) {
    switch (static_cast<unsigned char>(c)) {
      case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8':
      case '9': case '+': case '-': case '.': case ',': case ' ': case '\t': case '\'':
      case '$':
      // The bytes of the currency signs and of the no-break spaces.
      case 0xE2: case 0x82: case 0xAC: case 0xC2: case 0xA3: case 0xA5: case 0xA0: case 0x80:
      case 0xAF:
        continue;
      default:
        return false;
    }
  }
  return true;
}

// The plain digits of "-123.45" (an optional minus, digits, at most one
// mark and digits after it) before and after the mark, and the mark; false
// for any other text.
bool PlainNumber(std::string_view s, std::size_t& before, std::size_t& after, char& mark) {
  // A leading plus is not taken here, so "+5" goes the longer way through Number, which removes
  // it.
  std::size_t i = !s.empty() && s.front() == '-' ? 1 : 0;
  const std::size_t start = i;
  while (i < s.size() && IsDigit(s[i])) ++i;
  before = i - start;
  mark = 0;
  after = 0;
  if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
    mark = s[i++];
    const std::size_t from = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    after = i - from;
  }
  return before > 0 && i == s.size();
}

std::optional<double> ParseFixed(std::string_view plain) {
  double value = 0;
  // from_chars ignores the locale, wants '.' as the point and takes no leading plus, so callers
  // convert both first. The fixed format refuses exponents, and the test of `ptr` refuses anything
  // left over.
  const auto result =
      std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc() || result.ptr != plain.data() + plain.size() ||
      !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}
}  // namespace

std::optional<double> CImportValues::Number(std::string_view text, char decimal) {
  if (!HoldsOnlyNumberBytes(text)) return std::nullopt;
  {
    // The usual "-1234.5": read as it stands, the same as below.
    const std::string_view s = Trim(text);
    std::size_t before = 0, after = 0;
    char mark = 0;
    // The limit of 64 is the size of `plain` below, which is filled without a further check.
    if (s.size() <= 64 && PlainNumber(s, before, after, mark)) {
      if (mark == 0) return ParseFixed(s);
      if (mark != decimal) {
        // A grouping mark: one to three digits before it, three after.
        if (before > 3 || after != 3) return std::nullopt;
        // At most a minus, three digits and three digits get here, seven characters. With '.' as
        // the decimal mark, "1,040" becomes "1040", while "11,2" has been refused above.
        char digits[8];
        std::size_t n = 0;
        for (const char c : s) {
          if (c != mark) digits[n++] = c;
        }
        return ParseFixed(std::string_view(digits, n));
      }
      char plain[64];
      for (std::size_t i = 0; i < s.size(); ++i) plain[i] = s[i] == mark ? '.' : s[i];
      return ParseFixed(std::string_view(plain, s.size()));
    }
  }
  // `s` views this string from here on, so it has to stay alive until the end of the method.
  const std::string spaced = WithoutSpaceMarks(text);
  std::string_view s = Trim(spaced);
  if (!s.empty() && s.front() == '-') {
    // "-$5.00": the sign before the currency.
    std::string_view rest = s.substr(1);
    StripCurrency(rest);
    // True only if StripCurrency removed something behind the minus. "-$5.00" has 6 characters and
    // leaves "5.00", and 4 + 1 < 6, so it is read as 5 and negated. "-1,040.32" loses nothing and
    // goes on below with its sign.
    if (rest.size() + 1 < s.size()) {
      const std::optional<double> value = Number(rest, decimal);
      if (value) return -*value;
      return std::nullopt;
    }
  }
  StripCurrency(s);
  if (s.empty() || s.size() > 64) return std::nullopt;
  std::string plain(s);
  const char other = decimal == ',' ? '.' : ',';
  const std::size_t point = plain.find(decimal);
  // With no decimal mark `point` is npos, and substr then takes the whole text.
  std::string whole = plain.substr(0, point);
  const std::string fraction = point == std::string::npos ? std::string() : plain.substr(point);
  // `fraction` begins with the decimal mark, so the search starts at 1. A second decimal mark or a
  // grouping mark behind the first refuses the text.
  if (fraction.find_first_of(std::string{other, ' ', '\'', decimal}, 1) != std::string::npos) {
    return std::nullopt;
  }
  if (whole.empty() || !Ungroup(whole, std::string{other, ' ', '\''})) return std::nullopt;
  // "1.040,32" with a decimal comma is split into "1.040" and ",32", ungrouped to "1040", joined
  // to "1040,32" and handed on as "1040.32".
  plain = whole + fraction;
  if (decimal != '.') std::replace(plain.begin(), plain.end(), decimal, '.');
  if (plain.front() == '+') plain.erase(0, 1);
  return ParseFixed(plain);
}

char CImportValues::GuessDecimal(const std::vector<std::string_view>& texts) {
  DecimalVotes votes;
  for (std::string_view text : texts) votes.Add(text);
  return votes.Decimal();
}

void CImportValues::DecimalVotes::Add(std::string_view text) {
  std::string_view s = Trim(text);
  // Removing the sign first lets "11,2 €" take the short test below.
  StripCurrency(s);
  if (s.empty() || s.size() > 32 || !HoldsOnlyNumberBytes(s)) return;
  std::size_t before = 0, after = 0;
  char mark = 0;
  // "11,2" votes for the comma, and so does "1040,325", because four digits before the mark rule
  // out grouping. "1,040" could be either and casts no vote.
  if (PlainNumber(s, before, after, mark)) {
    // Read with its own mark as the point it is a number; with the other it
    // is one only as a group of three (Number).
    if (mark != 0 && (before > 3 || after != 3)) (mark == ',' ? m_commas : m_points)++;
    return;
  }
  // Other shapes are tried both ways. "1.040,32" is a number only with a decimal comma;
  // "1,040,325" only with a point, since a decimal mark cannot occur twice.
  const bool comma = Number(s, ',').has_value();
  const bool point = Number(s, '.').has_value();
  if (comma == point) return;  // no mark, or a mark before three digits
  (comma ? m_commas : m_points)++;
}

std::optional<int> CImportValues::TimeOfDay(std::string_view text) { return ParseTime(text); }

std::optional<CTime> CImportValues::Date(std::string_view text, DateOrder order,
                                         CLocalTimes* times) {
  const std::optional<DateParts> p = SplitDate(text);
  if (!p) return std::nullopt;
  int seconds = 0;
  std::string_view rest = p->rest;
  if (!rest.empty()) {
    // SplitDate has trimmed the text, so trailing blanks do not reach this test and a blank here
    // must be followed by a time.
    if (rest.front() != ' ' && rest.front() != 'T') return std::nullopt;
    rest.remove_prefix(1);
    const std::optional<int> time = ParseTime(rest);
    if (!time) return std::nullopt;
    seconds = *time;
  }
  // Four digits in front settle it as year, month, day, whatever `order` says.
  if (p->aDigits == 4) return MakeDate(p->a, p->b, p->c, seconds, times);
  if (p->aDigits > 2 || p->cDigits == 3 || p->cDigits == 1) return std::nullopt;
  const int year = FullYear(p->c, p->cDigits);
  switch (order) {
    case DateOrder::dayMonthYear:
      return MakeDate(year, p->b, p->a, seconds, times);
    case DateOrder::monthDayYear:
    // An order that is still automatic is read month first.
    case DateOrder::automatic:
      return MakeDate(year, p->a, p->b, seconds, times);
    // A year in front needs four digits, so "24-01-05" is no date in this order.
    case DateOrder::yearMonthDay:
      return std::nullopt;
  }
  return std::nullopt;
}

DateOrder CImportValues::GuessDateOrder(const std::vector<std::string_view>& texts,
                                        DateOrder fallback) {
  DateOrderVotes votes;
  for (std::string_view text : texts) votes.Add(text);
  return votes.Order(fallback);
}

void CImportValues::DateOrderVotes::Add(std::string_view text) {
  // Dates that read only one way. A file whose dates disagree follows the
  // many; the few are then refused with their lines, never read the other way.
  const std::optional<DateParts> p = SplitDate(text);
  if (!p || p->aDigits == 4) return;
  // Each comparison adds 0 or 1. "13/05/2024" counts as day first and "05/13/2024" as month first;
  // "13/13/2024" counts as neither.
  m_dayFirst += p->a > 12 && p->b <= 12;
  m_monthFirst += p->b > 12 && p->a <= 12;
  // "05/05/2024" is the same day both ways and leaves this unset; "03/04/2024" sets it.
  m_either = m_either || (p->a != p->b && p->a >= 1 && p->b >= 1);
}

DateOrder CImportValues::DateOrderVotes::Order(DateOrder fallback) const {
  if (m_dayFirst > m_monthFirst) return DateOrder::dayMonthYear;
  if (m_monthFirst > m_dayFirst) return DateOrder::monthDayYear;
  // Reached only when the counts are equal, both zero included. The fallback is used when no text
  // would read differently the other way.
  return m_either || m_dayFirst > 0 ? DateOrder::automatic : fallback;
}

std::pair<std::string, std::string> CImportValues::BothReadings(std::string_view text) {
  const auto shown = [](std::optional<CTime> date) {
    if (!date) return std::string();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", date->GetYear(), date->GetMonth(),
                  date->GetDay());
    return std::string(buffer);
  };
  // "03/04/2024" gives "2024-04-03" and "2024-03-04". A text that begins with a four-digit year
  // gives the same date twice.
  return {shown(Date(text, DateOrder::dayMonthYear)), shown(Date(text, DateOrder::monthDayYear))};
}

std::optional<bool> CImportValues::Flag(std::string_view text) {
  text = Trim(text);
  // "partial", the longest word accepted, has 7 letters, so longer cells are refused without being
  // copied.
  if (text.size() > 7) return std::nullopt;
  const std::string s = Lower(text);
  if (s == "1" || s == "true" || s == "yes" || s == "y" || s == "full") return true;
  if (s.empty() || s == "0" || s == "false" || s == "no" || s == "n" || s == "partial") {
    return false;
  }
  return std::nullopt;
}

namespace {
bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (c < 0x80) {
      n = 0;
    } else if (c >= 0xC2 && c <= 0xDF) {
      n = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      n = 2;
    } else if (c >= 0xF0 && c <= 0xF4) {
      n = 3;
    } else {
      return false;
    }
    // `i` is below the size, so the subtraction cannot wrap. This keeps s[i + k] inside the text
    // when a sequence is cut off at the end.
    if (n > s.size() - i - 1) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    }
    i += n + 1;
  }
  return true;
}
}  // namespace

CString CImportValues::Text(std::string_view bytes) {
  // One bad sequence makes the whole text Windows-1252: in "caf\xE9" the last byte calls for two
  // more that are not there, so it is read as "é".
  CString text = IsUtf8(bytes) ? CString::FromUtf8(bytes) : CString::FromWindows1252(bytes);
  std::u16string& s = text.str();
  for (char16_t& c : s) {
    // A tab becomes a space too.
    if ((c < 0x20 && c != '\n' && c != '\r') || c == 0x7F) c = ' ';
  }
  return text;
}

int CImportValues::Column(const std::vector<std::string_view>& header,
                          std::initializer_list<std::string_view> names) {
  // The order of `names` comes before the order of the columns: a later name is tried only when no
  // column bears the earlier one. Of two equal headers the left one is found.
  for (std::string_view name : names) {
    const std::string wanted = Lower(name);
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (Lower(Trim(header[i])) == wanted) return static_cast<int>(i);
    }
  }
  return -1;
}

int CImportValues::ColumnStartingWith(const std::vector<std::string_view>& header,
                                      std::string_view prefix) {
  const std::string wanted = Lower(prefix);
  for (std::size_t i = 0; i < header.size(); ++i) {
    // rfind with position 0 can match only at the start, so a long header is not searched further.
    if (Lower(Trim(header[i])).rfind(wanted, 0) == 0) return static_cast<int>(i);
  }
  return -1;
}

CString CImportValues::UnitName(DistanceUnit unit) {
  switch (unit) {
    case DistanceUnit::kilometers:
      return "Kilometers";
    case DistanceUnit::miles:
      return "Miles";
    case DistanceUnit::unknown:
      break;
  }
  // Reached for `unknown`, and for a value that has no case of its own.
  return CString();
}

CString CImportValues::UnitName(VolumeUnit unit) {
  switch (unit) {
    case VolumeUnit::liters:
      return "Liters";
    case VolumeUnit::usGallons:
      return "Gallons";
    case VolumeUnit::imperialGallons:
      return "Imperial Gallons";
    case VolumeUnit::unknown:
      break;
  }
  return CString();
}
