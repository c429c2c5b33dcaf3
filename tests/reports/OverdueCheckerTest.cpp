// The due-service check: which reminder requests have come due by odometer.
#include "COverdueChecker.h"
#include "ReportsFixture.h"

namespace {
CTime Day(int d) { return CTime(2004, 3, d, 12, 0, 0); }

CMaintenanceRecord* AddService(CMotlogord& log, int day, float next, bool requested = true,
                               bool armed = true, float odometer = 0) {
  auto r = Service(Day(day), odometer, 10);
  r->SetNextOdometer(next);
  r->SetTaskRequested(requested);
  r->SetTaskArmed(armed);
  CMaintenanceRecord* p = r.get();
  log.AddRecord(std::move(r));
  return p;
}
}  // namespace

TEST_F(ReportsTest, AServiceIsDueOnlyWhenTheLimitPassesItsReadingAndBothBitsAreSet) {
  struct Case {
    float highest;
    float next;
    bool requested;
    bool armed;
    bool due;
  } const cases[] = {
      {10000, 10300, true, true, false},  // 10300 is not greater than 10300
      {10001, 10300, true, true, true},
      {10001, 10300, false, true, false},  // "Task?" unchecked
      {10001, 10300, true, false, false},  // its task made; not asked again
      {50000, 10300, false, false, false},
      {10000, 10000, true, true, true},  // next service left at the highest odometer
  };
  for (const Case& c : cases) {
    CMotlogord log;
    log.AddRecord(Fill(Day(1), c.highest, 30));
    CMaintenanceRecord* service = AddService(log, 2, c.next, c.requested, c.armed);
    service->SetOverdue(!c.due);  // the check rewrites whatever mark was there
    COverdueChecker checker(&log);
    EXPECT_EQ(checker.FindOverdue(), c.due ? 1 : 0) << c.highest << " " << c.next;
    EXPECT_EQ(service->IsOverdue() != 0, c.due) << c.highest << " " << c.next;
  }
}

TEST_F(ReportsTest, TheCheckClearsFillUpsAndMeasuresAgainstFillUpsOnly) {
  CMotlogord log;
  log.AddRecord(Fill(Day(1), 10000, 30));  // InitNew leaves it marked
  // A service visit's own reading beyond every fill-up does not raise the limit.
  AddService(log, 2, 10500, true, true, /*odometer=*/20000);
  AddService(log, 3, 10299);
  AddService(log, 4, 10200);
  ASSERT_TRUE(log.GetRecord(0)->IsOverdue());

  COverdueChecker checker(&log);
  EXPECT_EQ(checker.FindOverdue(), 2);
  EXPECT_FALSE(log.GetRecord(0)->IsOverdue());
  EXPECT_EQ(checker.GetOverdueIndexes(), (std::vector<int>{2, 3}));
  EXPECT_EQ(checker.FindOverdue(0), 0);  // the margin is the caller's
  EXPECT_TRUE(checker.GetOverdueIndexes().empty());
}

TEST_F(ReportsTest, ALogWithoutFillUpsMeasuresAgainstTheFloorItCarries) {
  CMotlogord log;
  log.SetMaxOdometer(25000);  // the profile's original odometer
  CMaintenanceRecord* due = AddService(log, 1, 25299);
  CMaintenanceRecord* notDue = AddService(log, 2, 25300);
  EXPECT_EQ(COverdueChecker(&log).FindOverdue(), 1);
  EXPECT_TRUE(due->IsOverdue());
  EXPECT_FALSE(notDue->IsOverdue());

  CMotlogord empty;
  EXPECT_EQ(COverdueChecker(&empty).FindOverdue(), 0);
  EXPECT_EQ(COverdueChecker(nullptr).FindOverdue(), 0);
}
