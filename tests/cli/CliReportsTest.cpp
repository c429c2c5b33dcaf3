// motlog-cli due, expenses and html.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

#include "CFuelMileageRecord.h"
#include "CHtmlReport.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "CliFixture.h"

namespace {
void AddFill(CMotlogord& log, CTime date, float odometer, float cost) {
  auto r = std::make_unique<CFuelMileageRecord>();
  r->InitNew();
  r->SetDate(date);
  r->SetOdometer(odometer);
  r->SetStartOdometer(odometer - 300);
  r->SetQuantity(10);
  r->SetCost(cost);
  r->ComputeEconomy();
  log.AddRecord(std::move(r));
}

void AddService(CMotlogord& log, CTime date, float cost, const char* item, float next,
                bool requested, bool armed) {
  auto r = std::make_unique<CMaintenanceRecord>();
  r->InitNew();
  r->SetDate(date);
  r->SetCost(cost);
  r->SetItem(item);
  r->SetNextOdometer(next);
  r->SetTaskRequested(requested);
  r->SetTaskArmed(armed);
  log.AddRecord(std::move(r));
}

// Fill-ups of 40 (15 March 2003), 30 (10 May 2004, noon) and 50 (20 May
// 2004, noon); a service of 100 (2 March 2003). Bought 1 January 2003.
std::string ExpenseLog() {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetProfile()->SetPurchaseDate(CTime(2003, 1, 1, 0, 0, 0));
  AddFill(log, CTime(2003, 3, 15, 9, 0, 0), 1000, 40);
  AddFill(log, CTime(2004, 5, 10, 12, 0, 0), 1300, 30);
  AddFill(log, CTime(2004, 5, 20, 12, 0, 0), 1600, 50);
  AddService(log, CTime(2003, 3, 2, 9, 0, 0), 100, "Brake Pads", 0, false, false);
  return Bytes(CProfileFile::Store(log));
}

// The address of the footer's link in a page's bytes (UTF-16 after the
// byte-order mark).
std::string FooterLink(const std::string& page) {
  std::u16string text;
  for (std::size_t i = 2; i + 1 < page.size(); i += 2) {
    text += static_cast<char16_t>(static_cast<unsigned char>(page[i]) |
                                  (static_cast<unsigned char>(page[i + 1]) << 8));
  }
  const std::size_t start = text.rfind(u"<A HREF=\"");
  if (start == std::u16string::npos) return {};
  const std::size_t end = text.find(u'"', start + 9);
  return CString(text.substr(start + 9, end - start - 9)).ToUtf8();
}

std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// Twelve histogram lines, zero except the months given (1..12).
std::string Histogram(std::map<int, const char*> amounts) {
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string text;
  for (int m = 1; m <= 12; ++m) {
    text += std::string(kMonths[m - 1]) + ":\t" + (amounts.count(m) ? amounts[m] : "$0.00") + "\n";
  }
  return text;
}
}  // namespace

TEST_F(CliTest, DueListsTheMarkedServicesAndChangesNothing) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  AddFill(log, CTime(2004, 3, 1, 9, 0, 0), 10000, 30);
  AddService(log, CTime(2004, 3, 2, 9, 0, 0), 0, "At the limit", 10300, true, true);
  AddService(log, CTime(2004, 3, 3, 9, 0, 0), 0, "Tires\t(Rotate)", 10299.5f, true, true);
  AddService(log, CTime(2004, 3, 4, 9, 0, 0), 0, "Not armed", 5000, true, false);
  AddService(log, CTime(2004, 3, 5, 9, 0, 0), 0, "Not requested", 5000, false, true);
  AddService(log, CTime(2004, 3, 6, 9, 0, 0), 0, "Battery", 100, true, true);
  const std::string bytes = Bytes(CProfileFile::Store(log));
  const fs::path file = Write("due.cmr", bytes);

  const CliResult r = m_cli.Run({"due", file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "2\t2004-03-03T09:00:00Z\tTires\\t(Rotate)\t10299.5\n"
            "5\t2004-03-06T09:00:00Z\tBattery\t100\n");
  EXPECT_EQ(ReadFileText(file), bytes);
  EXPECT_EQ(m_cli.Run({"due", kExample2.string()}).out, "");
}

TEST_F(CliTest, ExpensesPrintsTheReportOfTheChoices) {
  const fs::path file = Write("expenses.cmr", ExpenseLog());
  struct Case {
    std::vector<std::string> options;
    std::string want;
    const char* zone = "UTC";
  } const cases[] = {
      // Defaults: all records, totals, histogram, From the purchase date, To now.
      {{}, Histogram({{3, "$140.00"}, {5, "$80.00"}})},
      {{"--kind", "fuel"}, Histogram({{3, "$40.00"}, {5, "$80.00"}})},
      {{"--kind", "maintenance", "--summary", "totals"}, Histogram({{3, "$100.00"}})},
      // March, April and May occur twice from March 2003 to May 2004.
      {{"--summary", "averages", "--from", "2003-03-01", "--to", "2004-05-31"},
       Histogram({{3, "$70.00"}, {5, "$40.00"}})},
      {{"--from", "2004-05-15"}, Histogram({{5, "$50.00"}})},
      // A whole day as To counts a record at noon; a To before noon does not.
      {{"--layout", "months", "--from", "2004-05-01", "--to", "2004-05-20"},
       " May 2004:\t$80.00\n"},
      {{"--layout", "months", "--from", "2004-05-01", "--to", "2004-05-20T11:59:59"},
       " May 2004:\t$30.00\n"},
      {{"--layout", "months", "--summary", "averages", "--from", "2004-04-01", "--to",
        "2004-05-31"},
       " Apr 2004:\t$0.00\n May 2004:\t$40.00\n"},
      // Dates are local: 20:00 in Tokyo is 11:00 UTC, before the noon (UTC) fill-up.
      {{"--layout", "months", "--from", "2004-05-20", "--to", "2004-05-20T20:00:00"},
       " May 2004:\t$50.00\n"},
      {{"--layout", "months", "--from", "2004-05-20", "--to", "2004-05-20T20:00:00"},
       " May 2004:\t$0.00\n",
       "Asia/Tokyo"},
      // A From after To becomes To.
      {{"--layout", "months", "--from", "2004-07-01", "--to", "2004-05-31"}, " May 2004:\t$0.00\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"expenses", file.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    SCOPED_TRACE(::testing::PrintToString(c.options));
    const CliResult r = m_cli.Run(args, {{"TZ", c.zone}});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, c.want);
  }
}

TEST_F(CliTest, TextOutputEndsLinesWithLineFeedsOnly) {
  // Texts of the log with line breaks of their own stay on their line too.
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName("Road\r\nster");
  AddFill(log, CTime(2004, 3, 1, 9, 0, 0), 10000, 30);
  AddService(log, CTime(2004, 3, 2, 9, 0, 0), 10, "Tires\r\nfront", 10100, true, true);
  const fs::path file = Write("lines.cmr", Bytes(CProfileFile::Store(log)));
  for (const char* command : {"summary", "due", "expenses"}) {
    SCOPED_TRACE(command);
    const CliResult r = m_cli.Run({command, file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.find('\r'), std::string::npos) << r.out;
    EXPECT_EQ(r.out.back(), '\n');
  }
}

TEST_F(CliTest, HtmlWritesThePageOfExportHtml) {
  const std::string small = SmallLog();
  const fs::path file = Write("small.cmr", small);
  const fs::path out = m_cli.Home() / "page.htm";
  WriteFileBytes(out, "an older page");
  const CliResult r = m_cli.Run({"html", file.string(), out.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out + r.err, "");

  const std::string page = ReadFileText(out);
  EXPECT_EQ(page.substr(0, 6), std::string("\xFF\xFE<\0h\0", 6));
  // The footer links to the user guide that lies beside the tool in the
  // build tree, by its file address.
  const std::string guideUrl = FooterLink(page);
  ASSERT_EQ(guideUrl.rfind("file:///", 0), 0u) << guideUrl;
  const fs::path guide = PercentDecoded(guideUrl.substr(7));
  ASSERT_TRUE(fs::exists(guide)) << guideUrl;
  EXPECT_TRUE(fs::equivalent(guide, fs::path(MOTLOG_CLI_PATH).parent_path() / "user-guide.html"));
  EXPECT_EQ(ReadFileText(guide), ReadFileText(kData / "../../docs/user-guide.html"));
  auto log = CProfileFile::Load(
      std::span<const BYTE>(reinterpret_cast<const BYTE*>(small.data()), small.size()));
  const fs::path expected = m_cli.Home() / "expected.htm";
  ASSERT_TRUE(CHtmlReport::Export(CString::FromUtf8(expected.string()), *log, nullptr,
                                  CString::FromUtf8(guideUrl)));
  EXPECT_EQ(page, ReadFileText(expected));

  // A page that cannot be written is reported, and nothing is left behind.
  const fs::path nowhere = m_cli.Home() / "missing-folder" / "page.htm";
  const CliResult failed = m_cli.Run({"html", file.string(), nowhere.string()});
  EXPECT_EQ(failed.status, 2);
  EXPECT_EQ(std::count(failed.err.begin(), failed.err.end(), '\n'), 1) << failed.err;
  EXPECT_NE(failed.err.find(nowhere.string()), std::string::npos) << failed.err;
  EXPECT_FALSE(fs::exists(nowhere.parent_path()));
}

// Outputs are regular files (a link is followed and kept) or, for the page,
// standard output; file names that are not UTF-8 are used as they are.
TEST_F(CliTest, OutputsAreRegularFilesStandardOutputOrLinksAndNamesAreBytes) {
  const fs::path file = Write("small.cmr", SmallLog());
  const fs::path expected = m_cli.Home() / "expected.htm";
  ASSERT_EQ(m_cli.Run({"html", file.string(), expected.string()}).status, 0);
  const fs::path resaved = m_cli.Home() / "resaved.cmr";
  ASSERT_EQ(m_cli.Run({"resave", file.string(), resaved.string()}).status, 0);

  const CliResult page = m_cli.Run({"html", file.string(), "-"});
  ASSERT_EQ(page.status, 0) << page.err;
  EXPECT_EQ(page.out, ReadFileText(expected));
  EXPECT_FALSE(fs::exists(m_cli.Home() / "-"));
  const CliResult full = m_cli.Run({"html", file.string(), "-"}, {}, "/dev/full");
  EXPECT_EQ(full.status, 2);
  EXPECT_EQ(full.err, "motlog-cli: cannot write standard output: No space left on device\n");

  // A named pipe, a device and a read-only file are refused and stay.
  const fs::path pipe = m_cli.Home() / "pipe.htm";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const fs::path locked = Write("locked.cmr", "the user's file");
  fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
  const std::pair<std::vector<std::string>, std::string> refused[] = {
      {{"html", file.string(), pipe.string()},
       "cannot replace " + pipe.string() + ": Not a regular file (a named pipe)"},
      {{"html", file.string(), "/dev/full"},
       "cannot replace /dev/full: Not a regular file (a device)"},
      {{"resave", file.string(), locked.string()},
       "cannot replace " + locked.string() + ": The file is read-only"},
  };
  for (const auto& [args, message] : refused) {
    const CliResult r = m_cli.Run(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "motlog-cli: " + message + "\n");
  }
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(ReadFileText(locked), "the user's file");

  // A profile that is a link into a sync folder: the link stays.
  fs::create_directory(m_cli.Home() / "sync");
  const fs::path target = Write("sync/Van.cmr", "old");
  const fs::path link = m_cli.Home() / "Van.cmr";
  fs::create_symlink("sync/Van.cmr", link);
  ASSERT_EQ(m_cli.Run({"resave", file.string(), link.string()}).status, 0);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileText(target), ReadFileText(resaved));

  // caf\xE9 is Latin-1, not UTF-8: found, and written under the same bytes.
  const std::string latin1 = (m_cli.Home() / "caf\xE9.cmr").string();
  WriteFileBytes(latin1, ReadFileText(file));
  const CliResult summary = m_cli.Run({"summary", latin1});
  EXPECT_EQ(summary.status, 0) << summary.err;
  const std::string copy = (m_cli.Home() / "caf\xE9 2.cmr").string();
  ASSERT_EQ(m_cli.Run({"resave", latin1, copy}).status, 0);
  EXPECT_EQ(ReadFileText(copy), ReadFileText(resaved));
  // Nothing written under another name, no temporary file left.
  for (const auto& e : fs::directory_iterator(m_cli.Home())) {
    const std::string name = e.path().filename().string();
    EXPECT_EQ(name.find("\xEF\xBF\xBD"), std::string::npos) << name;
    EXPECT_NE(name.substr(0, 8), ".motlog-") << name;
  }
}

TEST_F(CliTest, DueUpcomingListsEveryServiceToComeMostUrgentFirst) {
  // Relative to the real clock, since the tool reads it: fill-ups 60 and 30
  // days ago at 1000 and 2500 (a pace of 50 a day), an oil change at 4000
  // (1500 left: expected 30 days after the last fill-up), an inspection
  // whose date passed 35 days ago, and a visit that names no next service.
  const DWORD now = CTime::GetCurrentTime().GetTime();
  const auto daysAgo = [now](int days) { return CTime(now - static_cast<DWORD>(days) * 86400u); };
  CMotlogord log;
  log.GetProfile()->InitNew();
  AddFill(log, daysAgo(60), 1000, 30);
  AddFill(log, daysAgo(30), 2500, 30);
  AddService(log, daysAgo(100), 50, "Oil Change", 4000, false, false);
  AddService(log, daysAgo(400), 80, "Inspection", 0, false, false);
  AddService(log, daysAgo(90), 20, "Wipers", 0, false, false);
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    auto* service = dynamic_cast<CMaintenanceRecord*>(log.GetRecord(i));
    if (service == nullptr) continue;
    const bool inspection = service->GetItem() == CString("Inspection");
    service->SetNextServiceDate(inspection ? daysAgo(35) : service->GetDate());
  }
  const fs::path file = Write("upcoming.cmr", Bytes(CProfileFile::Store(log)));
  const auto iso = [](CTime t) {
    const struct tm g = t.GetGmtTm();
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", g.tm_year + 1900,
                  g.tm_mon + 1, g.tm_mday, g.tm_hour, g.tm_min, g.tm_sec);
    return std::string(text);
  };

  const CliResult r = m_cli.Run({"due", "--upcoming", file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "due now\t0\t" + iso(daysAgo(400)) + "\tInspection\t" + iso(daysAgo(35)) +
                       "\t-\t-\t-35\t-\n"
                       "later\t1\t" + iso(daysAgo(100)) + "\tOil Change\t-\t4000\t1500\t-\t" +
                       iso(CTime(daysAgo(30).GetTime() + 30u * 86400u)) + "\n");

  const CliResult j = m_cli.Run({"due", "--upcoming", "--json", file.string()});
  ASSERT_EQ(j.status, 0) << j.err;
  const auto services = nlohmann::json::parse(j.out).at("services");
  ASSERT_EQ(services.size(), 2u);
  EXPECT_EQ(services[0].at("urgency"), "due now");
  EXPECT_TRUE(services[0].at("dueByDate").get<bool>());
  EXPECT_TRUE(services[0].at("nextOdometer").is_null());
  EXPECT_EQ(services[1].at("item"), "Oil Change");
  EXPECT_EQ(services[1].at("distanceLeft"), 1500.0);
  EXPECT_TRUE(services[1].at("nextDate").is_null());

  EXPECT_EQ(m_cli.Run({"due", "--json", file.string()}).status, 1);  // --json needs --upcoming
}

// The worked example's fill-up (345.6 miles on 10.5 gallons for 25.50) and
// oil change (45.00), 5 to 20 March 2004: 16 days.
TEST_F(CliTest, StatsPrintsATableOfEachYearAndAllAndTheSameAsJson) {
  const CliResult table = m_cli.Run({"stats", kExample2.string()});
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_EQ(table.out,
            "                            2004     All\n"
            "Days                          16      16\n"
            "Distance (Miles)           345.6   345.6\n"
            "Fuel bought (Gallons)      10.50   10.50\n"
            "Average economy (MPG)       32.9    32.9\n"
            "Best tank (MPG)             32.9    32.9\n"
            "Worst tank (MPG)            32.9    32.9\n"
            "Average price per Gal     $2.429  $2.429\n"
            "Fuel cost                 $25.50  $25.50\n"
            "Service cost              $45.00  $45.00\n"
            "Total cost                $70.50  $70.50\n"
            "Cost/M                     $0.20   $0.20\n"
            "Cost per day               $4.41   $4.41\n"
            "Cost per month            $70.50  $70.50\n"
            "Distance per day (Miles)    21.6    21.6\n");
  const CliResult json = m_cli.Run({"stats", "--json", kExample2.string()});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto j = nlohmann::json::parse(json.out);
  EXPECT_EQ(j["units"]["distance"], "Miles");
  EXPECT_EQ(j["units"]["economyForm"], "MPG");
  ASSERT_EQ(j["years"].size(), 1u);
  EXPECT_EQ(j["years"][0]["year"], 2004);
  EXPECT_EQ(j["years"][0]["days"], 16);
  EXPECT_EQ(j["years"][0]["first"], "2004-03-05T08:15:00Z");
  EXPECT_DOUBLE_EQ(j["all"]["totalCost"].get<double>(), 70.5);
  EXPECT_DOUBLE_EQ(j["all"]["costPerDay"].get<double>(), 70.5 / 16);
  EXPECT_FALSE(j["all"].contains("year"));

  // An empty log: no year, and no figure that divides.
  const CliResult empty = m_cli.Run({"stats", "--json", kExample1.string()});
  ASSERT_EQ(empty.status, 0) << empty.err;
  const auto e = nlohmann::json::parse(empty.out);
  EXPECT_TRUE(e["years"].empty());
  EXPECT_TRUE(e["all"]["averageEconomy"].is_null());
  EXPECT_TRUE(e["all"]["costPerDay"].is_null());
  EXPECT_EQ(e["all"]["totalCost"], 0);
  const CliResult missing = m_cli.Run({"stats", (m_cli.Home() / "none.cmr").string()});
  EXPECT_NE(missing.status, 0);
  EXPECT_NE(missing.err.find("none.cmr"), std::string::npos) << missing.err;
}

// The window groups an amount's digits as the locale does ("1.267,02 €");
// motlog-cli and the page write their numbers without groups, and their
// amounts too, under a German locale as under any other.
TEST_F(CliTest, AmountsKeepNoGroupsOfDigits) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName("Estate");
  log.GetProfile()->SetPurchaseDate(CTime(2004, 1, 1, 8, 0, 0));
  auto service = std::make_unique<CMaintenanceRecord>();
  service->InitNew();
  service->SetDate(CTime(2004, 4, 20, 12, 0, 0));
  service->SetOdometer(1400);
  service->SetItem("Gearbox");
  service->SetCost(1267.02f);
  service->SetPartsCost(1234.5f);
  service->SetLaborCost(32.52f);
  log.AddRecord(std::move(service));
  const fs::path file = Write("estate.cmr", Bytes(CProfileFile::Store(log)));
  const std::map<std::string, std::string> german{{"LC_ALL", "de_DE.UTF-8"}, {"TZ", "UTC"}};
  const std::string amount = "1267,02 \xE2\x82\xAC";
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"summary", file.string()},
        {"stats", file.string()},
        {"expenses", file.string(), "--to", "2004-12-31"},
        {"garage", "--date", "2004-12-31", file.string()}}) {
    SCOPED_TRACE(command[0]);
    const CliResult r = m_cli.Run(command, german);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(amount), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("1.267"), std::string::npos) << r.out;
  }
  const CliResult r = m_cli.Run({"html", file.string(), "-"}, german);
  ASSERT_EQ(r.status, 0) << r.err;
  ASSERT_GE(r.out.size(), 2u);
  std::string page;  // the page's UTF-16 narrowed: its amounts are ASCII but the sign
  for (std::size_t i = 2; i + 1 < r.out.size(); i += 2) {
    page += r.out[i + 1] == 0 ? r.out[i] : '?';
  }
  EXPECT_NE(page.find("1267,02 ?"), std::string::npos);
  EXPECT_NE(page.find("1234,50 ?"), std::string::npos);
  EXPECT_EQ(page.find("1.267"), std::string::npos);
}
