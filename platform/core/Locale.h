// The locale items that dates and money amounts are formatted with.
#pragma once

#include "CString.h"

enum class LocaleItem {
  CurrencyDigits,    // number of money decimals, as text ("2")
  CurrencySymbol,    // "$"
  MoneyDecimalSep,   // "."
  CurrencyPosition,  // "0" symbol first, "1" symbol last, "2" first with a space, "3" last with a
                     // space
  DateSeparator,     // "/"
  DateOrder,         // "0" month-day-year, "1" day-month-year, "2" year-month-day
  NumberDecimalSep,  // "." the decimal separator of plain numbers (not of money)
  CurrencyCode,      // "USD" the ISO 4217 code of the locale's currency
  NumberGroupSep,    // "" (the C locale; "," in US English) between groups of three digits
  MoneyGroupSep,     // "" (the C locale; "," in US English) the same in money amounts
  AbbrevMonthName1,  // "Jan"; the following eleven items are February to December
  AbbrevMonthName12 = AbbrevMonthName1 + 11,
};

inline LocaleItem AbbrevMonthItem(int month) {  // month 1..12
  return static_cast<LocaleItem>(static_cast<int>(LocaleItem::AbbrevMonthName1) + month - 1);
}

class ILocaleSource {
 public:
  virtual ~ILocaleSource() = default;
  // The item's text, empty when the locale has none.
  virtual CString GetLocaleInfo(LocaleItem item) const = 0;
};

// The US English conventions ($, '.', two decimals, month-day-year with '/'),
// with the C locale's plain numbers and amounts (no digit grouping).
class CUsEnglishLocale : public ILocaleSource {
 public:
  CString GetLocaleInfo(LocaleItem item) const override;
};

// Fixed items, for tests and for conventions given in full.
class CFixedLocale : public ILocaleSource {
 public:
  CFixedLocale();  // starts as US English
  void Set(LocaleItem item, const CString& value);
  CString GetLocaleInfo(LocaleItem item) const override;

 private:
  CString m_items[static_cast<int>(LocaleItem::AbbrevMonthName12) + 1];
};

// The locale the program formats with. Until one is installed, US English.
const ILocaleSource& GetLocaleSource();
// Installs `source` (not owned). Null restores US English.
void SetLocaleSource(const ILocaleSource* source);
