// The commands that only read the log: Tools -> Expense Log with the open
// log's report, and File -> Export HTML with its save dialog, the question
// before replacing a page, the page and the browser.
#include <sys/stat.h>

#include <QFile>
#include <QUrl>

#include <nlohmann/json.hpp>

#include "AppFixture.h"
#include "CExpenseReportDlg.h"
#include "CFileDialog.h"

namespace {
using E = CExpenseReportDlg;

class ReportCommandsTest : public AppFixture {
 protected:
  // The sample profile (a $30 fill-up on 5 March 2003, a $60 service visit
  // on 20 April 2003), the car bought on 1 January 2003.
  void SetUp() override {
    AppFixture::SetUp();
    StartWithTheSample();
    Log()->GetProfile()->SetPurchaseDate(CTime(2003, 1, 1, 8, 0, 0));
    saved = Bytes(docs + "/Roadster.cmr");
  }
  // Nothing in the log or its file changed.
  void ExpectLogUntouched() {
    EXPECT_EQ(Log()->GetRecordCount(), 2);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), saved);
  }
  // The text of a page written by the program (UTF-16LE after FF FE).
  static QString PageText(const CString& path) {
    QFile file(ToQString(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    if (!bytes.startsWith("\xFF\xFE")) return QString::fromLatin1(bytes);
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                              (bytes.size() - 2) / 2);
  }
  std::vector<BYTE> saved;
};

TEST_F(ReportCommandsTest, ExpenseLogReportsTheOpenLogAndFollowsEveryChoice) {
  // Each choice in turn, and the report lines of March and April 2003.
  const struct {
    int control;
    const char* choice;
    const char *march, *april;
  } steps[] = {
      {0, "", "Mar:\t$30.00", "Apr:\t$60.00"},  // as it opens: all records, totals
      {E::IDC_KIND, "Fuel Records", "Mar:\t$30.00", "Apr:\t$0.00"},
      {E::IDC_KIND, "Maintenance Records", "Mar:\t$0.00", "Apr:\t$60.00"},
      {E::IDC_LAYOUT, "All months in timespan", " Mar 2003:\t$0.00", " Apr 2003:\t$60.00"},
  };
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_EQ(d.GetCaption(), CString("Expense Reports"));
    EXPECT_EQ(d.GetDate(E::IDC_FROM), CTime(2003, 1, 1, 8, 0, 0));
    d.SetDate(E::IDC_TO, CTime(2003, 5, 31, 12, 0, 0));
    for (const auto& step : steps) {
      if (step.control != 0) d.SetText(step.control, step.choice);
      const CString report = d.GetText(E::IDC_REPORT);
      EXPECT_NE(report.Find(CString(step.march) + "\r\n"), -1) << step.choice;
      EXPECT_NE(report.Find(CString(step.april) + "\r\n"), -1) << step.choice;
    }
    // The all-months layout runs from From's month to To's: five lines.
    EXPECT_EQ(d.GetText(E::IDC_REPORT).Find(" Jan 2003:"), 0);
    EXPECT_NE(d.GetText(E::IDC_REPORT).Find(" May 2003:\t$0.00\r\n"), -1);
    EXPECT_EQ(d.GetText(E::IDC_REPORT).Find(" Jun 2003:"), -1);
    d.PressOK();
  });
  Command(ID_TOOLS_EXPENSE_LOG);
  EXPECT_EQ(driver.Dialogs(), std::vector<UINT>{IDD_EXPENSE_REPORT});
  ExpectLogUntouched();
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(ReportCommandsTest, ExportHtmlCancelledDoesNothingAndConfirmedWritesAndOpensThePage) {
  driver.AnswerNextFileDialog(CString());
  Command(ID_FILE_EXPORT_HTML);
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  const CFileDialogRequest& asked = driver.FileDialogs()[0];
  EXPECT_FALSE(asked.bOpenFileDialog);
  EXPECT_EQ(asked.fileName, CString("Roadster.htm"));
  EXPECT_EQ(asked.filter, CString("HTML files (*.htm)|*.htm||"));
  EXPECT_EQ(asked.defaultExt, CString("htm"));
  EXPECT_NE(asked.flags & OFN_OVERWRITEPROMPT, 0u);
  EXPECT_TRUE(driver.OpenedUrls().empty());
  EXPECT_TRUE(QDir(home.path()).entryList({"*.htm"}, QDir::Files).isEmpty());

  // A name without an extension gets ".htm".
  const CString page = FromQString(home.filePath("Roadster"));
  driver.AnswerNextFileDialog(page);
  Command(ID_FILE_EXPORT_HTML);
  const QString text = PageText(page + ".htm");
  EXPECT_TRUE(text.startsWith(QStringLiteral("<html>")));
  EXPECT_TRUE(text.contains(QStringLiteral("Data Log for Roadster")));
  EXPECT_TRUE(text.contains(QStringLiteral("Corner Garage")));
  // The footer's link reaches the user guide the program ships.
  const QString guide = QUrl::fromLocalFile(QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/user-guide.html"))
                            .toString(QUrl::FullyEncoded);
  EXPECT_TRUE(text.contains(QStringLiteral("<A HREF=\"%1\">").arg(guide))) << guide.toStdString();
  ASSERT_EQ(driver.OpenedUrls().size(), 1u);
  EXPECT_EQ(driver.OpenedUrls()[0], "file://" + page + ".htm");
  EXPECT_TRUE(driver.Messages().empty());
  ExpectLogUntouched();
}

TEST_F(ReportCommandsTest, ExportHtmlAsksBeforeReplacingAndAFailedWriteSaysWhy) {
  const CString page = FromQString(home.filePath("old.htm"));
  ASSERT_TRUE(CAtomicFile::WriteAll(page, std::vector<BYTE>{'o', 'l', 'd'}));

  // "No" asks for another file; cancelling that keeps the old page.
  driver.AnswerNextFileDialog(page);
  driver.AnswerNextMessage(IDNO);
  driver.AnswerNextFileDialog(CString());
  Command(ID_FILE_EXPORT_HTML);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0], page + " already exists.\nDo you want to replace it?");
  EXPECT_EQ(driver.FileDialogs().size(), 2u);
  EXPECT_EQ(PageText(page), QStringLiteral("old"));
  EXPECT_TRUE(driver.OpenedUrls().empty());

  // "Yes" replaces it.
  driver.AnswerNextFileDialog(page);
  driver.AnswerNextMessage(IDYES);
  Command(ID_FILE_EXPORT_HTML);
  EXPECT_TRUE(PageText(page).startsWith(QStringLiteral("<html>")));
  EXPECT_EQ(driver.OpenedUrls().size(), 1u);

  // A folder that does not exist, a read-only page and a pipe: nothing is
  // written or opened, and the user is told why.
  const CString nowhere = FromQString(home.filePath("missing/page.htm"));
  driver.AnswerNextFileDialog(nowhere);
  Command(ID_FILE_EXPORT_HTML);
  EXPECT_FALSE(CFile::Exists(nowhere));
  ASSERT_EQ(driver.Messages().size(), 3u);
  EXPECT_EQ(driver.Messages()[2].Left(nowhere.GetLength() + 16),
            "Unable to save " + nowhere + "\n");
  EXPECT_GT(driver.Messages()[2].GetLength(), nowhere.GetLength() + 16);

  const CString locked = FromQString(home.filePath("locked.htm"));
  ASSERT_TRUE(CAtomicFile::WriteAll(locked, std::vector<BYTE>{'o', 'l', 'd'}));
  ASSERT_TRUE(QFile::setPermissions(ToQString(locked), QFile::ReadOwner));
  const CString pipe = FromQString(home.filePath("pipe.htm"));
  ASSERT_EQ(mkfifo(pipe.ToUtf8().c_str(), 0600), 0);
  for (const CString& path : {locked, pipe}) {
    const std::size_t shown = driver.Messages().size();
    driver.AnswerNextFileDialog(path);
    driver.AnswerNextMessage(IDYES);  // replace it
    Command(ID_FILE_EXPORT_HTML);
    ASSERT_EQ(driver.Messages().size(), shown + 2) << path.ToUtf8();
    EXPECT_EQ(driver.Messages()[shown + 1].Left(path.GetLength() + 16),
              "Unable to save " + path + "\n");
  }
  EXPECT_EQ(PageText(locked), QStringLiteral("old"));
  EXPECT_EQ(driver.OpenedUrls().size(), 1u);
  EXPECT_TRUE(driver.AllUsed());
  EXPECT_TRUE(driver.Unexpected().empty());
  ExpectLogUntouched();
}
TEST_F(ReportCommandsTest, ExportCsvAndJsonWriteTheToolsLayoutsAndAFailureIsShown) {
  const CString csv = FromQString(home.filePath("Roadster"));
  driver.AnswerNextFileDialog(csv);
  Command(ID_FILE_EXPORT_CSV);
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  EXPECT_EQ(driver.FileDialogs()[0].fileName, CString("Roadster.csv"));
  EXPECT_EQ(driver.FileDialogs()[0].filter, CString("CSV files (*.csv)|*.csv||"));
  const QString table = PageText(csv + ".csv");
  const QStringList rows = table.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  ASSERT_EQ(rows.size(), 3) << table.toStdString();
  EXPECT_TRUE(rows[0].startsWith(QStringLiteral("index,type,date,odometer,cost,note,quantity,")));
  EXPECT_TRUE(rows[1].startsWith(QStringLiteral("0,fuel,2003-03-05 ")));
  EXPECT_TRUE(rows[2].contains(QStringLiteral(",Corner Garage,")));

  const CString json = FromQString(home.filePath("Roadster.json"));
  driver.AnswerNextFileDialog(json);
  Command(ID_FILE_EXPORT_JSON);
  EXPECT_EQ(driver.FileDialogs()[1].filter, CString("JSON files (*.json)|*.json||"));
  const auto tree = nlohmann::json::parse(PageText(json).toStdString());
  EXPECT_EQ(tree["profile"]["name"], "Roadster");
  ASSERT_EQ(tree["records"].size(), 2u);
  EXPECT_EQ(tree["records"][1]["shop"], "Corner Garage");
  EXPECT_TRUE(tree.contains("figures"));
  EXPECT_TRUE(driver.Messages().empty());

  // A folder that does not exist: nothing is written, and the user is told.
  const CString nowhere = FromQString(home.filePath("missing/log.json"));
  driver.AnswerNextFileDialog(nowhere);
  Command(ID_FILE_EXPORT_JSON);
  EXPECT_FALSE(CFile::Exists(nowhere));
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].Find(CString("Unable to export ") + nowhere), 0);
  EXPECT_TRUE(driver.Unexpected().empty());
  ExpectLogUntouched();
}
}  // namespace
