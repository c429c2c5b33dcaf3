// Tools -> Statistics...: the Statistics window of the open log, its table
// of a line per figure and a column per year and over all, in the user's
// language and number forms, kept up to date with the log.
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>

#include "AppFixture.h"
#include "CStatisticsWindow.h"
#include "TestRecords.h"

namespace {
struct Desktop {
  const char* locale;  // empty: the suite's own (US English)
  const char* allYears;
  const char* totalLabel;
  const char16_t* distanceAll;  // 300 in 2003 and 1300 in 2004, grouped as the locale groups
  const char16_t* total2004;    // the 2004 fill-up's 52.50
  const char* distanceLabel;
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.locale; }

class StatisticsWindowTest : public DesktopAppFixture<Desktop> {
 protected:
  // The text of the cell of the figure labelled `label` in column `column`.
  static QString Cell(QTableWidget* table, const QString& label, int column) {
    for (int row = 0; row < table->rowCount(); ++row) {
      if (table->verticalHeaderItem(row)->text() == label) return table->item(row, column)->text();
    }
    return QStringLiteral("<no line %1>").arg(label);
  }
  static QStringList Columns(QTableWidget* table) {
    QStringList columns;
    for (int c = 0; c < table->columnCount(); ++c) columns << table->horizontalHeaderItem(c)->text();
    return columns;
  }
};
}  // namespace

TEST_P(StatisticsWindowTest, ShowsEachYearAndAllOfThemAndFollowsTheLog) {
  const Desktop& c = GetParam();
  // The sample: a fill-up (300 on 10) and a service visit in 2003; then a
  // fill-up of 1300 on 35 in 2004.
  StartWithTheSample();
  Log()->AddRecord(Fill(CTime(2004, 2, 1, 12, 0, 0), 2600, 52.5f, 35, 1300));
  view->OnRecordsChanged();
  Settle();
  Command(ID_TOOLS_STATISTICS);
  CStatisticsWindow* window = view->GetStatisticsWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  QTableWidget* table = window->Table();
  EXPECT_EQ(Columns(table), (QStringList{"2003", "2004", QString::fromUtf8(c.allYears)}));
  const QString distance = QString::fromUtf8(c.distanceLabel);
  EXPECT_EQ(Cell(table, distance, 2), QString::fromUtf16(c.distanceAll));
  const QString total = QString::fromUtf8(c.totalLabel);
  EXPECT_EQ(Cell(table, total, 1), QString::fromUtf16(c.total2004));

  // A change to the log shows at once: the 2004 fill-up gone, so is 2004.
  view->GetTree().SelectItem(RecordItem(0));
  driver.AnswerNextMessage(IDYES);
  Command(ID_EDIT_DELETE_RECORD);
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(Columns(table), (QStringList{"2003", QString::fromUtf8(c.allYears)}));

  // Esc closes it, as it does a dialog.
  QTest::keyClick(window, Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
  EXPECT_TRUE(driver.Unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(EnglishGermanAndFrench, StatisticsWindowTest,
                         ::testing::Values(Desktop{"", "All years", "Total cost", u"1600.0",
                                                   u"$52.50", "Distance (Miles)"},
                                           Desktop{"de_DE", "Alle Jahre", "Gesamtkosten",
                                                   u"1.600,0", u"52,50 \u20ac", "Strecke (Meilen)"},
                                           Desktop{"fr_FR", "Toutes les ann\u00e9es",
                                                   "Co\u00fbt total", u"1\u202f600,0",
                                                   u"52,50 \u20ac", "Distance (miles)"}),
                         [](const auto& info) {
                           return *info.param.locale != '\0' ? std::string(info.param.locale)
                                                             : std::string("en");
                         });
