// The record view's undo: every confirmed change of the open profile (a
// record added, edited or deleted, the car's details) goes on a stack with
// the profile and its calendar items from before and after it; Edit, Undo
// and Redo put one or the other back and run the after-change routine.
#include <QUndoStack>

#include "CArchive.h"
#include "CFrameWnd.h"
#include "CLogChangeCommand.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CProfileFile.h"
#include "MessageBox.h"
#include "QtString.h"
#include "Translation.h"

CLogSnapshot CMotlogView::TakeSnapshot(const std::set<DWORD>& oids) {
  CLogSnapshot snapshot;
  CMotlogord* log = GetLog();
  if (log == nullptr) return snapshot;
  snapshot.profile = CProfileFile::Store(*log);
  snapshot.strPath = GetProfileFilePath();
  snapshot.strName = m_files.GetProfileName();
  std::set<DWORD> items = CLogSnapshot::ItemsOf(*log);
  items.insert(oids.begin(), oids.end());
  snapshot.ReadCalendar(&m_reminders.GetCalendar(), items);
  return snapshot;
}

void CMotlogView::RecordChange(const char* what, CLogSnapshot before) {
  std::set<DWORD> touched;
  for (const auto& entry : before.calendar) touched.insert(entry.first);
  CLogSnapshot after = TakeSnapshot(touched);
  // Items made by the change had no file before it.
  for (const auto& entry : after.calendar) before.calendar.try_emplace(entry.first, std::nullopt);
  if (before == after) return;
  if (m_pUndoStack == nullptr) {
    m_pUndoStack = std::make_unique<QUndoStack>();
    // The menu items and Ctrl+Z follow what there is to undo.
    QObject::connect(m_pUndoStack.get(), &QUndoStack::indexChanged, m_pUndoStack.get(), [this] {
      if (CFrameWnd* frame = GetParentFrame()) frame->UpdateCommandStates();
    });
  }
  m_pUndoStack->push(new CLogChangeCommand(ToQString(Motlog::Tr(what)), std::move(before),
                                           std::move(after),
                                           [this](const CLogSnapshot& s) { PutBack(s); }));
}

void CMotlogView::PutBack(const CLogSnapshot& snapshot) {
  CMotlogDoc* doc = GetDocument();
  if (doc == nullptr || snapshot.profile.empty()) return;
  std::unique_ptr<CMotlogord> log;
  try {
    log = CProfileFile::Load(snapshot.profile);
  } catch (const CArchiveException&) {
    return;  // bytes the program wrote itself; nothing to put back otherwise
  }
  log->GetPrefs()->SetProfileFile(snapshot.strPath);
  log->GetPrefs()->LoadFromSettings();
  doc->SetCarLog(std::move(log));
  // The profile goes back to the file it had (an undone rename).
  if (snapshot.strPath != GetProfileFilePath()) {
    SetProfileFile(snapshot.strPath, snapshot.strName);
  }
  snapshot.RestoreCalendar(&m_reminders.GetCalendar());
  GetLog()->GetMaxOdometer();
  OnRecordsChanged();
}

// A step back or forward is a change like any other: not while another copy
// of the program has the profile, and on top of another program's version.
void CMotlogView::OnEditUndo() {
  if (!CanUndo() || !CanChangeProfile()) return;
  if (CanUndo()) m_pUndoStack->undo();
}

void CMotlogView::OnEditRedo() {
  if (!CanRedo() || !CanChangeProfile()) return;
  if (CanRedo()) m_pUndoStack->redo();
}

BOOL CMotlogView::CanUndo() const { return m_pUndoStack != nullptr && m_pUndoStack->canUndo(); }

BOOL CMotlogView::CanRedo() const { return m_pUndoStack != nullptr && m_pUndoStack->canRedo(); }

void CMotlogView::ForgetChanges() {
  if (m_pUndoStack != nullptr) m_pUndoStack->clear();
}

BOOL CMotlogView::ConfirmDelete(int index) {
  // The record's own line of the tree names it.
  const CString name = m_presenter.GetRecordText(index);
  const CString question =
      name.IsEmpty() ? Motlog::Tr("Delete the selected record?")
                     : CString::Format(Motlog::Tr("Delete the record \"%s\"?"), name.Trimmed());
  return AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}
