// The record view's exchange with other programs: records imported from
// other trackers' export files, the log exported as CSV or JSON.
#include "CFileDialog.h"
#include "CImportDlg.h"
#include "CImportMerge.h"
#include "CLogExport.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "MessageBox.h"
#include "QtString.h"
#include "Translation.h"

namespace {
// The file the user chooses, proposed under the profile's name; replacing a
// file asks first. Empty when the user cancels.
CString AskExportPath(CMotlogView* view, const CString& name, const char* extension,
                      const CString& filter) {
  CFileDialog dialog(FALSE, extension, name + "." + extension, OFN_EXPLORER | OFN_OVERWRITEPROMPT,
                     filter, view);
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

// Named like the failed save of a profile, with the reason under it.
void ReportFailure(const CString& path, const std::string& error) {
  AfxMessageBox(
      CString::Format(Motlog::Tr("Unable to export %s\n%s"), path, CString::FromUtf8(error)));
}
}  // namespace

void CMotlogView::OnExportCsv() {
  CMotlogord* log = GetLog();
  const CString path = AskExportPath(this, log->GetProfile()->GetName(), "csv",
                                     Motlog::Tr("CSV files (*.csv)|*.csv||"));
  if (path.IsEmpty()) return;
  std::string error;
  if (!CLogExport::ExportCsv(path, *log, &error)) ReportFailure(path, error);
}

void CMotlogView::OnExportJson() {
  CMotlogord* log = GetLog();
  const CString path = AskExportPath(this, log->GetProfile()->GetName(), "json",
                                     Motlog::Tr("JSON files (*.json)|*.json||"));
  if (path.IsEmpty()) return;
  std::string error;
  if (!CLogExport::ExportJson(path, *log, &error)) ReportFailure(path, error);
}

void CMotlogView::OnImport() {
  if (!CanChangeProfile()) return;
  CFileDialog dialog(TRUE, CString(), CString(), OFN_EXPLORER | OFN_FILEMUSTEXIST,
                     Motlog::Tr("Export files (*.csv;*.txt)|*.csv;*.txt|All files (*)|*||"), this);
  if (dialog.DoModal() != IDOK) return;
  std::string text;
  try {
    text = CImportFormat::ReadFile(dialog.GetPathName());
  } catch (const CImportError& e) {
    AfxMessageBox(CString::Format(Motlog::Tr("Unable to import %s\n%s"), dialog.GetPathName(),
                                  e.GetMessage().Shown(ShownToUser)));
    return;
  }
  CMotlogord* log = GetLog();
  CImportDlg importer(std::move(text), ToQString(dialog.GetFileName()), *log, GetWidget());
  // Nothing changes until the user presses Import.
  if (importer.Run() != QDialog::Accepted) return;
  std::vector<std::unique_ptr<CRecordBase>> records = importer.TakeRecords();
  if (records.empty()) return;
  CLogSnapshot before = TakeSnapshot();
  CImportMerge::Merge(*log, std::move(records), importer.Starts());
  m_presenter.ShowFuel(TRUE);
  m_presenter.ShowMaintenance(TRUE);
  OnRecordsChanged();
  RecordChange(QT_TRANSLATE_NOOP("Motlog", "Import"), std::move(before));
}
