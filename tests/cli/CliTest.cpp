/*
 * Runs motlog-cli as a child process and checks its exit status, its two output streams and the
 * files it leaves behind. The inputs are example logs, a small log built in memory, and damaged
 * copies made by changing or cutting bytes. The tests hold the program to one contract: 0 for
 * success, 1 with the usage for a wrong command line, 2 with a single line naming the file for bad
 * input. Within a test the private home lasts from one run to the next, so files of an earlier run
 * are still there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "CArchive.h"
#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "CliFixture.h"

// Builds a log whose figures can be worked out by hand and returns it as stored bytes. The first
// fill covers 1300 - 1000 = 300 on a quantity of 10, so its economy is 30, and the three costs add
// up to 30 + 12.25 + 60 = 102.25. ShowCarriesEveryFieldAndKeepsTextsIntact relies on these values
// and on the record order, so a change here must be made there too.
std::string SmallLog() {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName("Roadster");
  log.GetProfile()->SetMake("Mazda");
  log.GetProfile()->SetYear(2001);
  auto fill = std::make_unique<CFuelMileageRecord>();
  fill->InitNew();
  fill->SetDate(CTime(2004, 3, 5, 8, 0, 0));
  fill->SetOdometer(1300);
  fill->SetStartOdometer(1000);
  fill->SetQuantity(10);
  fill->SetCost(30);
  fill->SetNote("two\nlines <b>&\" \x1B[2J");
  fill->ComputeEconomy();
  log.AddRecord(std::move(fill));
  auto unknown = std::make_unique<CFuelMileageRecord>();
  unknown->InitNew();
  unknown->SetDate(CTime(2004, 3, 9, 8, 0, 0));
  unknown->SetOdometer(1400);
  unknown->SetStartUnknown(TRUE);
  unknown->SetCost(12.25f);
  log.AddRecord(std::move(unknown));
  auto service = std::make_unique<CMaintenanceRecord>();
  service->InitNew();
  service->SetDate(CTime(2004, 4, 20, 17, 0, 0));
  service->SetItem("Oil Change");
  service->SetCost(60);
  service->SetTaskRequested(TRUE);
  service->SetTaskArmed(TRUE);
  service->SetAppointment(TRUE);
  service->SetAppointmentOid(77);
  // Above 2147483647, so an id that passed through a signed 32-bit integer would not reach the
  // JSON unchanged.
  service->SetTaskOid(4000000000u);
  log.AddRecord(std::move(service));
  return Bytes(CProfileFile::Store(log));
}

namespace {
// Returns the keys in the order they were written, which ordered_json keeps while plain
// nlohmann::json sorts them. Comparing the result with a list therefore fails on a missing, extra
// or moved key.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace

TEST_F(CliTest, ShowJsonHasTheDocumentedShapeAndShortestFloats) {
  const CliResult r = m_cli.Run({"show", "--json", kExample2.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Looked for in the raw text because parsing would lose how a number was spelled. The float
  // nearest to 12345.6 is 12345.599609375, so printing it as a widened double would miss the
  // expected text.
  for (const char* raw :
       {"\"odometer\": 12345.6,", "\"year\": 2004,", "\"economy\": 32.91425",
        "\"costPerDistance\": 0.20399329", "\"date\": \"2004-03-05T08:15:00Z\""}) {
    EXPECT_NE(r.out.find(raw), std::string::npos) << raw;
  }
  const auto j = nlohmann::ordered_json::parse(r.out);
  using V = std::vector<std::string>;
  EXPECT_EQ(Keys(j), (V{"profile", "records", "figures", "units"}));
  EXPECT_EQ(Keys(j["profile"]), (V{"name", "make", "model", "year", "vin", "purchaseDate",
                                   "dealership", "originalOdometer"}));
  const V base{"index", "type", "date", "odometer", "cost", "note"};
  V fuel = base, service = base;
  for (const char* k :
       {"quantity", "startOdometer", "startUnknown", "conditions", "flags", "economy"}) {
    fuel.push_back(k);
  }
  for (const char* k :
       {"item", "shop", "laborCost", "partsCost", "nextServiceDate", "nextServiceOdometer",
        "warrantyLength", "warrantyText", "appointmentRequested", "appointmentId", "taskId",
        "taskRequested", "taskArmed", "flags"}) {
    service.push_back(k);
  }
  ASSERT_EQ(j["records"].size(), 2u);
  EXPECT_EQ(Keys(j["records"][0]), fuel);
  EXPECT_EQ(Keys(j["records"][1]), service);
  EXPECT_EQ(Keys(j["figures"]), (V{"maxOdometer", "economy", "fuelPerMonth", "totalPerMonth",
                                   "totalCost", "costPerDistance"}));
  EXPECT_EQ(j["records"][0]["type"], "fuel");
  EXPECT_EQ(j["records"][1]["nextServiceDate"], "2004-06-20T17:00:00Z");
  EXPECT_EQ(j["records"][1]["warrantyLength"], 3);
  // Each number reads back to the log's own float.
  EXPECT_EQ(static_cast<float>(j["figures"]["economy"].get<double>()),
            (12345.6f - 12000.0f) / 10.5f);
  EXPECT_EQ(static_cast<float>(j["figures"]["maxOdometer"].get<double>()), 12345.6f);
}

TEST_F(CliTest, ShowCarriesEveryFieldAndKeepsTextsIntact) {
  const fs::path file = Write("small.cmr", SmallLog());
  const CliResult json = m_cli.Run({"show", "--json", file.string()});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["profile"]["name"], "Roadster");
  EXPECT_EQ(j["profile"]["year"], 2001);
  EXPECT_EQ(j["records"][0]["note"], "two\nlines <b>&\" \x1B[2J");
  EXPECT_EQ(j["records"][0]["economy"], 30);
  EXPECT_EQ(j["records"][1]["startUnknown"], true);
  EXPECT_TRUE(j["records"][1]["economy"].is_null());
  const auto& service = j["records"][2];
  EXPECT_EQ(service["type"], "maintenance");
  EXPECT_EQ(service["taskRequested"], true);
  EXPECT_EQ(service["taskArmed"], true);
  EXPECT_EQ(service["appointmentRequested"], true);
  EXPECT_EQ(service["appointmentId"], 77);
  EXPECT_EQ(service["taskId"], 4000000000u);
  EXPECT_EQ(j["figures"]["totalCost"], 102.25);

  // The listing keeps every text on its line and lets no control character through.
  const CliResult text = m_cli.Run({"show", file.string()});
  ASSERT_EQ(text.status, 0) << text.err;
  // The note's line break appears as a backslash and an n, and its escape character as the four
  // characters \x1B, so the two-line note fills a single line of the listing.
  EXPECT_NE(text.out.find("    note: two\\nlines <b>&\" \\x1B[2J\n"), std::string::npos)
      << text.out;
  EXPECT_NE(text.out.find("    startUnknown: true\n"), std::string::npos);
  EXPECT_NE(text.out.find("    item: Oil Change\n"), std::string::npos);
  EXPECT_NE(text.out.find("  totalCost: 102.25\n"), std::string::npos);
  EXPECT_EQ(text.out.find('\x1B'), std::string::npos);
}

TEST_F(CliTest, ResaveWritesTheProgramsBytesAndRecomputesStaleFigures) {
  for (const fs::path& golden : {kExample1, kExample2}) {
    const fs::path out = m_cli.Home() / "out.cmr";
    WriteFileBytes(out, "an older file");
    const CliResult r = m_cli.Run({"resave", golden.string(), out.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out + r.err, "");
    EXPECT_EQ(ReadFileText(out), ReadFileText(golden)) << golden;
  }
  // Stored figures are never used as they are: a stale file with wrong
  // figures is saved with the figures of its records.
  std::string stale = ReadFileText(kExample2);
  // The offsets are fixed positions in example 2. The records' own inputs stay untouched, so the
  // output can equal the original example only if the economy is computed again and the flag is
  // put back.
  stale[314] = stale[315] = 0;  // economy
  stale[322] = 1;               // stale flag
  const fs::path in = Write("stale.cmr", stale);
  const fs::path out = m_cli.Home() / "fresh.cmr";
  ASSERT_EQ(m_cli.Run({"resave", in.string(), out.string()}).status, 0);
  EXPECT_EQ(ReadFileText(out), ReadFileText(kExample2));
  // Nothing is left beside the files; no settings or history file was made.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(m_cli.Home())) {
    names.push_back(e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"fresh.cmr", "out.cmr", "stale.cmr"}));
}

TEST_F(CliTest, SummaryFollowsSettingsAndLocaleWithoutWritingAnything) {
  const char* const german =
      "Untitled\nCost/M 0,20 \xE2\x82\xAC\nAvg MPG 32.9\nFuel/Mo. 25,50 \xE2\x82\xAC\n"
      "Total/Mo. 70,50 \xE2\x82\xAC\nTotal 70,50 \xE2\x82\xAC\n";
  // The runner gives the child LC_ALL=C, and LC_ALL outranks the other locale variables. The cases
  // about LC_MONETARY and LANG therefore set it to an empty string, which POSIX treats as unset;
  // LC_MONETARY is then consulted before LANG. The kilometre and litre case changes the labels to
  // Cost/K and Avg KPL while 0.20 and 32.9 stay, so the units name the figures without converting
  // them.
  struct Case {
    const char* settings;  // content of the settings file, or null for none
    std::map<std::string, std::string> locale;
    const char* want;
  } const cases[] = {
      {nullptr,
       {{"LC_ALL", "C"}},
       "Untitled\nCost/M $0.20\nAvg MPG 32.9\nFuel/Mo. $25.50\nTotal/Mo. $70.50\nTotal $70.50\n"},
      {"[MotlogPrefs]\nDistanceUnits=Kilometers\nVolumeUnits=Liters\n",
       {{"LC_ALL", "C"}},
       "Untitled\nCost/K $0.20\nAvg KPL 32.9\nFuel/Mo. $25.50\nTotal/Mo. $70.50\nTotal $70.50\n"},
      {nullptr, {{"LC_ALL", "de_DE.UTF-8"}}, german},
      // Money follows LC_MONETARY, whatever the other categories say.
      {nullptr, {{"LC_ALL", ""}, {"LANG", "C"}, {"LC_MONETARY", "de_DE.UTF-8"}}, german},
      {nullptr, {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "C"}}, german},
      {nullptr,
       {{"LC_ALL", ""}, {"LANG", "de_DE.UTF-8"}, {"LC_MONETARY", "en_US.UTF-8"}},
       "Untitled\nCost/M $0.20\nAvg MPG 32.9\nFuel/Mo. $25.50\nTotal/Mo. $70.50\nTotal $70.50\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    // The passes share one home. Without this, the settings of an earlier case would still apply
    // to a later one that expects the defaults, and the check that no .config appears would fail.
    fs::remove_all(m_cli.Home() / ".config");
    if (c.settings) {
      fs::create_directories(m_cli.SettingsFile().parent_path());
      WriteFileBytes(m_cli.SettingsFile(), c.settings);
    }
    const CliResult r = m_cli.Run({"summary", kExample2.string()}, c.locale);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.want);
    // A resave saves the preferences in the program; here they stay as they were.
    ASSERT_EQ(m_cli.Run({"resave", kExample2.string(), (m_cli.Home() / "o.cmr").string()}).status,
              0);
    if (c.settings) {
      EXPECT_EQ(ReadFileText(m_cli.SettingsFile()), c.settings);
    } else {
      EXPECT_FALSE(fs::exists(m_cli.Home() / ".config"));
    }
    EXPECT_FALSE(fs::exists(m_cli.Home() / "Documents"));
  }
}

TEST_F(CliTest, BadInputEndsWithStatusTwoAndOneLineNamingTheFile) {
  const std::string example2 = ReadFileText(kExample2);
  // Order matters: the end of the test takes inputs[3], which is the empty cut0.cmr only as long
  // as exactly three entries stand here.
  std::vector<std::pair<fs::path, const char*>> inputs = {
      {m_cli.Home() / "missing.cmr", "No such file"},
      {m_cli.Home(), "not a regular file"},
      {kData / "history-defaults.crd", "byte offset 0"},
  };
  for (std::size_t cut : {0, 1, 15, 50, 97, 120, 200, 309, 325}) {
    inputs.push_back(
        {Write("cut" + std::to_string(cut) + ".cmr", example2.substr(0, cut)), "byte offset"});
  }
  std::string unknownClass = example2;
  // Byte 6 is the first letter of the class name; before it come a two-byte tag for a new class,
  // two zero bytes and a two-byte name length.
  unknownClass[6] = 'c';  // "cMotlogord"
  inputs.push_back({Write("class.cmr", unknownClass), "byte offset"});
  std::string hugeCount = example2;
  // The count is a little-endian WORD at offsets 96 and 97. Its low byte 0x02 stays and the high
  // byte becomes 0x7F, which gives 0x7F02 = 32514. The error must point at the count itself, not
  // at the place where the records run out.
  hugeCount[97] = 0x7F;  // 32514 records in 230 bytes
  inputs.push_back({Write("count.cmr", hugeCount), "byte offset 96"});
  {
    CFuelMileageRecord fill;  // a file whose object is not a car log
    CArchive ar;
    ar.WriteObject(&fill);
    inputs.push_back({Write("record.cmr", Bytes(ar.GetStoredBytes())), "byte offset 0"});
  }

  const fs::path out = m_cli.Home() / "keep.cmr";
  WriteFileBytes(out, "the user's file");
  for (const auto& [path, why] : inputs) {
    // Each bad input goes through all of these command lines. A command that printed while it was
    // still reading could leave a fragment on standard output, which the check for an empty `out`
    // would catch.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"show", path.string()},
                                                 {"show", "--json", path.string()},
                                                 {"summary", path.string()},
                                                 {"due", path.string()},
                                                 {"expenses", path.string()},
                                                 {"csv", path.string()},
                                                 {"csv", path.string(), "--kind", "fuel"},
                                                 {"resave", path.string(), out.string()},
                                                 {"html", path.string(), out.string()}}) {
      SCOPED_TRACE(args[0] + " " + path.string());
      const CliResult r = m_cli.Run(args);
      EXPECT_EQ(r.status, 2);
      EXPECT_EQ(r.out, "");
      EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      EXPECT_NE(r.err.find(path.string()), std::string::npos) << r.err;
      EXPECT_NE(r.err.find(why), std::string::npos) << r.err;
    }
  }
  EXPECT_EQ(ReadFileText(out), "the user's file");
  EXPECT_FALSE(fs::exists(m_cli.Home() / "new.cmr"));
  EXPECT_EQ(
      m_cli.Run({"resave", inputs[3].first.string(), (m_cli.Home() / "new.cmr").string()}).status,
      2);
  EXPECT_FALSE(fs::exists(m_cli.Home() / "new.cmr"));
}

TEST_F(CliTest, WrongUsageEndsWithStatusOneAndTheUsage) {
  // These command lines are wrong whatever the files hold, so the status is 1 and not the 2 of a
  // bad file. 2003-02-29 does not exist because 2003 is no leap year, a time after the date is
  // refused, and 1969-12-31 lies before the start of Unix time.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"bogus"},
      {"show"},
      {"show", "a", "b"},
      {"resave", "a"},
      {"show", "--bogus", "x"},
      {"html", "a"},
      {"expenses", "a", "--kind", "1"},
      {"expenses", "a", "--layout", "weeks"},
      {"expenses", "a", "--from", "2003-02-29"},
      {"expenses", "a", "--to", "2004-05-20 12:00:00"},
      {"expenses", "a", "--to", "1969-12-31"},
      {"csv"},
      {"csv", "a", "b"},
      {"csv", "a", "--kind"},
      {"csv", "a", "--kind", "all"},
      {"csv", "a", "--kind", "1"},
  };
  for (const auto& args : cases) {
    const CliResult r = m_cli.Run(args);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("Usage:\n  motlog-cli show [--json] FILE.cmr\n"), std::string::npos);
  }
  const CliResult help = m_cli.Run({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("resave"), std::string::npos);
}
