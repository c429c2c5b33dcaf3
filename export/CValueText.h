// Locale-free texts of the log's values, for output that other programs read.
#pragma once

#include <string>

#include "CLocalTimes.h"
#include "CString.h"
#include "CTime.h"

class CValueText {
 public:
  // The shortest decimal text that reads back to the same 32-bit float, in
  // plain digits ("12345.6", "100000", "0.125") from a millionth to 10^15
  // and with an exponent beyond ("1e+20"); "nan", "inf" or "-inf" when not
  // finite.
  static std::string Float(float value);
  // The same text of a finite float or double written at `first` (room for
  // 32 characters); the end of what was written.
  static char* AppendShortest(char* first, float value);
  static char* AppendShortest(char* first, double value);
  // A number that a float holds exactly as Float writes it; any other (an
  // exact sum of money amounts) as the shortest text of the double.
  static std::string Number(double value);
  // "2004-03-05T08:15:00Z": the moment in UTC.
  static std::string IsoDate(CTime date);
  // The same text, added to `out`.
  static void AppendIsoDate(std::string& out, CTime date);
  // "2004-03-05 08:15:00": the moment in local time, as spreadsheets read a date.
  static std::string LocalDate(CTime date);
  // The same text, added to `out`; through `times` when it is given (one
  // for many dates).
  static void AppendLocalDate(std::string& out, CTime date, CLocalTimes* times = nullptr);
  // UTF-8 with control characters written as \n, \r, \t or \xHH, so that a
  // text from a file stays on one line and cannot steer the terminal.
  static std::string Printable(const std::string& utf8);
  static std::string Printable(const CString& text) { return Printable(text.ToUtf8()); }
  // The same, but line breaks (CR, LF) and tabs stay as they are, for a
  // format that carries them itself (a quoted CSV field).
  static std::string PrintableKeepingLines(const std::string& utf8);
  // True when Printable (PrintableKeepingLines when `keepLines`) would
  // change the text.
  static bool HasControls(std::string_view utf8, bool keepLines);
};
