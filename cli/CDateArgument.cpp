/*
 * Parses a command-line date by fixed positions: the length picks the form, the separators are
 * checked, the digits are read and the ranges are tested last, so that a CTime is built only from
 * a date that exists.
 */
#include "CDateArgument.h"

namespace {
// The number at text[at .. at+width), or -1 unless it is all digits.
int Digits(const std::string& text, std::size_t at, std::size_t width) {
  // The caller has checked the length, so at + width stays inside the text. "08" gives 8; "+8"
  // gives -1, which the caller's range tests reject.
  int value = 0;
  for (std::size_t i = at; i < at + width; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // 2000 is a leap year; 2100, a century not divisible by 400, is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

std::optional<CTime> CDateArgument::Parse(const std::string& text, DayPart part) {
  const bool withTime = text.size() == 19;
  if (!withTime && text.size() != 10) return std::nullopt;
  if (text[4] != '-' || text[7] != '-') return std::nullopt;
  if (withTime && (text[10] != 'T' || text[13] != ':' || text[16] != ':')) return std::nullopt;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  int hour = 0, minute = 0, second = 0;
  if (withTime) {
    hour = Digits(text, 11, 2);
    minute = Digits(text, 14, 2);
    second = Digits(text, 17, 2);
  } else if (part == endOfDay) {
    hour = 23;
    minute = second = 59;
  }
  // The month is tested before DaysInMonth uses it as an array index, so the order of these tests
  // matters.
  if (year < 1970 || year > 2106 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  // At the ends of the range CTime clamps to its first or last second.
  return CTime(year, month, day, hour, minute, second);
}
