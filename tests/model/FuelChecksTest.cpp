// The warning of a fill-up whose economy is more than three times away from
// the average of the car's other complete spans, on long random logs with
// top-ups, unknown starts and service visits between the fill-ups: it is
// given exactly where the average summed span by span says so, also for
// economies right at the edge.
#include <gtest/gtest.h>

#include <random>

#include "CFuelChecks.h"
#include "CFuelSpans.h"
#include "CMotlogord.h"
#include "TestRecords.h"

namespace {
// The warnings as the rule reads: for each complete span, the other
// complete spans with fuel summed in order. By record index.
std::vector<bool> Expected(const CMotlogord& log) {
  std::vector<const CFuelMileageRecord*> fills;
  std::vector<std::size_t> indexes;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    if (log.GetRecord(i)->GetType() != RECORD_FUEL) continue;
    fills.push_back(static_cast<const CFuelMileageRecord*>(log.GetRecord(i)));
    indexes.push_back(std::size_t(i));
  }
  const CFuelSpans spans(fills);
  std::vector<bool> warned(std::size_t(log.GetRecordCount()), false);
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const int s = spans.SpanOf()[i];
    if (!spans.ClosesSpan(i) || s < 0) continue;
    const CFuelSpans::Span& span = spans.Spans()[std::size_t(s)];
    int others = 0;
    float distance = 0;
    float volume = 0;
    for (std::size_t k = 0; k < spans.Spans().size(); ++k) {
      const CFuelSpans::Span& other = spans.Spans()[k];
      if (k == std::size_t(s) || !other.complete || other.volume <= 0) continue;
      ++others;
      distance += other.distance;
      volume += other.volume;
    }
    if (!span.complete || span.economy <= 0 || others < 2 || distance <= 0 || volume <= 0) continue;
    const float average = distance / volume;
    warned[indexes[i]] = span.economy > 3 * average || span.economy * 3 < average;
  }
  return warned;
}
}  // namespace

TEST(FuelChecksTest, EconomyWarningsOfLongLogsAreThoseOfTheAverageOfTheOthers) {
  std::mt19937 random(20261222);
  int warnings = 0;
  for (int round = 0; round < 40; ++round) {
    CMotlogord log;
    log.GetProfile()->InitNew();
    const int count = 3 + int(random() % 400);
    float odometer = 1000;
    for (int n = 0; n < count; ++n) {
      const float distance = float(150 + random() % 300) + float(random() % 10) / 10;
      float quantity = float(5 + random() % 20) + float(random() % 100) / 100;
      // Now and then a tank right at three times the usual economy, either
      // way, or one without fuel, or a top-up.
      switch (random() % 12) {
        case 0: quantity = distance / (3 * (distance / quantity) + float(random() % 3) - 1); break;
        case 1: quantity = distance / (distance / quantity / 3); break;
        case 2: quantity = 0; break;
        default: break;
      }
      auto fill = Fill(CTime(CTime(2004, 1, 1, 12, 0, 0).GetTime() + DWORD(n) * 86400), odometer + distance,
                       2 * quantity, quantity, odometer);
      fill->SetPartialFill(random() % 9 == 0);
      fill->SetStartUnknown(random() % 40 == 0);
      if (random() % 5 == 0) log.AddRecord(Service(fill->GetDate(), odometer, 30, "Oil"));
      log.AddRecord(std::move(fill));
      odometer += distance;
    }
    const std::vector<bool> expected = Expected(log);
    const auto checks = CFuelChecks::CheckLog(log);
    ASSERT_EQ(checks.size(), expected.size());
    for (std::size_t i = 0; i < checks.size(); ++i) {
      bool warned = false;
      for (const CString& problem : checks[i]) warned = warned || problem.Find("three times") >= 0;
      warnings += warned ? 1 : 0;
      EXPECT_EQ(warned, expected[i]) << "round " << round << ", fill-up " << i;
    }
  }
  EXPECT_GT(warnings, 100);
}
