// motlog-cli and tank spans: the figures of a top-up and the full tank after
// it, in the car's own units from the settings or in those of --units.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CFuelMileageRecord.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "CliFixture.h"

namespace {
// 300 miles on 10, a top-up of 5 after 100, full again after 200 on 10.
std::string TopUpLog() {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName("Untitled");
  const struct {
    int day;
    float start, odometer, quantity, cost;
    bool partial;
  } fills[] = {{5, 1000, 1300, 10, 30, false},
               {10, 1300, 1400, 5, 10, true},
               {15, 1400, 1600, 10, 20, false}};
  for (const auto& f : fills) {
    auto r = std::make_unique<CFuelMileageRecord>();
    r->InitNew();
    r->SetDate(CTime(2004, 3, f.day, 12, 0, 0));
    r->SetStartOdometer(f.start);
    r->SetOdometer(f.odometer);
    r->SetQuantity(f.quantity);
    r->SetCost(f.cost);
    r->SetPartialFill(f.partial);
    log.AddRecord(std::move(r));
  }
  log.GetMaxOdometer();
  return Bytes(CProfileFile::Store(log));
}

TEST_F(CliTest, SummaryInTheCarsUnitsOrThoseOfUnits) {
  const fs::path file = Write("car.cmr", TopUpLog());
  // Spans: 300 / 10 = 30 and (100 + 200) / (5 + 10) = 20; average 600 / 25 = 24.
  const struct {
    const char* units;  // --units, or null
    bool carSettings;   // the car's own section: km, litres, L/100 km
    const char* want;
  } cases[] = {
      {nullptr, false,
       "Untitled\nCost/M $0.10\nAvg MPG 24.0\nFuel/Mo. $60.00\nTotal/Mo. $60.00\nTotal $60.00\n"},
      {"km,L,L/100km", false,
       "Untitled\nCost/km $0.10\nAvg 4.2 L/100 km\nFuel/Mo. $60.00\nTotal/Mo. $60.00\n"
       "Total $60.00\nLast 5.0 L/100 km\n"},
      {nullptr, true,
       "Untitled\nCost/km $0.10\nAvg 4.2 L/100 km\nFuel/Mo. $60.00\nTotal/Mo. $60.00\n"
       "Total $60.00\nLast 5.0 L/100 km\n"},
      // 24 km/L is 56.45 mpg; a cost of 0.10 per km is 0.16 per mile.
      {"mpg", true,
       "Untitled\nCost/mi $0.16\nAvg 56.5 mpg\nFuel/Mo. $60.00\nTotal/Mo. $60.00\n"
       "Total $60.00\nLast 47.0 mpg\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    fs::remove_all(m_cli.Home() / ".config");
    if (c.carSettings) {
      // The car's section is named by its file's absolute path.
      std::string key = fs::absolute(file).lexically_normal().generic_string().substr(1);
      for (char& ch : key) {
        if (ch == '/') ch = '\\';
      }
      fs::create_directories(m_cli.SettingsFile().parent_path());
      WriteFileBytes(m_cli.SettingsFile(), "[MotlogPrefs]\nDistanceUnits=Miles\n\n[MotlogCars]\n" +
                                               key + "\\DistanceUnits=Kilometers\n" + key +
                                               "\\VolumeUnits=Liters\n" + key +
                                               "\\EconomyUnits=L/100 km\n");
    }
    std::vector<std::string> args = {"summary", file.string()};
    if (c.units) args.insert(args.end(), {"--units", c.units});
    const CliResult r = m_cli.Run(args, {{"LC_ALL", "C"}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.want);
  }
  const CliResult bad = m_cli.Run({"summary", file.string(), "--units", "km,furlongs"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("furlongs"), std::string::npos) << bad.err;
}

TEST_F(CliTest, JsonAndCsvShowTheSpanFigures) {
  const fs::path file = Write("car.cmr", TopUpLog());
  const CliResult json = m_cli.Run({"show", "--json", file.string()});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["records"][0]["economy"], 30);
  EXPECT_TRUE(j["records"][1]["economy"].is_null());  // a top-up has none of its own
  EXPECT_EQ(j["records"][1]["flags"], 2);
  EXPECT_EQ(j["records"][2]["economy"], 20);
  EXPECT_EQ(j["figures"]["economy"], 24);
  const CliResult csv = m_cli.Run({"csv", file.string(), "--kind", "fuel"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  // The top-up says so in its own column; each fill-up's price per volume
  // unit ends its row.
  EXPECT_NE(csv.out.find(",false,true,,\u2013,,2\r\n"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find(",false,false,,20,,2\r\n"), std::string::npos) << csv.out;
}
}  // namespace

// A copy of a euro car kept in kilometres and litres shows its own figures,
// labels and currency under any HOME, whatever that HOME's settings say,
// with the locale's digits and placement.
TEST_F(CliTest, ACarsOwnUnitsAndCurrencyComeFromItsFileUnderAnyHome) {
  fs::create_directories(m_cli.Home() / "backup");
  const fs::path copy = Write("backup/Copy.cmr", ReadFileText(kData / "example2-car-units.cmr"));
  struct Case {
    const char* settings;  // the HOME's settings file, none when null
    const char* locale;
    const char* want;
  } const cases[] = {
      {nullptr, "C",
       "Untitled\nCost/km \u20ac0.20\nAvg 3.0 L/100 km\nFuel/Mo. \u20ac25.50\n"
       "Total/Mo. \u20ac70.50\nTotal \u20ac70.50\nLast 3.0 L/100 km\n"},
      {"[MotlogPrefs]\nDistanceUnits=Miles\nVolumeUnits=Gallons\nEconomyUnits=mpg\n"
       "DollarString=$\n",
       "C",
       "Untitled\nCost/km \u20ac0.20\nAvg 3.0 L/100 km\nFuel/Mo. \u20ac25.50\n"
       "Total/Mo. \u20ac70.50\nTotal \u20ac70.50\nLast 3.0 L/100 km\n"},
      {nullptr, "de_DE.UTF-8", "Untitled\nCost/km 0,20 \u20ac\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    fs::remove_all(m_cli.Home() / ".config");
    if (c.settings != nullptr) {
      fs::create_directories(m_cli.SettingsFile().parent_path());
      WriteFileBytes(m_cli.SettingsFile(), c.settings);
    }
    const CliResult r = m_cli.Run({"summary", copy.string()}, {{"LC_ALL", c.locale}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, std::string(c.want).size()), c.want);
  }
  const CliResult csv = m_cli.Run({"csv", copy.string()}, {{"LC_ALL", "C"}});
  EXPECT_NE(csv.out.find(",32.91425,,,,,,,,,EUR,2.4285715\r\n"), std::string::npos) << csv.out;
}
