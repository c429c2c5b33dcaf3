#include "CFuelChecks.h"

#include "CFuelMileageRecord.h"
#include "CFuelSpans.h"
#include "CLocaleFormatter.h"
#include "CMotlogord.h"

#include <cmath>

namespace {
// The complete spans that had fuel, summed once for the whole log, so that
// the average of "the other spans" need not be summed again for each one.
// The sums are close to, not the same as, the sums in float that the check
// reports; they serve only where they settle the answer whatever the
// rounding (see OthersSurelyUsual), and the exact sums are made otherwise.
struct SpanTotals {
  explicit SpanTotals(const CFuelSpans& spans) {
    for (const CFuelSpans::Span& span : spans.Spans()) {
      if (!span.complete || span.volume <= 0) continue;
      ++count;
      distance += span.distance;
      distanceSize += std::fabs(span.distance);
      volume += span.volume;
    }
  }
  int count = 0;
  double distance = 0;
  double distanceSize = 0;  // the sum of the distances' sizes
  double volume = 0;
};

// True when `span` (the s-th) surely draws no warning against the average
// of the other complete spans as the check computes it: adding n floats one
// by one strays from the true sum by at most about n * 2^-24 of the sum of
// their sizes, and the answer here holds across that whole range.
bool OthersSurelyUsual(const SpanTotals& totals, const CFuelSpans::Span& span, bool counted) {
  const int others = totals.count - (counted ? 1 : 0);
  if (others < CFuelChecks::kMinOtherSpans) return true;
  const double distance = totals.distance - (counted ? span.distance : 0.0);
  const double volume = totals.volume - (counted ? span.volume : 0.0);
  const double drift = 4.0 * (others + 2) * std::ldexp(1.0, -24);
  if (drift >= 0.25) return false;
  const double distanceSlack = drift * totals.distanceSize + 1e-9;
  const double volumeSlack = drift * totals.volume + 1e-9;
  if (distance + distanceSlack <= 0) return true;  // no average: no warning
  if (distance - distanceSlack <= 0 || volume - volumeSlack <= 0) return false;
  const double lowest = (distance - distanceSlack) / (volume + volumeSlack) * (1 - 1e-6);
  const double highest = (distance + distanceSlack) / (volume - volumeSlack) * (1 + 1e-6);
  const double economy = span.economy;
  const double factor = CFuelChecks::kEconomyFactor;
  return economy * (1 + 1e-6) <= factor * lowest && economy * factor * (1 - 1e-6) >= highest;
}

std::vector<CString> Problems(const std::vector<const CFuelMileageRecord*>& fills,
                              const CFuelSpans& spans, std::size_t i, const CUserPreferences& prefs,
                              const SpanTotals* totals, TextShown shown) {
  std::vector<CString> problems;
  const CFuelMileageRecord& fill = *fills[i];
  if (!fill.IsStartUnknown()) {
    const float distance = fill.GetOdometer() - fill.GetStartOdometer();
    if (distance < 0) {
      problems.push_back(
          CString::Format(ShowText(shown, MOTLOG_TEXT("Motlog",
                                                      "The current odometer (%.1f) is below the "
                                                      "start odometer (%.1f).")),
                          fill.GetOdometer(), fill.GetStartOdometer()));
    } else if (distance > CFuelChecks::kMaxTankDistance) {
      problems.push_back(CString::Format(
          ShowText(shown, MOTLOG_TEXT("Motlog", "%.1f %s in one tank is more than 3,000.")),
          distance, ShowText(shown, prefs.GetDistanceUnits())));
    }
  }
  if (fill.GetQuantity() == 0 && fill.GetCost() != 0) {
    problems.push_back(CString::Format(
        ShowText(shown, MOTLOG_TEXT("Motlog", "The quantity is 0 but the fuel cost is %s.")),
        CLocaleFormatter().FormatCurrency(fill.GetCost())));
  }
  // The economy of the span this fill-up closes, against the other spans.
  const int s = spans.SpanOf()[i];
  if (spans.ClosesSpan(i) && s >= 0) {
    const CFuelSpans::Span& span = spans.Spans()[static_cast<std::size_t>(s)];
    if (!span.complete || span.economy <= 0) return problems;
    if (totals != nullptr && OthersSurelyUsual(*totals, span, span.volume > 0)) {
      return problems;
    }
    // The average of the other complete spans that had fuel: a span without
    // a quantity says nothing about the economy.
    int others = 0;
    float distance = 0;
    float volume = 0;
    for (std::size_t k = 0; k < spans.Spans().size(); ++k) {
      const CFuelSpans::Span& other = spans.Spans()[k];
      if (k == static_cast<std::size_t>(s) || !other.complete || other.volume <= 0) continue;
      ++others;
      distance += other.distance;
      volume += other.volume;
    }
    if (span.complete && span.economy > 0 && others >= CFuelChecks::kMinOtherSpans &&
        distance > 0 && volume > 0) {
      const float average = distance / volume;
      if (span.economy > CFuelChecks::kEconomyFactor * average ||
          span.economy * CFuelChecks::kEconomyFactor < average) {
        const CString label = prefs.GetEconomyLabel();
        problems.push_back(CString::Format(
            ShowText(shown, MOTLOG_TEXT("Motlog",
                                        "The economy of %.1f %s is more than three times away "
                                        "from this car's average of %.1f %s.")),
            prefs.ShowEconomy(span.economy), label, prefs.ShowEconomy(average), label));
      }
    }
  }
  return problems;
}

std::vector<const CFuelMileageRecord*> FillsOf(const CMotlogord& log) {
  std::vector<const CFuelMileageRecord*> fills;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase* record = log.GetRecord(i);
    if (record->GetType() == RECORD_FUEL) {
      fills.push_back(static_cast<const CFuelMileageRecord*>(record));
    }
  }
  return fills;
}
}  // namespace

std::vector<std::vector<CString>> CFuelChecks::CheckLog(CMotlogord& log, TextShown shown) {
  std::vector<std::vector<CString>> result(static_cast<std::size_t>(log.GetRecordCount()));
  const auto fills = FillsOf(log);
  const CFuelSpans spans(fills);
  const SpanTotals totals(spans);
  std::size_t f = 0;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    if (log.GetRecord(i)->GetType() != RECORD_FUEL) continue;
    result[static_cast<std::size_t>(i)] =
        Problems(fills, spans, f++, *log.GetPrefs(), &totals, shown);
  }
  return result;
}

std::vector<CString> CFuelChecks::CheckEntry(CMotlogord& log, const CFuelMileageRecord& entry,
                                             const CFuelMileageRecord* replacing, TextShown shown) {
  std::vector<const CFuelMileageRecord*> fills = FillsOf(log);
  std::size_t at = fills.size();
  if (replacing != nullptr) {
    for (std::size_t i = 0; i < fills.size(); ++i) {
      if (fills[i] == replacing) at = i;
    }
    if (at < fills.size()) fills.erase(fills.begin() + static_cast<std::ptrdiff_t>(at));
  }
  // Filed by its date as the log files it: after the fill-ups of earlier
  // dates, and of the same second when its odometer is not below theirs.
  at = 0;
  while (at < fills.size() && (fills[at]->GetDate() < entry.GetDate() ||
                               (fills[at]->GetDate() == entry.GetDate() &&
                                fills[at]->GetOdometer() <= entry.GetOdometer()))) {
    ++at;
  }
  fills.insert(fills.begin() + static_cast<std::ptrdiff_t>(at), &entry);
  const CFuelSpans spans(fills);
  const SpanTotals totals(spans);
  return Problems(fills, spans, at, *log.GetPrefs(), &totals, shown);
}
