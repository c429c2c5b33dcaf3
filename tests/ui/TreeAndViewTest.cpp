// The tree control's items and gestures, and the view's queued pass that
// keeps work out of painting.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>

#include <set>

#include "CDC.h"
#include "CImageList.h"
#include "CDialog.h"
#include "CDialogDriver.h"
#include "CDocument.h"
#include "CResources.h"
#include "CScriptedUiDriver.h"
#include "CTreeCtrl.h"
#include "CView.h"
#include "QtString.h"
#include "UiTestSupport.h"
#include "WindowStyles.h"

namespace {
class CGestureTree : public CTreeCtrl {
 public:
  void OnContextMenu(CPoint) override { menuFor.push_back(GetSelectedItem()); }
  std::vector<HTREEITEM> menuFor;
};

class TreeTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
  void SetUp() override {
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT,
                            CRect(0, 0, 240, 200), nullptr, 4101));
    tree.GetWidget()->show();
  }
  QWidget* Viewport() { return static_cast<QTreeView*>(tree.GetWidget())->viewport(); }
  CGestureTree tree;
};

TEST_F(TreeTest, ItemsKeepTextPictureDataAndOrder) {
  HTREEITEM root = tree.InsertItem("2001 Acme Roadster", 2, 2);
  tree.SetItemData(root, DWORD_PTR(-1));
  HTREEITEM first = tree.InsertItem("3 May", 1, 1, root);
  tree.SetItemData(first, 2);
  HTREEITEM detail = tree.InsertItem("Odom: 1300.0", 3, 3, first);
  tree.SetItemData(detail, 2);
  HTREEITEM second = tree.InsertItem("1 May", 0, 0, root);
  tree.SetItemData(second, 0);
  tree.Expand(root, TVE_EXPAND);

  EXPECT_EQ(tree.GetRootItem(), root);
  EXPECT_EQ(tree.GetChildItem(root), first);
  EXPECT_EQ(tree.GetNextSiblingItem(first), second);
  EXPECT_EQ(tree.GetParentItem(detail), first);
  EXPECT_EQ(tree.GetCount(), 4u);
  EXPECT_EQ(static_cast<int>(tree.GetItemData(root)), -1);
  EXPECT_EQ(tree.GetItemData(detail), 2u);
  int image = 0, selected = 0;
  tree.GetItemImage(second, image, selected);
  EXPECT_EQ(image, 0);
  EXPECT_TRUE(tree.IsItemExpanded(root));
  EXPECT_FALSE(tree.IsItemExpanded(first));
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  tree.SelectItem(second);
  EXPECT_EQ(tree.GetSelectedItem(), second);

  tree.DeleteAllItems();
  EXPECT_EQ(tree.GetCount(), 0u);
  EXPECT_EQ(tree.GetRootItem(), nullptr);
  EXPECT_EQ(tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(tree.GetItemData(nullptr), 0u);
}

TEST_F(TreeTest, HitTestAndContextGestureActOnTheItemUnderThePointer) {
  HTREEITEM root = tree.InsertItem("Car", 0, 0);
  HTREEITEM record = tree.InsertItem("Record", 0, 0, root);
  tree.Expand(root, TVE_EXPAND);
  tree.SelectItem(root);

  CRect text;
  ASSERT_TRUE(tree.GetItemRect(record, &text, TRUE));
  const CPoint onText((text.left + text.right) / 2, (text.top + text.bottom) / 2);
  UINT flags = 0;
  EXPECT_EQ(tree.HitTest(onText, &flags), record);
  EXPECT_NE(flags & TVHT_ONITEM, 0u);
  EXPECT_EQ(tree.HitTest(CPoint(5, 190), &flags), nullptr);
  EXPECT_EQ(flags, UINT(TVHT_NOWHERE));

  const QPoint at(onText.x, onText.y);
  QContextMenuEvent click(QContextMenuEvent::Mouse, at, Viewport()->mapToGlobal(at));
  QCoreApplication::sendEvent(Viewport(), &click);
  QContextMenuEvent empty(QContextMenuEvent::Mouse, QPoint(5, 190), QPoint(5, 190));
  QCoreApplication::sendEvent(Viewport(), &empty);
  QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(0, 0), QPoint(0, 0));
  QCoreApplication::sendEvent(Viewport(), &key);
  // The right click selected the record; empty space raised nothing; the
  // Menu key acted on the selection.
  EXPECT_EQ(tree.menuFor, (std::vector<HTREEITEM>{record, record}));
}

// Items made later: a record's look is asked for only when something reads
// or shows it, its lines only when it is opened (by key too) or asked for,
// and what they show is what the makers said.
TEST_F(TreeTest, ItemsMadeLaterShowWhatTheirMakersSayWhenFirstNeeded) {
  std::set<DWORD_PTR> looked;
  tree.SetLookMaker([&](HTREEITEM item) {
    const DWORD_PTR n = tree.GetItemData(item);
    looked.insert(n);
    return CTreeItemLook{CString::Format("Record %d", int(n)), int(n % 2),
                         n == 7 ? CString("Record 7\nlooks wrong") : CString()};
  });
  int opened = 0;
  tree.SetChildMaker([&](HTREEITEM item) {
    ++opened;
    const DWORD_PTR n = tree.GetItemData(item);
    return std::vector<CTreeItemLook>{{CString::Format("Line a of %d", int(n)), 3, {}, n},
                                      {CString::Format("Line b of %d", int(n)), 3, {}, n}};
  });
  HTREEITEM root = tree.InsertItem("Car", 2, 2);
  std::vector<HTREEITEM> records;
  for (int n = 0; n < 300; ++n) {
    records.push_back(tree.InsertLaterItem(root, DWORD_PTR(n)));
    tree.SetChildrenLater(records.back());
  }
  tree.Expand(root, TVE_EXPAND);
  QCoreApplication::processEvents();
  auto* widget = static_cast<QTreeView*>(tree.GetWidget());
  widget->repaint();
  // Those in view and near it were measured or drawn; the far end not yet.
  EXPECT_TRUE(looked.count(0));
  EXPECT_FALSE(looked.count(299));
  EXPECT_EQ(opened, 0);

  EXPECT_EQ(tree.GetItemText(records[299]), "Record 299");
  EXPECT_TRUE(looked.count(299));
  EXPECT_EQ(tree.GetItemToolTip(records[7]), "Record 7\nlooks wrong");
  EXPECT_EQ(tree.GetItemToolTip(records[8]), "Record 8");
  int image = -1, selected = -1;
  tree.GetItemImage(records[7], image, selected);
  EXPECT_EQ(image, 1);
  EXPECT_EQ(selected, 1);
  EXPECT_EQ(tree.GetNextSiblingItem(records[41]), records[42]);
  EXPECT_EQ(tree.GetNextSiblingItem(records[299]), nullptr);

  // Opened by key: the lines are there, in order, with the record's data.
  tree.SelectItem(records[2]);
  widget->setFocus();
  QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QCoreApplication::sendEvent(widget, &right);
  EXPECT_TRUE(tree.IsItemExpanded(records[2]));
  EXPECT_EQ(opened, 1);
  HTREEITEM line = tree.GetChildItem(records[2]);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(tree.GetItemText(line), "Line a of 2");
  EXPECT_EQ(tree.GetItemData(line), 2u);
  EXPECT_EQ(tree.GetItemText(tree.GetNextSiblingItem(line)), "Line b of 2");
  EXPECT_EQ(tree.GetParentItem(line), records[2]);
  // Asked for, a closed record makes its lines once and stays closed.
  EXPECT_EQ(tree.GetItemText(tree.GetChildItem(records[5])), "Line a of 5");
  EXPECT_NE(tree.GetChildItem(records[5]), nullptr);
  EXPECT_FALSE(tree.IsItemExpanded(records[5]));
  EXPECT_EQ(opened, 2);
  // Counting counts every line there is to make.
  EXPECT_EQ(tree.GetCount(), 1u + 300u * 3u);
}

// A long list put in at once: only the rows drawn, measured or read ask
// for their looks, wherever the view stands, and each still reads as its
// own record.
TEST_F(TreeTest, AHundredThousandItemsPutInAtOnceAreMadeOnlyWhereRead) {
  std::set<DWORD_PTR> looked;
  tree.SetLookMaker([&](HTREEITEM item) {
    const DWORD_PTR n = tree.GetItemData(item);
    looked.insert(n);
    return CTreeItemLook{CString::Format("Record %d", int(n)), 1, CString()};
  });
  tree.SetChildMaker([&](HTREEITEM item) {
    return std::vector<CTreeItemLook>{{"Line", 3, {}, tree.GetItemData(item)}};
  });
  HTREEITEM root = tree.InsertItem("Car", 2, 2);
  std::vector<DWORD_PTR> data(100000);
  for (std::size_t n = 0; n < data.size(); ++n) data[n] = DWORD_PTR(n * 3);
  tree.InsertLaterItems(root, data);
  tree.Expand(root, TVE_EXPAND);
  QCoreApplication::processEvents();
  static_cast<QTreeView*>(tree.GetWidget())->repaint();
  EXPECT_TRUE(looked.count(0));
  EXPECT_LT(looked.size(), 500u);
  // Scrolled to the end, the last rows are drawn; the middle never was.
  auto* widget = static_cast<QTreeView*>(tree.GetWidget());
  widget->scrollToBottom();
  QCoreApplication::processEvents();
  widget->repaint();
  EXPECT_TRUE(looked.count(DWORD_PTR(99999 * 3)));
  EXPECT_FALSE(looked.count(DWORD_PTR(50000 * 3)));
  EXPECT_LT(looked.size(), 1000u);
  // Walked to by a caller, an item in the middle is the record put there.
  HTREEITEM item = tree.GetChildItem(root);
  for (int n = 0; n < 50000; ++n) item = tree.GetNextSiblingItem(item);
  EXPECT_EQ(tree.GetItemData(item), DWORD_PTR(150000));
  EXPECT_EQ(tree.GetItemText(item), "Record 150000");
  EXPECT_EQ(tree.GetParentItem(item), root);
  EXPECT_EQ(tree.GetItemText(tree.GetChildItem(item)), "Line");
  tree.SelectItem(item);
  EXPECT_EQ(tree.GetSelectedItem(), item);
  EXPECT_EQ(tree.GetCount(), 1u + 100000u * 2u);
}

// Items made later count at every depth, their lines made as they are
// counted; items renewed under a parent that is not the first tell the rows
// of theirs that are in view.
TEST_F(TreeTest, LaterItemsCountAtEveryDepthAndRenewedRowsInViewAreTold) {
  tree.SetChildMaker([](HTREEITEM) { return std::vector<CTreeItemLook>{{"Line", 3, {}, 7}}; });
  tree.SetLookMaker([&](HTREEITEM item) {
    return CTreeItemLook{CString::Format("Record %d", int(tree.GetItemData(item))), 1, CString()};
  });
  HTREEITEM first = tree.InsertItem("First", 0, 0);
  HTREEITEM inner = tree.InsertItem("Inner", 0, 0, first);
  tree.InsertLaterItems(inner, {1, 2, 3});
  EXPECT_EQ(tree.GetCount(), 8u);  // First, Inner, three records and a line each
  tree.DeleteAllItems();

  tree.SetChildMaker([](HTREEITEM) { return std::vector<CTreeItemLook>{}; });
  first = tree.InsertItem("First", 0, 0);
  std::vector<DWORD_PTR> data(50);
  for (std::size_t n = 0; n < data.size(); ++n) data[n] = DWORD_PTR(n);
  tree.InsertLaterItems(first, data);
  tree.Expand(first, TVE_EXPAND);
  HTREEITEM second = tree.InsertItem("Second", 0, 0);
  data.resize(200);
  for (std::size_t n = 0; n < data.size(); ++n) data[n] = DWORD_PTR(n);
  tree.InsertLaterItems(second, data);
  tree.Expand(second, TVE_EXPAND);
  auto* widget = static_cast<QTreeView*>(tree.GetWidget());
  QCoreApplication::processEvents();
  HTREEITEM shown = tree.GetChildItem(second);
  for (int n = 0; n < 20; ++n) shown = tree.GetNextSiblingItem(shown);
  widget->scrollTo(tree.GetItemIndex(shown), QAbstractItemView::PositionAtTop);
  QCoreApplication::processEvents();
  std::vector<std::pair<int, int>> told;
  QObject::connect(widget->model(), &QAbstractItemModel::dataChanged,
                   [&](const QModelIndex& from, const QModelIndex& to) {
                     if (from.parent() == tree.GetItemIndex(second)) told.emplace_back(from.row(), to.row());
                   });
  for (DWORD_PTR& n : data) n += 1000;
  ASSERT_TRUE(tree.RenewLaterChildren(second, data));
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].first, 20);
  EXPECT_GT(told[0].second, 20);
  EXPECT_LT(told[0].second, 60);
}

// Children renewed with the same data keep their places: the rows asked to
// stay open are open with their lines made again and the others closed,
// nothing is chosen, and the column follows the new looks both ways, the
// widths of the rows that look the same kept, not measured again.
TEST_F(TreeTest, ChildrenRenewedWithTheSameDataTakeTheirNewLooksAndOpenRows) {
  std::vector<CString> looks(30, CString("Short"));
  int generation = 0;
  tree.SetLookMaker([&](HTREEITEM item) {
    return CTreeItemLook{looks[tree.GetItemData(item)], 1, CString()};
  });
  tree.SetChildMaker([&](HTREEITEM item) {
    return std::vector<CTreeItemLook>{
        {CString::Format("Line %d of %d", generation, int(tree.GetItemData(item))), 3, {}, 7}};
  });
  HTREEITEM root = tree.InsertItem("Car", 2, 2);
  std::vector<DWORD_PTR> data(looks.size());
  for (std::size_t n = 0; n < data.size(); ++n) data[n] = DWORD_PTR(n);
  tree.InsertLaterItems(root, data);
  tree.Expand(root, TVE_EXPAND);
  tree.Expand(tree.GetChildAt(root, 2), TVE_EXPAND);
  tree.Expand(tree.GetChildAt(root, 5), TVE_EXPAND);
  tree.Expand(tree.GetChildAt(root, 5), TVE_COLLAPSE);  // its line made, then closed
  QCoreApplication::processEvents();
  auto* widget = static_cast<QTreeView*>(tree.GetWidget());
  const CString longText =
      "A line much longer than the tree is wide, so that it needs the scroll bar to be read";
  const int longWidth =
      widget->fontMetrics().horizontalAdvance(QString::fromStdString(longText.ToUtf8()));
  const struct {
    const char* what;
    std::vector<int> open;
    CString third;
  } steps[] = {
      {"the same rows open", {2}, longText},
      {"another row open", {3}, "Short"},
      {"none open", {}, longText},
      {"back to short", {}, "Short"},
  };
  for (const auto& step : steps) {
    ++generation;
    looks[3] = step.third;
    tree.SelectItem(tree.GetChildAt(root, 1));
    ASSERT_TRUE(tree.RenewLaterChildren(root, data, step.open)) << step.what;
    QCoreApplication::processEvents();
    EXPECT_EQ(tree.GetSelectedItem(), nullptr) << step.what;
    EXPECT_EQ(tree.GetOpenChildRows(root), step.open) << step.what;
    for (int row : step.open) {
      HTREEITEM line = tree.GetChildItem(tree.GetChildAt(root, row));
      EXPECT_EQ(tree.GetItemText(line), CString::Format("Line %d of %d", generation, row))
          << step.what;
    }
    HTREEITEM closed = tree.GetChildAt(root, 5);
    EXPECT_EQ(tree.GetItemText(tree.GetChildItem(closed)),
              CString::Format("Line %d of 5", generation))
        << step.what;
    EXPECT_EQ(tree.GetItemText(tree.GetChildAt(root, 3)), step.third) << step.what;
    if (step.third == longText) {
      EXPECT_GE(widget->header()->sectionSize(0), longWidth) << step.what;
    } else {
      EXPECT_EQ(widget->horizontalScrollBar()->maximum(), 0) << step.what;
    }
  }
}

// The tree draws its rows itself, for speed, but they look exactly as the
// style draws them: with and without pictures, chosen or not, with texts
// the tree leaves to the style, in the active and the inactive window.
TEST_F(TreeTest, RowsLookAsTheStyleDrawsThem) {
  QTemporaryDir folder;
  CImageList images;
  images.Create(13, 13, ILC_COLOR, 3, 0);
  for (UINT picture : {9101u, 9102u, 9103u}) {
    QImage image(13, 13, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv(int(picture % 100) * 100, 200, 200, 180));
    const QString path = folder.filePath(QString::number(picture) + ".png");
    ASSERT_TRUE(image.save(path));
    CResources::AddPicture(picture, FromQString(path));
    ASSERT_GE(images.Add(picture), 0);
  }
  tree.SetImageList(&images, TVSIL_NORMAL);
  HTREEITEM root = tree.InsertItem("2004 Acme Roadster", 2, 2);
  HTREEITEM fill = tree.InsertItem("12 Mar 2004  Fill-up  $31.40", 1, 1, root);
  tree.InsertItem("Odom: 13,250.0 mi  Economy: 28.4 mpg", -1, -1, fill);
  HTREEITEM service = tree.InsertItem("3 Apr 2004  Oil change at Quick Lube  \u20ac45,00", 0, 0, root);
  tree.InsertItem("\u0627\u0644\u0632\u064a\u062a  (a right-to-left note)", 0, 0, service);
  tree.InsertItem("Tab\tin the text", 0, 0, service);
  tree.InsertItem("Wheel \U0001F697 emoji", 2, 2, service);
  tree.InsertItem("", 1, 1, root);
  tree.Expand(root, TVE_EXPAND);
  tree.Expand(fill, TVE_EXPAND);
  tree.Expand(service, TVE_EXPAND);
  auto* widget = static_cast<QTreeView*>(tree.GetWidget());
  widget->resize(420, 260);
  QCoreApplication::processEvents();
  QAbstractItemDelegate* own = widget->itemDelegate();
  QStyledItemDelegate styles;
  for (HTREEITEM chosen : {HTREEITEM(nullptr), fill}) {
    if (chosen != nullptr) tree.SelectItem(chosen);
    for (bool active : {true, false}) {
      if (active) widget->setFocus();
      else widget->clearFocus();
      QCoreApplication::processEvents();
      const QImage drawn = widget->viewport()->grab().toImage();
      widget->setItemDelegate(&styles);
      const QImage byStyle = widget->viewport()->grab().toImage();
      widget->setItemDelegate(own);
      EXPECT_EQ(drawn, byStyle) << "chosen " << (chosen != nullptr) << ", active " << active;
    }
  }
}

// The column holds the longest text in view: a long line far down widens
// it once it is scrolled into view.
TEST_F(TreeTest, ALongLineFarDownWidensTheColumnWhenScrolledIntoView) {
  HTREEITEM root = tree.InsertItem("Car", 2, 2);
  const CString longText =
      "A line much longer than the tree is wide, so that it needs the scroll bar to be read";
  HTREEITEM far = nullptr;
  for (int n = 0; n < 2000; ++n) {
    HTREEITEM item = tree.InsertItem(n == 1800 ? longText : CString("Short"), 0, 0, root);
    if (n == 1800) far = item;
  }
  tree.Expand(root, TVE_EXPAND);
  QCoreApplication::processEvents();
  auto* widget = static_cast<QTreeView*>(tree.GetWidget());
  const int textWidth = widget->fontMetrics().horizontalAdvance(QString::fromStdString(longText.ToUtf8()));
  ASSERT_GT(textWidth, widget->viewport()->width());
  tree.SelectItem(far);
  QCoreApplication::processEvents();
  EXPECT_GE(widget->header()->sectionSize(0),
            widget->visualRect(widget->currentIndex()).left() +
                widget->horizontalScrollBar()->value() + textWidth);
  EXPECT_TRUE(widget->horizontalScrollBar()->isVisibleTo(widget));
  // Back at the top, the short lines fit again.
  tree.SelectItem(root);
  QCoreApplication::processEvents();
  EXPECT_EQ(widget->horizontalScrollBar()->maximum(), 0);
}

enum : UINT { IDD_PASS = 9301 };

class CPassView : public CView {
 public:
  void OnPreDraw() override {
    ++passes;
    if (nested) return;
    if (openDialog) {
      openDialog = false;
      CDialog dialog(IDD_PASS);
      dialog.DoModal();
    }
  }
  void OnDraw(CDC* pDC) override {
    ++draws;
    passesSeenByDraw = passes;
    pDC->DrawText("drawn", CRect(0, 0, 50, 14), 0);
  }
  int passes = 0;
  int draws = 0;
  int passesSeenByDraw = 0;
  bool openDialog = false;
  bool nested = false;
};

class ViewPassTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    EnsureQtApplication();
    CResources::AddDialog({IDD_PASS, "Pass", 50, 20, 0, {}});
  }
  void SetUp() override {
    ASSERT_TRUE(view.CreateView(nullptr, &doc));
    QCoreApplication::processEvents();
    view.passes = 0;
  }
  CDocument doc;
  CPassView view;
};

TEST_F(ViewPassTest, SeveralInvalidatesGiveOnePassAndPaintingOnlyDraws) {
  view.Invalidate();
  view.Invalidate();
  EXPECT_TRUE(view.IsPassPending());
  EXPECT_EQ(view.passes, 0);  // nothing runs inside Invalidate
  QCoreApplication::processEvents();
  EXPECT_EQ(view.passes, 1);
  view.GetWidget()->resize(240, 268);
  view.GetWidget()->grab();  // a paint of its own: draws, runs no work
  EXPECT_GE(view.draws, 1);
  const int passesBefore = view.passes;
  view.GetWidget()->repaint();
  EXPECT_EQ(view.passes, passesBefore);
}

TEST_F(ViewPassTest, APassAskedForInsideAPassRunsAfterItNeverInside) {
  CScriptedUiDriver driver;
  int passesInsideDialog = -1;
  driver.OnNextDialog([&](CDialogDriver& d) {
    view.Invalidate();
    QCoreApplication::processEvents();  // the dialog's event loop runs the queue
    passesInsideDialog = view.passes;
    d.PressOK();
  });
  view.openDialog = true;
  view.Invalidate();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(passesInsideDialog, 1);  // still only the outer pass
  EXPECT_EQ(view.passes, 2);         // the deferred one ran afterwards
}
}  // namespace
