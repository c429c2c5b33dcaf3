// The expense report dialog through the test seam: its starting choices,
// the report recomputed on every change, the date corrections and the
// report area's place and tab stop.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "CDialogDriver.h"
#include "CEdit.h"
#include "CExpenseReportDlg.h"
#include "CMotlogord.h"
#include "CScriptedUiDriver.h"
#include "TestRecords.h"
#include "UiTestSupport.h"

namespace {
using D = CExpenseReportDlg;

// The report line of a month ("Mar:\t$140.00"), or empty when missing.
CString Line(const CString& report, const char* label) {
  // Walks the report line by line and compares the label after any leading blanks, but returns the
  // line with those blanks. The colon and tab belong to the match, so "Mar" finds "Mar:" and not
  // "Mar 2004:".
  const std::u16string& s = report.str();
  const std::u16string want = CString(label).str() + u":\t";
  for (std::size_t at = 0; at < s.size();) {
    std::size_t end = s.find(u"\r\n", at);
    if (end == std::u16string::npos) end = s.size();
    std::u16string line = s.substr(at, end - at);
    const std::size_t first = line.find_first_not_of(u' ');
    if (first != std::u16string::npos && line.compare(first, want.size(), want) == 0) {
      return CString(std::u16string_view(line));
    }
    // Steps over the two characters of the line break. After a last line without one, this lies
    // past the end and stops the loop.
    at = end + 2;
  }
  return {};
}

// Gives each test a small log whose sums are easy to follow: March 2004 has a fill of 40 and a
// service of 100, April a fill of 30. The other months in the span stay at zero.
class ExpenseReportDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    // Fixes the clock, because the dialog takes its To date from the current time. The purchase
    // date set next becomes the From date.
    CTime::OverrideCurrentTime(CTime(2004, 5, 31, 12, 0, 0).GetTime());
    log.GetProfile()->SetPurchaseDate(CTime(2003, 1, 10, 8, 0, 0));
    log.AddRecord(Fill(CTime(2004, 3, 15, 10, 0, 0), 1000, 40));
    log.AddRecord(Service(CTime(2004, 3, 2, 10, 0, 0), 900, 100));
    log.AddRecord(Fill(CTime(2004, 4, 20, 10, 0, 0), 1400, 30));
  }
  // The override is global to the process and would otherwise reach later tests.
  void TearDown() override { CTime::OverrideCurrentTime(std::nullopt); }
  CScriptedUiDriver driver;
  CMotlogord log;
};

TEST_F(ExpenseReportDlgTest, OpensWithAllRecordsTotalsAndTheHistogram) {
  // The script must be registered before DoModal, which runs it while the dialog is open. PressOK
  // ends the dialog and lets DoModal return.
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetCaption(), CString("Expense Reports"));
    EXPECT_EQ(d.GetComboItems(D::IDC_KIND),
              (std::vector<CString>{"All Records", "Fuel Records", "Maintenance Records"}));
    EXPECT_EQ(d.GetText(D::IDC_KIND), CString("All Records"));
    EXPECT_EQ(d.GetText(D::IDC_SUMMARY), CString("Totals"));
    EXPECT_EQ(d.GetText(D::IDC_LAYOUT), CString("12 month histogram"));
    EXPECT_EQ(d.GetDate(D::IDC_FROM), CTime(2003, 1, 10, 8, 0, 0));
    EXPECT_EQ(d.GetDate(D::IDC_TO), CTime(2004, 5, 31, 12, 0, 0));
    const CString report = d.GetText(D::IDC_REPORT);
    // 40 for the fill and 100 for the service. January has no records and still gets its line.
    EXPECT_EQ(Line(report, "Mar"), CString("Mar:\t$140.00"));
    EXPECT_EQ(Line(report, "Apr"), CString("Apr:\t$30.00"));
    EXPECT_EQ(Line(report, "Jan"), CString("Jan:\t$0.00"));
    d.PressOK();
  });
  D dlg;
  dlg.SetCarLog(&log);
  dlg.DoModal();
  // Viewing the report must leave the log's records as they were.
  EXPECT_EQ(log.GetRecordCount(), 3);
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(ExpenseReportDlgTest, EveryChoiceRecomputesAtOnce) {
  driver.OnNextDialog([](CDialogDriver& d) {
    // The report is read straight after each change, with no button pressed between, so the dialog
    // has to recompute inside the change itself.
    d.SetText(D::IDC_KIND, "Fuel Records");
    EXPECT_EQ(Line(d.GetText(D::IDC_REPORT), "Mar"), CString("Mar:\t$40.00"));
    d.SetText(D::IDC_KIND, "Maintenance Records");
    EXPECT_EQ(Line(d.GetText(D::IDC_REPORT), "Mar"), CString("Mar:\t$100.00"));
    d.SetText(D::IDC_KIND, "All Records");
    // This layout names the year and puts a blank before each month. It runs from the purchase
    // month to the current one, including months without records.
    d.SetText(D::IDC_LAYOUT, "All months in timespan");
    const CString months = d.GetText(D::IDC_REPORT);
    EXPECT_EQ(Line(months, "Jan 2003"), CString(" Jan 2003:\t$0.00"));
    EXPECT_EQ(Line(months, "Mar 2004"), CString(" Mar 2004:\t$140.00"));
    EXPECT_EQ(Line(months, "May 2004"), CString(" May 2004:\t$0.00"));
    d.SetText(D::IDC_SUMMARY, "Averages");
    // The average is taken per record: 140 over two records is 70.
    EXPECT_EQ(Line(d.GetText(D::IDC_REPORT), "Mar 2004"), CString(" Mar 2004:\t$70.00"));
    d.SetDate(D::IDC_FROM, CTime(2004, 4, 1, 0, 0, 0));
    // Averages are still chosen, and April's single record of 30 is its own average. Comparing the
    // full text shows that the months before From are gone and that each line ends in a line
    // break.
    EXPECT_EQ(d.GetText(D::IDC_REPORT), CString(" Apr 2004:\t$30.00\r\n May 2004:\t$0.00\r\n"));
    d.PressOK();
  });
  D dlg;
  dlg.SetCarLog(&log);
  dlg.DoModal();
}

TEST_F(ExpenseReportDlgTest, ChangedDateGivesWayToTheOther) {
  driver.OnNextDialog([](CDialogDriver& d) {
    // 1 July lies after To, so From is pulled back to To's exact value, its 12:00 included. A
    // later change of the day keeps that time.
    d.SetDate(D::IDC_FROM, CTime(2004, 7, 1, 0, 0, 0));
    EXPECT_EQ(d.GetDate(D::IDC_FROM), CTime(2004, 5, 31, 12, 0, 0));
    d.SetDate(D::IDC_FROM, CTime(2004, 3, 10, 0, 0, 0));  // keeps To's time of day
    // The same rule the other way round: 1 January lies before From, so To becomes From's value of
    // 10 March, 12:00.
    d.SetDate(D::IDC_TO, CTime(2004, 1, 1, 0, 0, 0));
    EXPECT_EQ(d.GetDate(D::IDC_TO), CTime(2004, 3, 10, 12, 0, 0));
    // From 10 March to 10 March counts nothing of March's records.
    EXPECT_EQ(Line(d.GetText(D::IDC_REPORT), "Mar"), CString("Mar:\t$0.00"));
    // The fill of 15 March at 10:00 counts although midnight was passed in. The service of 2 March
    // lies before From, so 40 remains of the 140.
    d.SetDate(D::IDC_TO, CTime(2004, 3, 15, 0, 0, 0));
    EXPECT_EQ(Line(d.GetText(D::IDC_REPORT), "Mar"), CString("Mar:\t$40.00"));
    d.PressOK();
  });
  D dlg;
  dlg.SetCarLog(&log);
  dlg.DoModal();
}

TEST_F(ExpenseReportDlgTest, ReportFillsTheDialogBelowTheChoices) {
  driver.OnNextDialog([](CDialogDriver& d) {
    // The cast checks that the report is an edit control, whose Qt widget is examined further
    // down.
    auto* report = dynamic_cast<CEdit*>(d.GetControl(D::IDC_REPORT));
    ASSERT_NE(report, nullptr);
    CRect client, rect, layout;
    d.GetWindow()->GetClientRect(&client);
    report->GetWindowRect(&rect);
    d.GetControl(D::IDC_LAYOUT)->GetWindowRect(&layout);
    EXPECT_EQ(rect.left, 1);
    EXPECT_GE(rect.top, 90);
    EXPECT_GT(rect.top, layout.bottom);
    // The months' bar chart stands beside the report, to the dialog's edge.
    auto* chart = d.GetWidget()->findChild<QChartView*>();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(rect.right + 2, chart->geometry().left());
    // QRect::right() is the last pixel inside the chart, so adding 2 to reach the client width
    // leaves one free pixel at the edge.
    EXPECT_EQ(chart->geometry().right() + 2, client.Width());
    EXPECT_EQ(rect.bottom, client.Height() - 1);
    auto* plain = qobject_cast<QPlainTextEdit*>(report->GetWidget());
    EXPECT_TRUE(plain->isReadOnly());
    EXPECT_GT(plain->tabStopDistance(), 0);
    EXPECT_NE(plain->tabStopDistance(), 80);  // not Qt's default
    d.PressOK();
  });
  D dlg;
  dlg.SetCarLog(&log);
  dlg.DoModal();
}

// The bars of the chart beside the report: one per line of the report,
// each the line's amount; drawn to an image offscreen.
std::vector<double> Bars(CDialogDriver& d) {
  std::vector<double> values;
  auto* view = d.GetWidget()->findChild<QChartView*>();
  // Without a chart holding exactly one series with one bar set the result stays empty, so the
  // caller's check of the size fails instead of a null pointer being used.
  if (view == nullptr || view->chart()->series().size() != 1) return values;
  auto* bars = qobject_cast<QBarSeries*>(view->chart()->series().front());
  if (bars == nullptr || bars->count() != 1) return values;
  for (int i = 0; i < bars->barSets().front()->count(); ++i) {
    values.push_back(bars->barSets().front()->at(i));
  }
  return values;
}

TEST_F(ExpenseReportDlgTest, TheMonthsAreDrawnAsBarsBesideTheText) {
  driver.OnNextDialog([](CDialogDriver& d) {
    std::vector<double> months = Bars(d);
    ASSERT_EQ(months.size(), 12u);
    // The bars start with January at index 0, so March is index 2.
    EXPECT_DOUBLE_EQ(months[2], 140);  // March
    EXPECT_DOUBLE_EQ(months[3], 30);   // April
    EXPECT_DOUBLE_EQ(months[0], 0);
    d.SetText(D::IDC_LAYOUT, "All months in timespan");
    d.SetText(D::IDC_KIND, "Fuel Records");
    months = Bars(d);
    // Twelve months of 2003 and five of 2004 make 17, which puts March 2004 at 12 + 2 = 14. With
    // fuel records chosen its bar is 40, not 140.
    ASSERT_EQ(months.size(), 17u);     // January 2003 to May 2004
    EXPECT_DOUBLE_EQ(months[14], 40);  // March 2004
    // Grabbing renders the widget into an image, so the chart's drawing code really runs and not
    // just its data.
    const QImage image = d.GetWidget()->findChild<QChartView*>()->grab().toImage();
    EXPECT_GE(image.width(), 400);
    EXPECT_FALSE(image.isNull());
    d.PressOK();
  });
  D dlg;
  dlg.SetCarLog(&log);
  dlg.DoModal();
}

// SetCarLog is left out on purpose here: both change handlers must cope with having no log and
// leave the report empty.
TEST_F(ExpenseReportDlgTest, WithoutALogTheReportStaysEmpty) {
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(D::IDC_KIND, "Fuel Records");
    d.SetDate(D::IDC_FROM, CTime(2004, 1, 1, 0, 0, 0));
    EXPECT_EQ(d.GetText(D::IDC_REPORT), CString());
    d.PressOK();
  });
  D dlg;
  dlg.DoModal();
  // Also requires that the driver recorded nothing unexpected during the run.
  EXPECT_TRUE(driver.Unexpected().empty());
}
}  // namespace
