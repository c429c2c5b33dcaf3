// The service list in the window: it shows what the car has coming in the
// order of the list, and a service that comes due with a change brings it
// up with a notice in the status bar.
#include <QMainWindow>
#include <QStatusBar>
#include <QTreeWidget>

#include "AppFixture.h"
#include "CFuelRecordDlg.h"
#include "CServiceListDock.h"

namespace {
class ServiceListViewTest : public AppFixture {
 protected:
  // The sample profile: highest odometer 1300, an oil change due at 4400
  // or on 2003-10-20, looked at on 2003-09-01.
  void SetUp() override {
    AppFixture::SetUp();
    CTime::OverrideCurrentTime(CTime(2003, 9, 1, 9, 30, 0).GetTime());
    StartWithTheSample();
  }
  void TearDown() override {
    AppFixture::TearDown();
    CTime::OverrideCurrentTime(std::nullopt);
  }
  QMainWindow* Window() const { return qobject_cast<QMainWindow*>(Frame()->GetWidget()); }
  QString Notice() const { return Window()->statusBar()->currentMessage(); }
  CServiceListDock* Dock() const { return view->GetServiceList(); }
  QString Cell(int row, int column) const {
    const QTreeWidgetItem* item = Dock()->GetList()->topLevelItem(row);
    return item == nullptr ? QString() : item->text(column);
  }
};

TEST_F(ServiceListViewTest, ShowsWhatIsComingAndTellsWhenAServiceComesDue) {
  ASSERT_NE(Dock(), nullptr);
  // Opening the profile tells nothing: the oil change is 49 days and 3100
  // miles away.
  EXPECT_FALSE(Dock()->isVisible());
  EXPECT_TRUE(Notice().isEmpty());
  Command(ID_TOOLS_SERVICE_LIST);
  EXPECT_TRUE(Dock()->isVisible());
  ASSERT_EQ(Dock()->GetList()->topLevelItemCount(), 1);
  EXPECT_EQ(Cell(0, 0), "Later");
  EXPECT_EQ(Cell(0, 1), "Oil Change");
  EXPECT_EQ(Cell(0, 2), "10/20/2003");
  EXPECT_EQ(Cell(0, 3), "4400");
  EXPECT_EQ(Cell(0, 4), "49 days, 3100 mi");
  Dock()->hide();

  // Three tanks: the first leaves the service later, the second brings it
  // within 300 miles, the third passes 4400 and makes it due now; only then
  // does the list come up, with a notice naming it.
  const struct {
    const char *odometer, *quantity;
    QString urgency, left, notice;
  } fills[] = {{"2800", "50", "Later", "49 days, 1600 mi", ""},
               {"4375", "52", "Due soon", "49 days, 25 mi", ""},
               {"4450", "3", "Due now", "49 days, 50 mi past", "Service due now: Oil Change"}};
  for (const auto& fill : fills) {
    SCOPED_TRACE(fill.odometer);
    driver.OnNextDialog([&](CDialogDriver& d) {
      d.SetText(CFuelRecordDlg::IDC_CURRENT_ODOMETER, fill.odometer);
      d.SetText(CFuelRecordDlg::IDC_QUANTITY, fill.quantity);
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_ADD_FUEL_RECORD);
    EXPECT_EQ(Cell(0, 0), fill.urgency);
    EXPECT_EQ(Cell(0, 4), fill.left);
    EXPECT_EQ(Notice(), fill.notice);
    EXPECT_EQ(Dock()->isVisible(), !fill.notice.isEmpty());
  }

  // Activating the row selects the visit in the tree.
  Dock()->GetList()->setCurrentItem(Dock()->GetList()->topLevelItem(0));
  emit Dock()->GetList()->itemActivated(Dock()->GetList()->topLevelItem(0), 0);
  EXPECT_EQ(view->GetSelectedRecordIndex(), Dock()->GetRecordIndex(0));
  EXPECT_TRUE(driver.Unexpected().empty());
}
// A distance unit without a name leaves no blank behind the distance, nor
// two blanks before "past".
TEST_F(ServiceListViewTest, ADistanceWithoutAUnitNameLeavesNoBlanks) {
  Log()->GetPrefs()->SetDistanceUnits("");
  Command(ID_TOOLS_SERVICE_LIST);
  EXPECT_EQ(Cell(0, 4), "49 days, 3100");
  for (const char* odometer : {"2800", "4450"}) {
    driver.OnNextDialog([odometer](CDialogDriver& d) {
      d.SetText(CFuelRecordDlg::IDC_CURRENT_ODOMETER, odometer);
      d.SetText(CFuelRecordDlg::IDC_QUANTITY, "50");
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_ADD_FUEL_RECORD);
  }
  EXPECT_EQ(Cell(0, 4), "49 days, 50 past");
  EXPECT_TRUE(driver.Unexpected().empty());
}
}  // namespace
