#include "CFuelChecks.h"

#include "CFuelMileageRecord.h"
#include "CFuelSpans.h"
#include "CLocaleFormatter.h"
#include "CMotlogord.h"

#include <cmath>

namespace {
using Totals = CFuelChecks::LogChecks::Totals;

// Adds `span` to the log's sums when it is complete and had fuel. The sums
// are close to, not the same as, the sums in float that the check reports; they
// serve only where they settle the answer whatever the rounding (see
// OthersSurelyUsual), and the exact sums are made otherwise.
void AddToTotals(Totals& totals, const CFuelSpans::Span& span) {
  if (!span.complete || span.volume <= 0) return;
  ++totals.count;
  totals.distance += span.distance;
  totals.distanceSize += std::fabs(span.distance);
  totals.volume += span.volume;
}

// The sums of the other complete spans that had fuel, added in float in the
// log's order, as the check reports them.
struct Others {
  int count = 0;
  float distance = 0;
  float volume = 0;
  void Add(const CFuelSpans::Span& other) {
    if (!other.complete || other.volume <= 0) return;
    ++count;
    distance += other.distance;
    volume += other.volume;
  }
};

// True when `span` surely draws no warning against the average of the other
// complete spans as the check computes it: adding n floats one by one strays
// from the true sum by at most about n * 2^-24 of the sum of their sizes, and
// the answer here holds across that whole range.
bool OthersSurelyUsual(const Totals& totals, const CFuelSpans::Span& span, bool counted) {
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

// What looks wrong with `fill`; `closed` is the span it closes (null for a
// top-up), and `others` sums the other spans when the totals leave the
// answer open.
template <typename SumOthers>
std::vector<CString> Problems(const CFuelMileageRecord& fill, const CFuelSpans::Span* closed,
                              const CUserPreferences& prefs, const Totals& totals,
                              const SumOthers& others, TextShown shown) {
  std::vector<CString> problems;
  // Shown to the user, the numbers are in the locale's form.
  const auto format = [shown](const CString& pattern, const auto&... values) {
    return shown != nullptr ? CLocaleFormatter().FormatShown(pattern, values...)
                            : CString::Format(pattern, values...);
  };
  if (!fill.IsStartUnknown()) {
    const float distance = fill.GetOdometer() - fill.GetStartOdometer();
    if (distance < 0) {
      problems.push_back(
          format(ShowText(shown, MOTLOG_TEXT("Motlog",
                                             "The current odometer (%.1f) is below the "
                                             "start odometer (%.1f).")),
                 fill.GetOdometer(), fill.GetStartOdometer()));
    } else if (distance > CFuelChecks::kMaxTankDistance) {
      problems.push_back(
          format(ShowText(shown, MOTLOG_TEXT("Motlog", "%.1f %s in one tank is more than 3,000.")),
                 distance, ShowUnitInText(shown, prefs.GetDistanceUnits())));
    }
  }
  if (fill.GetQuantity() == 0 && fill.GetCost() != 0) {
    problems.push_back(CString::Format(
        ShowText(shown, MOTLOG_TEXT("Motlog", "The quantity is 0 but the fuel cost is %s.")),
        CLocaleFormatter().FormatCurrency(fill.GetCost(), shown != nullptr)));
  }
  // The economy of the span this fill-up closes, against the other spans.
  if (closed != nullptr) {
    const CFuelSpans::Span& span = *closed;
    if (!span.complete || span.economy <= 0) return problems;
    if (OthersSurelyUsual(totals, span, span.volume > 0)) return problems;
    // The average of the other complete spans that had fuel: a span without
    // a quantity says nothing about the economy.
    const Others sums = others();
    if (span.complete && span.economy > 0 && sums.count >= CFuelChecks::kMinOtherSpans &&
        sums.distance > 0 && sums.volume > 0) {
      const float average = sums.distance / sums.volume;
      if (span.economy > CFuelChecks::kEconomyFactor * average ||
          span.economy * CFuelChecks::kEconomyFactor < average) {
        const CString label = ShowText(shown, prefs.GetEconomyLabel());
        problems.push_back(format(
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

CFuelChecks::LogChecks::LogChecks(const CMotlogord& log) {
  CFuelSpans::Running spans;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase* record = log.GetRecord(i);
    if (record->GetType() != RECORD_FUEL) continue;
    const CFuelSpans::Span* closed = spans.Add(*static_cast<const CFuelMileageRecord*>(record));
    if (closed != nullptr) AddToTotals(m_totals, *closed);
  }
}

std::vector<CString> CFuelChecks::LogChecks::Of(const CMotlogord& log, int index,
                                                TextShown shown) const {
  const CRecordBase* record = log.GetRecord(index);
  if (record == nullptr || record->GetType() != RECORD_FUEL) return {};
  const auto& fill = *static_cast<const CFuelMileageRecord*>(record);
  // A full tank closes the span that began after the full tank before it
  // (or at the start of the log): summed again from there, it is the span
  // the whole log's pass makes.
  CFuelSpans::Span span;
  if (!fill.IsPartialFill()) {
    int first = index;
    for (int i = index - 1; i >= 0; --i) {
      const CRecordBase* before = log.GetRecord(i);
      if (before->GetType() != RECORD_FUEL) continue;
      if (!static_cast<const CFuelMileageRecord*>(before)->IsPartialFill()) break;
      first = i;
    }
    CFuelSpans::Running running;
    for (int i = first; i <= index; ++i) {
      const CRecordBase* in = log.GetRecord(i);
      if (in->GetType() != RECORD_FUEL) continue;
      if (const CFuelSpans::Span* closed =
              running.Add(*static_cast<const CFuelMileageRecord*>(in))) {
        span = *closed;
      }
    }
  }
  // The other spans, in the log's order, all but the one this fill-up closes.
  const auto others = [&log, index] {
    Others sums;
    CFuelSpans::Running running;
    for (int i = 0; i < log.GetRecordCount(); ++i) {
      const CRecordBase* in = log.GetRecord(i);
      if (in->GetType() != RECORD_FUEL) continue;
      const CFuelSpans::Span* closed = running.Add(*static_cast<const CFuelMileageRecord*>(in));
      if (closed != nullptr && i != index) sums.Add(*closed);
    }
    return sums;
  };
  return Problems(fill, fill.IsPartialFill() ? nullptr : &span, *log.GetPrefs(), m_totals, others,
                  shown);
}

std::vector<std::vector<CString>> CFuelChecks::CheckLog(CMotlogord& log, TextShown shown) {
  std::vector<std::vector<CString>> result(static_cast<std::size_t>(log.GetRecordCount()));
  const LogChecks checks(log);
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    result[static_cast<std::size_t>(i)] = checks.Of(log, i, shown);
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
  Totals totals;
  for (const CFuelSpans::Span& span : spans.Spans()) AddToTotals(totals, span);
  const int s = spans.ClosesSpan(at) ? spans.SpanOf()[at] : -1;
  const auto others = [&spans, s] {
    Others sums;
    for (std::size_t k = 0; k < spans.Spans().size(); ++k) {
      if (k != static_cast<std::size_t>(s)) sums.Add(spans.Spans()[k]);
    }
    return sums;
  };
  return Problems(entry, s >= 0 ? &spans.Spans()[static_cast<std::size_t>(s)] : nullptr,
                  *log.GetPrefs(), totals, others, shown);
}
