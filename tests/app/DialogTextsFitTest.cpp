// Every dialog in German and French (and English): each label stays on its
// own lines within its cell and clear of its field, and no text of a label,
// check box, button, list or tab is cut off; the import preview's columns
// and the charts' legends show their texts whole at the size they open in;
// and a line of a label that names a field of its own has its own key.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsTextItem>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>

#include <set>
#include <string>

#include "AppFixture.h"
#include "CChartsWindow.h"
#include "CExpenseReportDlg.h"
#include "CFuelRecordDlg.h"
#include "CImportDlg.h"
#include "CMaintenancePropertyPage1.h"
#include "CMaintenancePropertyPage2.h"
#include "CSaveChangesDlg.h"
#include "Translation.h"

namespace {
struct Language {
  const char* locale;
  const char* language;  // as InstallUserLanguage gives it
};

void PrintTo(const Language& language, std::ostream* out) { *out << language.locale; }

class DialogTextsFitTest : public AppFixture, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    SetUserLanguageLocale(GetParam().locale);
    ASSERT_EQ(InstallUserLanguage(), CString(GetParam().language));
    StartWithTheSample();
  }
  void TearDown() override {
    AppFixture::TearDown();
    SetUserLanguageLocale(CString());
    InstallUserLanguage();
  }

  // What of `window` is cut, wraps or runs into its neighbour; empty when
  // every text shows whole.
  static std::vector<std::string> Faults(QWidget* window) {
    std::vector<std::string> faults;
    const auto fault = [&](const QString& text, const char* what) {
      faults.push_back('"' + text.toStdString() + "\" " + what);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window)) continue;
      if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) continue;
        QString shown = label->text();
        shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        const QFontMetrics metrics = label->fontMetrics();
        if (label->wordWrap()) {
          // Only a free text may wrap, and then shows every line.
          int widest = 0;
          for (const QString& line : shown.split(QLatin1Char('\n'))) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
          }
          if (label->buddy() != nullptr && widest > label->contentsRect().width()) {
            fault(shown, "wraps");
          }
          if (label->heightForWidth(label->width()) > label->height()) fault(shown, "is cut");
        } else if (label->sizeHint().width() > label->width() ||
                   label->sizeHint().height() > label->height()) {
          fault(shown, "is cut");
        }
        // The text ends before the field it names begins.
        if (QWidget* field = label->buddy()) {
          const QRect labelRect(label->mapTo(window, QPoint(0, 0)), label->size());
          const QRect fieldRect(field->mapTo(window, QPoint(0, 0)), field->size());
          const int textRight = labelRect.left() + label->sizeHint().width();
          if (fieldRect.left() > labelRect.left() && fieldRect.top() < labelRect.bottom() &&
              fieldRect.bottom() > labelRect.top() && textRight > fieldRect.left()) {
            fault(shown, "runs into its field");
          }
        }
      } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        if (box->sizeHint().width() > box->width()) fault(box->text(), "is cut");
      } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const QString text = button->text().remove(QLatin1Char('&'));
        if (button->fontMetrics().horizontalAdvance(text) > contents.width()) fault(text, "is cut");
      } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // A list of the program's own texts; typed texts are the user's.
        if (!combo->isEditable() && combo->sizeHint().width() > combo->width()) {
          fault(combo->currentText(), "is cut");
        }
      } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        if (group->minimumSizeHint().width() > group->width()) fault(group->title(), "is cut");
      } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tabs->count(); ++i) {
          const QString text = tabs->tabText(i).remove(QLatin1Char('&'));
          if (tabs->fontMetrics().horizontalAdvance(text) >= tabs->tabRect(i).width()) {
            fault(tabs->tabText(i), "is cut");
          }
        }
      }
    }
    return faults;
  }

  void Check(CDialogDriver& d) {
    seen.insert(d.GetTemplateID());
    const std::vector<std::string> faults = Faults(d.GetWidget());
    EXPECT_TRUE(faults.empty()) << "template " << d.GetTemplateID() << ": "
                                << testing::PrintToString(faults);
  }

  std::set<UINT> seen;
};

TEST_P(DialogTextsFitTest, EveryDialogShowsEveryTextWhole) {
  for (UINT command :
       std::initializer_list<UINT>{ID_FILE_EDIT_PROFILE, ID_TOOLS_PREFERENCES, ID_ADD_FUEL_RECORD,
                                   ID_TOOLS_EXPENSE_LOG, ID_APP_ABOUT}) {
    SCOPED_TRACE(testing::Message() << "command " << command);
    driver.OnNextDialog([&](CDialogDriver& d) {
      Check(d);
      d.PressCancel();
    });
    Command(command);
  }
  // Both pages of the maintenance sheet; the warranty label names its unit.
  driver.OnNextDialog([&](CDialogDriver& d) {
    Check(d);
    ASSERT_TRUE(d.SelectPage(1));
    Check(d);
    d.PressCancel();
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  driver.OnNextDialog([&](CDialogDriver& d) {
    Check(d);
    d.PressCancel();
  });
  CSaveChangesDlg(Frame()).DoModal();
  EXPECT_EQ(seen,
            (std::set<UINT>{IDD_CAR_PROFILE, IDD_PREFERENCES, CFuelRecordDlg::IDD,
                            CExpenseReportDlg::IDD, IDD_ABOUTBOX, CMaintenancePropertyPage1::IDD,
                            CMaintenancePropertyPage2::IDD, IDD_SAVE_CHANGES}));
  EXPECT_TRUE(driver.Unexpected().empty());
}

// Each kind of record the import shows ("Fill-up, partial", "Service") and
// each column's name fit their column; the notes, the user's texts, may run
// on in the last one.
TEST_P(DialogTextsFitTest, TheImportPreviewShowsEveryKindWhole) {
  std::vector<std::string> faults;
  QStringList kinds;
  CImportDlg::SetDriver([&](CImportDlg& d) {
    d.show();
    QCoreApplication::processEvents();
    QTableWidget* table = d.RecordPreview();
    const QFontMetrics metrics = table->fontMetrics();
    // The room a cell's text has: its column less the item's margins.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    for (int c = 0; c + 1 < table->columnCount(); ++c) {
      const QString header = table->horizontalHeaderItem(c)->text();
      if (table->horizontalHeader()->sectionSizeHint(c) > table->columnWidth(c)) {
        faults.push_back('"' + header.toStdString() + "\" header is cut");
      }
      for (int r = 0; r < table->rowCount(); ++r) {
        const QString text = table->item(r, c) != nullptr ? table->item(r, c)->text() : QString();
        if (c == 1) kinds << text;
        if (metrics.horizontalAdvance(text) + margins > table->columnWidth(c)) {
          faults.push_back('"' + text.toStdString() + "\" is cut");
        }
      }
    }
    return QDialog::Rejected;
  });
  driver.AnswerNextFileDialog(CString(MOTLOG_TEST_DATA "/import/fuelio-golf.csv"));
  Command(ID_FILE_IMPORT);
  CImportDlg::SetDriver(nullptr);
  EXPECT_EQ(kinds.size(), 6) << kinds.join('|').toStdString();
  EXPECT_TRUE(faults.empty()) << testing::PrintToString(faults);
}

// Each name in a chart's legend shows whole ("Average of 5 tanks", not
// "Average of 5 ta…") in the window as it opens.
TEST_P(DialogTextsFitTest, TheChartsLegendsShowEveryNameWhole) {
  Command(ID_TOOLS_CHARTS);
  CChartsWindow* window = view->GetChartsWindow();
  ASSERT_NE(window, nullptr);
  QCoreApplication::processEvents();
  int names = 0;
  for (int c = 0; c < CChartsWindow::chartCount; ++c) {
    QChart* chart = window->View(CChartsWindow::Chart(c))->chart();
    if (!chart->legend()->isVisible()) continue;
    // The texts the legend draws.
    QStringList drawn;
    for (QGraphicsItem* item : chart->legend()->childItems()) {
      for (QGraphicsItem* part : item->childItems()) {
        for (QGraphicsItem* text : part->childItems()) {
          if (auto* t = dynamic_cast<QGraphicsTextItem*>(text)) drawn << t->toPlainText();
        }
        if (auto* t = dynamic_cast<QGraphicsTextItem*>(part)) drawn << t->toPlainText();
      }
    }
    for (QLegendMarker* marker : chart->legend()->markers()) {
      ++names;
      EXPECT_TRUE(drawn.contains(marker->label()))
          << marker->label().toStdString() << " drawn as " << drawn.join('|').toStdString();
    }
  }
  EXPECT_GE(names, 3);
}

// The next service's "Odometer" line has an access key of its own, which no
// other label or check box of the page has, in every language.
TEST_P(DialogTextsFitTest, TheNextServicesOdometerHasAKeyOfItsOwn) {
  driver.OnNextDialog([](CDialogDriver& d) {
    using P1 = CMaintenancePropertyPage1;
    QWidget* window = d.GetWidget();
    QApplication::setActiveWindow(window);
    const auto* label = static_cast<QLabel*>(d.GetControl(P1::IDC_LABEL_NEXT_SERVICE)->GetWidget());
    const QStringList lines = label->text().split('\n');
    ASSERT_EQ(lines.size(), 3);
    const QKeySequence key = QKeySequence::mnemonic(lines[2]);
    ASSERT_FALSE(key.isEmpty()) << lines[2].toStdString();
    // No other label or check box of the page has that key.
    for (QLabel* other : window->findChildren<QLabel*>()) {
      if (other != label && other->isVisible() && other->buddy() != nullptr) {
        EXPECT_NE(QKeySequence::mnemonic(other->text()), key) << other->text().toStdString();
      }
    }
    for (QAbstractButton* box : window->findChildren<QAbstractButton*>()) {
      if (box->isVisible()) {
        EXPECT_NE(QKeySequence::mnemonic(box->text()), key);
      }
    }
    EXPECT_NE(QKeySequence::mnemonic(lines[0]), key);
    d.GetControl(P1::IDC_DATE)->GetWidget()->setFocus();
    QTest::keySequence(window, key);
    EXPECT_EQ(QApplication::focusWidget(), d.GetControl(P1::IDC_NEXT_ODOMETER)->GetWidget());
    d.PressCancel();
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  EXPECT_TRUE(driver.Unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogTextsFitTest,
                         ::testing::Values(Language{"de_DE", "de"}, Language{"fr_FR", "fr"},
                                           Language{"en_US", ""}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           return std::string(info.param.locale);
                         });
}  // namespace
