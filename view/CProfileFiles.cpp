// The open profile's file: reading it in, saving to it, its lock, changes
// that another program made on disk, its name and folder, recent profiles.
#include "CProfileFiles.h"

#include <QFileInfo>

#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CSaveChangesDlg.h"
#include "CWinApp.h"
#include "DocumentsFolder.h"
#include "LastProfile.h"
#include "MessageBox.h"
#include "QtString.h"
#include "Translation.h"

namespace {
const CString kSection = "Motlog";

CWinApp& App() { return *AfxGetApp(); }

bool SameFile(const CString& a, const CString& b) {
  const QFileInfo first(ToQString(a));
  const QFileInfo second(ToQString(b));
  if (first.exists() && second.exists())
    return first.canonicalFilePath() == second.canonicalFilePath();
  return first.absoluteFilePath() == second.absoluteFilePath();
}
}  // namespace

CProfileFiles::CProfileFiles(CMotlogView& view) : m_view(view) {}

CMotlogDoc* CProfileFiles::GetDocument() const { return m_view.GetDocument(); }

BOOL CProfileFiles::OfferToSaveChanges() {
  CMotlogDoc* doc = GetDocument();
  if (!doc->IsModified()) return TRUE;
  CSaveChangesDlg prompt(&m_view);
  if (prompt.DoModal() != IDOK) return TRUE;
  SaveProfile();
  // A save that fails again keeps the changes: they are not dropped.
  return !doc->IsModified();
}

void CProfileFiles::ForgetFile() {
  ResetProfileFolder();
  // The previous profile is no longer open here.
  m_guard.Unlock();
  m_guard.Forget();
  m_bReadOnly = FALSE;
  m_bUnnamed = TRUE;
}

void CProfileFiles::OpenFromDialog() {
  if (!OfferToSaveChanges()) return;
  CFileDialog dialog(TRUE, CString(), CString(), OFN_EXPLORER,
                     Motlog::Tr("Car Maint. Records (*.cmr)|*.cmr||"));
  dialog.SetInitialFolder(GetDialogFolder());
  if (dialog.DoModal() != IDOK) return;
  OpenProfileFile(dialog.GetPathName(), dialog.GetFileTitle());
}

void CProfileFiles::OpenRecent(int n) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  const std::vector<CString> paths = app->GetRecentFileList().GetExisting();
  if (n < 0 || std::size_t(n) >= paths.size()) return;
  const CString path = paths[std::size_t(n)];
  if (!OpenListedProfile(path) && !CFile::Exists(path)) app->GetRecentFileList().Remove(path);
}

BOOL CProfileFiles::OpenListedProfile(const CString& path) {
  // Unsaved changes are offered a save first, as Open Car Profile does.
  if (!OfferToSaveChanges()) return FALSE;
  return OpenProfileFile(path, FromQString(QFileInfo(ToQString(path)).completeBaseName()));
}
BOOL CProfileFiles::LoadLastProfile() {
  const CString path = GetProfileFilePath();
  const CString name = GetProfileName();
  if (!CFile::Exists(path)) return FALSE;
  CProfileFile::Status status = CProfileFile::Status::ok;
  std::string why;
  if (!GetDocument()->ReadProfile(path, &status, &why)) {
    // The file is there but cannot be read (damaged, a folder, not
    // permitted): it is reported and kept as it is.
    m_strUnreadablePath = path;
    AfxMessageBox(CMotlogDoc::DescribeReadFailure(path, status, why));
    return FALSE;
  }
  AdoptProfileFile(path, name);
  return TRUE;
}

BOOL CProfileFiles::OpenProfileFile(const CString& path, const CString& name) {
  CMotlogDoc* doc = GetDocument();
  CProfileFile::Status status = CProfileFile::Status::ok;
  std::string why;
  if (!doc->ReadProfile(path, &status, &why)) {
    // A damaged file is named with what is wrong with it.
    AfxMessageBox(status == CProfileFile::Status::damaged
                      ? CString::Format(Motlog::Tr("Unable to open %s"), CString(why.c_str()))
                      : CString::Format(Motlog::Tr("Unable to open %s"), path));
    return FALSE;
  }
  AdoptProfileFile(path, name);
  return TRUE;
}

void CProfileFiles::AdoptProfileFile(const CString& path, const CString& name) {
  CMotlogDoc* doc = GetDocument();
  SetProfileFile(path, name);
  m_strUnreadablePath.Empty();
  CString holder;
  const BOOL wasReadOnly = m_bReadOnly;
  m_bReadOnly = m_guard.Lock(path, &holder) == CProfileGuard::LockResult::heldElsewhere;
  m_guard.Remember(path, doc->GetFileStamp());
  doc->SetModifiedFlag(FALSE);
  m_view.ForgetChanges();
  // File, Recent Profiles offers it from now on.
  AfxGetApp()->AddToRecentFileList(FromQString(QFileInfo(ToQString(path)).absoluteFilePath()));
  GetDocument()->GetCarLog()->GetMaxOdometer();
  m_view.RebuildTree();
  // Opened by the start-up pass, the profile is drawn as that pass ends.
  if (!m_view.IsInPass()) m_view.Invalidate(TRUE);
  if (m_bReadOnly && !wasReadOnly) {
    AfxMessageBox(
        CString::Format(
            Motlog::Tr("%s is open in another copy of Motlog (%s).\n\nIt is shown here read-only: "
                       "changes cannot be made here while that copy has it open."),
            path, holder),
        MB_OK | MB_ICONINFORMATION);
    // The notice of what is due, told as the profile opened, may have run
    // out while the message stood over the window: it is told again, as a
    // writable window shows it.
    m_view.TellServicesDueNow();
  }
}

BOOL CProfileFiles::CanChangeProfile() {
  if (m_bUnnamed) return TRUE;
  const CString path = GetProfileFilePath();
  if (m_bReadOnly) {
    CString holder;
    if (m_guard.Lock(path, &holder) == CProfileGuard::LockResult::heldElsewhere) {
      AfxMessageBox(
          CString::Format(
              Motlog::Tr(
                  "%s is open in another copy of Motlog (%s) and is shown here read-only.\n\n"
                  "Close it there to change it here."),
              path, holder),
          MB_OK | MB_ICONINFORMATION);
      return FALSE;
    }
    // The other copy has let it go: the caption no longer says read-only.
    m_bReadOnly = FALSE;
    if (CFrameWnd* frame = m_view.GetParentFrame()) frame->OnUpdateFrameTitle();
  }
  if (!GetDocument()->IsModified() && m_guard.ChangedOnDisk(path)) {
    // Nothing here is unsaved: the other program's version is taken first,
    // and the change is made to it.
    if (!OpenProfileFile(path, GetProfileName())) return FALSE;
    AfxMessageBox(
        CString::Format(Motlog::Tr("%s was changed by another program. Motlog has read it again."),
                        path),
        MB_OK | MB_ICONINFORMATION);
    m_view.OnProfileReadAgain();
  }
  return TRUE;
}

BOOL CProfileFiles::AcceptProfileName(const CString& name, BOOL asNew) {
  const CString folder = asNew ? GetDefaultDocumentsFolder() : GetProfileFolder();
  const CString target = folder + "/" + name + ".cmr";
  if (!asNew && SameFile(target, GetProfileFilePath())) return TRUE;
  if (!m_strUnreadablePath.IsEmpty() && SameFile(target, m_strUnreadablePath)) {
    AfxMessageBox(
        CString::Format(Motlog::Tr("A car profile named %s exists but cannot be read; it is kept "
                                   "as it is.\n\nChoose another name."),
                        name),
        MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  CString holder;
  if (CProfileGuard::IsLockedElsewhere(target, &holder)) {
    AfxMessageBox(
        CString::Format(Motlog::Tr("A car profile named %s is open in another copy of Motlog "
                                   "(%s).\n\nChoose another name."),
                        name, holder),
        MB_OK | MB_ICONWARNING);
    return FALSE;
  }
  if (!QFileInfo::exists(ToQString(target))) return TRUE;
  return AfxMessageBox(CString::Format(
                           Motlog::Tr("A car profile named %s already exists. Replace it?"), name),
                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

BOOL CProfileFiles::ConfirmReplacingChangedFile(const CString& path) {
  const CString copyName = NewCopyName(GetProfileFolder(), GetProfileName());
  const CString copyPath = GetProfileFolder() + "/" + copyName + ".cmr";
  const int answer = AfxMessageBox(
      CString::Format(
          Motlog::Tr("%s was changed by another program after Motlog read it.\n\n"
                     "Yes: replace it with the profile shown here.\n"
                     "No: read it again from disk; the profile shown here is kept as %s.\n"
                     "Cancel: save nothing now."),
          path, copyPath),
      MB_YESNOCANCEL | MB_ICONWARNING);
  if (answer == IDYES) return TRUE;
  if (answer == IDNO) {
    std::string why;
    if (!GetDocument()->WriteProfile(copyPath, &why)) {
      AfxMessageBox(
          CString::Format(Motlog::Tr("Unable to save %s\n%s"), copyPath, ShownFileReason(why)));
      return FALSE;
    }
    if (OpenProfileFile(path, GetProfileName())) m_view.OnProfileReadAgain();
  }
  return FALSE;
}

void CProfileFiles::SaveProfile() {
  CMotlogDoc* doc = GetDocument();
  if (m_bReadOnly) {
    AfxMessageBox(
        CString::Format(Motlog::Tr("%s is open in another copy of Motlog and is shown here "
                                   "read-only: nothing was saved."),
                        GetProfileFilePath()),
        MB_OK | MB_ICONWARNING);
    return;
  }
  if (m_bUnnamed) {
    // A new profile not yet named: its own file, never the previous one's.
    const CString name = NewUntitledName();
    SetProfileFile(GetDefaultDocumentsFolder() + "/" + name + ".cmr", name);
  } else if (!m_strUnreadablePath.IsEmpty() && GetProfileFilePath() == m_strUnreadablePath) {
    // The unreadable file stays as it is; this profile gets a name of its own.
    const CString name = NewUntitledName();
    SetProfileFile(GetProfileFolder() + "/" + name + ".cmr", name);
  }
  const CString path = GetProfileFilePath();
  CString holder;
  if (m_guard.Lock(path, &holder) == CProfileGuard::LockResult::heldElsewhere) {
    AfxMessageBox(CString::Format(
        Motlog::Tr("Unable to save %s\nIt is open in another copy of Motlog (%s)."), path, holder));
    return;
  }
  if (m_guard.ChangedOnDisk(path) && !ConfirmReplacingChangedFile(path)) return;
  std::string why;
  if (!doc->WriteProfile(path, &why)) {
    // When only the sync of the folder failed, the file in place is this
    // copy's own: the next save must not take it for another program's.
    if (doc->GetFileStamp()) m_guard.Remember(path, doc->GetFileStamp());
    // The reason on a second line: a full disk is not a failing device.
    AfxMessageBox(CString::Format(Motlog::Tr("Unable to save %s\n%s"), path, ShownFileReason(why)));
    return;
  }
  m_guard.Remember(path, doc->GetFileStamp());
  doc->SetModifiedFlag(FALSE);
}

CString CProfileFiles::NewUntitledName(BOOL asNew) {
  const CString folder = asNew ? GetDefaultDocumentsFolder() : GetProfileFolder();
  CString name = "Untitled";
  for (int n = 2; CFile::Exists(folder + "/" + name + ".cmr") ||
                  CProfileGuard::IsLockedElsewhere(folder + "/" + name + ".cmr", nullptr);
       ++n) {
    name = CString::Format("Untitled %d", n);
  }
  return name;
}

CString CProfileFiles::NewCopyName(const CString& folder, const CString& name) {
  CString copy = name + " (copy)";
  for (int n = 2; CFile::Exists(folder + "/" + copy + ".cmr"); ++n) {
    copy = CString::Format("%s (copy %d)", name, n);
  }
  return copy;
}

void CProfileFiles::SetProfileName(const CString& name) {
  SetProfileFile(CString::Format("%s/%s.cmr", GetProfileFolder(), name), name);
}

void CProfileFiles::SetProfileFile(const CString& path, const CString& name) {
  App().WriteProfileString(kSection, "ProfileName", name);
  GetDocument()->GetCarLog()->GetProfile()->SetName(name);
  GetDocument()->SetTitle(name);
  const int slash = path.ReverseFind(u'/');
  const CString folder = slash >= 0 ? path.Left(slash) : GetDefaultDocumentsFolder();
  App().WriteProfileString(kSection, "FilePath", folder);
  m_strFolder = folder;
  m_strName = name;
  m_bFileKnown = TRUE;
  m_bUnnamed = FALSE;
}

CString CProfileFiles::GetProfileFolder() {
  if (m_bFileKnown) return m_strFolder;
  return GetLastProfileFolder();
}

CString CProfileFiles::GetProfileName() {
  if (m_bFileKnown) return m_strName;
  return GetLastProfileName();
}

CString CProfileFiles::GetProfileFilePath() {
  return GetProfileFolder() + "/" + GetProfileName() + ".cmr";
}

void CProfileFiles::ResetProfileFolder() {
  App().WriteProfileString(kSection, "FilePath", GetDefaultDocumentsFolder());
  if (m_bFileKnown) m_strFolder = GetDefaultDocumentsFolder();
}

void CProfileFiles::OnProfileFileWritten(const CString& path, const CFileStamp& stamp) {
  if (!m_bUnnamed && SameFile(path, GetProfileFilePath())) m_guard.Remember(path, stamp);
}

CString CProfileFiles::GetDialogFolder() {
  const CString folder = m_bUnnamed ? GetDefaultDocumentsFolder() : GetProfileFolder();
  if (QFileInfo(ToQString(folder)).isDir()) return folder;
  return GetDefaultDocumentsFolder();
}
