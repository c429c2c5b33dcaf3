// motlog-cli csv.
#include <gtest/gtest.h>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "CliFixture.h"

namespace {
// Fields 1 to 6 are shared, 7 to 12 belong to fill-ups and 13 to 20 to service visits. A row
// leaves the other kind's fields empty but keeps their commas, so it has 22 fields whichever kind
// it is.
const std::string kAllHeader =
    "index,type,date,odometer,cost,note,quantity,startOdometer,startUnknown,partialFill,conditions,"
    "economy,item,shop,laborCost,partsCost,nextServiceDate,nextServiceOdometer,warrantyLength,"
    "taskRequested,currency,pricePerVolume\r\n";
// With --kind fuel the eight service columns go from the header and the rows alike, which leaves
// 14.
const std::string kFuelHeader =
    "index,type,date,odometer,cost,note,quantity,startOdometer,startUnknown,partialFill,conditions,"
    "economy,currency,pricePerVolume\r\n";
// With --kind maintenance the six fuel columns go, and pricePerVolume with them, which leaves 15.
const std::string kServiceHeader =
    "index,type,date,odometer,cost,note,item,shop,laborCost,partsCost,nextServiceDate,"
    "nextServiceOdometer,warrantyLength,taskRequested,currency\r\n";

// A fill-up of nothing on 5 March 2004 at 08:00 plus `minute` minutes.
void AddFill(CMotlogord& log, int minute, const char* note, const char* conditions = "") {
  auto r = std::make_unique<CFuelMileageRecord>();
  r->InitNew();
  r->SetDate(CTime(2004, 3, 5, 8, minute, 0));
  r->SetNote(note);
  r->SetConditions(conditions);
  log.AddRecord(std::move(r));
}
}  // namespace

// The expected economy is distance over quantity, (12345.6 - 12000) / 10.5. It reads 32.91425 and
// not 32.914286 because the float nearest to 12345.6 lies slightly below it.
TEST_F(CliTest, CsvWritesTheRecordsOfEachKindInLogOrder) {
  // The golden file's fill-up and service visit.
  const std::string fill =
      "0,fuel,2004-03-05 08:15:00,12345.6,25.5,,10.5,12000,false,false,City,32.91425";
  // The index is the record's place in the whole log, so this row starts with 1 even where --kind
  // makes it the only one.
  const std::string service =
      "1,maintenance,2004-03-20 17:00:00,12400,45,,Oil Change,,20,25,2004-06-20 17:00:00,15400,3,"
      "false";
  // The fill-up's price per gallon, 25.5 / 10.5, after the currency; none
  // for a service visit.
  const std::string both = kAllHeader + fill + ",,,,,,,,,,2.4285715\r\n" +
                           "1,maintenance,2004-03-20 17:00:00,12400,45,,,,,,,,Oil "
                           "Change,,20,25,2004-06-20 17:00:00,15400,"
                           "3,false,,\r\n";
  struct Case {
    std::vector<std::string> args;
    std::string want;
    std::map<std::string, std::string> env = {};
  } const cases[] = {
      {{kExample2.string()}, both},
      {{kExample2.string(), "--kind", "fuel"}, kFuelHeader + fill + ",,2.4285715\r\n"},
      {{"--kind", "maintenance", kExample2.string()}, kServiceHeader + service + ",\r\n"},
      // Numbers keep their '.' in a locale with a decimal comma.
      {{kExample2.string()}, both, {{"LC_ALL", "de_DE.UTF-8"}}},
      // Dates are local time: 08:15 UTC is 17:15 in Tokyo.
      {{kExample2.string(), "--kind", "fuel"},
       kFuelHeader +
           "0,fuel,2004-03-05 17:15:00,12345.6,25.5,,10.5,12000,false,false,City,32.91425,,"
           "2.4285715\r\n",
       {{"TZ", "Asia/Tokyo"}}},
      {{kExample1.string()}, kAllHeader},
      {{kExample1.string(), "--kind", "maintenance"}, kServiceHeader},
  };
  const std::string golden = ReadFileText(kExample2);
  for (const Case& c : cases) {
    std::vector<std::string> args{"csv"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(::testing::PrintToString(args));
    const CliResult r = m_cli.Run(args, c.env);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, c.want);
  }
  // The command only reads: after seven runs the profile has the bytes it had before the first,
  // and no settings or documents folder has appeared in the test's home.
  EXPECT_EQ(ReadFileText(kExample2), golden);
  EXPECT_FALSE(fs::exists(m_cli.Home() / ".config"));
  EXPECT_FALSE(fs::exists(m_cli.Home() / "Documents"));
}

// A text that starts with =, +, -, @, a tab or a carriage return gets an apostrophe in front; one
// that starts with a line feed, a space or an apostrophe does not. Quotes go round a field that
// holds a comma, a quote or a line break, and its inner quotes are doubled; a tab alone needs
// none. Both rules can apply to one text, as for the HYPERLINK note.
TEST_F(CliTest, CsvQuotesTextsAndKeepsFormulasFromRunning) {
  struct Case {
    const char* note;
    const char* field;  // the note as its field in the row
  } const cases[] = {
      {"Trip, \"fast\"\r\nback", "\"Trip, \"\"fast\"\"\r\nback\""},
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"+1", "'+1"},
      {"-2+3", "'-2+3"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "\"'\r=1\""},
      {"\n=1", "\"\n=1\""},
      {"a=1", "a=1"},
      {" =1", " =1"},
      {"'quoted'", "'quoted'"},
      {"", ""},
      // Control characters cannot steer the terminal; line breaks and tabs
      // are the field's own.
      {"\x1b]0;title\a\x1b[2J", "\\x1B]0;title\\x07\\x1B[2J"},
      {"del\x7f c1\xc2\x9b x", "del\\x7F c1\\x9B x"},
      {"a\tb\r\nc", "\"a\tb\r\nc\""},
  };
  CMotlogord log;
  log.GetProfile()->InitNew();
  int minute = 0;
  for (const Case& c : cases) AddFill(log, minute++, c.note);
  AddFill(log, minute, "", "-cold");
  auto service = std::make_unique<CMaintenanceRecord>();
  service->InitNew();
  service->SetDate(CTime(2004, 3, 6, 8, 0, 0));
  service->SetNextServiceDate(CTime(2004, 6, 6, 8, 0, 0));
  service->SetOdometer(-5);  // numbers are never changed
  service->SetCost(-1.5f);
  service->SetItem("=1+1");
  // The length 6 is given because the text holds a NUL; without it the string would end after
  // "@sh".
  service->SetShop(CString(std::u16string(u"@sh\0op", 6)));
  log.AddRecord(std::move(service));
  const fs::path file = Write("texts.cmr", Bytes(CProfileFile::Store(log)));

  const CliResult r = m_cli.Run({"csv", file.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string want = kAllHeader;
  int index = 0;
  for (const Case& c : cases) {
    // The index serves as the minute too, since AddFill was given the same count.
    want += CString::Format("%d,fuel,2004-03-05 08:%02d:00,0,0,", index, index).ToUtf8() + c.field +
            ",0,0,false,false,,\u2013,,,,,,,,,,\r\n";  // no quantity: no price
    ++index;
  }
  want +=
      CString::Format("%d,fuel,2004-03-05 08:%02d:00,0,0,,0,0,false,false,'-cold,\u2013,,,,,,,,,,\r\n",
                      index, index)
          .ToUtf8();
  // After the loop index is 15, the row with "-cold", so the service visit is row 16.
  want +=
      std::to_string(index + 1) +
      ",maintenance,2004-03-06 08:00:00,-5,-1.5,,,,,,,,'=1+1,'@sh\\x00op,0,0,2004-06-06 08:00:00,0,"
      "0,false,,\r\n";
  EXPECT_EQ(r.out, want);
}

TEST_F(CliTest, CsvReportsAFailedWriteToTheStandardOutput) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // /dev/full opens normally but fails each write for lack of space, so the command has to notice
  // the error on its output to end with status 2.
  const CliResult r = m_cli.Run({"csv", kExample2.string()}, {}, "/dev/full");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "motlog-cli: cannot write the standard output\n");
}
