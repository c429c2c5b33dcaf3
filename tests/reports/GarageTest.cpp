// The Garage's periods follow the user's calendar, also in zones far from
// UTC: this year from 1 January, the last twelve months from the day after
// today's date a year ago, both to the end of today, every end counted.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "CGarage.h"
#include "ReportsFixture.h"
#include "TestRecords.h"

namespace {
class GarageTest : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    const char* saved = std::getenv("TZ");
    m_zone = saved != nullptr ? saved : "UTC";
  }
  void TearDown() override {
    setenv("TZ", m_zone.c_str(), 1);
    tzset();
    ReportsTest::TearDown();
  }
  std::string m_zone;
};

TEST_F(GarageTest, PeriodsCountTheUsersDaysWholeInAnyZone) {
  const struct {
    int year, month, day;  // today
    int twelveYear, twelveMonth, twelveDay;
  } days[] = {
      {2024, 6, 15, 2023, 6, 16}, {2024, 12, 31, 2024, 1, 1}, {2024, 1, 1, 2023, 1, 2},
      {2024, 2, 29, 2023, 3, 1},  // a year before the leap day is the 28th
      {2023, 3, 1, 2022, 3, 2},
  };
  for (const char* zone : {"UTC", "Pacific/Kiritimati", "Pacific/Pago_Pago"}) {
    setenv("TZ", zone, 1);
    tzset();
    for (const auto& d : days) {
      SCOPED_TRACE(std::string(zone) + " " + std::to_string(d.year) + "-" +
                   std::to_string(d.month) + "-" + std::to_string(d.day));
      const CTime now(d.year, d.month, d.day, 9, 30, 0);
      EXPECT_EQ(CGarage::YearStart(now).GetTime(), CTime(d.year, 1, 1, 0, 0, 0).GetTime());
      EXPECT_EQ(CGarage::TwelveMonthsStart(now).GetTime(),
                CTime(d.twelveYear, d.twelveMonth, d.twelveDay, 0, 0, 0).GetTime());
      EXPECT_EQ(CGarage::DayEnd(now).GetTime(),
                CTime(d.year, d.month, d.day, 23, 59, 59).GetTime());

      // A record on each side of each end: only those inside count.
      CMotlogord log;
      log.GetProfile()->InitNew();
      const CTime yearStart = CGarage::YearStart(now);
      const CTime twelveStart = CGarage::TwelveMonthsStart(now);
      const CTime dayEnd = CGarage::DayEnd(now);
      log.AddRecord(Service(CTime(yearStart.GetTime() - 1), 0, 1));      // last year
      log.AddRecord(Service(yearStart, 0, 10));                          // this year
      log.AddRecord(Service(CTime(twelveStart.GetTime() - 1), 0, 100));  // 12 months and a second
      log.AddRecord(Service(twelveStart, 0, 1000));                      // 12 months
      log.AddRecord(Service(dayEnd, 0, 10000));                          // tonight
      log.AddRecord(Service(CTime(dayEnd.GetTime() + 1), 0, 100000));    // tomorrow
      const CGarageRow row = CGarage::RowOf(log, "car.cmr", now);
      // The two periods overlap from whichever starts later.
      const DWORD year = yearStart.GetTime(), twelve = twelveStart.GetTime();
      EXPECT_EQ(row.costThisYear,
                10 + 10000 + (twelve >= year ? 1000 : 0) + (twelve - 1 >= year ? 100 : 0));
      EXPECT_EQ(row.costLast12Months,
                1000 + 10000 + (year >= twelve ? 10 : 0) + (year - 1 >= twelve ? 1 : 0));
    }
  }
}
// Rows whose car texts are alike get their folders, by name or, where the
// names are alike too, whole; the others keep their texts.
TEST_F(GarageTest, CarsThatLookAlikeAreToldApartByTheirFolders) {
  const struct {
    std::vector<const char*> texts, paths, told;
  } cases[] = {
      {{"Van", "Van", "Sedan"},
       {"/home/ann/Documents/Motlog/Van.cmr", "/home/ann/Old cars/Van.cmr", "/home/ann/Sedan.cmr"},
       {"Van (Motlog)", "Van (Old cars)", "Sedan"}},
      {{"Van", "Van", "Van"},
       {"/a/cars/Van.cmr", "/b/cars/Van.cmr", "/b/old/Van.cmr"},
       {"Van (/a/cars)", "Van (/b/cars)", "Van (old)"}},
      {{"Van (2001 Acme)", "Van (2001 Acme)"},
       {"/Van.cmr", "Van.cmr"},
       {"Van (2001 Acme) (/)", "Van (2001 Acme) (.)"}},
      {{"Van", "van"}, {"/a/Van.cmr", "/b/van.cmr"}, {"Van", "van"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paths.front());
    std::vector<CGarageRow> rows;
    std::vector<CString> texts;
    for (std::size_t i = 0; i < c.texts.size(); ++i) {
      rows.emplace_back();
      rows.back().path = c.paths[i];
      texts.emplace_back(c.texts[i]);
    }
    CGarage::TellApart(texts, rows);
    std::vector<CString> told(c.told.begin(), c.told.end());
    EXPECT_EQ(texts, told);
  }
}
}  // namespace
