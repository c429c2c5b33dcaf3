/*
 * Holds one car log and the remembered entry lists and moves them between memory and their two
 * files. ReadProfile and WriteProfile note the file's stamp together with the log's change stamp,
 * from which GetLogAsIn later tells whether file and log still agree. The history file follows the
 * profile: it is loaded after a log is made or read, and merged and saved after one is written.
 * While LoadHistoryFile has m_bHistoryDamaged set, SaveHistoryFile writes nothing. A view that
 * implements IMotlogDocObserver, when there is one, supplies the save folder and does the saving
 * on close.
 */
#include "CMotlogDoc.h"

#include "CArchive.h"
#include "CFile.h"
#include "CProfileGuard.h"
#include "CView.h"
#include "DocumentsFolder.h"
#include "IMotlogDocObserver.h"
#include "MessageBox.h"
#include "StdCommands.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNCREATE(CMotlogDoc, CDocument)

CMotlogDoc::CMotlogDoc() {
  // Save As writes a copy: the open profile, its file and its name stay.
  MapCommand(ID_FILE_SAVE_AS, [this] { DoSave(CString(), FALSE); });
}
CMotlogDoc::~CMotlogDoc() = default;

CString CMotlogDoc::GetHistoryFilePath() { return GetDefaultDocumentsFolder() + "/motlog.crd"; }

BOOL CMotlogDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;
  // A later call keeps the open log, and does not load the preferences or the history file again.
  if (m_pCarLog != nullptr) return TRUE;
  m_pCarLog = std::make_unique<CMotlogord>();
  if (m_pCarLog == nullptr) {
    AfxMessageBox(Motlog::Tr("Error Creating new car record"));
    return FALSE;
  }
  m_pCarLog->GetProfile()->InitNew();
  m_pCarLog->GetPrefs()->LoadFromSettings();
  LoadHistoryFile();
  return TRUE;
}

void CMotlogDoc::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteObject(m_pCarLog.get());
    SaveHistoryFile();
  } else {
    // Held in a local first: if the read throws, the open log has not been touched. The cast below
    // relies on the class asked for here.
    std::unique_ptr<CObject> object = ar.ReadNewObject(RUNTIME_CLASS(CMotlogord));
    m_pCarLog.reset(static_cast<CMotlogord*>(object.release()));
    LoadHistoryFile();
  }
}

BOOL CMotlogDoc::ReadProfile(const CString& path, CProfileFile::Status* status,
                             std::string* error) {
  std::unique_ptr<CMotlogord> log =
      CProfileFile::Read(path, status, error, ShownToUser, &m_fileStamp);
  if (log == nullptr) return FALSE;
  m_pCarLog = std::move(log);
  // The log as just read is the state the file holds; GetLogAsIn compares later change stamps with
  // this one.
  m_nFileLogStamp = m_pCarLog->GetChangeStamp();
  LoadHistoryFile();
  return TRUE;
}

BOOL CMotlogDoc::WriteProfile(const CString& path, std::string* error) {
  // Cleared before the write, so that after a failure neither a stamp nor bytes of an earlier save
  // can be taken for those of this one.
  m_fileStamp.reset();
  m_savedBytes.reset();
  m_pSavedLog = nullptr;
  if (m_pCarLog == nullptr ||
      !CProfileFile::Write(path, *m_pCarLog, error, &m_fileStamp,
                           m_bKeepSavedBytes ? &m_savedBytes : nullptr)) {
    return FALSE;
  }
  m_pSavedLog = m_pCarLog.get();
  m_nSavedStamp = m_pCarLog->GetChangeStamp();
  m_nFileLogStamp = m_nSavedStamp;
  SaveHistoryFile();
  return TRUE;
}

CMotlogord* CMotlogDoc::GetLogAsIn(const CString& path) {
  CFileStamp now;
  // Both sides must be unchanged. A log saved at change stamp 41 that now stands at 42 gives null,
  // and so does a file that is gone or was written by another program.
  if (m_pCarLog == nullptr || !m_fileStamp || m_pCarLog->GetChangeStamp() != m_nFileLogStamp ||
      !CFile::GetStamp(path, now) || !now.SameFileAs(*m_fileStamp)) {
    return nullptr;
  }
  return m_pCarLog.get();
}

std::shared_ptr<const std::vector<BYTE>> CMotlogDoc::TakeSavedBytes(std::uint64_t* stamp) {
  m_bKeepSavedBytes = FALSE;
  if (stamp != nullptr) *stamp = m_nSavedStamp;
  std::shared_ptr<const std::vector<BYTE>> bytes = std::move(m_savedBytes);
  m_savedBytes.reset();
  // SetCarLog may have put in another log since the save, and the bytes would then describe the
  // wrong one. The saved pointer is only compared, never followed, as its log may be destroyed.
  // `stamp` is filled in even when null is returned.
  if (m_pSavedLog != m_pCarLog.get()) bytes.reset();
  return bytes;
}

// Reads the file, merges its entries into the lists in memory, and writes only when the merged
// lists differ from the file. Entries added by another running copy thus survive, and also show up
// in this one.
void CMotlogDoc::SaveHistoryFile() {
  if (m_bHistoryDamaged) return;
  const CString path = GetHistoryFilePath();
  CHistoryLists onDisk;
  std::string why;
  // Told once, not at every change, until a save of the file works again.
  const auto unsaved = [&] {
    if (m_bHistoryUnsaved) return;
    m_bHistoryUnsaved = TRUE;
    AfxMessageBox(CString::Format(Motlog::Tr("Unable to save %s\n%s"), path, ShownFileReason(why)));
  };
  switch (CProfileFile::ReadHistory(path, onDisk, &why)) {
    case CProfileFile::Status::ok:
      for (int list : {HISTORY_ITEMS, HISTORY_SHOPS, HISTORY_CONDITIONS}) {
        const CStringArray& entries = *onDisk.GetList(list);
        for (int i = 0; i < entries.GetSize(); ++i) m_historyLists.AddEntry(entries[i], list);
      }
      // The file already holds every entry, in this order: writing it again
      // would change nothing but cost a sync of the disk after every change.
      if (m_historyLists == onDisk) {
        // The file is up to date without a write, so a later failure is news again and will be
        // told.
        m_bHistoryUnsaved = FALSE;
        return;
      }
      break;
    case CProfileFile::Status::cannotOpen:
      // Something is there that cannot be read: it is not ours to replace.
      if (CFile::Exists(path)) {
        unsaved();
        return;
      }
      break;
    case CProfileFile::Status::damaged:
      // Left as it is, without a message: reporting a damaged file is the part of LoadHistoryFile.
      return;
  }
  if (CProfileFile::WriteHistory(path, m_historyLists, &why)) {
    m_bHistoryUnsaved = FALSE;
  } else {
    unsaved();
  }
}

// Takes the first view that implements the interface. Callers must handle null, the case of a
// document without such a view.
IMotlogDocObserver* CMotlogDoc::GetObserver() const {
  for (CView* view : GetViews()) {
    if (auto* observer = dynamic_cast<IMotlogDocObserver*>(view)) return observer;
  }
  return nullptr;
}

CString CMotlogDoc::GetSaveFolder() const {
  if (IMotlogDocObserver* observer = GetObserver()) return observer->GetDialogFolder();
  return CDocument::GetSaveFolder();
}

void CMotlogDoc::LoadHistoryFile() {
  const CString path = GetHistoryFilePath();
  std::string why;
  switch (CProfileFile::ReadHistory(path, m_historyLists, &why, ShownToUser)) {
    case CProfileFile::Status::ok:
      // Lets SaveHistoryFile write again once the file has become readable.
      m_bHistoryDamaged = FALSE;
      break;
    case CProfileFile::Status::cannotOpen:
      m_historyLists.AddDefaultEntries();
      if (!CFile::Exists(path)) {
        m_bHistoryDamaged = FALSE;  // a damaged file that was removed
        break;
      }
      // Something is there that cannot be read (a folder, a file without
      // permission): it is left alone like a damaged file, and said once.
      if (!m_bHistoryDamaged) {
        // Set before the message, so a load or save that happens while the box is open neither
        // repeats it nor writes the file.
        m_bHistoryDamaged = TRUE;
        AfxMessageBox(
            CString::Format(Motlog::Tr("Unable to open %s\n%s"), path, ShownFileReason(why)));
      }
      break;
    case CProfileFile::Status::damaged:
      m_historyLists.AddDefaultEntries();
      if (!m_bHistoryDamaged) {
        m_bHistoryDamaged = TRUE;
        // `why` names the file and what is wrong with it.
        AfxMessageBox(CString::Format(
            Motlog::Tr(
                "Unable to open %s. Remembered entries are not saved until that file is removed."),
            CString(why.c_str())));
      }
      break;
  }
}

BOOL CMotlogDoc::OnSaveDocument(const CString& path) {
  IMotlogDocObserver* observer = GetObserver();
  CString holder;
  // The own lock is asked about first, because IsLockedElsewhere probes with a lock object of its
  // own and would find a lock held by this very process taken too.
  if ((observer == nullptr || !observer->HoldsProfileLock(path)) &&
      CProfileGuard::IsLockedElsewhere(path, &holder)) {
    AfxMessageBox(CString::Format(
        Motlog::Tr("Unable to save %s\nIt is open in another copy of Motlog (%s)."), path, holder));
    return FALSE;
  }
  if (!CDocument::OnSaveDocument(path)) return FALSE;
  // Told only after a successful save, so that the observer's knowledge of the file matches what
  // is now on disk.
  if (observer != nullptr && GetSavedStamp()) {
    observer->OnProfileFileWritten(path, *GetSavedStamp());
  }
  return TRUE;
}

BOOL CMotlogDoc::DoFileSave() {
  if (IMotlogDocObserver* observer = GetObserver()) {
    observer->SaveProfile();
    // SaveProfile's outcome is read from the modified flag: a document still modified was not
    // saved, and FALSE says so to the caller.
    return !IsModified();
  }
  return CDocument::DoFileSave();
}

void CMotlogDoc::ReportSaveError(const CString& path, const std::string& why) {
  AfxMessageBox(CString::Format(Motlog::Tr("Unable to save %s\n%s"), path, ShownFileReason(why)));
}

CString CMotlogDoc::DescribeReadFailure(const CString& path, CProfileFile::Status status,
                                       const std::string& why) {
  // For a damaged file `why` already names the file, so `path` is added only in the other case.
  return status == CProfileFile::Status::damaged
             ? CString::Format(Motlog::Tr("Unable to open %s"), CString(why.c_str()))
             : CString::Format(Motlog::Tr("Unable to open %s\n%s"), path, ShownFileReason(why));
}

void CMotlogDoc::ReportLoadError(const CString& path, const std::string&) {
  AfxMessageBox(CString::Format(Motlog::Tr("Unable to open %s"), path));
}
