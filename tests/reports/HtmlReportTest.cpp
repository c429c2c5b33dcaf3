// The HTML page of the log: encoding, lines, escaping, and safe writing.
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CHtmlReport.h"
#include "CTextFile.h"
#include "ReportsFixture.h"

namespace {
namespace fs = std::filesystem;

std::vector<BYTE> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

// The page's text after its byte-order mark, split at every CR LF; the part
// after the last line end comes last.
std::vector<std::u16string> Lines(const std::vector<BYTE>& bytes) {
  std::u16string text;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    text += static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
  }
  std::vector<std::u16string> lines;
  std::size_t start = 0;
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
    m_dir = fs::temp_directory_path() /
            ("motlog-page-" + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    fs::remove_all(m_dir);
    ReportsTest::TearDown();
  }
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
  ASSERT_GE(page.size(), 6u);
  const std::vector<BYTE> start(page.begin(), page.begin() + 6);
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
    EXPECT_EQ(banner.compare(at + 5, 19, "data:image/svg+xml,"), 0) << banner.substr(at, 40);
    ++pictures;
  }
  EXPECT_EQ(pictures, 2u);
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

  // 23 lines and the charts' five (heading and four drawings) before the
  // footer, the footer's empty line, nothing after it.
  ASSERT_EQ(lines.size(), 30u);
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
  EXPECT_EQ(CString(lines[27]) + "\r\n", CHtmlReport::GetFooterText());
  EXPECT_EQ(lines[28], u"");
  EXPECT_EQ(lines[29], u"");
}

TEST_F(HtmlReportTest, ACarWithAnEconomyFormHasTheSummarysFiguresUnderItsName) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  log.AddRecord(Fill(CTime(2004, 3, 5, 12, 0, 0), 1500, 40, 40, 1000));  // 12.5 km/L
  auto topUp = Fill(CTime(2004, 3, 10, 12, 0, 0), 1600, 10, 10, 1500);
  topUp->SetPartialFill(TRUE);
  log.AddRecord(std::move(topUp));
  log.AddRecord(Fill(CTime(2004, 3, 20, 12, 0, 0), 2000, 15, 15, 1600));  // 500 / 25: 20 km/L
  const std::vector<std::u16string> classic = Lines(Export(log));
  EXPECT_EQ(classic[1].find(u"economy"), std::u16string::npos);  // the page as it always was
  log.GetPrefs()->SetEconomyUnits("L/100 km");
  const std::vector<std::u16string> lines = Lines(Export(log));
  ASSERT_EQ(lines.size(), classic.size());
  // 1000 km on 65 L: 6.5 L/100 km; the last span 5.0.
  EXPECT_NE(lines[1].find(u"Average economy 6.5 L/100 km, last full tank 5.0 L/100 km"),
            std::u16string::npos);
}

TEST_F(HtmlReportTest, AnEmptyLogGivesBothTablesWithTheirHeaderRowsOnly) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  const std::vector<std::u16string> lines = Lines(Export(log));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[3], u"<TABLE>");
  EXPECT_EQ(lines[4].substr(0, 26), u"<TR><TD><B>Date</B></TD><T");
  EXPECT_EQ(lines[5], u"</TABLE>");
  EXPECT_NE(lines[6].find(u"Maintenance Records"), std::u16string::npos);
  EXPECT_EQ(lines[7], u"<TABLE>");
  EXPECT_NE(lines[8].find(u"<B>Labor<BR>Cost</B>"), std::u16string::npos);
  EXPECT_EQ(lines[9], u"</TABLE>");
}

TEST_F(HtmlReportTest, TextsAreEscapedAndLineBreaksBreakInTheBrowser) {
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
    file.WriteLine(static_cast<const char16_t*>(nullptr));
    file.WriteLine(CString("\n"));  // written unchanged, never widened to CR LF
    file.Close();
  }
  EXPECT_EQ(ReadBytes(path), (std::vector<BYTE>{'A',  0, 0xE9, 0, 0xAC, 0x20, '\r', 0, '\n', 0,
                                                '\r', 0, '\n', 0, '\n', 0,    '\r', 0, '\n', 0}));
  CTextFile closed;
  EXPECT_THROW(closed.WriteLine(u"x"), CFileException);
}

TEST_F(HtmlReportTest, AFailedExportReportsItAndLeavesTheOlderPageUntouched) {
  auto log = SampleLog();
  const std::vector<BYTE> older = Export(*log);
  log->GetProfile()->SetName("Renamed");

  // Files of this process may grow to 1000 bytes only: the write fails midway.
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool ok =
      CHtmlReport::Export(CString::FromUtf8((m_dir / "page.htm").string()), *log, &error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(ok);
  EXPECT_NE(error.find("page.htm"), std::string::npos) << error;
  EXPECT_EQ(ReadBytes(m_dir / "page.htm"), older);
  EXPECT_EQ(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()), 1);

  error.clear();
  EXPECT_FALSE(CHtmlReport::Export(CString::FromUtf8((m_dir / "missing" / "page.htm").string()),
                                   *log, &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}
