#include "CTreeCtrl.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QGestureEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTapAndHoldGesture>
#include <QTreeView>

#include <algorithm>
#include <cstdint>

#include "CImageList.h"
#include "QtString.h"
#include "WindowStyles.h"

MOTLOG_IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

HTREEITEM const TVI_ROOT = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFF));
HTREEITEM const TVI_FIRST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFE));
HTREEITEM const TVI_LAST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFD));

namespace {
// The rows measured for the column's width: those in view and the nearest
// others up to this many (all of them in a tree of no more rows).
constexpr int kMeasuredRows = 100;
}  // namespace

// An item: its place, its data, its look and the items under it. Under a
// parent, a slot holds either an item or, for an item made later whose
// look and children nobody has asked for yet, only its data (shifted left,
// with the lowest bit set): an outline of a hundred thousand such items
// costs a slot each until rows come into view.
struct CTreeItemOpaque {
  CTreeItemOpaque* parent = nullptr;
  int row = 0;
  DWORD_PTR data = 0;
  std::vector<std::uintptr_t> kids;
  QString text;
  // The tip when the pointer rests on the item; empty: the text.
  QString tip;
  int image = 0;
  int selectedImage = 0;
  // Its look comes from the tree's look maker, and has (not) been made.
  bool later = false;
  bool made = true;
  // Its children are still to be made by the tree's child maker.
  bool childrenLater = false;
  // The widget has opened it (and not closed it since); only an item with
  // this set can be open, which spares asking the widget for every item.
  bool opened = false;
  // At least the number of its children with `opened` set (those that went
  // while opened still count): none, and none of them is open.
  int openedKids = 0;
  // The width its look needs, as last measured (-1: never, or its look has
  // changed since), and the tree's measuring generation then.
  int width = -1;
  unsigned widthOf = 0;

  ~CTreeItemOpaque() {
    for (std::uintptr_t slot : kids) {
      if ((slot & 1) == 0) delete reinterpret_cast<CTreeItemOpaque*>(slot);
    }
  }
};

namespace {
using Node = CTreeItemOpaque;

HTREEITEM HandleOf(Node* node) { return node; }
Node* NodeOf(HTREEITEM h) { return h; }

bool IsWaiting(std::uintptr_t slot) { return (slot & 1) != 0; }
// Data that fits a waiting slot.
bool FitsSlot(DWORD_PTR data) { return (std::uintptr_t(data) >> (sizeof(std::uintptr_t) * 8 - 1)) == 0; }
std::uintptr_t WaitingSlot(DWORD_PTR data) { return (std::uintptr_t(data) << 1) | 1; }
Node* SlotNode(std::uintptr_t slot) { return reinterpret_cast<Node*>(slot); }
}  // namespace

class TreeWidget;

// The model the widget shows: the items of the control. A model index names
// a row under a parent item (its internal pointer); the item in a waiting
// slot is made only when something reads it (drawing, measuring, a screen
// reader, a caller), so laying out a long outline makes no items.
class TreeModel : public QAbstractItemModel {
 public:
  explicit TreeModel(CTreeCtrl* tree) : m_tree(tree) {}

  Node* Root() { return &m_root; }

  // The item at `row` under `parent`, made now if it was waiting.
  Node* Child(Node* parent, int row) {
    std::uintptr_t& slot = parent->kids[std::size_t(row)];
    if (IsWaiting(slot)) {
      slot = reinterpret_cast<std::uintptr_t>(NewWaitingItem(parent, row, DWORD_PTR(slot >> 1)));
    }
    return SlotNode(slot);
  }

  // The item a waiting slot with `data` at `row` under `parent` stands for:
  // its look and its children still to be made.
  static Node* NewWaitingItem(Node* parent, int row, DWORD_PTR data) {
    auto* node = new Node;
    node->parent = parent;
    node->row = row;
    node->data = data;
    node->later = true;
    node->made = false;
    node->childrenLater = true;
    return node;
  }

  // The item an index names (the root for an invalid one).
  Node* ItemAt(const QModelIndex& index) const {
    if (!index.isValid()) return const_cast<Node*>(&m_root);
    return const_cast<TreeModel*>(this)->Child(static_cast<Node*>(index.internalPointer()),
                                               index.row());
  }

  bool InTree(const Node* node) const {
    while (node->parent != nullptr) node = node->parent;
    return node == &m_root;
  }

  QModelIndex IndexOf(const Node* node) const {
    if (node == nullptr || node == &m_root || !InTree(node)) return {};
    return createIndex(node->row, 0, node->parent);
  }

  // Its text, picture and tip, asked of the look maker if still to be made.
  const Node& Look(Node* node) const {
    if (node->made) return *node;
    node->made = true;
    if (!m_lookMaker) return *node;
    const CTreeItemLook look = m_lookMaker(HandleOf(node));
    SetLook(node, look);
    return *node;
  }
  // Gives the item `look`; the width measured stays if it looks the same.
  static void SetLook(Node* node, const CTreeItemLook& look) {
    QString text = ToQString(look.text);
    if (text != node->text || look.nImage != node->image) node->width = -1;
    node->text = std::move(text);
    node->tip = ToQString(look.toolTip);
    node->image = look.nImage;
    node->selectedImage = look.nImage;
  }

  QIcon Icon(int image) const;

  // Puts `node` at `index` under `parent`; the widget is told when the
  // parent is in the tree.
  void Insert(Node* parent, int index, Node* node) {
    const bool shown = InTree(parent);
    if (shown) beginInsertRows(IndexOf(parent), index, index);
    node->parent = parent;
    parent->kids.insert(parent->kids.begin() + index, reinterpret_cast<std::uintptr_t>(node));
    Renumber(parent, index);
    if (shown) endInsertRows();
  }

  // Waiting items with `data` in turn, after the children of `parent`.
  void InsertWaiting(Node* parent, const std::vector<DWORD_PTR>& data) {
    if (data.empty()) return;
    const bool shown = InTree(parent);
    const int first = int(parent->kids.size());
    if (shown) beginInsertRows(IndexOf(parent), first, first + int(data.size()) - 1);
    parent->kids.reserve(parent->kids.size() + data.size());
    for (DWORD_PTR value : data) {
      if (FitsSlot(value)) {
        parent->kids.push_back(WaitingSlot(value));
      } else {
        parent->kids.push_back(reinterpret_cast<std::uintptr_t>(
            NewWaitingItem(parent, int(parent->kids.size()), value)));
      }
    }
    if (shown) endInsertRows();
  }

  // The rows of the items from `from` on.
  static void Renumber(Node* parent, int from) {
    for (std::size_t i = std::size_t(from); i < parent->kids.size(); ++i) {
      if (!IsWaiting(parent->kids[i])) SlotNode(parent->kids[i])->row = int(i);
    }
  }

  // The children of an item marked for later, made now.
  void MakeChildren(Node* node) {
    if (node == nullptr || !node->childrenLater) return;
    node->childrenLater = false;
    std::vector<CTreeItemLook> looks;
    if (m_maker) looks = m_maker(HandleOf(node));
    const bool shown = InTree(node);
    const QModelIndex index = IndexOf(node);
    if (looks.empty()) {
      // It no longer shows that it can be opened.
      if (shown) emit dataChanged(index, index);
      return;
    }
    if (shown) beginInsertRows(index, 0, int(looks.size()) - 1);
    for (const CTreeItemLook& look : looks) {
      auto* child = new Node;
      child->parent = node;
      child->row = int(node->kids.size());
      child->text = ToQString(look.text);
      child->tip = ToQString(look.toolTip);
      child->image = look.nImage;
      child->selectedImage = look.nImage;
      child->data = look.data;
      node->kids.push_back(reinterpret_cast<std::uintptr_t>(child));
    }
    if (shown) endInsertRows();
  }

  // Takes every child of `node` away, telling the widget when it is shown.
  void RemoveChildren(Node* node) {
    if (node->kids.empty()) return;
    const bool shown = InTree(node);
    if (shown) beginRemoveRows(IndexOf(node), 0, int(node->kids.size()) - 1);
    std::vector<std::uintptr_t> kids;
    kids.swap(node->kids);
    for (std::uintptr_t slot : kids) {
      if (!IsWaiting(slot)) delete SlotNode(slot);
    }
    if (shown) endRemoveRows();
  }

  void Clear() {
    beginResetModel();
    m_root.openedKids = 0;
    std::vector<std::uintptr_t> kids;
    kids.swap(m_root.kids);
    for (std::uintptr_t slot : kids) {
      if (!IsWaiting(slot)) delete SlotNode(slot);
    }
    endResetModel();
  }

  // See CTreeCtrl::RenewLaterChildren; the widget has closed every open
  // child and chosen nothing.
  bool CanRenew(const Node* parent, std::size_t want) const {
    const std::size_t have = parent->kids.size();
    if (want + 1 < have || want > have + 1) return false;
    for (std::uintptr_t slot : parent->kids) {
      if (!IsWaiting(slot) && !SlotNode(slot)->later) return false;
    }
    return true;
  }
  void Renew(Node* parent, const std::vector<DWORD_PTR>& data) {
    const std::size_t have = parent->kids.size();
    const std::size_t want = data.size();
    // Lines made under a child go first, with everything that names them.
    for (std::uintptr_t slot : parent->kids) {
      if (!IsWaiting(slot)) RemoveChildren(SlotNode(slot));
    }
    const QModelIndex index = IndexOf(parent);
    if (want < have) {
      beginRemoveRows(index, int(have) - 1, int(have) - 1);
      if (!IsWaiting(parent->kids.back())) delete SlotNode(parent->kids.back());
      parent->kids.pop_back();
      endRemoveRows();
    }
    // An item already made stays (whoever holds it holds the item in that
    // place) and asks for its look and children again; the others wait.
    for (std::size_t i = 0; i < std::min(have, want); ++i) {
      std::uintptr_t& slot = parent->kids[i];
      if (IsWaiting(slot) && FitsSlot(data[i])) {
        slot = WaitingSlot(data[i]);
        continue;
      }
      Node* node = Child(parent, int(i));
      node->data = data[i];
      node->made = false;
      node->childrenLater = true;
      node->text = QString();
      node->tip = QString();
      node->image = node->selectedImage = 0;
      node->width = -1;
    }
    if (want > have) InsertWaiting(parent, {data.back()});
  }

  // The items under `parent` already made, if every child still names the
  // same data as in `data`; else nothing, and FALSE.
  bool SameChildren(Node* parent, const std::vector<DWORD_PTR>& data, std::vector<Node*>* made) {
    if (data.size() != parent->kids.size()) return false;
    for (std::size_t i = 0; i < data.size(); ++i) {
      const std::uintptr_t slot = parent->kids[i];
      if (IsWaiting(slot)) {
        if (!FitsSlot(data[i]) || slot != WaitingSlot(data[i])) return false;
      } else if (SlotNode(slot)->data != data[i]) {
        return false;
      } else {
        made->push_back(SlotNode(slot));
      }
    }
    return true;
  }

  // The model's side.
  QModelIndex index(int row, int column, const QModelIndex& parent) const override {
    if (column != 0 || row < 0 || parent.column() > 0) return {};
    const Node* node = ItemAt(parent);
    if (std::size_t(row) >= node->kids.size()) return {};
    return createIndex(row, 0, const_cast<Node*>(node));
  }
  QModelIndex parent(const QModelIndex& child) const override {
    if (!child.isValid()) return {};
    const auto* parent = static_cast<const Node*>(child.internalPointer());
    if (parent == &m_root) return {};
    return createIndex(parent->row, 0, parent->parent);
  }
  // A waiting item has no children yet but can be opened.
  int rowCount(const QModelIndex& parent) const override {
    if (parent.column() > 0) return 0;
    if (!parent.isValid()) return int(m_root.kids.size());
    const std::uintptr_t slot =
        static_cast<const Node*>(parent.internalPointer())->kids[std::size_t(parent.row())];
    return IsWaiting(slot) ? 0 : int(SlotNode(slot)->kids.size());
  }
  int columnCount(const QModelIndex&) const override { return 1; }
  bool hasChildren(const QModelIndex& parent) const override {
    if (parent.column() > 0) return false;
    if (!parent.isValid()) return !m_root.kids.empty();
    const std::uintptr_t slot =
        static_cast<const Node*>(parent.internalPointer())->kids[std::size_t(parent.row())];
    if (IsWaiting(slot)) return true;
    return SlotNode(slot)->childrenLater || !SlotNode(slot)->kids.empty();
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const Node& node = Look(ItemAt(index));
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return node.text;
      case Qt::ToolTipRole:
        return node.tip.isEmpty() ? node.text : node.tip;
      case Qt::DecorationRole:
        return Icon(node.image);
      default:
        return {};
    }
  }

  std::function<std::vector<CTreeItemLook>(HTREEITEM)> m_maker;
  std::function<CTreeItemLook(HTREEITEM)> m_lookMaker;

 private:
  CTreeCtrl* m_tree;
  Node m_root;
};

// Draws a row as the style's item view does, with its text laid out once
// instead of once for each part of the row the style places. A row of any
// other kind (chosen, with the keyboard's focus, written right to left, with
// a break or a control character in its text, and so on) is left to the
// style.
class RowDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!Plain(opt)) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    const QWidget* widget = opt.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    painter->save();
    painter->setClipRect(opt.rect, Qt::IntersectClip);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);
    // The places the style gives the picture and the text: the picture at
    // the left within a margin on each side, the text after it within a
    // margin of its own.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    int left = opt.rect.left();
    if (!opt.icon.isNull()) {
      const QRect place(left, opt.rect.top(), opt.decorationSize.width() + 2 * margin,
                        opt.rect.height());
      const QRect iconRect =
          QStyle::alignedRect(opt.direction, opt.decorationAlignment, opt.decorationSize, place);
      const QIcon::Mode mode =
          (opt.state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
      opt.icon.paint(painter, iconRect, opt.decorationAlignment, mode,
                     (opt.state & QStyle::State_Open) ? QIcon::On : QIcon::Off);
      left = place.right() + 1;
    }
    if (!opt.text.isEmpty()) {
      QPalette::ColorGroup group =
          (opt.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
      if (group == QPalette::Normal && !(opt.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
      }
      painter->setPen(opt.palette.color(group, QPalette::Text));
      painter->setFont(opt.font);
      const QRect text(left + margin, opt.rect.top(), opt.rect.right() + 1 - left - 2 * margin,
                       opt.rect.height());
      painter->drawText(text, int(opt.displayAlignment) | Qt::TextSingleLine, opt.text);
    }
    painter->restore();
  }

  // Whether the row is one that paint draws itself.
  static bool Plain(const QStyleOptionViewItem& opt) {
    constexpr QStyle::State kOwnStates =
        QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    if ((opt.state & kOwnStates) || opt.direction != Qt::LeftToRight) return false;
    if (opt.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::WrapText)) {
      return false;
    }
    if (opt.decorationPosition != QStyleOptionViewItem::Left) return false;
    if (opt.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter)) return false;
    if (opt.textElideMode != Qt::ElideNone) return false;
    if (!opt.icon.isNull() && opt.decorationAlignment != Qt::AlignCenter) return false;
    for (QChar c : opt.text) {
      if (c.unicode() < 0x20 || c.isSurrogate() || c.direction() == QChar::DirR ||
          c.direction() == QChar::DirAL) {
        return false;
      }
    }
    return true;
  }
};

// The widget; passes presses and the context-menu gesture to its CTreeCtrl.
class TreeWidget : public QTreeView {
 public:
  TreeWidget(QWidget* parent, CTreeCtrl* tree)
      : QTreeView(parent), m_tree(tree), m_model(new TreeModel(tree)) {
    setModel(m_model);
    setItemDelegate(new RowDelegate(this));
    setHeaderHidden(true);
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
    // Every row has one line and a picture of the list's size.
    setUniformRowHeights(true);
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) {
      Node* node = m_model->ItemAt(index);
      if (!node->opened && node->parent != nullptr) ++node->parent->openedKids;
      node->opened = true;
      MakeChildren(node);
      FitColumnSoon();
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) {
      Node* node = m_model->ItemAt(index);
      if (node->opened && node->parent != nullptr) --node->parent->openedKids;
      node->opened = false;
      FitColumnSoon();
    });
    // Rows that come into view are measured too: a long one widens the column.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { FitColumnSoon(); });
    // Items added outside an expansion are measured once control returns.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { FitColumnSoon(); });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] { FitColumnSoon(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { FitColumnSoon(); });
    viewport()->grabGesture(Qt::TapAndHoldGesture);
    viewport()->installEventFilter(this);
  }
  // The model's signals must not reach the handlers above once this class
  // is gone; the view lets go of the model before it goes.
  ~TreeWidget() override {
    disconnect(m_model, nullptr, this, nullptr);
    setModel(nullptr);
    delete m_model;
  }

  TreeModel* Model() const { return m_model; }

  // The children of an item marked for later, made now.
  void MakeChildren(Node* node) {
    if (node == nullptr || !node->childrenLater) return;
    m_model->MakeChildren(node);
    // An open item shows them at once, as if they had always been there.
    const QModelIndex index = m_model->IndexOf(node);
    if (index.isValid() && isExpanded(index)) executeDelayedItemsLayout();
  }
  // See CTreeCtrl::RenewLaterChildren.
  bool RenewLaterChildren(Node* parent, const std::vector<DWORD_PTR>& data,
                          const std::vector<int>& open) {
    if (!m_model->CanRenew(parent, data.size())) return false;
    if (RenewInPlace(parent, data, open)) return true;
    const QModelIndex under = m_model->IndexOf(parent);
    const int firstInView = FirstRowInView(under);
    // Nothing chosen and nothing open, as in a tree just filled.
    selectionModel()->clear();
    for (std::size_t i = 0; i < parent->kids.size(); ++i) {
      if (IsWaiting(parent->kids[i])) continue;
      if (IsOpen(SlotNode(parent->kids[i]))) collapse(m_model->IndexOf(SlotNode(parent->kids[i])));
    }
    m_model->Renew(parent, data);
    // The rows kept show their new looks; the column is measured again.
    // Those in view are told (a screen reader among others); the others are
    // read afresh when they come into view. The rows are laid out again, as
    // whether each can be opened may have changed.
    TellRowsInView(under, firstInView, int(data.size()));
    scheduleDelayedItemsLayout();
    viewport()->update();
    for (int row : open) {
      if (row < 0 || std::size_t(row) >= parent->kids.size()) continue;
      Node* node = m_model->Child(parent, row);
      MakeChildren(node);
      setExpanded(m_model->IndexOf(node), true);
    }
    FitColumnSoon();
    return true;
  }

  // The rows in view, which start where they started and are at most as
  // many as the view has lines, told that their looks are new.
  void TellRowsInView(const QModelIndex& under, int firstInView, int want) {
    if (want <= 0 || firstInView < 0 || firstInView >= want) return;
    const int lines = viewport()->height() / std::max(1, fontMetrics().height()) + 2;
    const int last = std::min(firstInView + lines, want - 1);
    emit m_model->dataChanged(m_model->index(firstInView, 0, under),
                              m_model->index(last, 0, under));
  }

  // RenewLaterChildren when the children stay the same rows with the same
  // data and exactly those at `open` are open: each item made asks for its
  // look again, and the lines under it already made are made again in place
  // (as many as before, else FALSE with nothing changed), so that the
  // widget need not lay out its rows again. Nothing is selected after it.
  bool RenewInPlace(Node* parent, const std::vector<DWORD_PTR>& data,
                    const std::vector<int>& open) {
    std::vector<Node*> made;
    if (!m_model->SameChildren(parent, data, &made)) return false;
    std::vector<int> openNow;
    for (std::size_t i = 0; parent->openedKids > 0 && i < made.size(); ++i) {
      if (IsOpen(made[i])) openNow.push_back(made[i]->row);
    }
    std::vector<int> wanted = open;
    std::sort(wanted.begin(), wanted.end());
    if (openNow != wanted) return false;
    std::vector<std::pair<Node*, std::vector<CTreeItemLook>>> lines;
    for (Node* node : made) {
      if (node->childrenLater) continue;
      std::vector<CTreeItemLook> looks;
      if (m_model->m_maker) looks = m_model->m_maker(HandleOf(node));
      if (looks.size() != node->kids.size()) return false;
      lines.emplace_back(node, std::move(looks));
    }
    const QModelIndex under = m_model->IndexOf(parent);
    const int firstInView = FirstRowInView(under);
    selectionModel()->clear();
    for (Node* node : made) node->made = false;
    for (auto& [node, looks] : lines) {
      for (std::size_t k = 0; k < looks.size(); ++k) {
        Node* line = m_model->Child(node, int(k));
        TreeModel::SetLook(line, looks[k]);
        line->data = looks[k].data;
      }
      if (!looks.empty()) {
        const QModelIndex at = m_model->IndexOf(node);
        emit m_model->dataChanged(m_model->index(0, 0, at),
                                  m_model->index(int(looks.size()) - 1, 0, at));
      }
    }
    TellRowsInView(under, firstInView, int(data.size()));
    viewport()->update();
    FitColumnSoon();
    return true;
  }

  bool IsOpen(const Node* node) const {
    return node->opened && isExpanded(m_model->IndexOf(node));
  }

  // The row under `under` at the top of the view (0 when `under` itself is
  // in view and open); -1 when none of its rows is in view.
  int FirstRowInView(const QModelIndex& under) const {
    if (under.isValid() && !isExpanded(under)) return -1;
    for (QModelIndex at = indexAt(QPoint(0, 0)); at.isValid(); at = at.parent()) {
      if (at.parent() == under) return at.row();
    }
    if (!under.isValid()) return 0;
    const QRect row = visualRect(under);
    return row.isValid() && row.top() >= 0 && row.top() < viewport()->height() ? 0 : -1;
  }

  // The column as wide as the widest text measured and at least the view.
  void FitColumn() {
    m_bFitPending = false;
    m_textWidth = TextWidth();
    header()->resizeSection(0, std::max(viewport()->width(), m_textWidth));
    // The scroll bar follows at once, not at the next layout.
    updateGeometries();
  }

  // The width the rows in view and the nearest others (kMeasuredRows in
  // all) need. A row whose characters are all ones the font has is at most
  // as wide as that many of its widest character: when even that fits the
  // view, the row cannot widen the column and is not measured.
  int TextWidth() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QFontMetrics metrics(option.font);
    const int widest = metrics.maxWidth();
    const int room = viewport()->width() - iconSize().width() - 32;
    // A row's width measured before holds while it looks the same and the
    // font, the style and the pictures' size are those it was measured in.
    const QString measuredIn = option.font.key() + u' ' + style()->name() + u' ' +
                               QString::number(iconSize().width()) + u'x' +
                               QString::number(iconSize().height());
    if (measuredIn != m_measuredIn) {
      m_measuredIn = measuredIn;
      ++m_nMeasuring;
    }
    int width = 0;
    for (const QModelIndex& index : RowsToMeasure()) {
      int level = rootIsDecorated() ? 1 : 0;
      for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) ++level;
      const int indent = level * indentation();
      const QString text = index.data(Qt::DisplayRole).toString();
      if (indent + qsizetype(widest) * text.size() <= room && AllInFont(metrics, text)) continue;
      Node* node = m_model->ItemAt(index);
      if (node->width < 0 || node->widthOf != m_nMeasuring) {
        node->width = itemDelegateForIndex(index)->sizeHint(option, index).width();
        node->widthOf = m_nMeasuring;
      }
      width = std::max(width, node->width + indent);
    }
    return width;
  }

  // The width the same rows need, each of them measured (once, when the
  // window makes room beside the tree).
  int LinesWidth() {
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    int width = 0;
    for (const QModelIndex& index : RowsToMeasure()) {
      int level = rootIsDecorated() ? 1 : 0;
      for (QModelIndex up = index.parent(); up.isValid(); up = up.parent()) ++level;
      width = std::max(width, itemDelegateForIndex(index)->sizeHint(option, index).width() +
                                  level * indentation());
    }
    return width;
  }
  static bool AllInFont(const QFontMetrics& metrics, const QString& text) {
    for (QChar c : text) {
      if (c.unicode() < 0x20) return false;
      if (c.unicode() >= 0x80 && !metrics.inFont(c)) return false;
    }
    return true;
  }
  // The rows in view, then the nearest above and below in turn.
  std::vector<QModelIndex> RowsToMeasure() const {
    std::vector<QModelIndex> rows;
    QModelIndex first = indexAt(QPoint(0, 0));
    if (!first.isValid()) first = m_model->index(0, 0, QModelIndex());
    QModelIndex last;
    for (QModelIndex at = first; at.isValid() && rows.size() < std::size_t(kMeasuredRows);
         at = indexBelow(at)) {
      if (!rows.empty() && visualRect(at).top() >= viewport()->height()) break;
      rows.push_back(at);
      last = at;
    }
    QModelIndex above = first.isValid() ? indexAbove(first) : QModelIndex();
    QModelIndex below = last.isValid() ? indexBelow(last) : QModelIndex();
    bool up = false;
    while (rows.size() < std::size_t(kMeasuredRows) && (above.isValid() || below.isValid())) {
      up = !up;
      if ((up && above.isValid()) || !below.isValid()) {
        rows.push_back(above);
        above = indexAbove(above);
      } else {
        rows.push_back(below);
        below = indexBelow(below);
      }
    }
    return rows;
  }

  void CallDefault() {
    if (m_press != nullptr) QTreeView::mousePressEvent(m_press);
    m_press = nullptr;
  }

  // The selected item's index, if any.
  QModelIndex Selected() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? QModelIndex() : selected.first();
  }

  // The gesture by pointer at `viewportPos`: the item there, if any.
  void GestureAt(const QPoint& viewportPos) {
    const QModelIndex index = indexAt(viewportPos);
    if (!index.isValid()) return;
    setCurrentIndex(index);
    const QPoint global = viewport()->mapToGlobal(viewportPos);
    m_tree->OnContextMenu(CPoint(global.x(), global.y()));
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) {
      QTreeView::mousePressEvent(event);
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
        selectionModel()->hasSelection()) {
      m_tree->OnItemActivated();
      return;
    }
    QTreeView::keyPressEvent(event);
  }

  void mouseDoubleClickEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    const QModelIndex index = indexAt(p);
    if (event->button() == Qt::LeftButton && index.isValid() && p.x() >= visualRect(index).left()) {
      setCurrentIndex(index);
      m_tree->OnItemActivated();
      return;
    }
    QTreeView::mouseDoubleClickEvent(event);
  }

  void contextMenuEvent(QContextMenuEvent* event) override {
    if (event->reason() != QContextMenuEvent::Keyboard) {
      GestureAt(event->pos());
      return;
    }
    const QModelIndex index = Selected();
    if (!index.isValid()) return;
    const QPoint global = viewport()->mapToGlobal(visualRect(index).center());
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
    return QTreeView::eventFilter(watched, event);
  }

 private:
  CTreeCtrl* m_tree;
  TreeModel* m_model;
  QMouseEvent* m_press = nullptr;
  bool m_bFitPending = false;
  int m_textWidth = 0;
  // What the rows' widths kept were measured in, and its generation.
  QString m_measuredIn;
  unsigned m_nMeasuring = 1;
};

struct CTreeCtrl::Impl {
  CImageList* images = nullptr;
};

QIcon TreeModel::Icon(int image) const {
  CImageList* images = m_tree->m_pImpl->images;
  return images != nullptr ? images->GetIcon(image) : QIcon();
}

namespace {
TreeWidget* TreeOf(const CWnd* wnd) { return dynamic_cast<TreeWidget*>(wnd->GetWidget()); }

// The item `hParent` names as a parent: the tree's root for TVI_ROOT or none.
Node* ParentItem(TreeWidget* tree, HTREEITEM hParent) {
  return hParent == TVI_ROOT || hParent == nullptr ? tree->Model()->Root() : NodeOf(hParent);
}

// Where `hInsertAfter` puts a new child of `parent`.
int InsertionRow(const Node* parent, HTREEITEM hInsertAfter) {
  if (hInsertAfter == TVI_FIRST) return 0;
  if (hInsertAfter != TVI_LAST && hInsertAfter != nullptr && NodeOf(hInsertAfter)->parent == parent) {
    return NodeOf(hInsertAfter)->row + 1;
  }
  return int(parent->kids.size());
}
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
  Node* parent = ParentItem(tree, hParent);
  Node* node = NodeOf(CreateDetachedItem(text, nImage, nSelectedImage));
  tree->Model()->Insert(parent, InsertionRow(parent, hInsertAfter), node);
  return HandleOf(node);
}

HTREEITEM CTreeCtrl::CreateDetachedItem(const CString& text, int nImage, int nSelectedImage) {
  auto* node = new Node;
  node->text = ToQString(text);
  node->image = nImage;
  node->selectedImage = nSelectedImage;
  return HandleOf(node);
}

BOOL CTreeCtrl::InsertTopItem(HTREEITEM hItem, HTREEITEM hInsertAfter) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return FALSE;
  Node* root = tree->Model()->Root();
  tree->Model()->Insert(root, InsertionRow(root, hInsertAfter), NodeOf(hItem));
  return TRUE;
}

BOOL CTreeCtrl::RenewLaterChildren(HTREEITEM hParent, const std::vector<DWORD_PTR>& data,
                                   const std::vector<int>& open) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hParent == nullptr || !tree->Model()->InTree(NodeOf(hParent))) return FALSE;
  return tree->RenewLaterChildren(NodeOf(hParent), data, open) ? TRUE : FALSE;
}

std::vector<int> CTreeCtrl::GetOpenChildRows(HTREEITEM hParent) const {
  std::vector<int> rows;
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hParent == nullptr) return rows;
  const Node* parent = NodeOf(hParent);
  for (std::size_t i = 0; parent->openedKids > 0 && i < parent->kids.size(); ++i) {
    if (IsWaiting(parent->kids[i])) continue;  // never shown, so never opened
    if (tree->IsOpen(SlotNode(parent->kids[i]))) rows.push_back(int(i));
  }
  return rows;
}

HTREEITEM CTreeCtrl::GetChildAt(HTREEITEM hParent, int row) const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hParent == nullptr) return nullptr;
  Node* parent = NodeOf(hParent);
  tree->MakeChildren(parent);
  if (row < 0 || std::size_t(row) >= parent->kids.size()) return nullptr;
  return HandleOf(tree->Model()->Child(parent, row));
}

HTREEITEM CTreeCtrl::InsertLaterItem(HTREEITEM hParent, DWORD_PTR data) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return nullptr;
  Node* parent = ParentItem(tree, hParent);
  auto* node = new Node;
  node->data = data;
  node->later = true;
  node->made = false;
  tree->Model()->Insert(parent, int(parent->kids.size()), node);
  return HandleOf(node);
}

void CTreeCtrl::InsertLaterItems(HTREEITEM hParent, const std::vector<DWORD_PTR>& data) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return;
  Node* parent = ParentItem(tree, hParent);
  tree->Model()->InsertWaiting(parent, data);
}

void CTreeCtrl::SetLookMaker(std::function<CTreeItemLook(HTREEITEM)> maker) {
  if (TreeWidget* tree = TreeOf(this)) tree->Model()->m_lookMaker = std::move(maker);
}

void CTreeCtrl::DeleteDetachedItem(HTREEITEM hItem) { delete NodeOf(hItem); }

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR data) {
  if (hItem == nullptr) return FALSE;
  NodeOf(hItem)->data = data;
  return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const {
  return hItem != nullptr ? NodeOf(hItem)->data : 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return CString();
  return FromQString(tree->Model()->Look(NodeOf(hItem)).text);
}

CString CTreeCtrl::GetItemToolTip(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return CString();
  const Node& node = tree->Model()->Look(NodeOf(hItem));
  return FromQString(node.tip.isEmpty() ? node.text : node.tip);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return FALSE;
  const Node& node = tree->Model()->Look(NodeOf(hItem));
  nImage = node.image;
  nSelectedImage = node.selectedImage;
  return TRUE;
}

QModelIndex CTreeCtrl::GetItemIndex(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  return tree != nullptr && hItem != nullptr ? tree->Model()->IndexOf(NodeOf(hItem)) : QModelIndex();
}

BOOL CTreeCtrl::DeleteAllItems() {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return FALSE;
  tree->Model()->Clear();
  return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return FALSE;
  Node* node = NodeOf(hItem);
  const QModelIndex index = tree->Model()->IndexOf(node);
  const bool open = index.isValid() && tree->isExpanded(index);
  const bool expand = nCode == TVE_EXPAND || (nCode == TVE_TOGGLE && !open);
  if (expand) tree->MakeChildren(node);
  if (index.isValid()) tree->setExpanded(index, expand);
  return TRUE;
}

BOOL CTreeCtrl::IsItemExpanded(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return FALSE;
  const QModelIndex index = tree->Model()->IndexOf(NodeOf(hItem));
  return index.isValid() && tree->isExpanded(index);
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return FALSE;
  if (hItem == nullptr) {
    tree->clearSelection();
    return TRUE;
  }
  const QModelIndex index = tree->Model()->IndexOf(NodeOf(hItem));
  tree->setCurrentIndex(index);
  tree->scrollTo(index);
  return TRUE;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return nullptr;
  const QModelIndex index = tree->Selected();
  return index.isValid() ? HandleOf(tree->Model()->ItemAt(index)) : nullptr;
}

HTREEITEM CTreeCtrl::GetRootItem() const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || tree->Model()->Root()->kids.empty()) return nullptr;
  return HandleOf(tree->Model()->Child(tree->Model()->Root(), 0));
}

void CTreeCtrl::SetChildrenLater(HTREEITEM hItem) {
  if (hItem == nullptr) return;
  NodeOf(hItem)->childrenLater = true;
  if (TreeWidget* tree = TreeOf(this)) {
    const QModelIndex index = tree->Model()->IndexOf(NodeOf(hItem));
    if (index.isValid()) emit tree->Model()->dataChanged(index, index);
  }
}

void CTreeCtrl::SetChildMaker(std::function<std::vector<CTreeItemLook>(HTREEITEM)> maker) {
  if (TreeWidget* tree = TreeOf(this)) tree->Model()->m_maker = std::move(maker);
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  if (hItem == nullptr || tree == nullptr) return nullptr;
  Node* node = NodeOf(hItem);
  tree->MakeChildren(node);
  return node->kids.empty() ? nullptr : HandleOf(tree->Model()->Child(node, 0));
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  if (hItem == nullptr || tree == nullptr) return nullptr;
  Node* node = NodeOf(hItem);
  Node* parent = node->parent;
  if (parent == nullptr || std::size_t(node->row) + 1 >= parent->kids.size()) return nullptr;
  return HandleOf(tree->Model()->Child(parent, node->row + 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const {
  TreeWidget* tree = TreeOf(this);
  if (hItem == nullptr || tree == nullptr) return nullptr;
  Node* parent = NodeOf(hItem)->parent;
  return parent == tree->Model()->Root() ? nullptr : HandleOf(parent);
}

UINT CTreeCtrl::GetCount() const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return 0;
  // Every item at every depth, its children made where they are still to be.
  UINT count = 0;
  std::vector<Node*> pending{tree->Model()->Root()};
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    tree->MakeChildren(node);
    for (int i = 0; i < int(node->kids.size()); ++i) {
      ++count;
      pending.push_back(tree->Model()->Child(node, i));
    }
  }
  return count;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* pFlags) const {
  TreeWidget* tree = TreeOf(this);
  UINT flags = TVHT_NOWHERE;
  const QModelIndex index = tree != nullptr ? tree->indexAt(QPoint(point.x, point.y)) : QModelIndex();
  Node* node = index.isValid() ? tree->Model()->ItemAt(index) : nullptr;
  if (node != nullptr) {
    CRect text;
    GetItemRect(HandleOf(node), &text, TRUE);
    if (point.x < text.left) {
      flags = TVHT_ONITEMINDENT;
    } else if (point.x >= text.right) {
      flags = TVHT_ONITEMRIGHT;
    } else {
      const bool icon = !tree->Model()->Icon(tree->Model()->Look(node).image).isNull();
      const int iconRight = text.left + (icon ? tree->iconSize().width() + 4 : 0);
      flags = point.x < iconRight ? TVHT_ONITEMICON : TVHT_ONITEMLABEL;
    }
  }
  if (pFlags != nullptr) *pFlags = flags;
  return HandleOf(node);
}

int CTreeCtrl::GetLinesWidth() const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr) return 0;
  // The lines, and the tree's frame and vertical scroll bar beside them.
  return tree->LinesWidth() + tree->width() - tree->viewport()->width();
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, CRect* pRect, BOOL bTextOnly) const {
  TreeWidget* tree = TreeOf(this);
  if (tree == nullptr || hItem == nullptr) return FALSE;
  const QRect row = tree->visualRect(tree->Model()->IndexOf(NodeOf(hItem)));
  if (!row.isValid()) return FALSE;
  int right = row.right() + 1;
  if (bTextOnly) {
    const Node& node = tree->Model()->Look(NodeOf(hItem));
    const int icon = tree->Model()->Icon(node.image).isNull() ? 0 : tree->iconSize().width() + 4;
    right = std::min(right, row.left() + icon + tree->fontMetrics().horizontalAdvance(node.text) + 6);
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
