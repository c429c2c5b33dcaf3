#include "CLocaleFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Locale.h"

namespace {
CString Item(LocaleItem item) { return GetLocaleSource().GetLocaleInfo(item); }

CString& CarCurrencySymbol() {
  static CString symbol;
  return symbol;
}

// A numeric locale item: its text narrowed to bytes and read as a decimal
// integer; an unreadable item counts as 0.
int NumericItem(LocaleItem item) {
  const CString text = Item(item);
  std::string narrow;
  for (char16_t c : text.str()) narrow += static_cast<char>(c & 0xFF);
  return std::atoi(narrow.c_str());
}

// The first character of an item read as a digit; anything else counts as 0.
int DigitItem(LocaleItem item) {
  const CString text = Item(item);
  if (text.IsEmpty() || text[0] < u'0' || text[0] > u'9') return 0;
  return text[0] - u'0';
}

// `text` added to `out`, each char widened to one UTF-16 unit.
void AppendAscii(std::u16string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    out[start + i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
  }
}

// `value` as printf's "%d" writes it, or "%2d" with `pad` (a space in front
// of a single character).
void AppendInteger(std::u16string& out, int value, bool pad = false) {
  char text[16];
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  if (pad && end - text < 2) out += u' ';
  AppendAscii(out, std::string_view(text, static_cast<std::size_t>(end - text)));
}
}  // namespace

// More than nine decimals cannot be shown as a whole number of units.
int CLocaleFormatter::GetMoneyDigits() {
  return std::clamp(NumericItem(LocaleItem::CurrencyDigits), 0, 9);
}

CLocaleFormatter::MoneyForm::MoneyForm() : MoneyForm(0) {}

CLocaleFormatter::MoneyForm::MoneyForm(int extraDigits, bool grouped)
    : m_digits(std::min(9, GetMoneyDigits() + extraDigits)),
      m_position(DigitItem(LocaleItem::CurrencyPosition)),
      m_symbol(CarCurrencySymbol().IsEmpty() ? Item(LocaleItem::CurrencySymbol).str()
                                             : CarCurrencySymbol().str()),
      m_separator(Item(LocaleItem::MoneyDecimalSep).str()) {
  // A separator of groups that is also the decimal one would make the
  // amount unreadable.
  if (grouped) m_group = Item(LocaleItem::MoneyGroupSep).str();
  if (m_group == m_separator) m_group.clear();
}

void CLocaleFormatter::MoneyForm::Append(std::u16string& out, double amount) const {
  // One count of the smallest unit (cents for two decimals), rounded half up.
  // The amount is clamped first (negative or not a number: zero), so the
  // count is a whole number that a double holds.
  // Beyond 10^60 (far past any sum of floats) the digits would not fit the
  // text below.
  double value = std::isfinite(amount) && amount > 0 ? std::min(amount, 1e60) : 0.0;
  // Exact for a stored amount: a float's 24 bits times 5 to the ninth at
  // most fit in 53 bits. A total is a whole count of units over a power of
  // ten, which this brings back to within far less than half a unit.
  for (int i = 0; i < m_digits; ++i) value *= 10;
  double units = std::floor(value);
  if (value - units >= 0.5) units += 1;
  // The count's digits, with zeros in front up to one more than the
  // decimals. A count below 10^18 is a whole number that fits 64 bits and
  // prints through it; a larger one is printed from the double, exactly.
  char text[80];
  const std::size_t width = static_cast<std::size_t>(m_digits) + 1;
  char* const digits = text + width;  // room for the zeros in front
  char* end = nullptr;
  if (units < 1e18) {
    end = std::to_chars(digits, text + sizeof text, static_cast<std::uint64_t>(units)).ptr;
  } else {
    const int length = std::snprintf(digits, sizeof text - width, "%.0f", units);
    end = digits + std::clamp(length, 0, static_cast<int>(sizeof text - width) - 1);
  }
  char* begin = digits;
  while (static_cast<std::size_t>(end - begin) < width) *--begin = '0';
  const char* const point = end - m_digits;

  // Whole units, then the locale's separator and exactly its number of
  // decimals; locales without money decimals show no separator.
  const auto number = [&] {
    // The whole units in groups of three digits from the right, where the
    // locale groups them.
    const char* group = begin;
    if (!m_group.empty()) {
      group = begin + (point - begin - 1) % 3 + 1;
      AppendAscii(out, std::string_view(begin, static_cast<std::size_t>(group - begin)));
      for (; group < point; group += 3) {
        out += m_group;
        AppendAscii(out, std::string_view(group, 3));
      }
    }
    AppendAscii(out, std::string_view(group, static_cast<std::size_t>(point - group)));
    if (m_digits > 0) {
      out += m_separator;
      AppendAscii(out, std::string_view(point, static_cast<std::size_t>(m_digits)));
    }
  };
  switch (m_position) {
    case 1:
      number();
      out += m_symbol;
      break;
    case 2:
      out += m_symbol;
      out += u' ';
      number();
      break;
    case 3:
      number();
      out += u' ';
      out += m_symbol;
      break;
    default:
      out += m_symbol;
      number();
      break;
  }
}

CLocaleFormatter::DateForm::DateForm()
    : m_order(DigitItem(LocaleItem::DateOrder)),
      m_separator(Item(LocaleItem::DateSeparator).str()) {}

void CLocaleFormatter::DateForm::Append(std::u16string& out, const struct tm& local,
                                        bool padded) const {
  const int day = local.tm_mday;
  const int month = local.tm_mon + 1;
  const int year = local.tm_year + 1900;
  // Three fields between two separators; day and month padded to two places.
  const auto fields = [&](int a, bool padA, int b, bool padB, int c, bool padC) {
    AppendInteger(out, a, padA && padded);
    out += m_separator;
    AppendInteger(out, b, padB && padded);
    out += m_separator;
    AppendInteger(out, c, padC && padded);
  };
  switch (m_order) {
    case 1:
      fields(day, true, month, true, year, false);
      break;
    case 2:
      fields(year, false, month, true, day, true);
      break;
    default:
      fields(month, true, day, true, year, false);
      break;
  }
}

CString CLocaleFormatter::FormatCurrency(double amount, bool grouped) const {
  std::u16string text;
  MoneyForm(0, grouped).Append(text, amount);
  return CString(std::move(text));
}

CString CLocaleFormatter::FormatUnitPrice(double amount, bool grouped) const {
  std::u16string text;
  MoneyForm(1, grouped).Append(text, amount);
  return CString(std::move(text));
}

void CLocaleFormatter::SetCurrencySymbol(const CString& symbol) { CarCurrencySymbol() = symbol; }

CString CLocaleFormatter::GetCurrencySymbol() { return CarCurrencySymbol(); }

CString CLocaleFormatter::GetLocaleCurrencySymbol() { return Item(LocaleItem::CurrencySymbol); }

CString CLocaleFormatter::FormatDate(CTime date) const {
  std::u16string text;
  DateForm().Append(text, date.GetLocalTm());
  return CString(std::move(text));
}

CString::NumberStyle CLocaleFormatter::GetNumberStyle(bool grouped) {
  CString::NumberStyle style;
  const CString point = Item(LocaleItem::NumberDecimalSep);
  if (!point.IsEmpty()) style.point = point.str();
  const CString group = Item(LocaleItem::NumberGroupSep);
  // A separator that is also the point would make the number unreadable.
  if (grouped && group != point) style.group = group.str();
  return style;
}

CString CLocaleFormatter::FormatNumber(double value, int decimals, bool grouped) const {
  return CString::FormatStyled(GetNumberStyle(grouped), "%.*f", decimals, value);
}

CString CLocaleFormatter::FormatUnpaddedDate(CTime date) const {
  std::u16string text;
  DateForm().Append(text, date.GetLocalTm(), false);
  return CString(std::move(text));
}

CString CLocaleFormatter::GetMonthAbbrev(int month) const {
  if (month < 1 || month > 12) return {};
  return Item(AbbrevMonthItem(month));
}

CString CLocaleFormatter::FormatMonthYear(CTime date, int monthsAhead) const {
  const struct tm t = date.GetLocalTm();
  const long long n = static_cast<long long>(t.tm_mon) + (monthsAhead > 0 ? monthsAhead : 0);
  const CString name = GetMonthAbbrev(static_cast<int>(n % 12) + 1);
  if (name.IsEmpty()) return {};
  return CString::Format("%s %d", name, static_cast<long long>(t.tm_year) + 1900 + n / 12);
}

void CLocaleFormatter::SetFlagBit(DWORD& flags, int bit, int value) {
  if (bit < 0 || bit > 31) return;
  const DWORD mask = DWORD{1} << bit;
  flags = (flags & ~mask) | (value != 0 ? mask : 0);
}

int CLocaleFormatter::GetFlagBit(DWORD flags, int bit) {
  if (bit < 0 || bit > 31) return 0;
  return static_cast<int>((flags >> bit) & 1u);
}
