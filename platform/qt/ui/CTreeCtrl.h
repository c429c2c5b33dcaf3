// CTreeCtrl: an outline of items, each with a text, a picture and a number
// of the program's own (item data).
//
// The context-menu gesture (right click, the Menu key, a long press) comes
// to OnContextMenu: by pointer it first selects the item under the pointer
// and comes only when there is one; by key it comes for the selected item.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CPoint.h"
#include "CWnd.h"

class CImageList;
class QModelIndex;
struct CTreeItemOpaque;
using HTREEITEM = CTreeItemOpaque*;

// Places for InsertItem.
extern HTREEITEM const TVI_ROOT;
extern HTREEITEM const TVI_FIRST;
extern HTREEITEM const TVI_LAST;

enum : UINT { TVE_COLLAPSE = 1, TVE_EXPAND = 2, TVE_TOGGLE = 3 };

// Where a point lies, for HitTest.
enum : UINT {
  TVHT_NOWHERE = 0x0001,
  TVHT_ONITEMICON = 0x0002,
  TVHT_ONITEMLABEL = 0x0004,
  TVHT_ONITEMINDENT = 0x0008,
  TVHT_ONITEMBUTTON = 0x0010,
  TVHT_ONITEMRIGHT = 0x0020,
  TVHT_ONITEMSTATEICON = 0x0040,
  TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON,
};

enum : int { TVSIL_NORMAL = 0 };

// What an item made later shows: its text, its picture (the same when
// selected) and the tip when the pointer rests on it (empty: the text);
// for a child made later, also its data.
struct CTreeItemLook {
  CString text;
  int nImage = 0;
  CString toolTip;
  DWORD_PTR data = 0;
};

class CTreeCtrl : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CTreeCtrl)

 public:
  CTreeCtrl();
  ~CTreeCtrl() override;

  // A tree at `rect` in the parent's client pixels.
  BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

  // Adds an item as a child of `hParent` (TVI_ROOT: the top level) after
  // `hInsertAfter` (TVI_FIRST, TVI_LAST or a sibling). Null when the parent
  // is not an item of this tree.
  HTREEITEM InsertItem(const CString& text, int nImage, int nSelectedImage,
                       HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  // An item of no tree yet, for building a large outline away from the
  // screen: InsertItem adds children under it (and under them) without the
  // widget taking notice, and InsertTopItem then puts it with all of them
  // into the top level at once. An item never put into the tree is the
  // caller's, for DeleteDetachedItem.
  HTREEITEM CreateDetachedItem(const CString& text, int nImage, int nSelectedImage);
  BOOL InsertTopItem(HTREEITEM hItem, HTREEITEM hInsertAfter = TVI_LAST);
  void DeleteDetachedItem(HTREEITEM hItem);
  // The children of `hItem` are made when they are first needed (the item
  // opened, or its children asked for or counted): the maker given to
  // SetChildMaker gets the item and returns its children, which are added
  // in that order. Until then the item shows that it can be opened.
  void SetChildrenLater(HTREEITEM hItem);
  void SetChildMaker(std::function<std::vector<CTreeItemLook>(HTREEITEM)> maker);
  // Adds an item with `data` as the last child of `hParent` (TVI_ROOT: the
  // top level; a detached item too) whose text, picture and tip are asked
  // of the maker given to SetLookMaker the first time anything reads or
  // shows them. The maker gets the item, whose data it may read; what it
  // makes must not change until the item goes.
  HTREEITEM InsertLaterItem(HTREEITEM hParent, DWORD_PTR data);
  void SetLookMaker(std::function<CTreeItemLook(HTREEITEM)> maker);
  // What InsertLaterItem and then SetChildrenLater with each of `data` in
  // turn would make, in one step: an item is made only when something reads
  // it, so a long list of records costs little more than its data.
  void InsertLaterItems(HTREEITEM hParent, const std::vector<DWORD_PTR>& data);
  // Makes the children of `hParent`, an item of the tree, what InsertLaterItem
  // with each of `data` in turn and SetChildrenLater on each would make of a
  // parent with no children: each asks for its look and its children again,
  // none is open but those at the rows `open`, whose children are made again,
  // and nothing in the tree is selected; the view keeps its place. The items
  // in place are kept for it (one is added or removed at the end); where
  // the rows keep their data and only the rows `open` were open, the widget
  // keeps its layout of the rows. FALSE, with nothing changed, unless every
  // child is such an item and the count of children changes by one at most.
  BOOL RenewLaterChildren(HTREEITEM hParent, const std::vector<DWORD_PTR>& data,
                          const std::vector<int>& open = {});
  // The rows of the children of `hParent` that are open, in order.
  std::vector<int> GetOpenChildRows(HTREEITEM hParent) const;
  // The child at `row` of `hParent`; null when there is none.
  HTREEITEM GetChildAt(HTREEITEM hParent, int row) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR data);
  // 0 for a null item.
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  CString GetItemText(HTREEITEM hItem) const;
  // The text shown when the pointer rests on the item: its tip, else its
  // text.
  CString GetItemToolTip(HTREEITEM hItem) const;
  BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
  // The item's index in the widget's model (invalid for an item of no
  // tree), for code that works with the widget itself.
  QModelIndex GetItemIndex(HTREEITEM hItem) const;
  BOOL DeleteAllItems();
  BOOL Expand(HTREEITEM hItem, UINT nCode);
  BOOL IsItemExpanded(HTREEITEM hItem) const;
  // Selects the item (null: none) and scrolls it into view.
  BOOL SelectItem(HTREEITEM hItem);
  HTREEITEM GetSelectedItem() const;
  // The first item of the top level.
  HTREEITEM GetRootItem() const;
  HTREEITEM GetChildItem(HTREEITEM hItem) const;
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
  HTREEITEM GetParentItem(HTREEITEM hItem) const;
  UINT GetCount() const;
  // The item at `point` (tree client pixels) and, in `pFlags`, where on it.
  HTREEITEM HitTest(CPoint point, UINT* pFlags = nullptr) const;
  // The item's row, or with `bTextOnly` its picture and text, in client pixels.
  BOOL GetItemRect(HTREEITEM hItem, CRect* pRect, BOOL bTextOnly) const;
  // How wide the control must be to show its lines in view (and the nearest
  // others) whole, with its frame and vertical scroll bar.
  int GetLinesWidth() const;
  void ClientToScreen(CPoint* pPoint) const;
  // Not owned; must outlive the tree's items. Returns the previous list.
  CImageList* SetImageList(CImageList* pImageList, int nImageList);

  // The left mouse button (or a tap) went down at `point`. The base does
  // the control's usual handling (Default).
  virtual void OnLButtonDown(UINT nFlags, CPoint point);
  // The context-menu gesture at `screenPoint`. The base does nothing.
  virtual void OnContextMenu(CPoint screenPoint);
  // Enter on the selected item, or a double click on an item (which it
  // selects first). The base does nothing.
  virtual void OnItemActivated();

 protected:
  // Within OnLButtonDown: the control's own handling of the press.
  void Default();

 private:
  friend class TreeWidget;
  friend class TreeModel;
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
};
