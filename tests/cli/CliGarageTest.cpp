// motlog-cli garage: every car of a folder at a glance, each in its own
// units and currency, with the figures worked by hand in GarageProfiles.h,
// and a damaged profile as a row that says what the other commands say of it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "../support/GarageProfiles.h"
#include "CliFixture.h"

namespace {
class CliGarageTest : public CliTest {
 protected:
  void SetUp() override {
    fs::create_directories(m_cli.Home() / "cars");
    m_sedan = Write("cars/Sedan.cmr", garage::Sedan());
    m_estate = Write("cars/Estate.cmr", garage::Estate());
    m_wrecked = Write("cars/Wrecked.cmr", garage::Damaged());
    // The HOME's own settings say otherwise: each car keeps what its file says.
    fs::create_directories(m_cli.SettingsFile().parent_path());
    WriteFileBytes(m_cli.SettingsFile(),
                   "[MotlogPrefs]\nDistanceUnits=Miles\nVolumeUnits=Imperial Gallons\n"
                   "EconomyUnits=mpg (UK)\nDollarString=\xc2\xa3\n");
  }
  CliResult Garage(std::vector<std::string> args, const char* zone = "UTC") const {
    args.insert(args.begin(), {"garage", "--date", "2024-06-15"});
    return m_cli.Run(args, {{"LC_ALL", "C"}, {"TZ", zone}});
  }
  // What motlog-cli says of the damaged file elsewhere.
  std::string DamagedReason() const {
    const CliResult show = m_cli.Run({"show", m_wrecked.string()});
    EXPECT_EQ(show.status, 2);
    const std::string prefix = "motlog-cli: ";
    EXPECT_EQ(show.err.rfind(prefix, 0), 0u) << show.err;
    return show.err.substr(prefix.size(), show.err.size() - prefix.size() - 1);
  }
  fs::path m_sedan, m_estate, m_wrecked;
};

TEST_F(CliGarageTest, ListsEveryCarInItsOwnUnitsAndTheDamagedOneWithItsReason) {
  const std::string reason = DamagedReason();
  ASSERT_NE(reason.find("Wrecked.cmr"), std::string::npos) << reason;
  const std::string want =
      "Car\tDescription\tLast record\tOdometer\tEconomy\tThis year\tLast 12 months\t"
      "Cost per distance\tNext service\tFile\tProblem\n"
      "Estate\t2020 Bauer Kombi\t2024-05-20T12:00:00Z\t51100 km\t7.7 L/100 km\t\u20ac403.00\t"
      "\u20ac403.00\t\u20ac0.37/km\tInspection 2024-06-30T12:00:00Z\t" +
      m_estate.string() +
      "\t-\n"
      "Sedan\t2015 Acme Sedan\t2024-03-15T12:00:00Z\t10900 mi\t28.1 mpg\t$113.50\t$149.50\t"
      "$0.20/mi\tOil Change 2024-08-01T12:00:00Z 13600 mi\t" +
      m_sedan.string() + "\t-\nWrecked\t-\t-\t-\t-\t-\t-\t-\t-\t" + m_wrecked.string() + "\t" +
      reason + "\n";
  // A folder, or the files themselves in any order and spelling, each once.
  const std::vector<std::vector<std::string>> ways = {
      {(m_cli.Home() / "cars").string()},
      {m_estate.string(), m_sedan.string(), (m_cli.Home() / "cars/../cars/Sedan.cmr").string(),
       m_wrecked.string()}};
  // The records, at noon UTC, fall on the same days far east and far west.
  for (const char* zone : {"UTC", "Asia/Tokyo", "America/Los_Angeles"}) {
    for (const auto& args : ways) {
      SCOPED_TRACE(std::string(zone) + " " + args.front());
      const CliResult r = Garage(args, zone);
      EXPECT_EQ(r.status, 0) << r.err;
      EXPECT_EQ(r.out, want);
      EXPECT_EQ(r.err, "");
    }
  }
}

// Two profiles named Estate in two folders: the Car column names each one's
// folder; the JSON keeps the name and gives each file.
TEST_F(CliGarageTest, CarsOfOneNameAreToldApartByTheirFolders) {
  fs::create_directories(m_cli.Home() / "old");
  const fs::path old = Write("old/Estate.cmr", garage::Estate());
  const CliResult r = Garage({m_estate.string(), old.string(), m_sedan.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> cars;
  for (std::size_t at = r.out.find('\n'); at != std::string::npos && at + 1 < r.out.size();
       at = r.out.find('\n', at + 1)) {
    cars.push_back(r.out.substr(at + 1, r.out.find('\t', at + 1) - at - 1));
  }
  EXPECT_EQ(cars, (std::vector<std::string>{"Estate (cars)", "Estate (old)", "Sedan"}));
  const auto json = nlohmann::json::parse(Garage({"--json", m_estate.string(), old.string()}).out);
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0]["car"], "Estate");
  EXPECT_EQ(json[1]["car"], "Estate");
  EXPECT_EQ(json[1]["file"], old.string());
}

TEST_F(CliGarageTest, JsonGivesEachCarsFiguresUnitsAndCurrency) {
  const CliResult r = Garage({"--json", (m_cli.Home() / "cars").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto cars = nlohmann::json::parse(r.out);
  ASSERT_EQ(cars.size(), 3u);
  const auto& estate = cars[0];
  EXPECT_EQ(estate["car"], "Estate");
  EXPECT_EQ(estate["file"], m_estate.string());
  EXPECT_EQ(estate["readable"], true);
  EXPECT_TRUE(estate["error"].is_null());
  EXPECT_EQ(estate["description"], "2020 Bauer Kombi");
  EXPECT_EQ(estate["records"], 3);
  EXPECT_EQ(estate["lastRecord"], "2024-05-20T12:00:00Z");
  EXPECT_EQ(estate["odometer"], 51100);
  EXPECT_EQ(estate["distanceUnits"], "Kilometers");
  EXPECT_EQ(estate["volumeUnits"], "Liters");
  EXPECT_NEAR(estate["economy"].get<double>(), 100.0 / (1100.0 / 85.0), 1e-5);
  EXPECT_EQ(estate["economyUnits"], "L/100 km");
  EXPECT_EQ(estate["currency"], "EUR");
  EXPECT_EQ(estate["currencySymbol"], "\u20ac");
  EXPECT_EQ(estate["costThisYear"], 403);
  EXPECT_EQ(estate["costLast12Months"], 403);
  EXPECT_NEAR(estate["costPerDistance"].get<double>(), 403.0 / 1100.0, 1e-6);
  EXPECT_EQ(estate["costPerDistanceUnit"], "km");
  EXPECT_EQ(estate["nextService"],
            nlohmann::json::parse(R"({"item": "Inspection", "urgency": "due soon",
              "date": "2024-06-30T12:00:00Z", "odometer": null, "daysLeft": 15,
              "distanceLeft": null})"));

  const auto& sedan = cars[1];
  EXPECT_EQ(sedan["car"], "Sedan");
  EXPECT_EQ(sedan["odometer"], 10900);
  EXPECT_EQ(sedan["distanceUnits"], "Miles");
  EXPECT_EQ(sedan["volumeUnits"], "Gallons");
  EXPECT_EQ(sedan["economy"], 28.125);
  EXPECT_EQ(sedan["economyUnits"], "mpg");
  EXPECT_EQ(sedan["currency"], "USD");
  EXPECT_EQ(sedan["currencySymbol"], "$");
  EXPECT_EQ(sedan["costThisYear"], 113.5);
  EXPECT_EQ(sedan["costLast12Months"], 149.5);
  EXPECT_NEAR(sedan["costPerDistance"].get<double>(), 179.5 / 900.0, 1e-6);
  EXPECT_EQ(sedan["costPerDistanceUnit"], "mi");
  EXPECT_EQ(sedan["nextService"],
            nlohmann::json::parse(R"({"item": "Oil Change", "urgency": "later",
              "date": "2024-08-01T12:00:00Z", "odometer": 13600, "daysLeft": 47,
              "distanceLeft": 2700})"));

  // The damaged one has the same keys, empty, and the reason.
  const auto& wrecked = cars[2];
  EXPECT_EQ(wrecked["readable"], false);
  EXPECT_EQ(wrecked["error"], DamagedReason());
  for (const auto& [key, value] : estate.items()) {
    ASSERT_TRUE(wrecked.contains(key)) << key;
    if (key != "file" && key != "car" && key != "readable" && key != "error") {
      EXPECT_TRUE(wrecked[key].is_null()) << key;
    }
  }
  EXPECT_EQ(wrecked.size(), estate.size());
}

// Without arguments: the documents folder and the profiles opened last, as
// the window lists them; a car copied from elsewhere keeps its units there.
TEST_F(CliGarageTest, WithoutArgumentsListsTheDocumentsFolderAndTheRecentProfiles) {
  const fs::path docs = m_cli.Home() / "Documents/Motlog";
  fs::create_directories(docs);
  fs::copy_file(m_estate, docs / "Copy.cmr");
  // A recent profile outside the folder, one that is gone, and the copy again.
  WriteFileBytes(m_cli.SettingsFile(), ReadFileText(m_cli.SettingsFile()) +
                                           "\n[Recent%20File%20List]\nFile1=" + m_sedan.string() +
                                           "\nFile2=" + (m_cli.Home() / "gone.cmr").string() +
                                           "\nFile3=" + (docs / "Copy.cmr").string() + "\n");
  const CliResult r = m_cli.Run({"garage", "--json"}, {{"LC_ALL", "C"}});
  ASSERT_EQ(r.status, 0) << r.err;
  const auto cars = nlohmann::json::parse(r.out);
  ASSERT_EQ(cars.size(), 2u) << r.out;
  EXPECT_EQ(cars[0]["file"], (docs / "Copy.cmr").string());
  EXPECT_EQ(cars[0]["distanceUnits"], "Kilometers");
  EXPECT_EQ(cars[0]["currency"], "EUR");
  EXPECT_EQ(cars[0]["economyUnits"], "L/100 km");
  EXPECT_EQ(cars[1]["file"], m_sedan.string());
  // Nothing was written or locked: the settings and the folder are as they were.
  EXPECT_FALSE(fs::exists(docs / ".Copy.cmr.lock"));
  EXPECT_EQ(std::distance(fs::directory_iterator(docs), fs::directory_iterator()), 1);
}

// A distance unit without a name leaves no blank or slash behind a figure.
TEST_F(CliGarageTest, ADistanceUnitWithoutANameLeavesNoBlanks) {
  CMotlogord log;
  garage::Describe(log, {"Nameless", "", "", 0, "", "Gallons", "", "USD"});
  log.AddRecord(Fill(garage::Noon(2024, 3, 15), 10900, 33.5f, 10, 10600));
  auto oil = Service(garage::Noon(2024, 2, 1), 10650, 80, "Oil Change");
  oil->SetNextOdometer(13600);
  log.AddRecord(std::move(oil));
  const fs::path file = Write("Nameless.cmr", garage::Stored(log));
  const CliResult r = Garage({file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("\t10900\t30.0 PG\t$113.50\t$113.50\t$0.38\tOil Change "), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find(" 13600\t"), std::string::npos) << r.out;
}

TEST_F(CliGarageTest, FailsOnlyWhenNothingCouldBeRead) {
  fs::create_directories(m_cli.Home() / "empty");
  const struct {
    std::vector<std::string> args;
    int status;
    size_t lines;  // of the output, with the header
  } cases[] = {
      {{m_wrecked.string()}, 2, 2},
      {{m_wrecked.string(), (m_cli.Home() / "missing.cmr").string()}, 2, 3},
      {{m_wrecked.string(), m_sedan.string()}, 0, 3},
      {{(m_cli.Home() / "empty").string()}, 0, 1},
      {{(m_cli.Home() / "no-such-folder/").string()}, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.front());
    const CliResult r = Garage(c.args);
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(size_t(std::count(r.out.begin(), r.out.end(), '\n')), c.lines) << r.out;
  }
}
}  // namespace
