/*
 * Measures the number a text starts with and rewrites the locale's decimal separator as a point.
 * The scan accepts only '.', so text typed the locale's way has to pass through
 * WithPlainDecimalPoint before it is measured.
 */
#include "DecimalText.h"

#include "Locale.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

std::size_t DecimalPrefixLength(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    // j looks ahead while i stays at the end of the mantissa, so "12e+" gives 2 and "12e+3" gives
    // 5.
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && IsDigit(s[j])) {
      while (j < s.size() && IsDigit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

CString WithPlainDecimalPoint(const CString& text) {
  const CString point = GetLocaleSource().GetLocaleInfo(LocaleItem::NumberDecimalSep);
  if (point.IsEmpty() || point == CString(".")) return text;
  CString plain = text;
  plain.Replace(point, ".");
  return plain;
}
