// Every window and dialog the program opens, as a keyboard and a screen
// reader meet them: no button shown without a text or a name, and no
// control shown that stays disabled in every state the window is seen in.
#include <QAbstractButton>
#include <QAccessible>

#include <set>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "CChartsWindow.h"
#include "CFuelRecordDlg.h"
#include "CGarageWindow.h"
#include "CImportDlg.h"

namespace {
class EveryWindowTest : public AppFixture {
 protected:
  static QString NameOf(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
  }
  // Looks at the controls the window `where` shows now.
  void Look(QWidget* window, const std::string& where) {
    int controls = 0;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(window) || w->isWindow()) continue;
      auto* button = qobject_cast<QAbstractButton*>(w);
      if (button == nullptr && (w->focusPolicy() & Qt::TabFocus) == 0) continue;
      ++controls;
      const std::string what = where + ": " + w->metaObject()->className() + " \"" +
                               NameOf(w).toStdString() + "\"";
      if (button != nullptr) {
        EXPECT_FALSE(button->text().isEmpty() && NameOf(button).isEmpty()) << what;
      }
      (w->isEnabled() ? enabled : disabled).insert(what);
    }
    EXPECT_GT(controls, 0) << where;
  }
  // The controls never seen enabled.
  std::vector<std::string> NeverEnabled() const {
    std::vector<std::string> never;
    for (const std::string& what : disabled) {
      if (enabled.count(what) == 0) never.push_back(what);
    }
    return never;
  }
  std::set<std::string> enabled, disabled;
};

TEST_F(EveryWindowTest, NoButtonWithoutANameAndNoControlThatCannotBeUsed) {
  StartWithTheSample();
  QWidget* main = Frame()->GetWidget();
  Look(main, "main window");
  // A change to undo, a record selected, the service list and the charts
  // open: the window as it is in use.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(CFuelRecordDlg::IDC_CURRENT_ODOMETER, "1600");
    d.SetText(CFuelRecordDlg::IDC_QUANTITY, "10");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_FUEL_RECORD);
  Tree().SelectItem(RecordItem(0));
  Command(ID_TOOLS_SERVICE_LIST);
  Command(ID_TOOLS_CHARTS);
  Command(ID_FILE_GARAGE);
  Frame()->UpdateCommandStates();
  Look(main, "main window");
  Look(view->GetChartsWindow(), "charts");
  ASSERT_NE(view->GetGarage(), nullptr);
  Look(view->GetGarage(), "garage");

  const struct {
    UINT command;
    const char* name;
  } dialogs[] = {{ID_FILE_EDIT_PROFILE, "car profile"},  {ID_TOOLS_PREFERENCES, "preferences"},
                 {ID_ADD_FUEL_RECORD, "fuel record"},    {ID_ADD_MAINTENANCE_RECORD, "service"},
                 {ID_EDIT_EDIT_RECORD, "edit a record"}, {ID_TOOLS_EXPENSE_LOG, "expense report"},
                 {ID_APP_ABOUT, "about"}};
  for (const auto& dialog : dialogs) {
    bool seen = false;
    driver.OnNextDialog([&](CDialogDriver& d) {
      seen = true;
      Look(d.GetWidget(), dialog.name);
      if (d.SelectPage(1)) Look(d.GetWidget(), std::string(dialog.name) + ", page 2");
      d.PressCancel();
    });
    Command(dialog.command);
    EXPECT_TRUE(seen) << dialog.name;
  }
  // The import preview of a file it knows and of one whose columns the
  // user maps.
  for (const char* file : {"fuelio-golf.csv", "generic-semicolon.csv"}) {
    CImportDlg::SetDriver([this](CImportDlg& d) {
      Look(&d, "import");
      return QDialog::Rejected;
    });
    driver.AnswerNextFileDialog(CString(MOTLOG_TEST_DATA "/import/") + file);
    Command(ID_FILE_IMPORT);
  }
  CImportDlg::SetDriver(nullptr);
  EXPECT_EQ(NeverEnabled(), std::vector<std::string>());
  EXPECT_TRUE(driver.Unexpected().empty());
}
}  // namespace
