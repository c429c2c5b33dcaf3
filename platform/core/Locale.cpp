/*
 * Answers locale queries from built-in US English items, from a copy of them with some replaced,
 * or from an installed source. The installed source is one pointer shared by the whole process and
 * read without a lock, and only its address is kept, so the object must outlive its use.
 */
#include "Locale.h"

namespace {
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Returns a reference to the pointer itself, so that SetLocaleSource can assign through it.
const ILocaleSource*& Current() {
  static const ILocaleSource* source = nullptr;
  return source;
}
}  // namespace

CString CUsEnglishLocale::GetLocaleInfo(LocaleItem item) const {
  switch (item) {
    case LocaleItem::CurrencyDigits:
      return "2";
    case LocaleItem::CurrencySymbol:
      return "$";
    case LocaleItem::MoneyDecimalSep:
      return ".";
    case LocaleItem::CurrencyPosition:
      return "0";
    case LocaleItem::DateSeparator:
      return "/";
    case LocaleItem::DateOrder:
      return "0";
    case LocaleItem::NumberDecimalSep:
      return ".";
    case LocaleItem::CurrencyCode:
      return "USD";
    default: {
      // AbbrevMonthName3 gives 2, "Mar"; the two group separators lie just before the months, give
      // -2 and -1, and so come out empty.
      const int month = static_cast<int>(item) - static_cast<int>(LocaleItem::AbbrevMonthName1);
      return (month >= 0 && month < 12) ? CString(kMonths[month]) : CString();
    }
  }
}

CFixedLocale::CFixedLocale() {
  const CUsEnglishLocale us;
  // Relies on the items being numbered from 0 without gaps, with AbbrevMonthName12 the last.
  for (int i = 0; i <= static_cast<int>(LocaleItem::AbbrevMonthName12); ++i) {
    m_items[i] = us.GetLocaleInfo(static_cast<LocaleItem>(i));
  }
}

void CFixedLocale::Set(LocaleItem item, const CString& value) {
  m_items[static_cast<int>(item)] = value;
}

CString CFixedLocale::GetLocaleInfo(LocaleItem item) const {
  const int i = static_cast<int>(item);
  return (i >= 0 && i <= static_cast<int>(LocaleItem::AbbrevMonthName12)) ? m_items[i] : CString();
}

const ILocaleSource& GetLocaleSource() {
  static const CUsEnglishLocale us;
  return Current() ? *Current() : us;
}

void SetLocaleSource(const ILocaleSource* source) { Current() = source; }
