// The statistics per year and over all, against figures worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

#include "CLogStatistics.h"
#include "ModelFixture.h"

namespace {
// A moment given in UTC, whatever the zone the test runs in.
CTime Utc(int year, int month, int day, int hour) {
  struct tm t {};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  return CTime(static_cast<DWORD>(timegm(&t)));
}

std::unique_ptr<CFuelMileageRecord> Tank(CTime date, float start, float odometer, float quantity,
                                         float cost) {
  return Fill(date, odometer, cost, quantity, start);
}

// Two years of a car: in 2023 a tank, a service, a top-up and the tank it
// ends in, a tank on New Year's Eve (20:00 UTC); in 2024 a fill-up after a
// missed one (its start unknown), a tank and a service.
void TwoYears(CMotlogord& log) {
  log.GetProfile()->InitNew();
  log.AddRecord(Tank(Utc(2023, 3, 10, 12), 10000, 10300, 10, 30));   // 30.0 MPG
  log.AddRecord(Service(Utc(2023, 6, 15, 12), 10400, 120, "Brakes"));
  auto topUp = Tank(Utc(2023, 8, 1, 12), 10300, 10500, 5, 16);
  topUp->SetPartialFill(TRUE);
  log.AddRecord(std::move(topUp));
  log.AddRecord(Tank(Utc(2023, 8, 20, 12), 10500, 10700, 10, 31));   // 400 / 15 = 26.7
  log.AddRecord(Tank(Utc(2023, 12, 31, 20), 10700, 11000, 12, 36));  // 25.0
  auto missed = Tank(Utc(2024, 2, 10, 12), 11000, 11600, 15, 48);
  missed->SetStartUnknown(TRUE);
  log.AddRecord(std::move(missed));
  log.AddRecord(Tank(Utc(2024, 3, 1, 12), 11600, 12000, 10, 33));  // 40.0
  log.AddRecord(Service(Utc(2024, 4, 5, 12), 12100, 80, "Oil Change"));
}

class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    const char* old = std::getenv("TZ");
    m_saved = old ? old : "";
    m_had = old != nullptr;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (m_had) {
      setenv("TZ", m_saved.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string m_saved;
  bool m_had = false;
};

std::string Text(const CLogStatistics::Row& row, const CLogStatistics::Period& period,
                 const CUserPreferences& prefs) {
  return CLogStatistics::Text(row, period, prefs, false).ToUtf8();
}
}  // namespace

TEST_F(ModelTest, StatisticsPerYearAndOverAllAreTheFiguresWorkedByHand) {
  CMotlogord log;
  TwoYears(log);
  const CLogStatistics statistics(log);
  ASSERT_EQ(statistics.Years().size(), 2u);
  EXPECT_EQ(statistics.Years()[0].year, 2023);
  EXPECT_EQ(statistics.Years()[1].year, 2024);
  EXPECT_EQ(statistics.All().year, 0);
  // 10 March to 31 December 2023: 297 days; 10 February to 5 April 2024
  // (a leap year): 56; both: 393. Months 10, 3 and 14. The distance leaves
  // out the fill-up after the missed one; its cost is left out of the cost
  // per distance: (161 - 48) / 400 in 2024, (394 - 48) / 1400 over all.
  // The tanks: 300/10, (200+200)/(5+10), 300/12 in 2023, 400/10 in 2024.
  const std::map<std::string, std::array<const char*, 3>> want = {
      {"days", {"297", "56", "393"}},
      {"distance", {"1000.0", "400.0", "1400.0"}},
      {"fuelBought", {"37.00", "25.00", "62.00"}},
      {"averageEconomy", {"27.0", "40.0", "29.8"}},  // 1000/37, 400/10, 1400/47
      {"bestEconomy", {"30.0", "40.0", "40.0"}},
      {"worstEconomy", {"25.0", "40.0", "25.0"}},
      {"averagePrice", {"$3.054", "$3.240", "$3.129"}},  // 113/37, 81/25, 194/62
      {"fuelCost", {"$113.00", "$81.00", "$194.00"}},
      {"serviceCost", {"$120.00", "$80.00", "$200.00"}},
      {"totalCost", {"$233.00", "$161.00", "$394.00"}},
      {"costPerDistance", {"$0.23", "$0.28", "$0.25"}},
      {"costPerDay", {"$0.78", "$2.88", "$1.00"}},  // 233/297, 161/56, 394/393
      {"costPerMonth", {"$23.30", "$53.67", "$28.14"}},
      {"distancePerDay", {"3.4", "7.1", "3.6"}},
  };
  const CUserPreferences& prefs = *log.GetPrefs();
  ASSERT_EQ(CLogStatistics::Rows().size(), want.size());
  for (const CLogStatistics::Row& row : CLogStatistics::Rows()) {
    SCOPED_TRACE(row.key);
    ASSERT_EQ(want.count(row.key), 1u);
    const auto& texts = want.at(row.key);
    EXPECT_EQ(Text(row, statistics.Years()[0], prefs), texts[0]);
    EXPECT_EQ(Text(row, statistics.Years()[1], prefs), texts[1]);
    EXPECT_EQ(Text(row, statistics.All(), prefs), texts[2]);
  }
  // Over all, the average economy is the summary's.
  EXPECT_NEAR(statistics.All().Economy(), log.GetEconomy(), 1e-4);
}

TEST_F(ModelTest, StatisticsShowTheEconomyInTheCarsFormAndNameTheUnits) {
  CMotlogord log;
  TwoYears(log);
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  log.GetPrefs()->SetEconomyUnits("L/100 km");
  const CLogStatistics statistics(log);
  const CUserPreferences& prefs = *log.GetPrefs();
  std::map<std::string, std::pair<std::string, std::string>> shown;
  for (const CLogStatistics::Row& row : CLogStatistics::Rows()) {
    shown[row.key] = {CLogStatistics::Label(row, prefs).ToUtf8(),
                      Text(row, statistics.All(), prefs)};
  }
  // The best tank uses the least fuel: 100 / 40 = 2.5 L/100 km.
  EXPECT_EQ(shown["bestEconomy"], std::make_pair(std::string("Best tank (L/100 km)"),
                                                 std::string("2.5")));
  EXPECT_EQ(shown["worstEconomy"].second, "4.0");
  EXPECT_EQ(shown["averageEconomy"].second, "3.4");  // 100 / 29.79
  EXPECT_EQ(shown["distance"].first, "Distance (Kilometers)");
  EXPECT_EQ(shown["fuelBought"].first, "Fuel bought (Liters)");
  EXPECT_EQ(shown["averagePrice"].first, "Average price per Lit");
  EXPECT_EQ(shown["costPerDistance"].first, "Cost/km");
  EXPECT_EQ(shown["distancePerDay"].first, "Distance per day (Kilometers)");
}

TEST_F(ModelTest, StatisticsOfAnEmptyLogHaveNoFigureToDivide) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  const CLogStatistics statistics(log);
  EXPECT_TRUE(statistics.Years().empty());
  for (const char* key : {"averageEconomy", "bestEconomy", "averagePrice", "costPerDistance",
                          "costPerDay", "costPerMonth", "distancePerDay"}) {
    for (const CLogStatistics::Row& row : CLogStatistics::Rows()) {
      if (std::string(row.key) == key) {
        EXPECT_TRUE(std::isnan(CLogStatistics::Shown(row, statistics.All(), *log.GetPrefs())))
            << key;
        EXPECT_EQ(Text(row, statistics.All(), *log.GetPrefs()), "\u2013") << key;
      }
    }
  }
  EXPECT_EQ(statistics.All().TotalCost(), 0);
}

// The fill-up of New Year's Eve, 20:00 UTC, is on 1 January 2024 in a zone
// fourteen hours ahead: its tank and its fuel count in 2024 there.
TEST_F(ModelTest, StatisticsSplitTheYearsByLocalDate) {
  const struct {
    const char* zone;
    double distance2023, volume2023;
    int tanks2023, tanks2024;
  } cases[] = {{"UTC", 1000, 37, 3, 1},
               {"Pacific/Kiritimati", 700, 25, 2, 2},
               {"America/New_York", 1000, 37, 3, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zone);
    const ZoneScope zone(c.zone);
    CMotlogord log;
    TwoYears(log);
    const CLogStatistics statistics(log);
    ASSERT_EQ(statistics.Years().size(), 2u);
    const CLogStatistics::Period& y2023 = statistics.Years()[0];
    const CLogStatistics::Period& y2024 = statistics.Years()[1];
    EXPECT_EQ(y2023.distance, c.distance2023);
    EXPECT_EQ(y2023.volume, c.volume2023);
    EXPECT_EQ(y2023.tanks, c.tanks2023);
    EXPECT_EQ(y2024.tanks, c.tanks2024);
    EXPECT_EQ(y2023.distance + y2024.distance, statistics.All().distance);
    EXPECT_EQ(y2023.fuelCost + y2024.fuelCost, statistics.All().fuelCost);
  }
}
