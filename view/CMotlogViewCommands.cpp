// The record view's commands on records, the order and the filters, the
// car profile and preferences dialogs, help, and the after-change routine.
#include "Browser.h"
#include "CCarProfileDlg.h"
#include "CMaintenanceRecord.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CPreferencesDlg.h"
#include "CSearchField.h"
#include "CServiceScheduler.h"
#include "CWinApp.h"
#include "Translation.h"
#include "UserGuide.h"

void CMotlogView::OnDeleteRecord() {
  // A profile read again first shows its own records: the selection after
  // that decides.
  if (GetSelectedRecordIndex() == -1 || !CanChangeProfile()) return;
  const int index = GetSelectedRecordIndex();
  if (index == -1) return;
  CMotlogord* log = GetLog();
  CRecordBase* record = log->GetRecord(index);
  if (record == nullptr) return;
  // The record goes only when the user says so; No is the answer Enter gives.
  if (!ConfirmDelete(index)) return;
  CLogSnapshot before = m_history.TakeSnapshot();
  if (record->GetType() == RECORD_MAINTENANCE) {
    auto* service = static_cast<CMaintenanceRecord*>(record);
    CServiceScheduler scheduler = m_reminders.For(log);
    if (service->GetAppointmentOid() != 0) {
      scheduler.RemoveServiceAppointment(service, service->GetNextServiceDate());
    }
    if (service->GetTaskOid() != 0) scheduler.RemoveServiceTask(service);
  }
  log->DeleteRecordAt(index);
  OnRecordsChanged();
  m_history.RecordChange(QT_TRANSLATE_NOOP("Motlog", "Delete Record"), std::move(before));
}

void CMotlogView::OnReverseSort() {
  m_presenter.ReverseSortOrder();
  m_btnSort.SetWindowText(m_presenter.GetSortOrder() == 1 ? Motlog::Tr("Sort +")
                                                          : Motlog::Tr("Sort -"));
  UpdateTree();
  Invalidate(TRUE);
}

void CMotlogView::OnToggleMaintenance() {
  m_presenter.ShowMaintenance(IsShowingMaintenance() ? FALSE : TRUE);
  m_btnMaintenance.Invalidate(TRUE);
  RebuildTree();
  Invalidate(TRUE);
}

void CMotlogView::OnToggleFuel() {
  m_presenter.ShowFuel(IsShowingFuel() ? FALSE : TRUE);
  m_btnFuel.Invalidate(TRUE);
  RebuildTree();
  Invalidate(TRUE);
}

void CMotlogView::OnEditFind() {
  if (m_pSearch == nullptr) return;
  m_pSearch->setFocus(Qt::ShortcutFocusReason);
  m_pSearch->selectAll();
}

void CMotlogView::OnSearch(const QString& text) {
  // Only the tree follows; the summary keeps the figures of the whole log.
  m_presenter.Search(text);
}

void CMotlogView::OnEditCarProfile() {
  if (!CanChangeProfile()) return;
  CCarProfileDlg dialog(this);
  dialog.SetNameCheck(
      [this](const CString& name) { return m_files.AcceptProfileName(name) != FALSE; });
  CMotlogord* log = GetLog();
  CCarProfile* profile = log->GetProfile();
  dialog.LoadFromProfile(*profile);
  if (dialog.DoModal() != IDOK) return;
  // A new profile's first details are no change to step back from.
  const BOOL record = !m_files.IsUnnamed();
  CLogSnapshot before = record ? m_history.TakeSnapshot() : CLogSnapshot();
  dialog.SaveToProfile(*profile);
  if (log->GetRecordCount() == 0) log->SetMaxOdometer(profile->GetOriginalOdometer());
  m_files.SetProfileName(profile->GetName());
  // The items name the car: they follow its new details in place.
  m_reminders.For(log).UpdateServiceTexts();
  OnRecordsChanged();
  // A profile renamed is offered under its new file.
  if (!GetDocument()->IsModified()) AfxGetApp()->AddToRecentFileList(GetProfileFilePath());
  if (record)
    m_history.RecordChange(QT_TRANSLATE_NOOP("Motlog", "Edit Car Profile"), std::move(before));
}

void CMotlogView::OnPreferences() {
  if (!CanChangeProfile()) return;
  CPreferencesDlg dialog(this);
  CUserPreferences* prefs = GetLog()->GetPrefs();
  dialog.LoadFromPreferences(*prefs);
  dialog.m_nReminderMinutes = CServiceScheduler::ReadReminderMinutes();
  if (dialog.DoModal() != IDOK) return;
  dialog.SaveToPreferences(*prefs);
  prefs->SaveToSettings();
  CServiceScheduler::WriteReminderMinutes(dialog.m_nReminderMinutes);
  OnRecordsChanged();
}

void CMotlogView::OnProfileReadAgain() {
  CMotlogord* log = GetLog();
  if (log == nullptr || IsReadOnly()) return;
  if (m_reminders.For(log).CheckDueServices() == 0) {
    return;
  }
  GetDocument()->SetModifiedFlag(TRUE);
  UpdateTree();
  SaveProfile();
  Invalidate(TRUE);
}

void CMotlogView::OnRecordsChanged() {
  CMotlogDoc* doc = GetDocument();
  if (doc == nullptr) return;
  CMotlogord* log = doc->GetCarLog();
  // Only the save below writes the log as it is after the change.
  doc->DropSavedBytes();
  log->Invalidate();
  doc->SetModifiedFlag(TRUE);
  m_reminders.For(log).CheckDueServices();
  UpdateTree();
  SaveProfile();
  Invalidate(TRUE);
}

void CMotlogView::OnHelp() {
  // The guide in the language the window speaks, where there is one.
  const CString guide = FindUserGuide(GetUserLanguage());
  if (!guide.IsEmpty()) OpenPageInBrowser(guide, "contents");
}
