#include "LenientNumber.h"

#include "DecimalText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The power of ten of the first significant digit of an unsigned decimal
// number (REQUIRES: it has a digit other than 0), saturated far beyond the
// range of a double.
long long MagnitudeExponent(const std::string& s) {
  constexpr long long kFar = 1000000;
  std::size_t i = 0;
  long long integerDigits = 0;
  long long firstNonZero = -1;  // digits before it, counting from the first
  long long position = 0;
  while (i < s.size() && IsDigit(s[i])) {
    if (firstNonZero < 0 && s[i] != '0') firstNonZero = position;
    ++i, ++position, ++integerDigits;
  }
  if (i < s.size() && s[i] == '.') ++i;
  while (i < s.size() && IsDigit(s[i])) {
    if (firstNonZero < 0 && s[i] != '0') firstNonZero = position;
    ++i, ++position;
  }
  long long exponent = 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    while (i < s.size() && IsDigit(s[i])) {
      if (exponent < kFar) exponent = exponent * 10 + (s[i] - '0');
      ++i;
    }
    if (negative) exponent = -exponent;
  }
  return integerDigits - firstNonZero - 1 + exponent;
}
}  // namespace

double ReadLeadingNumber(const CString& text) {
  std::string narrow;
  const CString plain = WithPlainDecimalPoint(text);
  const std::u16string& wide = plain.str();
  for (std::size_t i = 0; i < wide.size() && i < 63; ++i) {
    narrow += static_cast<char>(wide[i] & 0xFF);
  }
  std::size_t start = 0;
  while (start < narrow.size() && IsSpace(narrow[start])) ++start;
  std::string number = narrow.substr(start);
  number.resize(DecimalPrefixLength(number));
  if (number.empty()) return 0;
  const bool negative = number[0] == '-';
  if (number[0] == '+' || number[0] == '-') number.erase(0, 1);
  double value = 0;
  const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
  if (r.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone; tell overflow from underflow by
    // the sign of the decimal exponent of the first significant digit.
    value = MagnitudeExponent(number) > 0 ? HUGE_VAL : 0.0;
  }
  return negative ? -value : value;
}
