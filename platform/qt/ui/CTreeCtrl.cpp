#include "CTreeCtrl.h"

#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTapAndHoldGesture>
#include <QTreeWidget>

#include <algorithm>

#include "CImageList.h"
#include "QtString.h"
#include "WindowStyles.h"

MOTLOG_IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFF));
HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFE));
HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFD));

namespace {
constexpr int kDataRole = Qt::UserRole + 1;
constexpr int kImageRole = kDataRole + 1;
constexpr int kSelectedImageRole = kDataRole + 2;
// Set on an item whose children are still to be made.
constexpr int kLaterRole = Qt::UserRole + 5;
// The rows measured for the column's width: those in view and the nearest
// others up to this many (all of them in a tree of no more rows).
constexpr int kMeasuredRows = 100;

QTreeWidgetItem* ItemOf(HTREEITEM h) { return reinterpret_cast<QTreeWidgetItem*>(h); }
HTREEITEM HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<HTREEITEM>(item); }
}  // namespace

class TreeWidget;

// An item whose text, pictures and tip are asked of the tree's look maker
// the first time anything reads them (drawing, measuring, a screen reader, a
// caller); until then it holds only its data. It keeps its number and its
// mark for later children itself, so that an item never looked at costs no
// more than the item.
class LaterItem : public QTreeWidgetItem {
 public:
  static constexpr int kType = QTreeWidgetItem::UserType + 1;
  LaterItem(TreeWidget* tree, DWORD_PTR data)
      : QTreeWidgetItem(kType), m_tree(tree), m_data(data) {}

  // As if just made with `data`: its look asked for again, its children
  // (closed and dropped) made later. Tells the widget nothing.
  void Renew(DWORD_PTR data) {
    if (isExpanded()) setExpanded(false);
    if (childCount() > 0) qDeleteAll(takeChildren());
    m_data = data;
    m_later = true;
    m_made = false;
    m_text = QString();
    m_tip = QString();
    m_image = 0;
    if (childIndicatorPolicy() != QTreeWidgetItem::ShowIndicator) {
      setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
  }

  QVariant data(int column, int role) const override {
    if (column == 0) {
      switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
          Make();
          return m_text;
        case Qt::ToolTipRole:
          Make();
          return m_tip.isNull() ? m_text : m_tip;
        case Qt::DecorationRole:
          Make();
          return Icon();
        case kImageRole:
        case kSelectedImageRole:
          Make();
          return m_image;
        case kDataRole:
          return QVariant::fromValue<qulonglong>(m_data);
        case kLaterRole:
          return m_later ? QVariant(true) : QVariant();
        default:
          break;
      }
    }
    return QTreeWidgetItem::data(column, role);
  }

  void setData(int column, int role, const QVariant& value) override {
    if (column == 0) {
      switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
          Make();
          m_text = value.toString();
          emitDataChanged();
          return;
        case Qt::ToolTipRole:
          Make();
          m_tip = value.toString();
          emitDataChanged();
          return;
        case kDataRole:
          m_data = DWORD_PTR(value.toULongLong());
          return;
        case kLaterRole:
          m_later = value.toBool();
          return;
        default:
          break;
      }
    }
    QTreeWidgetItem::setData(column, role, value);
  }

 private:
  void Make() const;
  QIcon Icon() const;

  TreeWidget* m_tree;
  DWORD_PTR m_data;
  bool m_later = false;
  mutable bool m_made = false;
  mutable int m_image = 0;
  mutable QString m_text;
  // Null while the tip is the text.
  mutable QString m_tip;
};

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
    header()->setResizeContentsPrecision(kMeasuredRows);
    // Every row has one line and a picture of the list's size.
    setUniformRowHeights(true);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
      MakeChildren(itemFromIndex(index));
      FitColumnSoon();
    });
    connect(this, &QTreeView::collapsed, this, [this] { FitColumnSoon(); });
    // Rows that come into view are measured too: a long one widens the column.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FitColumnSoon(); });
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

  // The children of an item marked for later, made now: away from the
  // widget, and then put under the item in one step.
  void MakeChildren(QTreeWidgetItem* item) {
    if (item == nullptr || !item->data(0, kLaterRole).toBool()) return;
    item->setData(0, kLaterRole, QVariant());
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
    if (!m_maker) return;
    QList<QTreeWidgetItem*> children;
    for (const CTreeItemLook& look : m_maker(HandleOf(item))) {
      QTreeWidgetItem* child = ItemOf(m_tree->CreateDetachedItem(look.text, look.nImage, look.nImage));
      child->setData(0, kDataRole, QVariant::fromValue<qulonglong>(look.data));
      if (!look.toolTip.IsEmpty()) child->setToolTip(0, ToQString(look.toolTip));
      children.push_back(child);
    }
    item->addChildren(children);
    // An open item shows them at once, as if they had always been there.
    if (item->isExpanded()) executeDelayedItemsLayout();
  }
  // See CTreeCtrl::RenewLaterChildren.
  bool RenewLaterChildren(QTreeWidgetItem* parent, const std::vector<DWORD_PTR>& data) {
    const int have = parent->childCount();
    const int want = int(data.size());
    if (want < have - 1 || want > have + 1) return false;
    for (int i = 0; i < have; ++i) {
      if (parent->child(i)->type() != LaterItem::kType) return false;
    }
    // Nothing chosen, as in a tree just filled.
    selectionModel()->clear();
    if (want < have) delete parent->takeChild(have - 1);
    for (int i = 0; i < std::min(have, want); ++i) {
      static_cast<LaterItem*>(parent->child(i))->Renew(data[std::size_t(i)]);
    }
    if (want > have) {
      auto* item = new LaterItem(this, data.back());
      item->setData(0, kLaterRole, true);
      item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
      parent->addChild(item);
    }
    // The rows kept show their new looks; the column is measured again.
    // Those in view are told (a screen reader among others); the others are
    // read afresh when they come into view.
    if (want > 0) {
      const int first = std::clamp(verticalScrollBar()->value() - 1, 0, want - 1);
      const int last = std::clamp(first + verticalScrollBar()->pageStep() + 2, first, want - 1);
      emit model()->dataChanged(indexFromItem(parent->child(first)),
                                indexFromItem(parent->child(last)));
    }
    viewport()->update();
    FitColumnSoon();
    return true;
  }

  void MakeAllChildren() {
    for (int i = 0; i < topLevelItemCount(); ++i) {
      QTreeWidgetItem* top = topLevelItem(i);
      MakeChildren(top);
      for (int k = 0; k < top->childCount(); ++k) MakeChildren(top->child(k));
    }
  }
  std::function<std::vector<CTreeItemLook>(HTREEITEM)> m_maker;
  std::function<CTreeItemLook(HTREEITEM)> m_lookMaker;

  // The row of `item` under its parent; quick for an item of the widget.
  int RowOf(QTreeWidgetItem* item) const {
    if (item->treeWidget() == this) return indexFromItem(item).row();
    return item->parent() != nullptr ? item->parent()->indexOfChild(item) : -1;
  }

  // The picture `image` of the control's list.
  QIcon Icon(int image) const;

  // The column as wide as the widest text measured and at least the view.
  void FitColumn() {
    m_bFitPending = false;
    m_textWidth = topLevelItemCount() > 0 ? sizeHintForColumn(0) : 0;
    header()->resizeSection(0, std::max(viewport()->width(), m_textWidth));
    // The scroll bar follows at once, not at the next layout.
    updateGeometries();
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
    // The texts are as wide as before: only the view's width is new.
    if (watched == viewport() && event->type() == QEvent::Resize) {
      header()->resizeSection(0, std::max(viewport()->width(), m_textWidth));
      FitColumnSoon();
    }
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
  int m_textWidth = 0;
};

struct CTreeCtrl::Impl {
  CImageList* images = nullptr;
};

void LaterItem::Make() const {
  if (m_made) return;
  m_made = true;
  if (!m_tree->m_lookMaker) return;
  CTreeItemLook look = m_tree->m_lookMaker(HandleOf(const_cast<LaterItem*>(this)));
  m_text = ToQString(look.text);
  if (!look.toolTip.IsEmpty()) m_tip = ToQString(look.toolTip);
  m_image = look.nImage;
}

QIcon TreeWidget::Icon(int image) const {
  CImageList* images = m_tree->m_pImpl->images;
  return images != nullptr ? images->GetIcon(image) : QIcon();
}

QIcon LaterItem::Icon() const { return m_tree->Icon(m_image); }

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
  item->setData(0, kImageRole, nImage);
  item->setData(0, kSelectedImageRole, nSelectedImage);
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

BOOL CTreeCtrl::RenewLaterChildren(HTREEITEM hParent, const std::vector<DWORD_PTR>& data) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hParent == nullptr || ItemOf(hParent)->treeWidget() != tree) return FALSE;
  return tree->RenewLaterChildren(ItemOf(hParent), data) ? TRUE : FALSE;
}

HTREEITEM CTreeCtrl::InsertLaterItem(HTREEITEM hParent, DWORD_PTR data) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return nullptr;
  QTreeWidgetItem* parent =
      hParent == TVI_ROOT || hParent == nullptr ? tree->invisibleRootItem() : ItemOf(hParent);
  auto* item = new LaterItem(tree, data);
  parent->addChild(item);
  return HandleOf(item);
}

void CTreeCtrl::SetLookMaker(std::function<CTreeItemLook(HTREEITEM)> maker) {
  if (TreeWidget* tree = TreeOf(this)) tree->m_lookMaker = std::move(maker);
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
  nImage = ItemOf(hItem)->data(0, kImageRole).toInt();
  nSelectedImage = ItemOf(hItem)->data(0, kSelectedImageRole).toInt();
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
  if (expand) {
    if (TreeWidget* tree = TreeOf(this)) tree->MakeChildren(item);
  }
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

void CTreeCtrl::SetChildrenLater(HTREEITEM hItem) {
  if (hItem == nullptr) return;
  ItemOf(hItem)->setData(0, kLaterRole, true);
  ItemOf(hItem)->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
}

void CTreeCtrl::SetChildMaker(std::function<std::vector<CTreeItemLook>(HTREEITEM)> maker) {
  if (TreeWidget* tree = TreeOf(this)) tree->m_maker = std::move(maker);
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
  if (hItem == nullptr) return nullptr;
  if (TreeWidget* tree = TreeOf(this)) tree->MakeChildren(ItemOf(hItem));
  return HandleOf(ItemOf(hItem)->child(0));
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  if (hItem == nullptr || tree == nullptr) return nullptr;
  QTreeWidgetItem* item = ItemOf(hItem);
  QTreeWidgetItem* parent = item->parent() != nullptr ? item->parent() : tree->invisibleRootItem();
  return HandleOf(parent->child(tree->RowOf(item) + 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
  return hItem != nullptr ? HandleOf(ItemOf(hItem)->parent()) : nullptr;
}

UINT CTreeCtrl::GetCount() const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return 0;
  tree->MakeAllChildren();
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
