// The record view's profile files: start-up, New, Open, naming and saving.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "Browser.h"
#include "CFile.h"
#include "CFileDialog.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CSaveChangesDlg.h"
#include "CWinApp.h"
#include "DocumentsFolder.h"
#include "Locale.h"
#include "MessageBox.h"
#include "QtString.h"
#include "Resource.h"

namespace {
const CString kSection = "Motlog";

CWinApp& App() { return *AfxGetApp(); }

// The user guide shipped with the program: beside it in the build tree, or
// in the installed share folder.
CString UserGuidePath() {
  const QDir programDir(QCoreApplication::applicationDirPath());
  for (const QString& candidate :
       {programDir.filePath(QStringLiteral("user-guide.html")),
        programDir.filePath(QStringLiteral("../share/doc/motlog/user-guide.html"))}) {
    if (QFileInfo::exists(candidate)) return FromQString(QFileInfo(candidate).absoluteFilePath());
  }
  return CString();
}
}  // namespace

void CMotlogView::LoadStartupProfile() {
  CMotlogDoc* doc = GetDocument();
  // Its own dialogs let passes run; the routine never runs inside itself.
  if (doc == nullptr || doc->GetStartupCount() != 0 || m_bInStartup) return;
  m_bInStartup = TRUE;
  const int runOnce = App().GetProfileInt(kSection, "RunOnce", 0);
  BOOL opened = FALSE;
  if (!m_strStartupFile.IsEmpty()) {
    const CString name = FromQString(QFileInfo(ToQString(m_strStartupFile)).completeBaseName());
    opened = OpenProfileFile(FromQString(QFileInfo(ToQString(m_strStartupFile)).absoluteFilePath()),
                             name);
  }
  if (opened) {
    // A profile given on the command line is the user's first profile.
    if (runOnce == 0) {
      App().WriteProfileInt(kSection, "RunOnce", 1);
      SetDefaultCurrency();
    }
  } else if (runOnce == 0) {
    App().WriteProfileInt(kSection, "RunOnce", 1);
    OnNewProfile();
    SaveProfile();
    SetDefaultCurrency();
    OnPreferences();
  } else if (!LoadLastProfile()) {
    OnNewProfile();
    SaveProfile();
  }
  doc->IncrementStartupCount();
  m_bInStartup = FALSE;
}

BOOL CMotlogView::LoadLastProfile() {
  const CString path = GetProfileFilePath();
  if (!CFile::Exists(path)) return FALSE;
  CProfileFile::Status status = CProfileFile::Status::ok;
  std::string why;
  if (!GetDocument()->ReadProfile(path, &status, &why)) {
    // The file is there but cannot be read: it is kept as it is.
    m_strUnreadablePath = path;
    if (status == CProfileFile::Status::damaged) {
      AfxMessageBox(CString::Format("Unable to open %s", CString(why.c_str())));
    }
    return FALSE;
  }
  SetProfileName(GetProfileName());
  GetLog()->GetMaxOdometer();
  RebuildTree();
  Invalidate(TRUE);
  return TRUE;
}

void CMotlogView::SetDefaultCurrency() {
  App().WriteProfileString("MotlogPrefs", "DollarString",
                           GetLocaleSource().GetLocaleInfo(LocaleItem::CurrencySymbol).Left(511));
}

void CMotlogView::OnHelp() {
  const CString guide = UserGuidePath();
  if (!guide.IsEmpty()) OpenPageInBrowser(guide, "contents");
}

void CMotlogView::OnNewProfile() {
  CMotlogDoc* doc = GetDocument();
  if (doc->IsModified()) {
    CSaveChangesDlg prompt(this);
    if (prompt.DoModal() == IDOK) SaveProfile();
  }
  CMotlogord* log = GetLog();
  if (log->GetRecordCount() > 0) log->RemoveAllRecords();
  log->GetProfile()->InitNew();
  doc->GetHistoryLists()->AddDefaultEntries();
  ResetProfileFolder();
  m_bUnnamed = TRUE;
  // The old records are gone: the tree must not offer them.
  RebuildTree();
  Invalidate(TRUE);
  OnEditCarProfile();
}

void CMotlogView::OnOpenProfile() {
  CMotlogDoc* doc = GetDocument();
  if (doc->IsModified()) {
    CSaveChangesDlg prompt(this);
    if (prompt.DoModal() == IDOK) SaveProfile();
  }
  CFileDialog dialog(TRUE, CString(), CString(), OFN_EXPLORER,
                     "Car Maint. Records (*.cmr)|*.cmr||");
  if (dialog.DoModal() != IDOK) return;
  OpenProfileFile(dialog.GetPathName(), dialog.GetFileTitle());
}

BOOL CMotlogView::OpenProfileFile(const CString& path, const CString& name) {
  CMotlogDoc* doc = GetDocument();
  CProfileFile::Status status = CProfileFile::Status::ok;
  std::string why;
  if (!doc->ReadProfile(path, &status, &why)) {
    // A damaged file is named with what is wrong with it.
    AfxMessageBox(status == CProfileFile::Status::damaged
                      ? CString::Format("Unable to open %s", CString(why.c_str()))
                      : CString::Format("Unable to open %s", path));
    return FALSE;
  }
  SetProfileFile(path, name);
  doc->SetModifiedFlag(FALSE);
  GetLog()->GetMaxOdometer();
  RebuildTree();
  Invalidate(TRUE);
  return TRUE;
}

void CMotlogView::SaveProfile() {
  CMotlogDoc* doc = GetDocument();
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
  std::string why;
  if (!doc->WriteProfile(path, &why)) {
    // The reason on a second line: a full disk is not a failing device.
    AfxMessageBox(CString::Format("Unable to save %s\n%s", path,
                                  CString::FromUtf8(CFile::ErrorReason(why))));
    return;
  }
  doc->SetModifiedFlag(FALSE);
}

CString CMotlogView::NewUntitledName() {
  const CString folder = m_bUnnamed ? GetDefaultDocumentsFolder() : GetProfileFolder();
  CString name = "Untitled";
  for (int n = 2; CFile::Exists(folder + "/" + name + ".cmr"); ++n) {
    name = CString::Format("Untitled %d", n);
  }
  return name;
}

void CMotlogView::SetProfileName(const CString& name) {
  SetProfileFile(CString::Format("%s/%s.cmr", GetProfileFolder(), name), name);
}

void CMotlogView::SetProfileFile(const CString& path, const CString& name) {
  App().WriteProfileString(kSection, "ProfileName", name);
  GetLog()->GetProfile()->SetName(name);
  GetDocument()->SetTitle(name);
  const int slash = path.ReverseFind(u'/');
  App().WriteProfileString(kSection, "FilePath",
                           slash >= 0 ? path.Left(slash) : GetDefaultDocumentsFolder());
  m_bUnnamed = FALSE;
}

CString CMotlogView::GetProfileFolder() {
  return App().GetProfileString(kSection, "FilePath", GetDefaultDocumentsFolder());
}

CString CMotlogView::GetProfileName() {
  return App().GetProfileString(kSection, "ProfileName", "Untitled");
}

CString CMotlogView::GetProfileFilePath() {
  return GetProfileFolder() + "/" + GetProfileName() + ".cmr";
}

void CMotlogView::ResetProfileFolder() {
  App().WriteProfileString(kSection, "FilePath", GetDefaultDocumentsFolder());
}
