// The window on a desktop, at its edges: the main window stands whole
// behind the first dialog of a start, and the service list is first shown
// as wide as its columns and then comes back as the user left it.
#include <QHeaderView>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>


#include "AppFixture.h"
#include "CMainFrame.h"
#include "CMaintenanceRecord.h"
#include "CServiceListDock.h"

namespace {
using WindowEdgesTest = AppFixture;

TEST_F(WindowEdgesTest, TheWindowStandsWholeBehindTheFirstDialogOfAStart) {
  const struct {
    const char* start;
    bool firstRun;
  } starts[] = {{"first run: the car, then the preferences", true},
                {"a later run whose last profile is gone", false}};
  for (const auto& start : starts) {
    SCOPED_TRACE(start.start);
    store.Clear();
    if (!start.firstRun) LastProfileIs(docs, "Gone");
    // The size and place the window had when it last closed.
    const QRect last(60, 40, 700, 520);
    {
      QMainWindow scratch;
      scratch.setGeometry(last);
      store.WriteProfileString(CMainFrame::kPlacementSection, CMainFrame::kPlacementKey,
                               FromQString(QString::fromLatin1(scratch.saveGeometry().toBase64())));
    }
    bool looked = false;
    driver.OnNextDialog([&](CDialogDriver& d) {
      looked = true;
      QWidget* window = Frame()->GetWidget();
      EXPECT_TRUE(window->isVisible());
      EXPECT_EQ(window->geometry(), last);
      // The tree across the whole view, down to the summary.
      QWidget* shown = view->GetWidget();
      CRect tree;
      Tree().GetWindowRect(&tree);
      EXPECT_EQ(tree.Width(), shown->width());
      const std::vector<CString> panel = PanelTexts();
      ASSERT_GE(panel.size(), 3u);
      EXPECT_GT(tree.Height(), shown->height() / 2);
      // The summary is written, every text of it whole.
      const QString summary = shown->accessibleDescription();
      for (std::size_t i = 1; i < panel.size(); ++i) {
        EXPECT_TRUE(summary.contains(ToQString(panel[i]))) << panel[i].ToUtf8();
      }
      EXPECT_TRUE(summary.contains(QStringLiteral("Avg MPG 0.0"))) << summary.toStdString();
      d.PressCancel();
    });
    driver.PressCancelOnNextDialog();
    Start();
    EXPECT_TRUE(looked);
    app.reset();
  }
}
}  // namespace

namespace {
class ServiceListDockTest : public AppFixture {
 protected:
  QMainWindow* Window() const { return qobject_cast<QMainWindow*>(Frame()->GetWidget()); }
  CServiceListDock* Dock() const { return view->GetServiceList(); }
  void Restart() {
    Frame()->SendClose();
    app.reset();
    Start();
    QCoreApplication::processEvents();
  }
};

TEST_F(ServiceListDockTest, FirstShownAsWideAsItsColumnsThenAsTheUserLeftIt) {
  StartWithTheSample();
  QTreeWidget* list = Dock()->GetList();
  Command(ID_TOOLS_SERVICE_LIST);
  QCoreApplication::processEvents();
  ASSERT_TRUE(Dock()->isVisible());
  // Every column whole, within two fifths of the screen.
  const int screen = Window()->screen()->availableGeometry().width();
  const int needed = Dock()->GetColumnsWidth();
  EXPECT_GT(needed, 300);
  EXPECT_GE(Dock()->width(), std::min(needed, screen * 2 / 5) - 2);
  EXPECT_LE(Dock()->width(), std::max(needed, screen * 2 / 5) + 2);
  int columns = 0;
  for (int c = 0; c < list->columnCount(); ++c) columns += list->header()->sectionSize(c);
  if (needed <= screen * 2 / 5) {
    EXPECT_LE(columns, list->viewport()->width());
  }

  // Where, how wide and whether it shows come back at the next start.
  const struct {
    const char* how;
    Qt::DockWidgetArea area;
    bool floating, shown;
  } places[] = {{"on the left, narrow", Qt::LeftDockWidgetArea, false, true},
                {"on the right, hidden", Qt::RightDockWidgetArea, false, false},
                {"floating", Qt::RightDockWidgetArea, true, true}};
  for (const auto& place : places) {
    SCOPED_TRACE(place.how);
    Window()->addDockWidget(place.area, Dock());
    Dock()->setFloating(place.floating);
    Dock()->setVisible(place.shown);
    if (place.floating) {
      Dock()->setGeometry(70, 80, 420, 230);
    } else {
      Window()->resizeDocks({Dock()}, {260}, Qt::Horizontal);
    }
    QCoreApplication::processEvents();
    const int width = Dock()->width();
    const QRect floatingAt = Dock()->geometry();
    Restart();
    ASSERT_NE(Dock(), nullptr);
    EXPECT_EQ(Dock()->isVisible(), place.shown);
    EXPECT_EQ(Dock()->isFloating(), place.floating);
    EXPECT_EQ(Window()->dockWidgetArea(Dock()), place.area);
    if (!place.shown) continue;
    if (place.floating) {
      EXPECT_EQ(Dock()->geometry(), floatingAt);
    } else {
      EXPECT_EQ(Dock()->width(), width);
      // Shown again, it keeps the width the user gave it.
      Command(ID_TOOLS_SERVICE_LIST);
      EXPECT_EQ(Dock()->width(), width);
    }
  }
}

// The list comes up beside the tree without cutting the tree's lines: it
// takes only the room the record lines leave in the window.
TEST_F(ServiceListDockTest, FirstShownItLeavesTheTreesLinesWhole) {
  StartWithTheSample();
  // A visit whose line is longer than the others.
  auto belt = std::make_unique<CMaintenanceRecord>();
  belt->SetDate(CTime(2026, 6, 22, 12, 0, 0));
  belt->SetItem("Timing belt, water pump and thermostat");
  Log()->AddRecord(std::move(belt));
  view->OnRecordsChanged();
  Window()->resize(600, 500);
  QCoreApplication::processEvents();
  Settle();
  QTreeView* tree = static_cast<QTreeView*>(Tree().GetWidget());
  ASSERT_EQ(tree->horizontalScrollBar()->maximum(), 0);
  Command(ID_TOOLS_SERVICE_LIST);
  QCoreApplication::processEvents();
  Settle();
  ASSERT_TRUE(Dock()->isVisible());
  EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0)
      << "tree " << tree->width() << ", list " << Dock()->width();
  EXPECT_GT(Dock()->width(), 100);
}
}  // namespace
