// The window writes every number as the user's locale does: started under a
// German or a French locale, the tree, the summary panel, the dialogs'
// fields and totals and the charts' axes show decimal commas and the
// locale's digit groups, and the fields read what the user types that way.
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include "AppFixture.h"
#include "CChartsWindow.h"
#include "CFuelRecordDlg.h"
#include "CImportDlg.h"
#include "CMaintenancePropertyPage1.h"
#include "CMaintenancePropertyPage2.h"
#include "CQtLocaleSource.h"
#include "CSummaryPanel.h"
#include "TestRecords.h"
#include "Translation.h"

namespace {
using Fuel = CFuelRecordDlg;
using P2 = CMaintenancePropertyPage2;

struct Desktop {
  const char* locale;
  const char16_t* odometers;  // the fill-up's detail line of its distance
  const char16_t* quantity;   // its first detail line
  const char16_t* economy;    // the summary's average economy
  const char16_t* nextService;
  const char16_t* firstImportDate;
  const char16_t* firstImportQuantity;
};

void PrintTo(const Desktop& desktop, std::ostream* out) { *out << desktop.locale; }

class LocalNumbersTest : public DesktopAppFixture<Desktop> {
 protected:
  // The texts of the chart's axis labels, as the scene draws them.
  static QStringList AxisLabels(QChartView* chartView) {
    chartView->resize(640, 400);
    chartView->grab();  // lays the chart out
    QStringList labels;
    for (QGraphicsItem* item : chartView->scene()->items()) {
      if (auto* text = dynamic_cast<QGraphicsTextItem*>(item)) labels << text->toPlainText();
    }
    return labels;
  }
};

TEST_P(LocalNumbersTest, TheWindowShowsNumbersAsTheLocaleWritesThem) {
  const Desktop& c = GetParam();
  StartWithTheSample();
  // A fill-up of 42.5 over 650 on top of the sample's log.
  Log()->AddRecord(Fill(CTime(2003, 5, 2, 12, 0, 0), 10650, 60, 42.5f, 10000));
  view->OnRecordsChanged();
  Settle();

  // The tree: newest first, the new fill-up on top.
  const std::vector<CString> lines = Children(RecordItem(0));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0].Left(6), CString(c.quantity) + " ") << lines[0].ToUtf8();
  EXPECT_NE(lines[1].Find(CString(c.odometers)), -1) << lines[1].ToUtf8();
  const CString item = Tree().GetItemText(RecordItem(0));
  EXPECT_NE(item.Find(" 15,3 "), -1) << item.ToUtf8();
  const std::vector<CString> service = Children(RecordItem(1));
  ASSERT_GE(service.size(), 2u);
  EXPECT_NE(service[1].Find(CString(c.nextService)), -1) << service[1].ToUtf8();

  // The summary panel's average economy.
  bool found = false;
  for (const CString& text : PanelTexts()) found = found || text.Find(CString(c.economy)) != -1;
  EXPECT_TRUE(found) << c.locale;

  // The fill-up's dialog shows its numbers with a comma and no groups, and
  // reads them typed so, with groups, or with a plain point.
  Tree().SelectItem(RecordItem(0));
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetText(Fuel::IDC_QUANTITY), CString("42,5"));
    EXPECT_EQ(d.GetText(Fuel::IDC_START_ODOMETER), CString("10000"));
    d.SetText(Fuel::IDC_QUANTITY, "40,25");
    d.SetText(Fuel::IDC_FUEL_COST, "61.5");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  const auto* fill = dynamic_cast<const CFuelMileageRecord*>(Log()->GetRecord(2));
  ASSERT_NE(fill, nullptr);
  EXPECT_FLOAT_EQ(fill->GetQuantity(), 40.25f);
  EXPECT_FLOAT_EQ(fill->GetCost(), 61.5f);

  // The service's total fills itself in as the locale writes it.
  Tree().SelectItem(RecordItem(1));
  CString total;
  driver.OnNextDialog([&](CDialogDriver& d) {
    ASSERT_TRUE(d.SelectPage(1));
    d.SetText(P2::IDC_PARTS, "89,5");
    d.SetText(P2::IDC_LABOR, "120,00");
    total = d.GetText(P2::IDC_TOTAL);
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  EXPECT_EQ(total, CString("209,50"));
  const auto* visit = dynamic_cast<const CMaintenanceRecord*>(Log()->GetRecord(1));
  ASSERT_NE(visit, nullptr);
  EXPECT_FLOAT_EQ(visit->GetCost(), 209.5f);

  // The import preview: dates, quantities (38.50 litres in gallons) and
  // amounts.
  QStringList preview;
  CImportDlg::SetDriver([&](CImportDlg& d) {
    for (int column : {0, 3, 4}) preview << d.RecordPreview()->item(0, column)->text();
    return QDialog::Rejected;
  });
  driver.AnswerNextFileDialog(CString(MOTLOG_TEST_DATA "/import/fuelio-golf.csv"));
  Command(ID_FILE_IMPORT);
  CImportDlg::SetDriver(nullptr);
  ASSERT_EQ(preview.size(), 3) << c.locale;
  EXPECT_EQ(preview[0], ToQString(CString(c.firstImportDate)));
  EXPECT_EQ(preview[1], ToQString(CString(c.firstImportQuantity)));
  EXPECT_TRUE(preview[2].contains(QLatin1Char(','))) << preview[2].toStdString();

  // The economy chart's axis: decimal commas.
  Command(ID_TOOLS_CHARTS);
  CChartsWindow* charts = view->GetChartsWindow();
  ASSERT_NE(charts, nullptr);
  const QStringList labels = AxisLabels(charts->View(CChartsWindow::economy));
  EXPECT_FALSE(labels.filter(QRegularExpression(QStringLiteral("^[0-9]+,[0-9]$"))).isEmpty())
      << labels.join('|').toStdString();
  EXPECT_TRUE(labels.filter(QRegularExpression(QStringLiteral("^[0-9]+\\.[0-9]$"))).isEmpty())
      << labels.join('|').toStdString();
}

// German groups with a point, French with a narrow no-break space.
INSTANTIATE_TEST_SUITE_P(GermanAndFrench, LocalNumbersTest,
                         ::testing::Values(Desktop{"de_DE", u"10.000,0-10.650,0", u" 42,5", u"18,1",
                                                   u"4.400", u"2.3.2024", u"10,17062"},
                                           Desktop{"fr_FR", u"10\u202F000,0-10\u202F650,0",
                                                   u" 42,5", u"18,1", u"4\u202F400", u"2/3/2024",
                                                   u"10,17062"}),
                         [](const auto& info) { return std::string(info.param.locale); });
}  // namespace

// The economy shown "automatically from the units" takes the language's own
// abbreviations: km/l and Coût/km in French, not KPL and Coût/K.
TEST(LocalUnitLabels, TheUnitsLettersAreTheLanguagesAbbreviations) {
  EnsureQtApplication();
  SetUserLanguageLocale("fr_FR");
  InstallUserLanguage();
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  log.GetPrefs()->SetEconomyUnits("");
  log.AddRecord(Fill(CTime(2003, 5, 2, 12, 0, 0), 10650, 60, 42.5f, 10000));
  const std::vector<CString> panel = CSummaryPanel::Texts(log, ShownToUser, true);
  EXPECT_EQ(panel[1].Left(8), CString(u"Coût/km ")) << panel[1].ToUtf8();
  EXPECT_EQ(panel[2].Left(10), CString("Moy. km/l ")) << panel[2].ToUtf8();
  // The command line keeps the letters.
  EXPECT_EQ(CSummaryPanel::Texts(log)[1].Left(7), CString("Cost/K "));
  EXPECT_EQ(Motlog::Tr("Automatic (from the units)"), CString(u"Automatique (selon les unités)"));
  SetUserLanguageLocale(CString());
  InstallUserLanguage();
}
