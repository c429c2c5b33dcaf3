// The main window on a desktop: the tree and the summary panel across the
// whole view at any size, every tree text whole (scroll bar and tooltip),
// the system's font, pictures that stand out on light and dark colours, the
// window's size and place kept from one run to the next, and a caption that
// names the car.
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QMainWindow>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QTreeView>

#include "AppFixture.h"
#include "CImageList.h"
#include "CMainFrame.h"
#include "CSearchField.h"
#include "CResources.h"
#include "PictureIcon.h"

namespace {
class MainWindowTest : public AppFixture {
 protected:
  void StartWithSample() {
    StartWithTheSample();
  }
  QWidget* Window() const { return Frame()->GetWidget(); }
  QWidget* ViewWidget() const { return view->GetWidget(); }
  QTreeView* TreeWidget() { return static_cast<QTreeView*>(Tree().GetWidget()); }
  void ResizeWindow(int width, int height) {
    Window()->resize(width, height);
    QCoreApplication::processEvents();
    Settle();
  }
  CRect TreeRect() {
    CRect rect;
    Tree().GetWindowRect(&rect);
    return rect;
  }
  // The rectangles the panel's texts are drawn in (the profile's name first).
  std::vector<CRect> PanelRects() {
    CDC dc;
    view->OnDraw(&dc);
    std::vector<CRect> rects;
    for (const CDrawnText& t : dc.GetDrawnTexts()) rects.push_back(t.rect);
    return rects;
  }
};

TEST_F(MainWindowTest, TreeAndPanelTakeTheViewsWidthAtAnySize) {
  StartWithSample();
  for (const QSize size : {QSize(500, 400), QSize(1100, 700)}) {
    SCOPED_TRACE(size.width());
    ResizeWindow(size.width(), size.height());
    const int width = ViewWidget()->width();
    const int height = ViewWidget()->height();
    ASSERT_GT(width, 400);
    const CRect tree = TreeRect();
    EXPECT_EQ(tree.left, 0);
    EXPECT_EQ(tree.Width(), width);
    // The strip of buttons above, the search under it across the width,
    // the panel below, nothing left over.
    CRect sort;
    view->GetSortButton().GetWindowRect(&sort);
    EXPECT_EQ(sort.right, width);
    const QRect search = view->GetSearchField()->geometry();
    EXPECT_EQ(search.top(), sort.bottom);
    EXPECT_EQ(search.width(), width);
    EXPECT_EQ(tree.top, search.bottom() + 1);
    const std::vector<CRect> panel = PanelRects();
    ASSERT_GE(panel.size(), 3u);
    int lowest = 0;
    for (std::size_t i = 1; i < panel.size(); ++i) {
      EXPECT_GE(panel[i].top, tree.bottom);
      EXPECT_LE(panel[i].right, width);
      lowest = std::max(lowest, panel[i].bottom);
    }
    EXPECT_LE(lowest, height);
    EXPECT_GT(lowest, height - 2 * (panel[1].Height()));
    // Across the width: the last text stands in the right half.
    EXPECT_GE(panel.back().left, width / 2 - 1);
  }
  // A wider window gives the tree the width and the panel fewer rows.
  ResizeWindow(500, 400);
  const int narrowTreeHeight = TreeRect().Height() - ViewWidget()->height();
  ResizeWindow(1100, 400);
  EXPECT_GT(TreeRect().Height() - ViewWidget()->height(), narrowTreeHeight);
}

TEST_F(MainWindowTest, ALongLineIsWholeInItsTooltipAndReachedByScrolling) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetPrefs()->LoadFromSettings();
  auto service = std::make_unique<CMaintenanceRecord>();
  service->SetDate(CTime(2026, 6, 22, 12, 0, 0));
  service->SetItem("Oil Change");
  const CString note =
      "Synthetic 5W-30 & a new filter; the shop also checked the brakes, the tyres and the "
      "lights, and topped up the washer fluid before the long drive to the coast";
  service->SetNote(note);
  log.AddRecord(std::move(service));
  ASSERT_TRUE(CProfileFile::Write(docs + "/Long.cmr", log, nullptr));
  LastProfileIs(docs, "Long");
  Start();
  ResizeWindow(600, 500);
  HTREEITEM record = RecordItem(0);
  Tree().Expand(record, TVE_EXPAND);
  QCoreApplication::processEvents();
  HTREEITEM notes = Tree().GetChildItem(record);
  while (Tree().GetNextSiblingItem(notes) != nullptr) notes = Tree().GetNextSiblingItem(notes);
  const CString line = "Notes: " + note;
  ASSERT_EQ(Tree().GetItemText(notes), line);

  const QModelIndex item = Tree().GetItemIndex(notes);
  EXPECT_EQ(FromQString(item.data(Qt::ToolTipRole).toString()), line);
  QTreeView* tree = TreeWidget();
  const int textWidth = tree->fontMetrics().horizontalAdvance(ToQString(line));
  ASSERT_GT(textWidth, tree->viewport()->width());
  // The column holds the whole text; the scroll bar reaches its end.
  EXPECT_EQ(tree->textElideMode(), Qt::ElideNone);
  const QRect shown = tree->visualRect(item);
  EXPECT_GE(tree->header()->sectionSize(0), shown.left() + tree->horizontalScrollBar()->value() +
                                                tree->iconSize().width() + textWidth);
  QScrollBar* bar = tree->horizontalScrollBar();
  EXPECT_TRUE(bar->isVisibleTo(tree));
  bar->setValue(bar->maximum());
  const QRect scrolled = tree->visualRect(item);
  EXPECT_LE(scrolled.left() + tree->iconSize().width() + textWidth,
            tree->viewport()->width() + tree->indentation());
  // Collapsed again, the short lines fit and the bar goes.
  Tree().Expand(record, TVE_COLLAPSE);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->maximum(), 0);
}

TEST_F(MainWindowTest, SizeAndPlaceAreKeptFromOneRunToTheNext) {
  StartWithSample();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(Window()->size(), CMainFrame::GetFirstWindowSize(area));
  Window()->setGeometry(40, 30, 610, 470);
  Frame()->SendClose();
  app.reset();
  Start();
  EXPECT_EQ(Window()->geometry(), QRect(40, 30, 610, 470));

  const struct {
    QSize screen, first;
  } sizes[] = {{{1920, 1080}, {900, 650}}, {{800, 600}, {720, 540}}, {{2560, 1440}, {900, 650}}};
  for (const auto& s : sizes) {
    EXPECT_EQ(CMainFrame::GetFirstWindowSize(QRect(QPoint(0, 0), s.screen)), s.first);
  }
}

TEST_F(MainWindowTest, TheViewFollowsTheSystemFont) {
  const QFont before = QApplication::font();
  StartWithSample();
  ResizeWindow(700, 500);
  const int lineBefore = PanelRects()[1].Height();
  QFont large = before;
  large.setPointSize(14);
  QApplication::setFont(large);
  QCoreApplication::processEvents();
  view->Invalidate();
  Settle();
  EXPECT_EQ(TreeWidget()->font().pointSize(), 14);
  EXPECT_GT(PanelRects()[1].Height(), lineBefore);
  QApplication::setFont(before);
}

// How far the picture's drawn pixels stand from `background`: the mean
// difference of lightness, 0 to 255.
int Contrast(const QIcon& icon, const QColor& background) {
  const QImage image = icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
  long sum = 0, count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.alpha() < 128) continue;
      sum += std::abs(c.lightness() - background.lightness());
      ++count;
    }
  }
  return count > 0 ? int(sum / count) : 0;
}

TEST_F(MainWindowTest, PicturesStandOutOnLightAndDarkColours) {
  StartWithSample();
  const QPalette before = QApplication::palette();
  QPalette dark;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
    dark.setColor(role, QColor(0x2b, 0x2b, 0x2b));
  }
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, QColor(0xee, 0xee, 0xee));
  }
  const QPalette light(QColor(0xef, 0xef, 0xef));
  for (const QPalette& palette : {light, dark}) {
    QApplication::setPalette(palette);
    SCOPED_TRACE(IsDarkPalette() ? "dark" : "light");
    const QColor background = palette.color(QPalette::Base);
    // The icons the tree shows now, and the filter buttons' pictures.
    for (HTREEITEM item :
         {Tree().GetRootItem(), RecordItem(0), RecordItem(1), Tree().GetChildItem(RecordItem(0))}) {
      const QIcon icon = Tree().GetItemIndex(item).data(Qt::DecorationRole).value<QIcon>();
      EXPECT_GT(Contrast(icon, background), 70) << Tree().GetItemText(item).ToUtf8();
    }
    for (UINT picture :
         {IDB_MAINTENANCE_SHOWN, IDB_MAINTENANCE_HIDDEN, IDB_FUEL_SHOWN, IDB_FUEL_HIDDEN}) {
      EXPECT_GT(Contrast(PictureIcon(picture), palette.color(QPalette::Button)), 70) << picture;
    }
  }
  QApplication::setPalette(before);
}

TEST_F(MainWindowTest, CaptionNamesTheProfileAndItsCar) {
  StartWithSample();
  EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Roadster (2001 Acme Roadster) - Motlog"));
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_CAR_MODEL, "Tourer");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(Window()->windowTitle(), QStringLiteral("Roadster (2001 Acme Tourer) - Motlog"));
}
}  // namespace
