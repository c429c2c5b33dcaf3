/*
 * Turns taps, the context menu and activation of the tree into a single pending action number. A
 * command that reaches the tree runs a handler mapped in the constructor, which, like activation,
 * stores the number and invalidates the owner. Nothing is edited or deleted here.
 */
#include "CRecordTreeCtrl.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CMenu.h"
#include "CView.h"
#include "Resource.h"
#include "Translation.h"

CRecordTreeCtrl::CRecordTreeCtrl() {
  MapCommand(ID_TREE_EDIT_RECORD, &CRecordTreeCtrl::OnEditRecordCmd);
  MapCommand(ID_TREE_DELETE_RECORD, &CRecordTreeCtrl::OnDeleteRecordCmd);
  MapCommand(ID_FILE_EDIT_PROFILE, &CRecordTreeCtrl::OnEditProfileCmd);
}

void CRecordTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  UINT flags = 0;
  HTREEITEM item = HitTest(point, &flags);
  // Selecting first lets the base handler start with the new selection; a tap off the items
  // changes nothing at this step.
  if (item != nullptr && (flags & TVHT_ONITEM) != 0) SelectItem(item);
  CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CRecordTreeCtrl::OnContextMenu(CPoint screenPoint) {
  CMenu menu;
  menu.CreatePopupMenu();
  HTREEITEM selected = GetSelectedItem();
  HTREEITEM root = GetRootItem();
  // In an empty tree both handles are null and would compare equal, hence the null test.
  if (selected != nullptr && selected == root) {
    menu.AppendMenu(MF_STRING, ID_FILE_EDIT_PROFILE, Motlog::Tr("Edit Car Profile"));
  } else if (selected != nullptr) {
    menu.AppendMenu(MF_STRING, ID_TREE_EDIT_RECORD, Motlog::Tr("Edit Record"));
    menu.AppendMenu(MF_STRING, ID_TREE_DELETE_RECORD, Motlog::Tr("Delete Record"));
  }
  if (menu.GetMenuItemCount() > 0) menu.TrackPopupMenu(0, screenPoint.x, screenPoint.y, this);
  menu.DestroyMenu();
}

void CRecordTreeCtrl::OnItemActivated() {
  HTREEITEM selected = GetSelectedItem();
  if (selected == nullptr) return;
  SetPendingAndInvalidate(selected == GetRootItem() ? PENDING_EDIT_PROFILE : PENDING_EDIT_RECORD);
}

BOOL CRecordTreeCtrl::OnCmdMsg(UINT nID, CmdCall call) {
  if (CFrameWnd* frame = GetParentFrame()) {
    if (CDocument* doc = frame->GetActiveDocument()) {
      for (CView* view : doc->GetViews()) {
        // The first view to take the command ends the search; the active view is passed over.
        if (view != frame->GetActiveView() && view->OnCmdMsg(nID, call)) return TRUE;
      }
    }
  }
  return CTreeCtrl::OnCmdMsg(nID, call);
}

void CRecordTreeCtrl::OnEditRecordCmd() { SetPendingAndInvalidate(PENDING_EDIT_RECORD); }
void CRecordTreeCtrl::OnDeleteRecordCmd() { SetPendingAndInvalidate(PENDING_DELETE_RECORD); }
void CRecordTreeCtrl::OnEditProfileCmd() { SetPendingAndInvalidate(PENDING_EDIT_PROFILE); }

void CRecordTreeCtrl::SetPendingAndInvalidate(int nAction) {
  // Stored before the invalidation, so the pass it brings finds the action; with neither owner nor
  // parent it just stays pending.
  m_nPendingAction = nAction;
  CWnd* owner = GetOwner() != nullptr ? GetOwner() : GetParent();
  if (owner != nullptr) owner->Invalidate(TRUE);
}
