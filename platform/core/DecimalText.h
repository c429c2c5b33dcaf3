// Plain decimal numbers in text, as the dialogs read them whatever the
// user's locale: [sign] digits [. digits] [e [sign] digits], with at least one
// digit before or after the point.
#pragma once

#include <cstddef>
#include <string_view>

// The length of the decimal number that `text` begins with; 0 when it begins
// with none. An exponent counts only with its digits ("12e" gives 2).
std::size_t DecimalPrefixLength(std::string_view text);

// True when the whole of `text` is one decimal number.
inline bool IsDecimalNumber(std::string_view text) {
  return !text.empty() && DecimalPrefixLength(text) == text.size();
}
