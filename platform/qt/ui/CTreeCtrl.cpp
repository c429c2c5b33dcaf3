#include "CTreeCtrl.h"

#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QTapAndHoldGesture>
#include <QTreeWidget>

#include "CImageList.h"
#include "QtString.h"
#include "WindowStyles.h"

MOTLOG_IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFF));
HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFE));
HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFD));

namespace {
constexpr int kDataRole = Qt::UserRole + 1;

QTreeWidgetItem* ItemOf(HTREEITEM h) { return reinterpret_cast<QTreeWidgetItem*>(h); }
HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
}  // namespace

// The widget; passes presses and the context-menu gesture to its CTreeCtrl.
class TreeWidget : public QTreeWidget {
 public:
  TreeWidget(QWidget* parent, CTreeCtrl* tree) : QTreeWidget(parent), m_tree(tree) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    setExpandsOnDoubleClick(false);
    // Every text is shown whole: the one column is as wide as the longest
    // line shown (at least the view), and a scroll bar reaches the rest.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Fixed);
    header()->setResizeContentsPrecision(-1);
    connect(this, &QTreeView::expanded, this, [this] { FitColumn(); });
    connect(this, &QTreeView::collapsed, this, [this] { FitColumn(); });
    // Items added outside an expansion are measured once control returns.
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { FitColumnSoon(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { FitColumnSoon(); });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { FitColumnSoon(); });
    viewport()->grabGesture(Qt::TapAndHoldGesture);
    viewport()->installEventFilter(this);
  }
  // The base class empties the model after this class is gone: its signals
  // must not reach the handlers above then.
  ~TreeWidget() override { disconnect(model(), nullptr, this, nullptr); }

  void FitColumn() {
    m_bFitPending = false;
    const int texts = topLevelItemCount() > 0 ? sizeHintForColumn(0) : 0;
    header()->resizeSection(0, std::max(viewport()->width(), texts));
  }

  void CallDefault() {
    if (m_press != nullptr) QTreeWidget::mousePressEvent(m_press);
    m_press = nullptr;
  }

  // The gesture by pointer at `viewportPos`: the item there, if any.
  void GestureAt(const QPoint& viewportPos) {
    QTreeWidgetItem* item = itemAt(viewportPos);
    if (item == nullptr) return;
    setCurrentItem(item);
    const QPoint global = viewport()->mapToGlobal(viewportPos);
    m_tree->OnContextMenu(CPoint(global.x(), global.y()));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) {
      QTreeWidget::mousePressEvent(event);
      return;
    }
    m_press = event;
    const QPoint p = event->position().toPoint();
    m_tree->OnLButtonDown(0, CPoint(p.x(), p.y()));
    m_press = nullptr;
  }

  // Enter, or a double click on an item's picture or text, opens it.
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
        !selectedItems().isEmpty()) {
      m_tree->OnItemActivated();
      return;
    }
    QTreeWidget::keyPressEvent(event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    QTreeWidgetItem* item = itemAt(p);
    if (event->button() == Qt::LeftButton && item != nullptr &&
        p.x() >= visualItemRect(item).left()) {
      setCurrentItem(item);
      m_tree->OnItemActivated();
      return;
    }
    QTreeWidget::mouseDoubleClickEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    if (event->reason() != QContextMenuEvent::Keyboard) {
      GestureAt(event->pos());
      return;
    }
    QTreeWidgetItem* item = selectedItems().isEmpty() ? nullptr : selectedItems().first();
    if (item == nullptr) return;
    const QPoint global = viewport()->mapToGlobal(visualItemRect(item).center());
    m_tree->OnContextMenu(CPoint(global.x(), global.y()));
  }

  void FitColumnSoon() {
    if (m_bFitPending) return;
    m_bFitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (m_bFitPending) FitColumn();
        },
        Qt::QueuedConnection);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == viewport() && event->type() == QEvent::Resize) FitColumn();
    if (watched == viewport() && event->type() == QEvent::Gesture) {
      auto* gestures = static_cast<QGestureEvent*>(event);
      if (auto* hold = static_cast<QTapAndHoldGesture*>(gestures->gesture(Qt::TapAndHoldGesture))) {
        if (hold->state() == Qt::GestureFinished) {
          GestureAt(viewport()->mapFromGlobal(hold->position().toPoint()));
        }
        gestures->accept(hold);
        return true;
      }
    }
    return QTreeWidget::eventFilter(watched, event);
  }

 private:
  CTreeCtrl* m_tree;
  QMouseEvent* m_press = nullptr;
  bool m_bFitPending = false;
};

struct CTreeCtrl::Impl {
  CImageList* images = nullptr;
};

namespace {
TreeWidget* TreeOf(const CWnd* wnd) { return dynamic_cast<TreeWidget*>(wnd->GetWidget()); }
}  // namespace

CTreeCtrl::CTreeCtrl() : m_pImpl(std::make_unique<Impl>()) {}
CTreeCtrl::~CTreeCtrl() { DestroyWindow(); }

BOOL CTreeCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) {
  auto* tree = new TreeWidget(ParentWidget(pParentWnd), this);
  tree->setRootIsDecorated((dwStyle & TVS_LINESATROOT) != 0);
  tree->setItemsExpandable((dwStyle & TVS_HASBUTTONS) != 0);
  tree->setIndentation(12);
  tree->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  AttachWidget(tree, pParentWnd, nID);
  tree->setVisible((dwStyle & WS_VISIBLE) != 0);
  return TRUE;
}

HTREEITEM CTreeCtrl::InsertItem(const CString& text, int nImage, int nSelectedImage,
                                HTREEITEM hParent, HTREEITEM hInsertAfter) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return nullptr;
  QTreeWidgetItem* parent =
      hParent == TVI_ROOT || hParent == nullptr ? tree->invisibleRootItem() : ItemOf(hParent);
  int index = parent->childCount();
  if (hInsertAfter == TVI_FIRST) {
    index = 0;
  } else if (hInsertAfter != TVI_LAST && hInsertAfter != nullptr) {
    const int after = parent->indexOfChild(ItemOf(hInsertAfter));
    if (after >= 0) index = after + 1;
  }
  QTreeWidgetItem* item = ItemOf(CreateDetachedItem(text, nImage, nSelectedImage));
  parent->insertChild(index, item);
  return HandleOf(item);
}

HTREEITEM CTreeCtrl::CreateDetachedItem(const CString& text, int nImage, int nSelectedImage) {
  const QString shown = ToQString(text);
  auto* item = new QTreeWidgetItem(QStringList(shown));
  item->setToolTip(0, shown);
  item->setData(0, kDataRole, QVariant::fromValue<qulonglong>(0));
  item->setData(0, kDataRole + 1, nImage);
  item->setData(0, kDataRole + 2, nSelectedImage);
  if (m_pImpl->images != nullptr) item->setIcon(0, m_pImpl->images->GetIcon(nImage));
  return HandleOf(item);
}

BOOL CTreeCtrl::InsertTopItem(HTREEITEM hItem, HTREEITEM hInsertAfter) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return FALSE;
  QTreeWidgetItem* top = tree->invisibleRootItem();
  int index = top->childCount();
  if (hInsertAfter == TVI_FIRST) {
    index = 0;
  } else if (hInsertAfter != TVI_LAST && hInsertAfter != nullptr) {
    const int after = top->indexOfChild(ItemOf(hInsertAfter));
    if (after >= 0) index = after + 1;
  }
  top->insertChild(index, ItemOf(hItem));
  return TRUE;
}

void CTreeCtrl::DeleteDetachedItem(HTREEITEM hItem) { delete ItemOf(hItem); }

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR data) {
  if (hItem == nullptr) return FALSE;
  ItemOf(hItem)->setData(0, kDataRole, QVariant::fromValue<qulonglong>(data));
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
  if (hItem == nullptr) return 0;
  return DWORD_PTR(ItemOf(hItem)->data(0, kDataRole).toULongLong());
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
  return hItem != nullptr ? FromQString(ItemOf(hItem)->text(0)) : CString();
}

BOOL CTreeCtrl::SetItemToolTip(HTREEITEM hItem, const CString& text) {
  if (hItem == nullptr) return FALSE;
  ItemOf(hItem)->setToolTip(0, ToQString(text));
  return TRUE;
}

CString CTreeCtrl::GetItemToolTip(HTREEITEM hItem) const {
  return hItem != nullptr ? FromQString(ItemOf(hItem)->toolTip(0)) : CString();
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  if (hItem == nullptr) return FALSE;
  nImage = ItemOf(hItem)->data(0, kDataRole + 1).toInt();
  nSelectedImage = ItemOf(hItem)->data(0, kDataRole + 2).toInt();
  return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems() {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return FALSE;
  tree->clear();
  return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
  if (hItem == nullptr) return FALSE;
  QTreeWidgetItem* item = ItemOf(hItem);
  const bool expand = nCode == TVE_EXPAND || (nCode == TVE_TOGGLE && !item->isExpanded());
  item->setExpanded(expand);
  return TRUE;
}

BOOL CTreeCtrl::IsItemExpanded(HTREEITEM hItem) const {
  return hItem != nullptr && ItemOf(hItem)->isExpanded();
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return FALSE;
  if (hItem == nullptr) {
    tree->clearSelection();
    return TRUE;
  }
  tree->setCurrentItem(ItemOf(hItem));
  tree->scrollToItem(ItemOf(hItem));
  return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || tree->selectedItems().isEmpty()) return nullptr;
  return HandleOf(tree->selectedItems().first());
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  TreeWidget* tree = TreeOf(this);
  return tree != nullptr ? HandleOf(tree->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
  if (hItem == nullptr) return nullptr;
  return HandleOf(ItemOf(hItem)->child(0));
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  if (hItem == nullptr || tree == nullptr) return nullptr;
  QTreeWidgetItem* item = ItemOf(hItem);
  QTreeWidgetItem* parent = item->parent() != nullptr ? item->parent() : tree->invisibleRootItem();
  return HandleOf(parent->child(parent->indexOfChild(item) + 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
  return hItem != nullptr ? HandleOf(ItemOf(hItem)->parent()) : nullptr;
}

UINT CTreeCtrl::GetCount() const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return 0;
  UINT count = 0;
  for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) ++count;
  return count;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* pFlags) const {
  TreeWidget* tree = TreeOf(this);
  UINT flags = TVHT_NOWHERE;
  QTreeWidgetItem* item = tree != nullptr ? tree->itemAt(QPoint(point.x, point.y)) : nullptr;
  if (item != nullptr) {
    CRect text;
    GetItemRect(HandleOf(item), &text, TRUE);
    if (point.x < text.left) {
      flags = TVHT_ONITEMINDENT;
    } else if (point.x >= text.right) {
      flags = TVHT_ONITEMRIGHT;
    } else {
      const int iconRight = text.left + (item->icon(0).isNull() ? 0 : tree->iconSize().width() + 4);
      flags = point.x < iconRight ? TVHT_ONITEMICON : TVHT_ONITEMLABEL;
    }
  }
  if (pFlags != nullptr) *pFlags = flags;
  return HandleOf(item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, CRect* pRect, BOOL bTextOnly) const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return FALSE;
  const QRect row = tree->visualItemRect(ItemOf(hItem));
  if (!row.isValid()) return FALSE;
  int right = row.right() + 1;
  if (bTextOnly) {
    const QTreeWidgetItem* item = ItemOf(hItem);
    const int icon = item->icon(0).isNull() ? 0 : tree->iconSize().width() + 4;
    right = std::min(right,
                     row.left() + icon + tree->fontMetrics().horizontalAdvance(item->text(0)) + 6);
  }
  *pRect = CRect(row.left(), row.top(), right, row.bottom() + 1);
  return TRUE;
}

void CTreeCtrl::ClientToScreen(CPoint* pPoint) const {
  if (TreeWidget* tree = TreeOf(this)) {
    const QPoint global = tree->viewport()->mapToGlobal(QPoint(pPoint->x, pPoint->y));
    *pPoint = CPoint(global.x(), global.y());
  }
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int) {
  CImageList* previous = m_pImpl->images;
  m_pImpl->images = pImageList;
  if (TreeWidget* tree = TreeOf(this); tree != nullptr && pImageList != nullptr) {
    tree->setIconSize(QSize(pImageList->GetWidth(), pImageList->GetHeight()));
  }
  return previous;
}

void CTreeCtrl::OnLButtonDown(UINT, CPoint) { Default(); }

void CTreeCtrl::OnContextMenu(CPoint) {}

void CTreeCtrl::OnItemActivated() {}

void CTreeCtrl::Default() {
  if (TreeWidget* tree = TreeOf(this)) tree->CallDefault();
}
