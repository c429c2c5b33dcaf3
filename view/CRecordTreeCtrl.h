// CRecordTreeCtrl: the record tree. A tap selects the item under the pen;
// the context-menu gesture offers the record commands, which are not run at
// once but kept as the pending action that the view runs at its next pass.
#pragma once

#include "CTreeCtrl.h"

enum : int {
  PENDING_NONE = 0,
  PENDING_EDIT_RECORD = 1,
  PENDING_DELETE_RECORD = 2,
  PENDING_EDIT_PROFILE = 3,
};

class CRecordTreeCtrl : public CTreeCtrl {
 public:
  CRecordTreeCtrl();

  int GetPendingAction() const { return m_nPendingAction; }
  void SetPendingAction(int nAction) { m_nPendingAction = nAction; }

  // Selects the item under the pen when the pen is on it, then the usual
  // handling.
  void OnLButtonDown(UINT nFlags, CPoint point) override;
  // "Edit Car Profile" on the root item, "Edit Record" and "Delete Record"
  // on any other; no menu without a selected item.
  void OnContextMenu(CPoint screenPoint) override;
  // Enter or a double click: "Edit Record" on a record or its lines, "Edit
  // Car Profile" on the car, as the next pass's action.
  void OnItemActivated() override;
  // The document's other views first, then the tree's own table.
  BOOL OnCmdMsg(UINT nID, CmdCall call = CmdCall::run) override;

  void OnEditRecordCmd();
  void OnDeleteRecordCmd();
  void OnEditProfileCmd();

 private:
  // Notes `nAction` (replacing any other) and asks the owner for a pass.
  void SetPendingAndInvalidate(int nAction);

  int m_nPendingAction = PENDING_NONE;
};
