/*
 * Keeps a document's modified flag, path and title in step with its file. Loading reads the whole
 * file into memory before Serialize sees it; saving streams Serialize into a CAtomicFile that
 * replaces the target only on Commit. Save, Save As and the question in SaveModified meet in
 * DoSave, which finds a path, calls the virtual OnSaveDocument and adopts the path only when that
 * succeeds. Views are held as plain pointers and are not deleted here.
 */
#include "CDocument.h"

#include <algorithm>

#include "CArchive.h"
#include "CFile.h"
#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "CSingleDocTemplate.h"
#include "CView.h"
#include "MessageBox.h"
#include "ShownText.h"
#include "StdCommands.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

CDocument::CDocument() {
  MapCommand(ID_FILE_SAVE, &CDocument::OnFileSave);
  MapCommand(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs);
}

CDocument::~CDocument() = default;

BOOL CDocument::OnNewDocument() {
  m_bModified = FALSE;
  m_strPathName.Empty();
  SetTitle("Untitled");
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const CString& path) {
  std::vector<BYTE> bytes;
  std::string why;
  if (!CFile::ReadAll(path, bytes, &why)) {
    ReportLoadError(path, why);
    return FALSE;
  }
  try {
    CArchive ar(bytes);
    Serialize(ar);
  } catch (const CArchiveException& e) {
    ReportLoadError(path, e.GetMessage().Shown(ShownToUser).ToUtf8());
    return FALSE;
  }
  // Reached only after a complete read. The path and title are not set here; that is left to the
  // caller.
  m_bModified = FALSE;
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const CString& path) {
  // Cleared first, so that a failed save cannot leave the stamp of an earlier one.
  m_savedStamp.reset();
  CAtomicFile file;
  std::string why;
  if (!file.Open(path, &why)) {
    ReportSaveError(path, why);
    return FALSE;
  }
  // The limit and the digest are set before the archive exists, so they cover the file from its
  // first byte.
  file.File().LimitWrites(GetMaxFileBytes());
  file.File().StartDigest();
  try {
    CArchive ar(&file.File(), CArchive::store);
    Serialize(ar);
    // Closed inside the try, so that an error while finishing the archive also discards the file
    // and is reported.
    ar.Close();
  } catch (const CArchiveException& e) {
    file.Discard();
    ReportSaveError(path, e.what());
    return FALSE;
  } catch (const CFileException& e) {
    file.Discard();
    ReportSaveError(path, e.what());
    return FALSE;
  }
  if (!file.Commit(&why, &m_savedStamp)) {
    ReportSaveError(path, why);
    return FALSE;
  }
  m_bModified = FALSE;
  return TRUE;
}

BOOL CDocument::SaveModified() {
  if (!m_bModified) return TRUE;
  const CString name =
      ShowProfileName(ShownToUser, m_strTitle.IsEmpty() ? CString("Untitled") : m_strTitle);
  switch (AfxMessageBox(CString::Format(Motlog::Tr("Save the changes to %s?"), name),
                        MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      // A failed save or a cancelled file dialog gives FALSE, so the caller stays with the unsaved
      // document.
      return DoFileSave();
    case IDNO:
      return TRUE;
    default:
      return FALSE;
  }
}

BOOL CDocument::DoFileSave() { return DoSave(m_strPathName); }

BOOL CDocument::DoSave(const CString& path, BOOL bReplace) {
  CString target = path;
  if (target.IsEmpty()) {
    CString ext;
    CString filter;
    if (m_pDocTemplate != nullptr) {
      ext = m_pDocTemplate->GetDocString(CSingleDocTemplate::filterExt);
      filter = m_pDocTemplate->GetDocString(CSingleDocTemplate::filterName);
    }
    // The dialog takes the extension without its dot: ".txt" becomes "txt", and a filter name
    // "Text" then becomes "Text|*.txt||".
    if (!ext.IsEmpty() && ext[0] == u'.') ext = ext.Mid(1);
    if (!filter.IsEmpty()) filter = filter + "|*." + ext + "||";
    CFileDialog dialog(FALSE, ext, m_strTitle, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter);
    dialog.SetInitialFolder(GetSaveFolder());
    if (dialog.DoModal() != IDOK) return FALSE;
    target = dialog.GetPathName();
  }
  if (!OnSaveDocument(target)) return FALSE;
  // Without bReplace the document keeps its own path and title.
  if (bReplace) SetPathName(target);
  return TRUE;
}

CString CDocument::GetSaveFolder() const {
  const int slash = m_strPathName.ReverseFind(u'/');
  return slash > 0 ? m_strPathName.Left(slash) : CString();
}

// Through DoFileSave, which a document may take over: after a failed save,
// Save retries its own file rather than asking for another.
void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(CString()); }

void CDocument::SetTitle(const CString& title) {
  m_strTitle = title;
  for (CView* view : m_views) {
    // A view that has no frame yet is passed over.
    if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle();
  }
}

void CDocument::SetPathName(const CString& path) {
  m_strPathName = path;
  // Without a slash ReverseFind gives -1, so Mid(0) keeps the whole name. "/logs/a.b.txt" gives
  // the title "a.b", and a name whose only dot comes first, such as ".txt", stays whole.
  CString name = path.Mid(path.ReverseFind(u'/') + 1);
  const int dot = name.ReverseFind(u'.');
  if (dot > 0) name = name.Left(dot);
  SetTitle(name);
}

void CDocument::AddView(CView* pView) { m_views.push_back(pView); }

void CDocument::RemoveView(CView* pView) {
  // Removes every entry for the view; a view that was not added changes nothing.
  m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
}

void CDocument::ReportSaveError(const CString& path, const std::string& why) {
  AfxMessageBox(
      CString::Format(Motlog::Tr("%s could not be saved.\n%s"), path, ShownFileReason(why)),
      MB_OK | MB_ICONWARNING);
}

void CDocument::ReportLoadError(const CString& path, const std::string& why) {
  AfxMessageBox(CString::Format(Motlog::Tr("%s could not be read: %s"), path, CString(why.c_str())),
                MB_OK | MB_ICONWARNING);
}
