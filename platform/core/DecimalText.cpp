#include "DecimalText.h"

#include "Locale.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigit16(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsSpaceSeparator(char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; }

// The length of a group separator at `at` of `s`; 0 when there is none. A
// locale that groups with a space of any width takes every such space.
std::size_t GroupAt(const std::u16string& s, std::size_t at, const std::u16string& group) {
  if (at >= s.size()) return 0;
  if (group.size() == 1 && IsSpaceSeparator(group[0])) return IsSpaceSeparator(s[at]) ? 1 : 0;
  return s.compare(at, group.size(), group) == 0 ? group.size() : 0;
}

// `s` with the separators of the number it begins with (after blanks and a
// sign) taken out, when they group its whole part as the locale writes it:
// one to three digits, then groups of exactly three. Otherwise `s` as it is:
// "42.5" in a locale that groups with '.' keeps its point.
std::u16string WithoutGrouping(const std::u16string& s, const std::u16string& group) {
  std::size_t i = 0;
  while (i < s.size() && (s[i] == u' ' || s[i] == u'\t')) ++i;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit16(s[i])) ++i, ++digits;
  if (digits == 0 || digits > 3) return s;
  std::u16string out = s.substr(0, i);
  bool grouped = false;
  while (const std::size_t length = GroupAt(s, i, group)) {
    std::size_t j = i + length;
    std::size_t run = 0;
    while (j < s.size() && IsDigit16(s[j])) ++j, ++run;
    if (run != 3) break;
    out.append(s, i + length, 3);
    i = j;
    grouped = true;
  }
  if (!grouped || (i < s.size() && IsDigit16(s[i])) || GroupAt(s, i, group) != 0) return s;
  out.append(s, i, std::u16string::npos);
  return out;
}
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
  const CString group = GetLocaleSource().GetLocaleInfo(LocaleItem::NumberGroupSep);
  CString plain = text;
  if (!group.IsEmpty() && group != point) plain = CString(WithoutGrouping(text.str(), group.str()));
  if (point.IsEmpty() || point == CString(".")) return plain;
  plain.Replace(point, ".");
  return plain;
}
