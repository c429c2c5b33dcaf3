// The record view's profile files, as its collaborators keep them: New
// here, everything else handed on.
#include "CMotlogDoc.h"
#include "CMotlogView.h"

void CMotlogView::LoadStartupProfile() { m_startup.Run(); }

void CMotlogView::OnNewProfile() {
  CMotlogDoc* doc = GetDocument();
  if (!m_files.OfferToSaveChanges()) return;
  CMotlogord* log = GetLog();
  if (log->GetRecordCount() > 0) log->RemoveAllRecords();
  log->GetProfile()->InitNew();
  // The new car starts with the units in use but has no file of its own
  // yet: a change of units must not go to the previous car's.
  log->GetPrefs()->SetProfileFile(CString());
  doc->GetHistoryLists()->AddDefaultEntries();
  m_files.ForgetFile();
  ForgetChanges();
  // The window and the question on closing name the log that a save would
  // write; it has no changes yet.
  const CString name = m_files.NewUntitledName();
  log->GetProfile()->SetName(name);
  doc->SetTitle(name);
  doc->SetModifiedFlag(FALSE);
  // The old records are gone: the tree must not offer them.
  RebuildTree();
  Invalidate(TRUE);
  OnEditCarProfile();
}

void CMotlogView::OnOpenProfile() { m_files.OpenFromDialog(); }

void CMotlogView::OnOpenRecentProfile(int n) { m_files.OpenRecent(n); }

void CMotlogView::SaveProfile() { m_files.SaveProfile(); }

BOOL CMotlogView::CanChangeProfile() { return m_files.CanChangeProfile(); }

void CMotlogView::OnProfileFileWritten(const CString& path, const CFileStamp& stamp) {
  m_files.OnProfileFileWritten(path, stamp);
}

void CMotlogView::SetProfileFile(const CString& path, const CString& name) {
  m_files.SetProfileFile(path, name);
}

CString CMotlogView::GetProfileFilePath() { return m_files.GetProfileFilePath(); }

CString CMotlogView::GetDialogFolder() { return m_files.GetDialogFolder(); }
