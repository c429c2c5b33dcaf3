/*
 * Turns numbers, dates and text into locale-free output. Numbers go through one template that
 * writes into a caller's buffer, and a double that a float holds exactly takes the float route.
 * Dates are first broken into calendar fields, in UTC or local time, and one routine then lays the
 * digits out. Escaping and the check for control characters share one test of what may stay, so
 * they agree on which texts change.
 */
#include "CValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {
// Plain digits where they stay short: a spreadsheet, a reader of the CSV and
// a person all read "100000" where the shortest text would be "1e+05".
template <typename Value>
char* Shortest(char* first, Value value) {
  // Every buffer passed in must hold this many characters. The longest plain text, a double just
  // above a millionth, needs 25: a sign, "0.", five zeros and 17 digits.
  constexpr std::size_t kRoom = 32;
  const Value size = std::fabs(value);
  // The bounds are converted to Value so that the float nearest 1e-6, slightly below the double
  // 1e-6, still gets plain digits. The upper bound is exclusive: 1e15 itself is written "1e+15".
  if (value == 0 || (size >= Value(1e-6) && size < Value(1e15))) {
    const auto plain = std::to_chars(first, first + kRoom, value, std::chars_format::fixed);
    if (plain.ec == std::errc()) return plain.ptr;
  }
  return std::to_chars(first, first + kRoom, value).ptr;
}
}  // namespace

char* CValueText::AppendShortest(char* first, float value) { return Shortest(first, value); }

char* CValueText::AppendShortest(char* first, double value) { return Shortest(first, value); }

std::string CValueText::Float(float value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  char buffer[32];
  // to_chars writes no terminating null, so the end pointer sets the length.
  return std::string(buffer, AppendShortest(buffer, value));
}

std::string CValueText::Number(double value) {
  const float single = static_cast<float>(value);
  // A float 0.1 widened to double passes this test and gives "0.1"; as a double it would read
  // "0.10000000149011612".
  if (!std::isfinite(value) || static_cast<double>(single) == value) return Float(single);
  char buffer[32];
  return std::string(buffer, AppendShortest(buffer, value));
}

namespace {
std::string DateText(const struct tm& t, const char* format) {
  char buffer[80];  // room for any int fields, though a CTime's are small
  std::snprintf(buffer, sizeof buffer, format, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return buffer;
}

// "YYYY-MM-DD?HH:MM:SS" of the fields, `between` the date and the time,
// digit by digit: a log's dates are many, and printf is slow for them.
void AppendDate(std::string& out, const struct tm& t, char between, const char* format) {
  const int year = t.tm_year + 1900;
  if (year < 0 || year > 9999) {  // never for a 32-bit date; printf's text all the same
    out += DateText(t, format);
    return;
  }
  char text[19] = {'0',     '0', '0', '0', '-', '0', '0', '-', '0', '0',
                   between, '0', '0', ':', '0', '0', ':', '0', '0'};
  const auto put = [&text](int at, int digits, int value) {
    // Fills from the right: 2004 puts '4' at index 3 first and '2' at index 0 last; a shorter
    // value gets leading zeros.
    for (int i = at + digits - 1; i >= at; --i, value /= 10) {
      text[i] = static_cast<char>('0' + value % 10);
    }
  };
  put(0, 4, year);
  put(5, 2, t.tm_mon + 1);
  put(8, 2, t.tm_mday);
  put(11, 2, t.tm_hour);
  put(14, 2, t.tm_min);
  put(17, 2, t.tm_sec);
  out.append(text, sizeof text);
}
}  // namespace

std::string CValueText::IsoDate(CTime date) {
  std::string text;
  AppendIsoDate(text, date);
  return text;
}

void CValueText::AppendIsoDate(std::string& out, CTime date) {
  AppendDate(out, date.GetGmtTm(), 'T', "%04d-%02d-%02dT%02d:%02d:%02d");
  out += 'Z';
}

std::string CValueText::LocalDate(CTime date) {
  std::string text;
  AppendLocalDate(text, date);
  return text;
}

void CValueText::AppendLocalDate(std::string& out, CTime date, CLocalTimes* times) {
  struct tm fields {};
  if (times != nullptr) {
    const CLocalTimes::Fields f = times->FieldsOf(date);
    // AppendDate expects struct tm's conventions, years from 1900 and months from 0, and adds both
    // offsets back.
    fields.tm_year = f.year - 1900;
    fields.tm_mon = f.month - 1;
    fields.tm_mday = f.day;
    fields.tm_hour = f.hour;
    fields.tm_min = f.minute;
    fields.tm_sec = f.second;
  } else {
    fields = date.GetLocalTm();
  }
  AppendDate(out, fields, ' ', "%04d-%02d-%02d %02d:%02d:%02d");
}

namespace {
// C1 controls are U+0080..U+009F: C2 80 to C2 9F in UTF-8.
bool IsC1(std::string_view utf8, std::size_t i) {
  // A C2 that ends the text has no second byte to test and counts as no control.
  return static_cast<unsigned char>(utf8[i]) == 0xC2 && i + 1 < utf8.size() &&
         static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
         static_cast<unsigned char>(utf8[i + 1]) <= 0x9F;
}

bool Kept(unsigned char c, bool c1, bool keepLines) {
  // Bytes from 0x80 up pass unless they start a C1 pair, so other multi-byte characters stay
  // whole.
  return (c >= 0x20 && c != 0x7F && !c1) || (keepLines && (c == '\n' || c == '\r' || c == '\t'));
}

std::string Escaped(const std::string& utf8, bool keepLines) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const bool c1 = IsC1(utf8, i);
    if (Kept(c, c1, keepLines)) {
      out += utf8[i];
      continue;
    }
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      // Steps over the pair's second byte, so C2 85 becomes the single escape \x85.
      const unsigned code = c1 ? static_cast<unsigned char>(utf8[++i]) : c;
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", code);
      out += hex;
    }
  }
  return out;
}
}  // namespace

std::string CValueText::Printable(const std::string& utf8) { return Escaped(utf8, false); }

std::string CValueText::PrintableKeepingLines(const std::string& utf8) {
  return Escaped(utf8, true);
}

bool CValueText::HasControls(std::string_view utf8, bool keepLines) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (!Kept(static_cast<unsigned char>(utf8[i]), IsC1(utf8, i), keepLines)) return true;
  }
  return false;
}
