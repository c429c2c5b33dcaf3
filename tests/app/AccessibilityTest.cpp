// What a keyboard and a screen reader find in the program's windows: every
// control has a name, every label names its field and carries an access key
// that moves the focus there (no key twice in a window), and a dialog is
// filled and confirmed without the pointer.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include <set>

#include "AppFixture.h"
#include "CExpenseReportDlg.h"
#include "CFuelRecordDlg.h"
#include "CMaintenancePropertySheet.h"

namespace {
// Every test starts with the sample log open. CheckWindow looks at a window without touching it
// and returns its labels; CheckKeys then presses their keys and so moves the focus.
class AccessibilityTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    StartWithTheSample();
  }
  // Asks the accessibility interface, as a screen reader does, and not the widget's own property.
  // A widget without an interface gives an empty name and fails like an unnamed one.
  static QString NameOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
  }
  // Checks the window on screen: names, labels, keys. Returns the labels.
  static std::vector<QLabel*> CheckWindow(QWidget* window) {
    // The set lives for one call, so in a sheet the same key may serve on two different pages but
    // not twice on one.
    std::set<int> keys;
    std::vector<QLabel*> labels;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window) || qobject_cast<QTabBar*>(w) != nullptr) continue;
      // Only widgets that Tab reaches and that take the focus themselves need a name. The parts
      // inside a plain QComboBox are passed over, because the box around them is what carries the
      // name.
      if ((w->focusPolicy() & Qt::TabFocus) != 0 && w->focusProxy() == nullptr &&
          qobject_cast<QWidget*>(w->parent()) != nullptr &&
          QString(w->parent()->metaObject()->className()) != "QComboBox") {
        EXPECT_FALSE(NameOf(w).isEmpty()) << w->metaObject()->className();
      }
      QString keyed;
      if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->buddy() != nullptr) {
        labels.push_back(label);
        keyed = label->text();
        EXPECT_EQ(NameOf(label->buddy()).isEmpty(), false) << label->text().toStdString();
      } else if (auto* box = qobject_cast<QAbstractButton*>(w)) {
        // A check box or radio button is its own label and needs a key in its text. Plain push
        // buttons are not held to this.
        if (box->isCheckable()) keyed = box->text();
      }
      if (keyed.isEmpty()) continue;
      const QKeySequence key = QKeySequence::mnemonic(keyed);
      EXPECT_FALSE(key.isEmpty()) << keyed.toStdString();
      // An empty sequence has no first key to read below.
      if (key.isEmpty()) continue;
      // insert reports false when the key is already in the set, which means that two texts of
      // this window claim the same one.
      EXPECT_TRUE(keys.insert(key[0].toCombined()).second) << keyed.toStdString();
    }
    return labels;
  }
  // Each label's access key puts the focus into the field it names.
  static void CheckKeys(QWidget* window, const std::vector<QLabel*>& labels) {
    // Qt reports a focus widget only while a window of the program is active.
    QApplication::setActiveWindow(window);
    for (QLabel* label : labels) {
      if (!label->buddy()->isEnabled()) continue;
      const QKeySequence key = QKeySequence::mnemonic(label->text());
      QTest::keySequence(window, key);
      QWidget* focus = QApplication::focusWidget();
      // In a compound field, such as an editable combo box, the focus may land on a child of the
      // buddy, which counts as well.
      EXPECT_TRUE(focus == label->buddy() || label->buddy()->isAncestorOf(focus))
          << label->text().toStdString();
    }
  }
};

TEST_F(AccessibilityTest, EveryDialogNamesItsControlsAndItsLabelsLeadToTheirFields) {
  const struct {
    UINT command;
    int pages;
  } dialogs[] = {{ID_FILE_EDIT_PROFILE, 1},
                 {ID_TOOLS_PREFERENCES, 1},
                 {ID_ADD_FUEL_RECORD, 1},
                 {ID_ADD_MAINTENANCE_RECORD, 2},
                 {ID_TOOLS_EXPENSE_LOG, 1}};
  for (const auto& dialog : dialogs) {
    SCOPED_TRACE(testing::Message() << "command " << dialog.command);
    int labelsSeen = 0;
    // The handler has to be set before Command opens the dialog. It writes to labelsSeen by
    // reference, which is read only after Command has returned.
    driver.OnNextDialog([&](CDialogDriver& d) {
      for (int page = 0; page < dialog.pages; ++page) {
        if (page > 0) {
          ASSERT_TRUE(d.SelectPage(page));
        }
        const std::vector<QLabel*> labels = CheckWindow(d.GetWidget());
        labelsSeen += int(labels.size());
        CheckKeys(d.GetWidget(), labels);
      }
      d.PressCancel();
    });
    Command(dialog.command);
    // Keeps the test from passing on nothing: with no labels found, the loops above would check
    // nothing and still succeed. The count is the sum over all pages.
    EXPECT_GE(labelsSeen, 2);
  }
  // "Next Service" names the two fields beside its lines.
  driver.OnNextDialog([](CDialogDriver& d) {
    using P1 = CMaintenancePropertyPage1;
    EXPECT_EQ(NameOf(d.GetControl(P1::IDC_NEXT_DATE)->GetWidget()), "Next Service Date");
    EXPECT_EQ(NameOf(d.GetControl(P1::IDC_NEXT_ODOMETER)->GetWidget()), "Next Service Odometer");
    EXPECT_EQ(NameOf(d.GetControl(P1::IDC_WARRANTY)->GetWidget()), "Warranty (Months)");
    EXPECT_EQ(d.GetText(P1::IDC_LABEL_WARRANTY),
              CString("Warranty (Months):"));  // as the program wrote it
    d.PressCancel();
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(AccessibilityTest, AFillUpIsEnteredAndConfirmedFromTheKeyboardAlone) {
  driver.OnNextDialog([](CDialogDriver& d) {
    using D = CFuelRecordDlg;
    QWidget* window = d.GetWidget();
    QApplication::setActiveWindow(window);
    // Takes the key from the label's own text, so the test goes on working when a label gets
    // another access letter.
    const auto keyOf = [&](int label) {
      return QKeySequence::mnemonic(static_cast<QLabel*>(d.GetControl(label)->GetWidget())->text());
    };
    QTest::keySequence(window, keyOf(D::IDC_LABEL_CURRENT_ODOMETER));
    QTest::keyClicks(QApplication::focusWidget(), "1600");
    // Tab instead of an access key here, so the order of the fields is tested too: the quantity
    // has to follow the odometer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the quantity
    QTest::keyClicks(QApplication::focusWidget(), "10");
    QTest::keySequence(window, keyOf(D::IDC_LABEL_FUEL_COST));
    QTest::keyClicks(QApplication::focusWidget(), "31.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // OK is the default
    EXPECT_FALSE(d.IsOpen());
  });
  Command(ID_ADD_FUEL_RECORD);
  // Expects the new fill-up to be the last record of the log. The type is checked before the
  // amounts are compared, since the cast itself checks nothing.
  const auto* fill =
      static_cast<const CFuelMileageRecord*>(Log()->GetRecord(Log()->GetRecordCount() - 1));
  ASSERT_EQ(fill->GetType(), RECORD_FUEL);
  EXPECT_FLOAT_EQ(fill->GetOdometer(), 1600);
  EXPECT_FLOAT_EQ(fill->GetQuantity(), 10);
  EXPECT_FLOAT_EQ(fill->GetCost(), 31.5f);
}

TEST_F(AccessibilityTest, TheMainWindowNamesItsControlsAndStartsInTheRecords) {
  QWidget* window = Frame()->GetWidget();
  QApplication::setActiveWindow(window);
  EXPECT_EQ(NameOf(Tree().GetWidget()), "Records");
  EXPECT_EQ(NameOf(view->GetMaintenanceButton().GetWidget()), "show maintenance items");
  EXPECT_EQ(NameOf(view->GetFuelButton().GetWidget()), "show fuel items");
  EXPECT_EQ(view->GetFuelButton().GetWidget()->toolTip(), "show fuel items");
  EXPECT_EQ(NameOf(view->GetSortButton().GetWidget()), "Sort +");
  EXPECT_TRUE(view->GetWidget()->accessibleDescription().contains("Avg MPG"));
  // Asks the window for its own focus child, which is the tree from the start, before any key is
  // pressed.
  EXPECT_EQ(window->focusWidget(), Tree().GetWidget());
}
TEST_F(AccessibilityTest, TheServiceSheetTurnsItsPagesFromAnyField) {
  driver.OnNextDialog([](CDialogDriver& d) {
    using P1 = CMaintenancePropertyPage1;
    QApplication::setActiveWindow(d.GetWidget());
    const CTime before = d.GetDate(P1::IDC_DATE);
    // From the field the key reaches first, to the page it turns to.
    const struct {
      int page, control;
      Qt::Key key;
      Qt::KeyboardModifiers mods;
      int to;
    } presses[] = {
        {0, P1::IDC_DATE, Qt::Key_PageDown, Qt::ControlModifier, 1},
        {1, 0, Qt::Key_PageUp, Qt::ControlModifier, 0},
        {0, P1::IDC_NEXT_DATE, Qt::Key_Tab, Qt::ControlModifier, 1},
        {1, 0, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {0, P1::IDC_ODOMETER, Qt::Key_PageUp, Qt::ControlModifier, 1},
        {1, 0, Qt::Key_Tab, Qt::ControlModifier, 0},
    };
    // The rows form a chain: each one starts on the page where the one before ended, 0, 1, 0, 1,
    // 0, 1 and back to 0, so their order matters. The last two show that turning wraps around:
    // Ctrl+PageUp on the first page leads to the second, and Ctrl+Tab on the second leads to the
    // first.
    for (const auto& press : presses) {
      SCOPED_TRACE(testing::Message() << "page " << press.page << ", key " << press.key);
      ASSERT_EQ(d.GetActivePage(), press.page);
      // Control 0 stands for whatever field has the focus after the page was turned, so the test
      // also needs the turn to leave the focus somewhere.
      QWidget* field = press.control != 0 ? d.GetControl(press.control)->GetWidget()
                                          : QApplication::focusWidget();
      ASSERT_NE(field, nullptr);
      field->setFocus();
      QTest::keyClick(field, press.key, press.mods);
      EXPECT_EQ(d.GetActivePage(), press.to);
    }
    // The date field never took Ctrl+PageDown for the next month.
    EXPECT_EQ(d.GetDate(P1::IDC_DATE), before);
    d.PressCancel();
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(AccessibilityTest, TheExpenseReportsChoicesAreNamedByLabels) {
  driver.OnNextDialog([](CDialogDriver& d) {
    using D = CExpenseReportDlg;
    const struct {
      int label, field;
      const char* name;
    } choices[] = {{D::IDC_LABEL_KIND, D::IDC_KIND, "Records"},
                   {D::IDC_LABEL_SUMMARY, D::IDC_SUMMARY, "Figures"},
                   {D::IDC_LABEL_LAYOUT, D::IDC_LAYOUT, "Months"}};
    for (const auto& choice : choices) {
      // Stops the handler before the lines below would use a missing label; a failed ASSERT leaves
      // only the handler, not the whole test.
      ASSERT_NE(d.GetControl(choice.label), nullptr) << choice.name;
      const auto* label = static_cast<QLabel*>(d.GetControl(choice.label)->GetWidget());
      QWidget* field = d.GetControl(choice.field)->GetWidget();
      EXPECT_TRUE(label->isVisible()) << choice.name;
      // The buddy link is what makes the label's access key lead to the field, so it is checked
      // apart from the name.
      EXPECT_EQ(label->buddy(), field) << choice.name;
      EXPECT_FALSE(QKeySequence::mnemonic(label->text()).isEmpty()) << choice.name;
      // A screen reader on Linux says a list's choice as its name and the
      // label through the buddy relation; the name is set all the same.
      EXPECT_EQ(field->accessibleName(), choice.name);
    }
    d.PressCancel();
  });
  Command(ID_TOOLS_EXPENSE_LOG);
  EXPECT_TRUE(driver.Unexpected().empty());
}
}  // namespace
