#include "CChartSeries.h"

#include <array>

#include "CExpenseReport.h"
#include "CFuelMileageRecord.h"
#include "CFuelSpans.h"
#include "CFuelUnits.h"
#include "CLocaleFormatter.h"
#include "CMotlogord.h"

namespace {
// Months from `from`'s local month to `to`'s, counting both.
int MonthSpan(const struct tm& from, const struct tm& to) {
  // November 2003 to February 2004 gives 12 + (1 - 10) + 1 = 4.
  return (to.tm_year - from.tm_year) * 12 + (to.tm_mon - from.tm_mon) + 1;
}

bool Counts(int kind, DWORD type) {
  return kind == static_cast<int>(RECORD_ALL) || static_cast<int>(type) == kind;
}
}  // namespace

CChartSeries::CChartSeries(const CMotlogord& log, int kind, CTime from, CTime to)
    : m_from(from), m_to(to) {
  const CUserPreferences& prefs = *log.GetPrefs();
  m_strEconomyLabel = prefs.GetEconomyLabel();
  m_strVolumeUnits = prefs.GetVolumeUnits();
  m_strDistanceUnits = prefs.GetDistanceUnits();
  m_strCurrencySymbol = prefs.GetCarCurrency().symbol;
  if (m_strCurrencySymbol.IsEmpty()) m_strCurrencySymbol = CLocaleFormatter::GetLocaleCurrencySymbol();

  const CLocaleFormatter fmt;
  const struct tm first = from.GetLocalTm();
  const int count = from > to ? 0 : MonthSpan(first, to.GetLocalTm());
  for (int i = 0; i < count; ++i) {
    m_months.push_back(Month{fmt.FormatMonthYear(from, i), (first.tm_mon + i) % 12 + 1});
  }

  // The spans are those of the whole log, so that a span that began before
  // From keeps its whole distance and fuel.
  std::vector<const CFuelMileageRecord*> fills;
  // A month's distance is how far the odometer went at its fill-ups, every
  // one of them: from the reading of the fill-up before, or, at the first,
  // from its own start when that is known.
  float lastReading = 0;
  bool haveReading = false;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase* record = log.GetRecord(i);
    float advance = 0;
    if (record->GetType() == RECORD_FUEL) {
      const auto* fill = static_cast<const CFuelMileageRecord*>(record);
      fills.push_back(fill);
      if (haveReading) {
        advance = fill->GetOdometer() - lastReading;
      } else if (!fill->IsStartUnknown()) {
        advance = fill->GetOdometer() - fill->GetStartOdometer();
      }
      lastReading = fill->GetOdometer();
      haveReading = true;
    }
    const CTime date = record->GetDate();
    if (!Counts(kind, record->GetType()) || date < from || date > to) continue;
    const int bucket = MonthSpan(first, date.GetLocalTm()) - 1;
    if (bucket < 0 || bucket >= count) continue;
    Month& month = m_months[static_cast<std::size_t>(bucket)];
    if (record->GetType() == RECORD_FUEL) {
      month.fuel += record->GetCost();
      month.distance += advance;
    } else if (record->GetType() == RECORD_MAINTENANCE) {
      month.service += record->GetCost();
    }
  }
  if (!Counts(kind, RECORD_FUEL)) return;

  // The economy as the car shows it (CUserPreferences::ShowEconomy), its
  // form and units found once for all the points.
  const CString form = prefs.GetEconomyForm();
  const CFuelUnits::EconomyShown shown(form, prefs.GetDistanceUnits(), prefs.GetVolumeUnits());
  const auto show = [&](float distancePerVolume) {
    return form.IsEmpty() ? distancePerVolume : static_cast<float>(shown.Show(distancePerVolume));
  };

  const CFuelSpans spans(fills);
  m_price.reserve(fills.size());
  m_economy.reserve(spans.Spans().size());
  m_average.reserve(spans.Spans().size());
  // The spans of the last kAverageSpans points, point n at n % kAverageSpans.
  std::array<const CFuelSpans::Span*, kAverageSpans> window{};
  std::size_t points = 0;
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const CFuelMileageRecord& fill = *fills[i];
    const CTime date = fill.GetDate();
    if (date < from || date > to) continue;
    if (fill.GetQuantity() > 0) {
      m_price.push_back({date, static_cast<double>(fill.GetCost()) / fill.GetQuantity()});
    }
    if (!spans.ClosesSpan(i)) continue;
    const CFuelSpans::Span& span = spans.Spans()[static_cast<std::size_t>(spans.SpanOf()[i])];
    if (!span.complete || span.volume <= 0) continue;
    m_economy.push_back({date, show(span.economy)});
    window[points % kAverageSpans] = &span;
    ++points;
    // Summed from the oldest of the window to this span.
    double distance = 0;
    double volume = 0;
    for (std::size_t j = points > kAverageSpans ? points - kAverageSpans : 0; j < points; ++j) {
      distance += window[j % kAverageSpans]->distance;
      volume += window[j % kAverageSpans]->volume;
    }
    m_average.push_back({date, show(static_cast<float>(distance / volume))});
  }
}

std::vector<CChartSeries::Bar> CChartSeries::ExpenseBars(const CMotlogord& log, int kind,
                                                         int summary, int layout, CTime from,
                                                         CTime to) {
  const int count = CExpenseReport::BucketCount(layout, from, to);
  std::vector<Bar> bars;
  if (count <= 0) return bars;
  std::vector<double> buckets(static_cast<std::size_t>(count));
  log.ComputeMonthlyExpenses(buckets.data(), count, kind, layout, summary, from, to);
  const CLocaleFormatter fmt;
  for (int i = 0; i < count; ++i) {
    const CString label =
        layout == EXPENSE_ALL_MONTHS ? fmt.FormatMonthYear(from, i) : fmt.GetMonthAbbrev(i + 1);
    bars.push_back({label, buckets[static_cast<std::size_t>(i)]});
  }
  return bars;
}

// Scans each record, so the log need not be in date order. On a false return `from` and `to` are
// left untouched.
bool CChartSeries::WholeLog(const CMotlogord& log, CTime* from, CTime* to) {
  if (log.GetRecordCount() == 0) return false;
  CTime first = log.GetRecord(0)->GetDate();
  CTime last = first;
  for (int i = 1; i < log.GetRecordCount(); ++i) {
    const CTime date = log.GetRecord(i)->GetDate();
    if (date < first) first = date;
    if (date > last) last = date;
  }
  *from = first;
  *to = last;
  return true;
}
