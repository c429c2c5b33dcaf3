#include "CFuelChecks.h"

#include "CFuelMileageRecord.h"
#include "CFuelSpans.h"
#include "CLocaleFormatter.h"
#include "CMotlogord.h"

namespace {
std::vector<CString> Problems(const std::vector<const CFuelMileageRecord*>& fills,
                              const CFuelSpans& spans, std::size_t i,
                              const CUserPreferences& prefs) {
  std::vector<CString> problems;
  const CFuelMileageRecord& fill = *fills[i];
  if (!fill.IsStartUnknown()) {
    const float distance = fill.GetOdometer() - fill.GetStartOdometer();
    if (distance < 0) {
      problems.push_back(
          CString::Format("The current odometer (%.1f) is below the start odometer (%.1f).",
                          fill.GetOdometer(), fill.GetStartOdometer()));
    } else if (distance > CFuelChecks::kMaxTankDistance) {
      problems.push_back(CString::Format("%.1f %s in one tank is more than 3,000.", distance,
                                         prefs.GetDistanceUnits()));
    }
  }
  if (fill.GetQuantity() == 0 && fill.GetCost() != 0) {
    problems.push_back(CString::Format("The quantity is 0 but the fuel cost is %s.",
                                       CLocaleFormatter().FormatCurrency(fill.GetCost())));
  }
  // The economy of the span this fill-up closes, against the other spans.
  const int s = spans.SpanOf()[i];
  if (spans.ClosesSpan(i) && s >= 0) {
    const CFuelSpans::Span& span = spans.Spans()[static_cast<std::size_t>(s)];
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
            "The economy of %.1f %s is more than three times away from this car's average of "
            "%.1f %s.",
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

std::vector<std::vector<CString>> CFuelChecks::CheckLog(CMotlogord& log) {
  std::vector<std::vector<CString>> result(static_cast<std::size_t>(log.GetRecordCount()));
  const auto fills = FillsOf(log);
  const CFuelSpans spans(fills);
  std::size_t f = 0;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    if (log.GetRecord(i)->GetType() != RECORD_FUEL) continue;
    result[static_cast<std::size_t>(i)] = Problems(fills, spans, f++, *log.GetPrefs());
  }
  return result;
}

std::vector<CString> CFuelChecks::CheckEntry(CMotlogord& log, const CFuelMileageRecord& entry,
                                             const CFuelMileageRecord* replacing) {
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
  while (at < fills.size() &&
         (fills[at]->GetDate() < entry.GetDate() ||
          (fills[at]->GetDate() == entry.GetDate() &&
           fills[at]->GetOdometer() <= entry.GetOdometer()))) {
    ++at;
  }
  fills.insert(fills.begin() + static_cast<std::ptrdiff_t>(at), &entry);
  const CFuelSpans spans(fills);
  return Problems(fills, spans, at, *log.GetPrefs());
}
