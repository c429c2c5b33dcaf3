// The service list: what is due now, soon and later, in that order, and the
// day the car is expected to reach a next-service reading.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "CServiceList.h"
#include "ReportsFixture.h"
#include "TestRecords.h"

namespace {
constexpr DWORD kDay = 86400;

class ServiceListTest : public ReportsTest {
 protected:
  // Today is 2004-06-15 12:00 local time (the fixture's clock).
  CTime Today() const { return CTime::GetCurrentTime(); }
  CTime DaysFromToday(int days) const {
    return CTime(static_cast<DWORD>(static_cast<long long>(Today().GetTime()) + days * kDay));
  }
  // Fill-ups every ten days up to today, 400 distance units each: a pace of
  // 40 a day, the highest odometer 10000.
  void DriveUpToToday() {
    float odometer = 10000 - 8 * 400;
    for (int days = -80; days <= 0; days += 10, odometer += 400) {
      m_log.AddRecord(Fill(DaysFromToday(days), odometer, 30, 25, odometer - 400));
    }
  }
  // A visit 100 days ago at 6000 with its next service.
  int AddVisit(const char* item, CTime nextDate, float nextOdometer, int visitDaysAgo = 100) {
    auto service = Service(DaysFromToday(-visitDaysAgo), 6000, 80, item);
    service->SetNextServiceDate(nextDate);
    service->SetNextOdometer(nextOdometer);
    return m_log.AddRecord(std::move(service));
  }
  std::string ItemOf(int index) {
    return static_cast<CMaintenanceRecord*>(m_log.GetRecord(index))->GetItem().ToUtf8();
  }

  CMotlogord m_log;
};

TEST_F(ServiceListTest, OrdersByUrgencyThenByWhenItIsExpected) {
  DriveUpToToday();
  constexpr int kNoDate = -100;  // the visit's own day: no next date
  constexpr float kNoReading = 6000;  // the visit's own reading: no next reading
  struct Case {
    const char* item;
    int dateInDays;  // the next-service date, in days from today
    float nextOdometer;
    CServiceDue::Urgency urgency;
    bool byDate, byDistance;
  };
  const Case cases[] = {
      {"Later by both", 200, 25000, CServiceDue::later, false, false},
      {"Soon by distance", kNoDate, 10200, CServiceDue::dueSoon, false, true},
      {"Overdue by date", -3, 25000, CServiceDue::dueNow, true, false},
      {"Soon by date", 20, kNoReading, CServiceDue::dueSoon, true, false},
      {"Overdue by distance", kNoDate, 9900, CServiceDue::dueNow, false, true},
      {"Due today", 0, kNoReading, CServiceDue::dueNow, true, false},
      {"No next service", kNoDate, kNoReading, CServiceDue::later, false, false},
  };
  for (const Case& c : cases) AddVisit(c.item, DaysFromToday(c.dateInDays), c.nextOdometer);

  const auto list = CServiceList::Build(m_log, Today());
  std::vector<std::string> order;
  for (const CServiceDue& due : list) order.push_back(ItemOf(due.index));
  // Due now: the date three days ago, the reading passed (projected never:
  // it is reached), today's date. Then soon: the reading 200 away (five
  // days at 40 a day), the date in twenty days. Then later.
  const std::vector<std::string> expected = {"Overdue by date", "Due today",
                                             "Overdue by distance", "Soon by distance",
                                             "Soon by date", "Later by both"};
  EXPECT_EQ(order, expected);
  for (const CServiceDue& due : list) {
    const std::string item = ItemOf(due.index);
    for (const Case& c : cases) {
      if (item != c.item) continue;
      EXPECT_EQ(due.urgency, c.urgency) << item;
      EXPECT_EQ(due.dueByDate, c.byDate) << item;
      EXPECT_EQ(due.dueByDistance, c.byDistance) << item;
    }
  }
}

TEST_F(ServiceListTest, ProjectsTheDayAtTheLastNinetyDaysPace) {
  // Ten fill-ups ten days apart, 400 each: from 6800 at day -80 to 10000
  // today, 3200 in 80 days, 40 a day.
  DriveUpToToday();
  double perDay = 0;
  CTime last;
  ASSERT_TRUE(CServiceList::DailyDistance(m_log, Today(), &perDay, &last));
  EXPECT_DOUBLE_EQ(perDay, 40.0);
  EXPECT_EQ(last.GetTime(), Today().GetTime());

  AddVisit("Oil Change", DaysFromToday(-100), 12000);  // 2000 left: 50 days
  const auto list = CServiceList::Build(m_log, Today());
  ASSERT_EQ(list.size(), 1u);
  EXPECT_TRUE(list[0].hasProjection);
  EXPECT_EQ(list[0].projectedDate.GetTime(), DaysFromToday(50).GetTime());
  EXPECT_FLOAT_EQ(list[0].distanceLeft, 2000);
  EXPECT_EQ(list[0].urgency, CServiceDue::later);

  // Fill-ups older than ninety days do not set the pace: one left in the
  // window gives none, and no projected day.
  CMotlogord old;
  old.AddRecord(Fill(DaysFromToday(-200), 5000, 30, 25, 4600));
  old.AddRecord(Fill(DaysFromToday(-5), 5400, 30, 25, 5000));
  EXPECT_FALSE(CServiceList::DailyDistance(old, Today(), &perDay));
}

TEST_F(ServiceListTest, ALaterVisitForTheSameItemTakesOver) {
  DriveUpToToday();
  AddVisit("Oil Change", DaysFromToday(-100), 9000, 100);  // long done
  AddVisit(" oil change ", DaysFromToday(-20), 15000, 20);
  AddVisit("Tyres", DaysFromToday(-100), 9500, 100);
  const auto list = CServiceList::Build(m_log, Today());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(ItemOf(list[0].index), "Tyres");
  EXPECT_EQ(ItemOf(list[1].index), " oil change ");
  EXPECT_FLOAT_EQ(list[1].nextOdometer, 15000);
  EXPECT_EQ(list[1].urgency, CServiceDue::later);
}

// Spellings met again after another spelling of the same item still group
// with it: the latest visit wins whichever spelling each visit has.
TEST_F(ServiceListTest, EverySpellingOfAnItemGroupsWithTheOthersAsOften) {
  DriveUpToToday();
  AddVisit("Oil Change", DaysFromToday(-100), 9000, 100);
  AddVisit(" oil change ", DaysFromToday(-20), 15000, 60);
  AddVisit("Tyres", DaysFromToday(-100), 9500, 50);
  AddVisit("Oil Change", DaysFromToday(200), 16000, 30);
  AddVisit("TYRES", DaysFromToday(300), 20000, 10);
  AddVisit(" oil change ", DaysFromToday(-1), 17000, 5);
  const auto list = CServiceList::Build(m_log, Today());
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].urgency, CServiceDue::dueNow);  // by date, yesterday
  EXPECT_FLOAT_EQ(list[0].nextOdometer, 17000);
  EXPECT_EQ(ItemOf(list[1].index), "TYRES");
  EXPECT_EQ(list[1].urgency, CServiceDue::later);
}

TEST_F(ServiceListTest, TodayIsTheUsersDayInAZoneFarFromUtc) {
  // 2004-06-15 12:00 UTC is already the 16th in Kiritimati (UTC+14): a
  // service dated the 16th there is due today, not tomorrow.
  const char* saved = std::getenv("TZ");
  const std::string old = saved != nullptr ? saved : "UTC";
  setenv("TZ", "Pacific/Kiritimati", 1);
  tzset();
  CTime::OverrideCurrentTime(CTime(2004, 6, 16, 2, 0, 0).GetTime());  // local
  auto service = Service(CTime(2004, 1, 10, 9, 0, 0), 6000, 80, "Inspection");
  service->SetNextServiceDate(CTime(2004, 6, 16, 23, 0, 0));
  service->SetNextOdometer(6000);
  m_log.AddRecord(std::move(service));
  const auto list = CServiceList::Build(m_log, CTime::GetCurrentTime());
  setenv("TZ", old.c_str(), 1);
  tzset();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].daysLeft, 0);
  EXPECT_EQ(list[0].urgency, CServiceDue::dueNow);
}
}  // namespace
