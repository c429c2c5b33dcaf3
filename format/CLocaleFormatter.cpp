#include "CLocaleFormatter.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Locale.h"

namespace {
CString Item(LocaleItem item) { return GetLocaleSource().GetLocaleInfo(item); }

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
}  // namespace

CString CLocaleFormatter::FormatCurrency(float amount) const {
  // More than nine decimals cannot be shown as a whole number of units.
  int digits = NumericItem(LocaleItem::CurrencyDigits);
  if (digits < 0) digits = 0;
  if (digits > 9) digits = 9;

  // One count of the smallest unit (cents for two decimals), rounded half up.
  // The amount is clamped first (negative or not a number: zero), so the
  // count is a whole number of at most 48 digits that a double holds exactly
  // and that is printed without any cast to a smaller integer.
  double value = std::isfinite(amount) && amount > 0 ? static_cast<double>(amount) : 0.0;
  // Exact: a float's 24 bits times 5 to the ninth at most fit in 53 bits.
  for (int i = 0; i < digits; ++i) value *= 10;
  double units = std::floor(value);
  if (value - units >= 0.5) units += 1;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", units);
  std::string count = buffer;
  if (count.size() < static_cast<std::size_t>(digits) + 1) {
    count.insert(0, static_cast<std::size_t>(digits) + 1 - count.size(), '0');
  }
  const std::size_t point = count.size() - static_cast<std::size_t>(digits);

  const CString symbol = Item(LocaleItem::CurrencySymbol);
  // Whole units, then the locale's separator and exactly its number of
  // decimals; locales without money decimals show no separator.
  CString number(count.substr(0, point).c_str());
  if (digits > 0) number += Item(LocaleItem::MoneyDecimalSep) + CString(count.substr(point).c_str());
  switch (DigitItem(LocaleItem::CurrencyPosition)) {
    case 1:
      return number + symbol;
    case 2:
      return CString::Format("%s %s", symbol, number);
    case 3:
      return CString::Format("%s %s", number, symbol);
    default:
      return symbol + number;
  }
}

CString CLocaleFormatter::FormatDate(CTime date) const {
  const struct tm t = date.GetLocalTm();
  const int day = t.tm_mday;
  const int month = t.tm_mon + 1;
  const int year = t.tm_year + 1900;
  const CString s = Item(LocaleItem::DateSeparator);
  switch (DigitItem(LocaleItem::DateOrder)) {
    case 1:
      return CString::Format("%2d%s%2d%s%d", day, s, month, s, year);
    case 2:
      return CString::Format("%d%s%2d%s%2d", year, s, month, s, day);
    default:
      return CString::Format("%2d%s%2d%s%d", month, s, day, s, year);
  }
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
