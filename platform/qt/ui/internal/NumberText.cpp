#include "internal/NumberText.h"

#include "DecimalText.h"
#include "Locale.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

// The text between blanks, as ASCII; empty when it holds anything else.
std::string TrimmedAscii(const CString& text) {
  const std::u16string& s = text.str();
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && IsBlank(s[begin])) ++begin;
  while (end > begin && IsBlank(s[end - 1])) --end;
  std::string out;
  for (std::size_t i = begin; i < end; ++i) {
    // The cast below keeps only the low byte, so without this test U+0131 would pass as the digit
    // '1' (0x31).
    if (s[i] > 0x7F) return std::string();
    out += static_cast<char>(s[i]);
  }
  return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

CString FormatDialogFloat(float value) {
  char buf[64];  // the longest, the smallest subnormal, takes 48 characters
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  CString text(std::string(buf, r.ptr).c_str());
  // The locale's point, without digit groups: the user edits the text.
  const CString point = GetLocaleSource().GetLocaleInfo(LocaleItem::NumberDecimalSep);
  if (!point.IsEmpty()) text.Replace(".", point);
  return text;
}

std::optional<float> ParseDialogFloat(const CString& text) {
  std::string s = TrimmedAscii(WithPlainDecimalPoint(text));
  if (!IsDecimalNumber(s)) return std::nullopt;
  // from_chars does not accept a leading '+'.
  if (s[0] == '+') s.erase(0, 1);
  const char* end = s.data() + s.size();
  float value = 0;
  const auto r = std::from_chars(s.data(), end, value, std::chars_format::general);
  if (r.ec == std::errc() && r.ptr == end) return value;
  if (r.ec != std::errc::result_out_of_range) return std::nullopt;
  // Out of a float's range: too small a number is zero, too large is refused.
  double wide = 0;
  // Both ends of the range give the same error, so the wider type tells them apart: "1e-60"
  // becomes 0, "1e60" is refused.
  const auto w = std::from_chars(s.data(), end, wide, std::chars_format::general);
  if (w.ec == std::errc() && std::fabs(wide) < 1) return s[0] == '-' ? -0.0f : 0.0f;
  return std::nullopt;
}

std::optional<int> ParseDialogInt(const CString& text) {
  std::string s = TrimmedAscii(text);
  if (!s.empty() && s[0] == '+') s.erase(0, 1);
  if (s.empty() || !(IsDigit(s[0]) || (s[0] == '-' && s.size() > 1 && IsDigit(s[1])))) {
    return std::nullopt;
  }
  int value = 0;
  const auto r = std::from_chars(s.data(), s.data() + s.size(), value);
  // The end test refuses "12a", where the parse itself succeeds with 12.
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return value;
}
