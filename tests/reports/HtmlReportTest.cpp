// The HTML page of the log: encoding, lines, escaping, and safe writing.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "CHtmlReport.h"
#include "CTextFile.h"
#include "RandomValues.h"
#include "ReportsFixture.h"

namespace {
namespace fs = std::filesystem;

// A file that can't be opened gives an empty vector rather than an error, so callers notice it
// through their size or content checks. Binary mode matters because the tests compare exact bytes,
// line ends included.
std::vector<BYTE> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// The page's text after its byte-order mark, split at every CR LF; the part
// after the last line end comes last.
std::vector<std::u16string> Lines(const std::vector<BYTE>& bytes) {
  std::u16string text;
  // Starting at 2 skips the byte-order mark, and testing i + 1 keeps an empty file or an odd last
  // byte from being read past the end.
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    // The low byte comes first: 0xAC, 0x20 becomes 0x20AC, the euro sign.
    text += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  }
  std::vector<std::u16string> lines;
  std::size_t start = 0;
  // Only the pair CR LF splits, so a lone CR or LF stays inside its line. Text ending in CR LF
  // leaves an empty last element: "a\r\nb\r\n" gives "a", "b" and "".
  for (std::size_t end; (end = text.find(u"\r\n", start)) != std::u16string::npos;
       start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  lines.push_back(text.substr(start));
  return lines;
}

class HtmlReportTest : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    // The process id and the test's name keep test programs running side by side, and tests within
    // one program, out of each other's folders.
    m_dir = fs::temp_directory_path() /
            ("motlog-page-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    fs::remove_all(m_dir);
    ReportsTest::TearDown();
  }
  // Each call writes to the same path, so a second export in one test replaces the first page. The
  // check is an EXPECT because gtest's ASSERT macros can't be used in a function that returns a
  // value; after a failure, whatever lies at the path is returned.
  std::vector<BYTE> Export(CMotlogord& log) {
    const fs::path path = m_dir / "page.htm";
    std::string error;
    EXPECT_TRUE(CHtmlReport::Export(CString::FromUtf8(path.string()), log, &error)) << error;
    return ReadBytes(path);
  }

  fs::path m_dir;
};
}  // namespace

TEST_F(HtmlReportTest, TheSmallLogsPageMatchesItsGoldenFileByteForByte) {
  auto log = SampleLog();
  const std::vector<BYTE> page = Export(*log);
  const std::vector<BYTE> golden = ReadBytes(fs::path(MOTLOG_TEST_DATA) / "small-log-page.htm");
  // Must stop the test on a shorter page, since the next line forms an iterator six bytes in.
  ASSERT_GE(page.size(), 6u);
  const std::vector<BYTE> start(page.begin(), page.begin() + 6);
  // FF FE is the UTF-16 little-endian byte-order mark; each ASCII character after it takes its own
  // byte and a zero.
  EXPECT_EQ(start, (std::vector<BYTE>{0xFF, 0xFE, '<', 0, 'h', 0}));
  EXPECT_EQ(page, golden);
  // Escaping works on copies: the log keeps what the user typed.
  EXPECT_EQ(log->GetRecord(0)->GetNote().ToUtf8(), "Note <b>& here");
  EXPECT_EQ(log->GetRecord(0)->GetSeparator().ToUtf8(), "</TD><TD>");
}

TEST_F(HtmlReportTest, ThePageSaysItIsUtf16AndNeedsNoFileBesideIt) {
  const std::string head = CHtmlReport::GetHeadText().ToUtf8();
  EXPECT_NE(head.find("content=\"text/html; charset=utf-16\""), std::string::npos) << head;
  // Every picture is embedded; the one link is the address given.
  const std::string banner = CHtmlReport::GetBannerText().ToUtf8();
  std::size_t pictures = 0;
  for (std::size_t at = banner.find("src=\""); at != std::string::npos;
       at = banner.find("src=\"", at + 1)) {
    // Skipping 5 passes over src=" to the start of the address, and 19 is the length of the
    // expected data prefix.
    EXPECT_EQ(banner.compare(at + 5, 19, "data:image/svg+xml,"), 0) << banner.substr(at, 40);
    ++pictures;
  }
  EXPECT_EQ(pictures, 2u);
  // The ampersand in the address has to come out as &amp; because it stands inside an HTML
  // attribute.
  const std::string footer = CHtmlReport::GetFooterText("file:///opt/a&b/guide.html").ToUtf8();
  EXPECT_NE(footer.find("<A HREF=\"file:///opt/a&amp;b/guide.html\">"), std::string::npos)
      << footer;
}

TEST_F(HtmlReportTest, ThreeFillUpsAndOneServiceGiveTwentyThreeLinesInLogOrder) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  // Added out of order: the page lists them by date, as the log keeps them.
  log.AddRecord(Fill(CTime(2004, 3, 9, 12, 0, 0), 300, 3));
  log.AddRecord(Service(CTime(2004, 3, 2, 12, 0, 0), 150, 9));
  log.AddRecord(Fill(CTime(2004, 3, 1, 12, 0, 0), 100, 1));
  log.AddRecord(Fill(CTime(2004, 3, 5, 12, 0, 0), 200, 2));
  const std::vector<std::u16string> lines = Lines(Export(log));

  // 23 lines, the charts' five (heading and four drawings) and the
  // statistics' eighteen (heading, table of a heading row and fourteen
  // figures) before the footer, the footer's empty line, nothing after it.
  ASSERT_EQ(lines.size(), 48u);
  EXPECT_EQ(lines[0].substr(0, 6), u"<html>");
  EXPECT_EQ(lines[3], u"<TABLE>");
  EXPECT_EQ(lines[6].substr(0, 10), u" 3/ 1/2004");
  EXPECT_EQ(lines[9].substr(0, 10), u" 3/ 5/2004");
  EXPECT_EQ(lines[12].substr(0, 10), u" 3/ 9/2004");
  EXPECT_EQ(lines[14], u"</TABLE>");
  EXPECT_EQ(lines[18], u"<TR><TD>");
  EXPECT_EQ(lines[19].substr(0, 10), u" 3/ 2/2004");
  EXPECT_EQ(lines[20], u"</TD></TR>");
  EXPECT_EQ(lines[21], u"</TABLE>");
  EXPECT_NE(lines[22].find(u">Charts</font>"), std::u16string::npos);
  EXPECT_EQ(lines[23].substr(0, 10), u"<div><svg ");
  EXPECT_NE(lines[27].find(u">Statistics</font>"), std::u16string::npos);
  EXPECT_EQ(lines[28], u"<TABLE>");
  EXPECT_EQ(lines[29], u"<TR><TD></TD><TD><B>2004</B></TD><TD><B>All</B></TD></TR>");
  EXPECT_EQ(lines[44], u"</TABLE>");
  EXPECT_EQ(CString(lines[45]) + "\r\n", CHtmlReport::GetFooterText());
  EXPECT_EQ(lines[46], u"");
  EXPECT_EQ(lines[47], u"");
}

TEST_F(HtmlReportTest, ACarWithAnEconomyFormHasTheSummarysFiguresUnderItsName) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  log.AddRecord(Fill(CTime(2004, 3, 5, 12, 0, 0), 1500, 40, 40, 1000));  // 12.5 km/L
  // The partial fill's 100 km and 10 L count towards the next full tank. Left out, the last span
  // would be 400 km on 15 L, about 3.8 L/100 km instead of 5.0.
  auto topUp = Fill(CTime(2004, 3, 10, 12, 0, 0), 1600, 10, 10, 1500);
  topUp->SetPartialFill(TRUE);
  log.AddRecord(std::move(topUp));
  log.AddRecord(Fill(CTime(2004, 3, 20, 12, 0, 0), 2000, 15, 15, 1600));  // 500 / 25: 20 km/L
  const std::vector<std::u16string> classic = Lines(Export(log));
  EXPECT_EQ(classic[1].find(u"economy"), std::u16string::npos);  // the page as it always was
  log.GetPrefs()->SetEconomyUnits("L/100 km");
  const std::vector<std::u16string> lines = Lines(Export(log));
  // The figures join the existing line under the car's name, so choosing an economy form must not
  // add a line or shift the ones below.
  ASSERT_EQ(lines.size(), classic.size());
  // 1000 km on 65 L: 6.5 L/100 km; the last span 5.0.
  EXPECT_NE(lines[1].find(u"Average economy 6.5 L/100 km, last full tank 5.0 L/100 km"),
            std::u16string::npos);
}

TEST_F(HtmlReportTest, TheFuelTableEndsInTheEconomyAndTheStatisticsFollowTheCharts) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  log.GetPrefs()->SetEconomyUnits("L/100 km");
  log.AddRecord(Fill(CTime(2003, 12, 5, 12, 0, 0), 1500, 60, 40, 1000));  // 8.0 L/100 km
  auto topUp = Fill(CTime(2003, 12, 20, 12, 0, 0), 1700, 15, 10, 1500);
  topUp->SetPartialFill(TRUE);
  log.AddRecord(std::move(topUp));
  log.AddRecord(Fill(CTime(2004, 1, 4, 12, 0, 0), 2000, 30, 15, 1700));  // 500 km, 25 L: 5.0
  auto missed = Fill(CTime(2004, 2, 1, 12, 0, 0), 2600, 36, 20, 2000);
  missed->SetStartUnknown(TRUE);
  log.AddRecord(std::move(missed));
  log.AddRecord(Service(CTime(2004, 2, 10, 12, 0, 0), 2650, 50));
  const std::vector<std::u16string> lines = Lines(Export(log));
  ASSERT_GE(lines.size(), 30u);
  EXPECT_NE(lines[4].find(u"<TD><B>Start<BR>Mileage</B></TD><TD><B>Economy</B></TD></TR>"),
            std::u16string::npos);
  // Each row's last cell, as the tree shows the fill-up.
  const char16_t* const cells[] = {u"</TD><TD>8.0 L/100 km", u"</TD><TD>(not filled up)",
                                   u"</TD><TD>5.0 L/100 km", u"</TD><TD>\u2013"};
  for (int i = 0; i < 4; ++i) {
    const std::u16string& row = lines[6 + 3 * static_cast<std::size_t>(i)];
    const std::u16string cell = cells[i];
    ASSERT_GE(row.size(), cell.size());
    EXPECT_EQ(row.substr(row.size() - cell.size()), cell) << i;
  }
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find(u">Statistics</font>") == std::u16string::npos) ++at;
  ASSERT_LT(at + 17, lines.size());
  EXPECT_EQ(lines[at + 2], u"<TR><TD></TD><TD><B>2003</B></TD><TD><B>2004</B></TD><TD><B>All</B></TD></TR>");
  // 2003: one tank of 40 L over 500 km; 2004 the tank with the top-up of
  // 2003 (25 L over 500 km); the fill-up after the missed one none.
  EXPECT_EQ(lines[at + 6], u"<TR><TD><B>Average economy (L/100 km)</B></TD><TD>8.0</TD>"
                           u"<TD>5.0</TD><TD>6.5</TD></TR>");
  EXPECT_EQ(lines[at + 9], u"<TR><TD><B>Average price per Lit</B></TD><TD>$1.500</TD>"
                           u"<TD>$1.886</TD><TD>$1.659</TD></TR>");  // 75/50, 66/35, 141/85
  EXPECT_EQ(lines[at + 12], u"<TR><TD><B>Total cost</B></TD><TD>$75.00</TD><TD>$116.00</TD>"
                            u"<TD>$191.00</TD></TR>");
  EXPECT_EQ(lines[at + 17], u"</TABLE>");
}

TEST_F(HtmlReportTest, AnEmptyLogGivesBothTablesWithTheirHeaderRowsOnly) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  const std::vector<std::u16string> lines = Lines(Export(log));
  // Then the charts' heading, the statistics' eighteen lines (a column over
  // all only) and the footer.
  ASSERT_EQ(lines.size(), 31u);
  EXPECT_EQ(lines[12], u"<TR><TD></TD><TD><B>All</B></TD></TR>");
  EXPECT_EQ(lines[3], u"<TABLE>");
  EXPECT_EQ(lines[4].substr(0, 26), u"<TR><TD><B>Date</B></TD><T");
  EXPECT_EQ(lines[5], u"</TABLE>");
  EXPECT_NE(lines[6].find(u"Maintenance Records"), std::u16string::npos);
  EXPECT_EQ(lines[7], u"<TABLE>");
  EXPECT_NE(lines[8].find(u"<B>Labor<BR>Cost</B>"), std::u16string::npos);
  EXPECT_EQ(lines[9], u"</TABLE>");
}

TEST_F(HtmlReportTest, TextsAreEscapedAndLineBreaksBreakInTheBrowser) {
  // Input is taken as plain text, so an entity the user typed is escaped again and shows as typed.
  // A break tag goes before each line break and the break itself is kept; CR LF counts as one
  // break, not two.
  const struct {
    const char* text;
    const char* html;
  } cases[] = {
      {"a & b <i>\"x\"</i>", "a &amp; b &lt;i&gt;&quot;x&quot;&lt;/i&gt;"},
      {"&amp;", "&amp;amp;"},
      {"one\r\ntwo", "one<BR>\r\ntwo"},
      {"one\ntwo\rthree", "one<BR>\ntwo<BR>\rthree"},
      {"end\r\n\r\n", "end<BR>\r\n<BR>\r\n"},
      {"it's fine", "it's fine"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CHtmlReport::EscapeText(c.text).ToUtf8(), c.html) << c.text;
  }
}

TEST_F(HtmlReportTest, TheTextFileWritesUtf16LittleEndianLinesEndedByCrLf) {
  const fs::path path = m_dir / "lines.txt";
  {
    CTextFile file;
    ASSERT_TRUE(file.Open(
        CString::FromUtf8(path.string()),
        CFile::modeCreate | CFile::modeReadWrite | CFile::shareDenyNone | CFile::typeText));
    file.WriteLine(u"A\u00e9\u20ac");
    // A null pointer writes just the line end. The cast gives the null a character pointer type,
    // which a bare nullptr lacks.
    file.WriteLine(static_cast<const char16_t*>(nullptr));
    file.WriteLine(CString("\n"));  // written unchanged, never widened to CR LF
    file.Close();
  }
  // The bytes begin with the text itself: the writer adds no byte-order mark of its own.
  EXPECT_EQ(ReadBytes(path), (std::vector<BYTE>{'A',  0, 0xE9, 0, 0xAC, 0x20, '\r', 0, '\n', 0,
                                                '\r', 0, '\n', 0, '\n', 0,    '\r', 0, '\n', 0}));
  CTextFile closed;
  EXPECT_THROW(closed.WriteLine(u"x"), CFileException);
}

namespace {
// The choices cover each escaped character, all three kinds of line break, an empty text, and a
// character beyond U+FFFF that takes two UTF-16 units.
CString AnyText(std::mt19937& random) {
  static const char16_t* const kTexts[] = {
      u"", u"Oil & filter", u"<b>bold</b>", u"say \"hi\"", u"one\r\ntwo", u"a\rb\nc\r\n\r\n",
      u"\r", u"caf\u00e9 \U0001F697", u"plain text"};
  return CString(kTexts[random() % std::size(kTexts)]);
}

// The row text of a record as the page has always had it: a copy of the
// record with its texts escaped, formatted by the record itself; a fill-up's
// row then ends in its economy (MPG), a top-up's mark or a dash.
CString ReferenceRow(const CRecordBase& record) {
  const CString cell("</TD><TD>");
  if (record.GetType() == RECORD_FUEL) {
    CFuelMileageRecord copy = static_cast<const CFuelMileageRecord&>(record);
    copy.SetNote(CHtmlReport::EscapeText(copy.GetNote()));
    copy.SetConditions(CHtmlReport::EscapeText(copy.GetConditions()));
    copy.SetSeparator(cell);
    const CString economy = copy.IsPartialFill()       ? CString("(not filled up)")
                            : copy.GetEconomy() == 0 ? CString(u"\u2013")
                                                     : CString::Format("%.1f MPG", copy.GetEconomy());
    return copy.FormatRow() + cell + economy;
  }
  CMaintenanceRecord copy = static_cast<const CMaintenanceRecord&>(record);
  copy.SetNote(CHtmlReport::EscapeText(copy.GetNote()));
  copy.SetItem(CHtmlReport::EscapeText(copy.GetItem()));
  copy.SetShop(CHtmlReport::EscapeText(copy.GetShop()));
  copy.SetSeparator(cell);
  return copy.FormatRow();
}
}  // namespace

TEST_F(HtmlReportTest, EveryRowIsTheRecordsOwnRowTextWithItsTextsEscaped) {
  // Written straight into the file, the rows must read exactly as the
  // records format themselves: on a log of any values, large enough to fill
  // the writer's buffer several times, and on logs whose dates fall on a few
  // days (at any hour, in zones far from UTC) and whose amounts repeat, so
  // that dates and amounts made once are used again.
  m_locale.Set(LocaleItem::CurrencySymbol, "&<");
  const struct {
    std::uint32_t seed;
    const char* zone;
    bool anyValue;
  } runs[] = {{1, "UTC", true}, {2, "Pacific/Kiritimati", false}, {3, "America/New_York", false}};
  for (const auto& run : runs) {
    ::setenv("TZ", run.zone, 1);
    ::tzset();
    std::mt19937 random(run.seed);
    const auto date = [&] {
      return CTime(run.anyValue ? static_cast<DWORD>(random())
                                : 1078000000u + static_cast<DWORD>(random() % (40 * 86400)));
    };
    const auto amount = [&] {
      static const float kAmounts[] = {0.0f, 12.5f, 99.99f, 120.0f, 0.005f, 1e9f};
      return run.anyValue ? AnyFloat(random) : kAmounts[random() % std::size(kAmounts)];
    };
    CMotlogord log;
    log.GetProfile()->InitNew();
    const int count = run.anyValue ? 4000 : 600;
    for (int i = 0; i < count; ++i) {
      if (random() % 3 == 0) {
        auto service = Service(date(), AnyFloat(random), amount());
        service->SetItem(AnyText(random));
        service->SetShop(AnyText(random));
        service->SetNote(AnyText(random));
        service->SetWarrantyLength(static_cast<int>(random()));
        service->SetNextServiceDate(date());
        service->SetNextOdometer(AnyFloat(random));
        service->SetPartsCost(amount());
        service->SetLaborCost(amount());
        log.AddRecord(std::move(service));
      } else {
        auto fill = Fill(date(), AnyFloat(random), amount(), AnyFloat(random), AnyFloat(random));
        fill->SetConditions(AnyText(random));
        fill->SetNote(AnyText(random));
        fill->SetPartialFill(random() % 4 == 0);
        fill->SetStartUnknown(random() % 5 == 0);
        log.AddRecord(std::move(fill));
      }
    }
    // Texts with line breaks span lines: each table's rows are looked for
    // whole, in order, in the page's text.
    const std::vector<BYTE> page = Export(log);
    std::u16string text;
    for (std::size_t i = 2; i + 1 < page.size(); i += 2) {
      text += static_cast<char16_t>(page[i] | (page[i + 1] << 8));
    }
    std::size_t at = 0;
    for (const DWORD type : {RECORD_FUEL, RECORD_MAINTENANCE}) {
      bool first = true;
      for (int i = 0; i < log.GetRecordCount(); ++i) {
        if (log.GetRecord(i)->GetType() != type) continue;
        const CString row = ReferenceRow(*log.GetRecord(i));
        // Each block begins with the line end that closed the line before.
        const std::u16string block = u"\r\n<TR><TD>\r\n" + row.str() + u"\r\n</TD></TR>\r\n";
        const std::size_t start = first ? at : at - 2;
        const std::size_t found = text.find(block, start);
        ASSERT_EQ(found, first ? found : start)
            << run.zone << ", record " << i << ": " << row.ToUtf8();
        ASSERT_NE(found, std::u16string::npos) << run.zone << ", record " << i;
        at = found + block.size();
        first = false;
      }
      EXPECT_EQ(text.compare(at, 9, u"</TABLE>\r"), 0) << run.zone;
    }
  }
  ::setenv("TZ", "UTC", 1);
  ::tzset();
}

TEST(TextFileFixed, NumbersReadAsPrintfWritesThem) {
  // Ties round half to even, small negatives keep their sign, and values
  // too large for the quick path go through printf.
  std::vector<float> values = {0.0f,     -0.0f,   0.25f,     0.75f,   2.5f,   0.125f, 0.375f,
                               -0.25f,   -0.04f,  -0.004f,   1e-45f,  9.95f,  99.995f,
                               1.05f,    1e15f,   9.0072e15f, 1e16f,  3.4e38f, -3.4e38f,
                               INFINITY, -INFINITY, NAN,      -NAN,   12345.675f};
  // Around 2^52 and 2^53 once scaled, where the rounding changes its way.
  for (const float edge : {0x1p52f, 0x1p53f, 0x1p52f / 10, 0x1p53f / 10, 0x1p52f / 100,
                           0x1p53f / 100}) {
    float f = edge;
    for (int i = 0; i < 64; ++i) f = std::nextafter(f, 0.0f);
    // Starting 64 floats below the edge, 128 steps cover those 64, the edge itself and 63 above
    // it, each with both signs.
    for (int i = 0; i < 128; ++i, f = std::nextafter(f, INFINITY)) {
      values.push_back(f);
      values.push_back(-f);
    }
  }
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) values.push_back(AnyFloat(random));
  for (int i = 0; i < 20000; ++i) {
    // Amounts in whole hundredths, from -10000.00 to 9999.99.
    values.push_back(static_cast<float>(static_cast<int>(random() % 2000000) - 1000000) / 100);
  }
  const fs::path path = fs::temp_directory_path() / ("motlog-fixed-" + std::to_string(::getpid()));
  std::u16string expected;
  {
    CTextFile file;
    ASSERT_TRUE(file.Open(CString::FromUtf8(path.string()), CFile::modeCreate | CFile::modeWrite));
    for (const float value : values) {
      // For example, 0.125 is an exact tie at two decimals and reads 0.12, while 0.375 reads 0.38.
      // 9.95f is stored slightly below 9.95, so one decimal gives 9.9.
      for (int decimals = 0; decimals <= 3; ++decimals) {
        file.WriteFixed(value, decimals);
        file.EndLine();
        // Ample room: the largest float has 39 digits before the point, so sign, point and three
        // decimals make 44 characters.
        char text[400];
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        expected += CString(text).str() + u"\r\n";
      }
    }
    file.Close();
  }
  const std::vector<BYTE> bytes = ReadBytes(path);
  fs::remove(path);
  std::u16string written;
  // Starts at 0, unlike Lines, because this file has no byte-order mark.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    written += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  }
  // Compared inside EXPECT_TRUE so that a failure doesn't print both texts, each over 160,000
  // lines long.
  EXPECT_TRUE(written == expected);
  // The first difference, readably.
  const auto diff = std::mismatch(written.begin(), written.end(), expected.begin(), expected.end());
  // The four-iterator mismatch also copes with texts of different length: if one is the start of
  // the other, only one iterator reaches its end and the difference is still reported.
  if (diff.first != written.end() || diff.second != expected.end()) {
    const std::size_t at = static_cast<std::size_t>(diff.first - written.begin());
    ADD_FAILURE() << "at " << at << ": "
                  << CString(written.substr(at > 20 ? at - 20 : 0, 40)).ToUtf8() << " instead of "
                  << CString(expected.substr(at > 20 ? at - 20 : 0, 40)).ToUtf8();
  }
}

TEST_F(HtmlReportTest, AFailedExportReportsItAndLeavesTheOlderPageUntouched) {
  auto log = SampleLog();
  const std::vector<BYTE> older = Export(*log);
  // Makes the new page differ from the older one, so a replaced file can't pass for an untouched
  // one.
  log->GetProfile()->SetName("Renamed");

  // Files of this process may grow to 1000 bytes only: the write fails midway.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process when a write passes the limit; ignored, the write fails
  // with an error that the export can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again afterwards.
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  // The result is kept and checked only after the limit and the handler are restored, so gtest's
  // own output isn't written under them.
  const bool ok =
      CHtmlReport::Export(CString::FromUtf8((m_dir / "page.htm").string()), *log, &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_NE(error.find("page.htm"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(m_dir / "page.htm"), older);
  // One entry means the failed export left no partly written file beside the older page.
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);

  error.clear();
  // The folder doesn't exist, and the export is expected to fail with its path in the message
  // rather than create it.
  EXPECT_FALSE(CHtmlReport::Export(CString::FromUtf8((m_dir / "missing" / "page.htm").string()),
                                   *log, &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}
