// The record view's commands that open other windows, handed to them; an
// import's records are added here, as every change is made.
#include "CImportMerge.h"
#include "CMotlogView.h"
#include "Translation.h"

void CMotlogView::OnImport() {
  if (!CanChangeProfile()) return;
  CImportMerge::Starts starts = CImportMerge::Starts::fromLog;
  std::vector<std::unique_ptr<CRecordBase>> records = m_windows.AskForImport(&starts);
  if (records.empty()) return;
  CMotlogord* log = GetLog();
  CLogSnapshot before = m_history.TakeSnapshot();
  CImportMerge::Merge(*log, std::move(records), starts);
  m_presenter.ShowFuel(TRUE);
  m_presenter.ShowMaintenance(TRUE);
  OnRecordsChanged();
  m_history.RecordChange(QT_TRANSLATE_NOOP("Motlog", "Import"), std::move(before));
}

void CMotlogView::OnExpenseLog() { m_windows.ShowExpenseLog(); }

void CMotlogView::OnServiceList() { m_windows.ShowServiceList(); }

CServiceListDock* CMotlogView::GetServiceList() { return m_windows.GetServiceList(); }

void CMotlogView::OnCharts() { m_windows.ShowCharts(); }

CChartsWindow* CMotlogView::GetChartsWindow() const { return m_windows.GetChartsWindow(); }

void CMotlogView::OnExportHtml() { m_windows.ExportHtml(); }

void CMotlogView::OnExportCsv() { m_windows.ExportCsv(); }

void CMotlogView::OnExportJson() { m_windows.ExportJson(); }

void CMotlogView::SelectRecord(int index) { m_presenter.SelectRecord(index); }
