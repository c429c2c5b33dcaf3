// CLocaleFormatter: dates, money amounts and month labels in the user's
// locale (read afresh at every call), and the flag-bit helpers of the records.
#pragma once

#include <ctime>
#include <string>

#include "CString.h"
#include "CTime.h"
#include "Types.h"

class CLocaleFormatter {
 public:
  virtual ~CLocaleFormatter() = default;

  // The amount rounded to the locale's money decimals, with the locale's
  // symbol (or the one SetCurrencySymbol gives), separator and symbol
  // position, its whole units in the locale's groups of three digits as the
  // window shows them ("1.267,02 €", "$1,267.02"); `grouped` false: without
  // the groups, as the exported page and the command line write amounts
  // ("1267,02 €"). Negative amounts show as zero. A stored amount (a float)
  // arrives exactly; a total comes as a double (CMoneySum) and is rounded
  // here once.
  CString FormatCurrency(double amount, bool grouped = true) const;
  // The same with one decimal more, as a price per volume unit is shown
  // ("$4.029").
  CString FormatUnitPrice(double amount, bool grouped = true) const;
  // The locale's number of money decimals, 0..9.
  static int GetMoneyDigits();

  // The symbol amounts are shown with in place of the locale's, from now on:
  // the currency of the car whose amounts are shown. Empty: the locale's.
  static void SetCurrencySymbol(const CString& symbol);
  static CString GetCurrencySymbol();
  // The locale's own currency symbol ("€", "$").
  static CString GetLocaleCurrencySymbol();
  // Local date as month/day/year, day/month/year or year/month/day by the
  // locale's order; day and month padded to two places with a space.
  CString FormatDate(CTime date) const;
  // The same without the padding, for a table's cells: "3/5/2003".
  CString FormatUnpaddedDate(CTime date) const;
  // The locale's abbreviated name of `month` (1..12); empty otherwise.
  CString GetMonthAbbrev(int month) const;
  // "Mar 2003": the month `monthsAhead` months after the date's local month.
  CString FormatMonthYear(CTime date, int monthsAhead) const;

  // The locale's money conventions read once, for many amounts in a row
  // (a page, a list) while the locale stays the same: each amount's text is
  // exactly FormatCurrency's (with `grouped` alike), added to the end of
  // `out`.
  class MoneyForm {
   public:
    MoneyForm();
    // With `extraDigits` decimals more than the locale's money has.
    explicit MoneyForm(int extraDigits, bool grouped = true);
    void Append(std::u16string& out, double amount) const;

   private:
    int m_digits;
    int m_position;
    std::u16string m_symbol;
    std::u16string m_separator;
    std::u16string m_group;  // empty: no groups
  };

  // The same for dates: FormatDate's text of the local calendar day in
  // `local` (as CTime::GetLocalTm gives it), added to the end of `out`.
  class DateForm {
   public:
    DateForm();
    void Append(std::u16string& out, const struct tm& local, bool padded = true) const;

   private:
    int m_order;
    std::u16string m_separator;
  };

  // The way the locale writes plain numbers: its decimal separator and
  // its separator of digit groups (none when `grouped` is false, as in a
  // field the user edits, or when the locale has none).
  static CString::NumberStyle GetNumberStyle(bool grouped = true);
  // `value` with `decimals` places in the locale's form ("1.234,5").
  CString FormatNumber(double value, int decimals, bool grouped = true) const;
  // CString::Format with every floating-point number in the locale's form:
  // the texts the window shows ("Odom: 10.000,0"). Files and the command
  // line use CString::Format.
  template <typename... Args>
  CString FormatShown(const CString& format, const Args&... args) const {
    return CString::FormatStyled(GetNumberStyle(), format, args...);
  }

  // `bit` 0..31; other bit numbers leave the word unchanged. Any non-zero
  // value sets the bit.
  static void SetFlagBit(DWORD& flags, int bit, int value);
  static int GetFlagBit(DWORD flags, int bit);
};
