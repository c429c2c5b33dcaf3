#include "CLocaleFormatter.h"

#include <cmath>
#include <cstdlib>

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
  long long scale = 1;
  for (int i = 0; i < digits; ++i) scale *= 10;

  const double value = std::isfinite(amount) ? static_cast<double>(amount) : 0.0;
  long long whole = value >= 9.2e18    ? 9200000000000000000LL
                    : value <= -9.2e18 ? -9200000000000000000LL
                                       : static_cast<long long>(value);
  long long fraction = static_cast<long long>(
      (value - static_cast<double>(whole)) * static_cast<double>(scale) + 0.5);
  if (fraction >= scale) {
    whole += 1;
    fraction -= scale;
  }
  if (whole < 0) whole = 0;
  if (fraction < 0) fraction = 0;

  const CString symbol = Item(LocaleItem::CurrencySymbol);
  // Locales without money decimals show whole units and no separator; others
  // show exactly their number of decimals (at least two, as two-decimal
  // locales always have).
  CString number;
  if (digits == 0) {
    number = CString::Format("%d", whole);
  } else {
    const CString separator = Item(LocaleItem::MoneyDecimalSep);
    number = CString::Format("%d%s%.*d", whole, separator, digits < 2 ? 2 : digits, fraction);
  }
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
