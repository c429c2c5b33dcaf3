// The record view's undo, handed to its change history; the question
// before a record is deleted.
#include "CMotlogView.h"
#include "MessageBox.h"
#include "Translation.h"

// A step back or forward is a change like any other: not while another copy
// of the program has the profile, and on top of another program's version.
void CMotlogView::OnEditUndo() {
  if (!CanUndo() || !CanChangeProfile()) return;
  m_history.Undo();
}

void CMotlogView::OnEditRedo() {
  if (!CanRedo() || !CanChangeProfile()) return;
  m_history.Redo();
}

BOOL CMotlogView::CanUndo() const { return m_history.CanUndo(); }

BOOL CMotlogView::CanRedo() const { return m_history.CanRedo(); }

void CMotlogView::ForgetChanges() { m_history.Forget(); }

BOOL CMotlogView::ConfirmDelete(int index) {
  // The record's own line of the tree names it.
  const CString name = m_presenter.GetRecordText(index);
  const CString question =
      name.IsEmpty() ? Motlog::Tr("Delete the selected record?")
                     : CString::Format(Motlog::Tr("Delete the record \"%s\"?"), name.Trimmed());
  return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}
