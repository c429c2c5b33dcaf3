// The window shows its amounts with their digits in the locale's groups,
// as it shows its distances: the record tree and its detail lines, the
// summary, the statistics, the expense report and the Garage ("1.267,02 €",
// "1 267,02 €", "$1,267.02"); the exported page keeps them without groups,
// as it keeps its distances.
#include <QTableWidget>
#include <QTreeWidget>

#include "AppFixture.h"
#include "CExpenseReportDlg.h"
#include "CGarageWindow.h"
#include "CStatisticsWindow.h"
#include "TestRecords.h"

namespace {
struct Desktop {
  const char* locale;
  const char16_t* amount;     // the visit's 1267.02
  const char16_t* parts;      // its parts, 1000
  const char16_t* total;      // the log's 1357.02
  const char16_t* ungrouped;  // 1267.02 on the page
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.locale; }

class MoneyGroupsTest : public DesktopAppFixture<Desktop> {
 protected:
  void TearDown() override {
    DesktopAppFixture::TearDown();
    CTime::OverrideCurrentTime(std::nullopt);
  }
  static bool Holds(const std::vector<CString>& texts, const CString& part) {
    for (const CString& text : texts) {
      if (text.Find(part) != -1) return true;
    }
    return false;
  }
  static std::string Joined(const std::vector<CString>& texts) {
    std::string joined;
    for (const CString& text : texts) joined += text.ToUtf8() + "|";
    return joined;
  }
};

TEST_P(MoneyGroupsTest, TheWindowGroupsTheDigitsOfItsAmountsAndThePageDoesNot) {
  const Desktop& c = GetParam();
  // The sample's $30 fill-up and $60 visit, and a visit of 1267.02.
  StartWithTheSample();
  auto gearbox = Service(CTime(2003, 5, 10, 12, 0, 0), 1500, 1267.02f, "Gearbox");
  gearbox->SetPartsCost(1000);
  gearbox->SetLaborCost(267.02f);
  Log()->AddRecord(std::move(gearbox));
  view->OnRecordsChanged();
  Settle();

  // The tree, newest first: the visit and its detail line of parts and labor.
  const CString amount(c.amount);
  const CString item = Tree().GetItemText(RecordItem(0));
  EXPECT_NE(item.Find(amount), -1) << item.ToUtf8();
  const std::vector<CString> lines = Children(RecordItem(0));
  EXPECT_TRUE(Holds(lines, CString(c.parts))) << Joined(lines);
  // The summary's total.
  const std::vector<CString> panel = PanelTexts();
  EXPECT_TRUE(Holds(panel, CString(c.total))) << Joined(panel);

  // The statistics: the whole log's total cost.
  Command(ID_TOOLS_STATISTICS);
  ASSERT_NE(view->GetStatisticsWindow(), nullptr);
  QTableWidget* table = view->GetStatisticsWindow()->Table();
  QStringList cells;
  for (int row = 0; row < table->rowCount(); ++row) cells << table->item(row, 0)->text();
  EXPECT_TRUE(cells.contains(ToQString(CString(c.total)))) << cells.join('|').toStdString();

  // The expense report: May's line.
  CString report;
  driver.OnNextDialog([&](CDialogDriver& d) {
    d.SetDate(CExpenseReportDlg::IDC_FROM, CTime(2003, 1, 1, 8, 0, 0));
    d.SetDate(CExpenseReportDlg::IDC_TO, CTime(2003, 12, 31, 12, 0, 0));
    report = d.GetText(CExpenseReportDlg::IDC_REPORT);
    d.PressOK();
  });
  Command(ID_TOOLS_EXPENSE_LOG);
  EXPECT_NE(report.Find("\t" + amount + "\r\n"), -1) << report.ToUtf8();

  // The Garage at the end of 2003: the year's cost.
  CTime::OverrideCurrentTime(CTime(2003, 12, 31, 12, 0, 0).GetTime());
  Command(ID_FILE_GARAGE);
  ASSERT_NE(view->GetGarage(), nullptr);
  const QTreeWidget* list = view->GetGarage()->GetList();
  ASSERT_EQ(list->topLevelItemCount(), 1);
  QStringList row;
  for (int column = 0; column < list->columnCount(); ++column) {
    row << list->topLevelItem(0)->text(column);
  }
  EXPECT_TRUE(row.contains(ToQString(CString(c.total)))) << row.join('|').toStdString();

  // The exported page writes it without groups.
  const CString page = FromQString(home.filePath("page.htm"));
  driver.AnswerNextFileDialog(page);
  Command(ID_FILE_EXPORT_HTML);
  QFile file(ToQString(page));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  ASSERT_TRUE(bytes.startsWith("\xFF\xFE"));
  const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                          (bytes.size() - 2) / 2);
  EXPECT_TRUE(text.contains(QString::fromUtf16(c.ungrouped)));
  if (amount != CString(c.ungrouped)) {
    EXPECT_FALSE(text.contains(ToQString(amount)));
  }
  EXPECT_TRUE(driver.Unexpected().empty());
}

// German groups with a point, French with a narrow no-break space, US
// English with a comma; the C locale groups nothing.
INSTANTIATE_TEST_SUITE_P(
    Locales, MoneyGroupsTest,
    ::testing::Values(Desktop{"de_DE", u"1.267,02 \u20AC", u"1.000,00 \u20AC", u"1.357,02 \u20AC",
                              u"1267,02 \u20AC"},
                      Desktop{"fr_FR", u"1\u202F267,02 \u20AC", u"1\u202F000,00 \u20AC",
                              u"1\u202F357,02 \u20AC", u"1267,02 \u20AC"},
                      Desktop{"en_US", u"$1,267.02", u"$1,000.00", u"$1,357.02", u"$1267.02"},
                      Desktop{"C", u"$1267.02", u"$1000.00", u"$1357.02", u"$1267.02"}),
    [](const auto& info) { return std::string(info.param.locale); });
}  // namespace
