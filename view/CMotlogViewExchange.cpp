// The record view's commands that open other windows, handed to them; an
// import's records are added here, as every change is made.
#include "CArchive.h"
#include "CImportMerge.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CProfileFile.h"
#include "MessageBox.h"
#include "Translation.h"

void CMotlogView::OnImport() {
  if (!CanChangeProfile()) return;
  CImportMerge::Starts starts = CImportMerge::Starts::fromLog;
  CString path;
  std::vector<std::unique_ptr<CRecordBase>> records = m_windows.AskForImport(&starts, &path);
  if (records.empty()) return;
  CLogSnapshot before = m_history.TakeSnapshot();
  // The records go into a copy of the log first: an import that would make
  // a profile too large to open again is refused before anything changes.
  std::unique_ptr<CMotlogord> merged;
  try {
    merged = CProfileFile::Load(*before.profile);
  } catch (const CArchiveException& e) {
    AfxMessageBox(CString::Format(Motlog::Tr("Unable to import %s\n%s"), path,
                                  e.GetMessage().Shown(ShownToUser)));
    return;
  }
  merged->GetPrefs()->SetProfileFile(before.strPath);
  merged->GetPrefs()->LoadFromSettings();
  CImportMerge::Merge(*merged, std::move(records), starts);
  if (CProfileFile::StoredSize(*merged) > CProfileFile::MaxFileBytes()) {
    AfxMessageBox(CString::Format(
        Motlog::Tr("Unable to import %s\nThe profile would become too large to open again: "
                   "nothing was added."),
        path));
    return;
  }
  GetDocument()->SetCarLog(std::move(merged));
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

CStatisticsWindow* CMotlogView::GetStatisticsWindow() const {
  return m_windows.GetStatisticsWindow();
}

void CMotlogView::OnExportHtml() { m_windows.ExportHtml(); }

void CMotlogView::OnExportCsv() { m_windows.ExportCsv(); }

void CMotlogView::OnExportJson() { m_windows.ExportJson(); }

void CMotlogView::SelectRecord(int index) { m_presenter.SelectRecord(index); }
