// Plain decimal numbers in text, as the dialogs read them: [sign] digits
// [. digits] [e [sign] digits], with at least one digit before or after the
// point.
#pragma once

#include <cstddef>
#include <string_view>

#include "CString.h"

// The length of the decimal number that `text` begins with; 0 when it begins
// with none. An exponent counts only with its digits ("12e" gives 2).
std::size_t DecimalPrefixLength(std::string_view text);

// True when the whole of `text` is one decimal number.
inline bool IsDecimalNumber(std::string_view text) {
  return !text.empty() && DecimalPrefixLength(text) == text.size();
}

// `text` with every occurrence of the locale's decimal separator of numbers
// (LocaleItem::NumberDecimalSep) made a '.', so that a number typed the
// locale's way reads like one typed with '.'. The locale's separators of
// digit groups (LocaleItem::NumberGroupSep) are taken out of the number the
// text begins with where they group its whole part in threes ("10.000,5",
// "10 000,5"); elsewhere a '.' stays a point, so "42.5" reads as typed in
// every locale. A grouping separator is never taken for a decimal point.
CString WithPlainDecimalPoint(const CString& text);
