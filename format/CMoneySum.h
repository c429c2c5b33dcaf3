// CMoneySum: money amounts added without drift. The stored amounts are
// single-precision floats, whose sum in single precision drifts by cents
// over a few thousand records and by dollars over a hundred thousand. Here
// each amount counts as the whole number of the locale's smallest money
// unit (cents for two decimals) that its own text shows, and those counts
// add exactly, so a total is the sum of the amounts as they are shown.
#pragma once

#include "CString.h"

class CMoneySum {
 public:
  // With the locale's money decimals, read once.
  CMoneySum();
  // With `digits` money decimals (0..9).
  explicit CMoneySum(int digits);

  void Add(float amount);
  void Add(const CMoneySum& other) { m_units += other.m_units; }
  void Clear() { m_units = 0; }

  // True when `amount`, stored as a float (which keeps about seven
  // significant digits), still shows as `amount` to the smallest unit of
  // `digits` decimals: the float lies less than half a unit from it.
  // 1234567.89 does not: it is stored as 1234567.875 and shown 1234567.88.
  static bool IsStoredAsTyped(double amount, int digits);
  // How `amount` shows once stored: its float as a money amount of the
  // locale, a negative one with a minus sign in front; in the locale's
  // groups of digits as the window shows amounts, or without them
  // (CLocaleFormatter::FormatCurrency).
  static CString ShowStored(double amount, bool grouped = true);

  // The sum in money. The counts are whole numbers, exact up to 2^53 units
  // (ninety trillion dollars in cents); the division is the one rounding.
  double Get() const { return m_units / m_scale; }

 private:
  double m_scale;
  double m_units = 0;
};
