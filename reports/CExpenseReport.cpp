#include "CExpenseReport.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CLocaleFormatter.h"
#include "CMoneySum.h"
#include "CMotlogord.h"

namespace {
// Months from `from`'s local month to `to`'s, counting both.
int MonthSpan(const struct tm& from, const struct tm& to) {
  return (to.tm_year - from.tm_year) * 12 + (to.tm_mon - from.tm_mon) + 1;
}
}  // namespace

int CExpenseReport::KindFromPosition(int position) {
  switch (position) {
    case 1:
      return RECORD_FUEL;
    case 2:
      return RECORD_MAINTENANCE;
    default:
      return RECORD_ALL;
  }
}

int CExpenseReport::SummaryFromPosition(int position) {
  return position == 0 ? EXPENSE_AVERAGES : EXPENSE_TOTALS;
}

int CExpenseReport::LayoutFromPosition(int position) {
  return position == 1 ? EXPENSE_ALL_MONTHS : EXPENSE_HISTOGRAM;
}

int CExpenseReport::BucketCount(int layout, CTime from, CTime to) {
  if (layout != EXPENSE_ALL_MONTHS) return 12;
  return MonthSpan(from.GetLocalTm(), to.GetLocalTm());
}

CString CExpenseReport::FormatReport(const double* buckets, int count, int layout, CTime from,
                                     TextShown shown) {
  const CLocaleFormatter fmt;
  // A month's label and its colon, "Jan:" ("janv.\u202f:" in French).
  const CString label = ShowText(shown, MOTLOG_TEXT("Motlog", "%s:"));
  // The window groups the amounts' digits as the locale does.
  const bool grouped = shown != nullptr;
  CString report;
  for (int i = 0; i < count; ++i) {
    const CString month = layout == EXPENSE_ALL_MONTHS
                              ? CString::Format("%9s", fmt.FormatMonthYear(from, i))
                              : fmt.GetMonthAbbrev(i + 1);
    report +=
        CString::Format(label, month) + "\t" + fmt.FormatCurrency(buckets[i], grouped) + "\r\n";
  }
  return report;
}

CString CExpenseReport::Build(const CMotlogord& log, int kind, int summary, int layout, CTime from,
                              CTime to, TextShown shown) {
  const int count = BucketCount(layout, from, to);
  if (count <= 0) return {};
  std::vector<double> buckets(static_cast<std::size_t>(count));
  log.ComputeMonthlyExpenses(buckets.data(), count, kind, layout, summary, from, to);
  return FormatReport(buckets.data(), count, layout, from, shown);
}

double CExpenseReport::Total(const CMotlogord& log, int kind, CTime from, CTime to) {
  if (from > to) return 0;
  const int count = BucketCount(EXPENSE_ALL_MONTHS, from, to);
  std::vector<double> buckets(static_cast<std::size_t>(count));
  log.ComputeMonthlyExpenses(buckets.data(), count, kind, EXPENSE_ALL_MONTHS, EXPENSE_TOTALS, from,
                             to);
  // Each month is a whole number of the smallest unit: those add exactly.
  const double scale = std::pow(10.0, CLocaleFormatter::GetMoneyDigits());
  double units = 0;
  for (double month : buckets) units += std::round(month * scale);
  return units / scale;
}

// An operation of the car log that only the reports use; it lives here so
// that the model does not depend on the reports.
void CMotlogord::ComputeMonthlyExpenses(double* buckets, int count, int kind, int layout,
                                        int summary, CTime from, CTime to) const {
  if (count <= 0) return;
  // Each month's amounts add exactly; an average is the one division.
  std::vector<CMoneySum> sums(static_cast<std::size_t>(count),
                              CMoneySum(CLocaleFormatter::GetMoneyDigits()));
  std::vector<int> divisors(static_cast<std::size_t>(std::max(count, 12)), 0);
  const struct tm first = from.GetLocalTm();
  const bool allMonths = layout == EXPENSE_ALL_MONTHS;
  if (!allMonths) {
    // Each calendar month's divisor: how often it occurs from From's month
    // to To's month, both counted in full.
    const int span = MonthSpan(first, to.GetLocalTm());
    for (int i = 0; i < span; ++i) ++divisors[static_cast<std::size_t>((first.tm_mon + i) % 12)];
  }
  const bool anyKind = kind == static_cast<int>(RECORD_ALL);
  for (const auto& record : m_records) {
    if (!anyKind && static_cast<int>(record->GetType()) != kind) continue;
    const CTime date = record->GetDate();
    if (date < from || date > to) continue;
    const struct tm when = date.GetLocalTm();
    const int bucket = allMonths ? MonthSpan(first, when) - 1 : when.tm_mon;
    // A caller's count that is too small for the range drops what lies
    // beyond it instead of writing past the buckets.
    if (bucket < 0 || bucket >= count) continue;
    sums[static_cast<std::size_t>(bucket)].Add(record->GetCost());
    if (allMonths) ++divisors[static_cast<std::size_t>(bucket)];
  }
  for (int i = 0; i < count; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    buckets[i] = sums[n].Get();
    if (summary == EXPENSE_AVERAGES && divisors[n] != 0) buckets[i] /= divisors[n];
  }
}
