// The record view's undo: every confirmed change of the open profile (a
// record added, edited or deleted, the car's details, an import) goes on a
// bounded history with the profile and its calendar items from before and
// after it; Edit, Undo and Redo put one or the other back and run the
// after-change routine.
#include "CChangeHistory.h"

#include "CArchive.h"
#include "CFrameWnd.h"
#include "CLogChangeCommand.h"
#include "CLogUndoHistory.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CProfileFile.h"
#include "CProfileFiles.h"
#include "CReminders.h"
#include "QtString.h"
#include "Translation.h"

CChangeHistory::CChangeHistory(CMotlogView& view, CProfileFiles& files, CReminders& reminders)
    : m_view(view), m_files(files), m_reminders(reminders) {}

CChangeHistory::~CChangeHistory() = default;

CLogSnapshot CChangeHistory::TakeSnapshot(const std::set<DWORD>& oids) {
  CMotlogDoc* doc = m_view.GetDocument();
  // The change's save keeps its bytes for the step's after.
  if (doc != nullptr) doc->KeepNextSavedBytes();
  // The log as the last step left it, unchanged since, is that step's end:
  // its bytes need not be made again.
  const CMotlogord* log = doc != nullptr ? doc->GetCarLog() : nullptr;
  const bool unchanged = log != nullptr && m_lastAfter != nullptr && log == m_pLastAfterLog &&
                         log->GetChangeStamp() == m_nLastAfterStamp;
  if (unchanged) return Snapshot(m_lastAfter, m_lastAfterItems, oids);
  return Snapshot(nullptr, log != nullptr ? CLogSnapshot::ItemsOf(*log) : std::set<DWORD>(), oids);
}

CLogSnapshot CChangeHistory::Snapshot(std::shared_ptr<const std::vector<BYTE>> saved,
                                      const std::set<DWORD>& logItems,
                                      const std::set<DWORD>& oids) {
  CLogSnapshot snapshot;
  CMotlogord* log = m_view.GetDocument() != nullptr ? m_view.GetDocument()->GetCarLog() : nullptr;
  if (log == nullptr) return snapshot;
  snapshot.profile = saved != nullptr ? std::move(saved)
                                      : std::make_shared<const std::vector<BYTE>>(CProfileFile::Store(*log));
  snapshot.strPath = m_files.GetProfileFilePath();
  snapshot.strName = m_files.GetProfileName();
  std::set<DWORD> items = logItems;
  items.insert(oids.begin(), oids.end());
  snapshot.ReadCalendar(&m_reminders.GetCalendar(), items);
  return snapshot;
}

void CChangeHistory::RecordChange(const char* what, CLogSnapshot before) {
  std::set<DWORD> touched;
  for (const auto& entry : before.calendar) touched.insert(entry.first);
  // The profile as the change's save just wrote it, or made again when that
  // save did not happen.
  CMotlogDoc* doc = m_view.GetDocument();
  CMotlogord* log = doc != nullptr ? doc->GetCarLog() : nullptr;
  std::uint64_t stamp = 0;
  std::shared_ptr<const std::vector<BYTE>> saved =
      doc != nullptr ? doc->TakeSavedBytes(&stamp) : nullptr;
  if (saved == nullptr && log != nullptr) stamp = log->GetChangeStamp();
  std::set<DWORD> items = log != nullptr ? CLogSnapshot::ItemsOf(*log) : std::set<DWORD>();
  CLogSnapshot after = Snapshot(std::move(saved), items, touched);
  m_lastAfter = after.profile;
  m_lastAfterItems = std::move(items);
  m_pLastAfterLog = log;
  m_nLastAfterStamp = stamp;
  // Items made by the change had no file before it.
  for (const auto& entry : after.calendar) before.calendar.try_emplace(entry.first, std::nullopt);
  if (before == after) return;
  if (m_pUndoHistory == nullptr) {
    m_pUndoHistory = std::make_unique<CLogUndoHistory>();
    // The menu items and Ctrl+Z follow what there is to undo.
    m_pUndoHistory->SetChanged([this] {
      if (CFrameWnd* frame = m_view.GetParentFrame()) frame->UpdateCommandStates();
    });
  }
  m_pUndoHistory->Push(std::make_unique<CLogChangeCommand>(
      ToQString(Motlog::Tr(what)), std::move(before), std::move(after),
      [this](const CLogSnapshot& s) { PutBack(s); }));
}

void CChangeHistory::PutBack(const CLogSnapshot& snapshot) {
  CMotlogDoc* doc = m_view.GetDocument();
  if (doc == nullptr || snapshot.profile == nullptr || snapshot.profile->empty()) return;
  std::unique_ptr<CMotlogord> log;
  try {
    log = CProfileFile::Load(*snapshot.profile);
  } catch (const CArchiveException&) {
    return;  // bytes the program wrote itself; nothing to put back otherwise
  }
  log->GetPrefs()->SetProfileFile(snapshot.strPath);
  log->GetPrefs()->LoadFromSettings();
  doc->SetCarLog(std::move(log));
  // The profile goes back to the file it had (an undone rename).
  if (snapshot.strPath != m_files.GetProfileFilePath()) {
    m_files.SetProfileFile(snapshot.strPath, snapshot.strName);
  }
  snapshot.RestoreCalendar(&m_reminders.GetCalendar());
  doc->GetCarLog()->GetMaxOdometer();
  m_view.OnRecordsChanged();
}

void CChangeHistory::Undo() {
  if (CanUndo()) m_pUndoHistory->Undo();
}

void CChangeHistory::Redo() {
  if (CanRedo()) m_pUndoHistory->Redo();
}

BOOL CChangeHistory::CanUndo() const {
  return m_pUndoHistory != nullptr && m_pUndoHistory->CanUndo();
}

BOOL CChangeHistory::CanRedo() const {
  return m_pUndoHistory != nullptr && m_pUndoHistory->CanRedo();
}

void CChangeHistory::Forget() {
  m_lastAfter.reset();
  m_lastAfterItems.clear();
  m_pLastAfterLog = nullptr;
  if (m_pUndoHistory != nullptr) m_pUndoHistory->Clear();
}
