#include "CMoneySum.h"

#include <algorithm>
#include <cmath>

#include "CLocaleFormatter.h"

CMoneySum::CMoneySum() : CMoneySum(CLocaleFormatter::GetMoneyDigits()) {}

CMoneySum::CMoneySum(int digits) : m_scale(std::pow(10.0, std::clamp(digits, 0, 9))) {}

void CMoneySum::Add(float amount) {
  if (!std::isfinite(amount)) return;
  // Rounded as the amount's text rounds it (half up, and a negative amount
  // half down, so that a refund takes back what its charge added). Exact:
  // a float times a power of ten up to 10^9 fits a double's 53 bits.
  const double value = std::fabs(static_cast<double>(amount)) * m_scale;
  double units = std::floor(value);
  if (value - units >= 0.5) units += 1;
  m_units += amount < 0 ? -units : units;
}

bool CMoneySum::IsStoredAsTyped(double amount, int digits) {
  if (!std::isfinite(amount)) return true;
  const double stored = static_cast<double>(static_cast<float>(amount));
  return std::fabs(stored - amount) < 0.5 * std::pow(10.0, -std::clamp(digits, 0, 9));
}

CString CMoneySum::ShowStored(double amount, bool grouped) {
  const float stored = static_cast<float>(amount);
  const CString text = CLocaleFormatter().FormatCurrency(std::fabs(stored), grouped);
  return stored < 0 ? "-" + text : text;
}
