// The record view's commands that open the record editors: add a fill-up,
// add a service visit, edit the selected record.
#include "CFuelMileageRecord.h"
#include "CFuelRecordDlg.h"
#include "CMaintenancePropertySheet.h"
#include "CMaintenanceRecord.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CServiceScheduler.h"
#include "Translation.h"

// The new record stays outside the log until the dialog is confirmed, so Cancel leaves the log,
// the file and the undo history as they were.
void CMotlogView::OnAddFuelRecord() {
  if (!CanChangeProfile()) return;
  // Fetched only after CanChangeProfile, which may read the profile from disk again; pointers
  // taken earlier could belong to the log it replaced.
  CMotlogDoc* doc = GetDocument();
  CMotlogord* log = GetLog();
  CFuelRecordDlg dialog;
  dialog.SetHistoryLists(*doc->GetHistoryLists());
  std::unique_ptr<CRecordBase> created = CMotlogord::CreateRecord(RECORD_FUEL);
  auto* record = static_cast<CFuelMileageRecord*>(created.get());
  record->InitNew();
  record->SetStartOdometer(log->GetMaxOdometer());
  // The null stands for a record that is not in the log yet; OnEditRecord passes the record being
  // edited instead.
  dialog.SetCarLog(log, nullptr);
  dialog.LoadFromRecord(*record);
  if (dialog.DoModal() != IDOK) return;
  // Taken after OK but before the log changes, so that undo returns to the log without this
  // record.
  CLogSnapshot before = m_history.TakeSnapshot();
  dialog.SaveToRecord(*record);
  // Economy follows from the values just saved, so it is worked out after SaveToRecord and before
  // the record joins the log.
  record->ComputeEconomy();
  log->AddRecord(std::move(created));
  // With fuel records filtered out, the new one would be missing from the tree.
  m_presenter.ShowFuel(TRUE);
  OnRecordsChanged();
  m_history.RecordChange(QT_TRANSLATE_NOOP("Motlog", "Add Fuel Record"), std::move(before));
}

void CMotlogView::OnAddMaintenanceRecord() {
  if (!CanChangeProfile()) return;
  CMotlogDoc* doc = GetDocument();
  CMotlogord* log = GetLog();
  CMaintenancePropertySheet sheet(Motlog::Tr("Add Maintenance Record"), this);
  sheet.SetHistoryLists(*doc->GetHistoryLists());
  sheet.SetWarrantyUnits(log->GetPrefs()->GetWarrantyUnits());
  std::unique_ptr<CRecordBase> created = CMotlogord::CreateRecord(RECORD_MAINTENANCE);
  auto* record = static_cast<CMaintenanceRecord*>(created.get());
  record->InitNew();
  // Both readings start at the log's highest: at 42000, the visit and the next service both show
  // 42000 until the user changes them.
  record->SetOdometer(log->GetMaxOdometer());
  record->SetNextOdometer(log->GetMaxOdometer());
  record->SetAppointment(log->GetPrefs()->GetApptDefault());
  sheet.LoadFromRecord(*record);
  if (sheet.DoModal() != IDOK) return;
  CLogSnapshot before = m_history.TakeSnapshot();
  sheet.SaveToRecord(*record);
  record->SetTaskArmed(record->IsTaskRequested());
  log->AddRecord(std::move(created));
  // The log owns the record by now; the plain pointer still reaches it, while created is empty
  // after the move.
  if (sheet.m_page1.m_bAppointment) {
    m_reminders.For(log).ScheduleServiceAppointment(record);
  }
  m_presenter.ShowMaintenance(TRUE);
  OnRecordsChanged();
  m_history.RecordChange(QT_TRANSLATE_NOOP("Motlog", "Add Maintenance Record"), std::move(before));
}

void CMotlogView::OnEditRecord() {
  // A profile read again first shows its own records: the selection after
  // that decides.
  if (GetSelectedRecordIndex() == -1 || !CanChangeProfile()) return;
  const int index = GetSelectedRecordIndex();
  if (index == -1) return;
  CMotlogDoc* doc = GetDocument();
  CMotlogord* log = GetLog();
  CRecordBase* base = log->GetRecord(index);
  if (base == nullptr) return;
  BOOL confirmed = FALSE;
  CLogSnapshot before;
  if (base->GetType() == RECORD_MAINTENANCE) {
    auto* record = static_cast<CMaintenanceRecord*>(base);
    CMaintenancePropertySheet sheet(Motlog::Tr("Edit Maintenance Record"), this);
    sheet.SetHistoryLists(*doc->GetHistoryLists());
    sheet.SetWarrantyUnits(log->GetPrefs()->GetWarrantyUnits());
    sheet.LoadFromRecord(*record);
    // Read before SaveToRecord overwrites it: UpdateServiceItems needs the old date as well as the
    // changed record.
    const CTime oldNextService = record->GetNextServiceDate();
    if (sheet.DoModal() == IDOK) {
      confirmed = TRUE;
      before = m_history.TakeSnapshot();
      sheet.SaveToRecord(*record);
      // The items follow the record in place: what the user did with them
      // in a calendar stays.
      m_reminders.For(log).UpdateServiceItems(record, oldNextService,
                                              sheet.m_page1.m_bAppointment != FALSE);
      record->SetTaskArmed(record->IsTaskRequested());
    }
  } else if (base->GetType() == RECORD_FUEL) {
    auto* record = static_cast<CFuelMileageRecord*>(base);
    CFuelRecordDlg dialog;
    dialog.SetHistoryLists(*doc->GetHistoryLists());
    dialog.SetCarLog(log, record);
    dialog.LoadFromRecord(*record);
    if (dialog.DoModal() == IDOK) {
      confirmed = TRUE;
      before = m_history.TakeSnapshot();
      dialog.SaveToRecord(*record);
      record->ComputeEconomy();
    }
  }
  // Cancel ends here, as does a record of neither type, with nothing saved or added to the
  // history.
  if (!confirmed) return;
  // The edit may have changed the record's place in the order, so it is passed by pointer, not by
  // its earlier index.
  log->ResortRecord(base);
  OnRecordsChanged();
  m_history.RecordChange(QT_TRANSLATE_NOOP("Motlog", "Edit Record"), std::move(before));
}
