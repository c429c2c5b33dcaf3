// The record view's exchange with other programs: the log exported as CSV
// or JSON.
#include "CFileDialog.h"
#include "CLogExport.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "MessageBox.h"

namespace {
// The file the user chooses, proposed under the profile's name; replacing a
// file asks first. Empty when the user cancels.
CString AskExportPath(CMotlogView* view, const CString& name, const char* extension,
                      const char* filter) {
  CFileDialog dialog(FALSE, extension, name + "." + extension, OFN_EXPLORER | OFN_OVERWRITEPROMPT,
                     filter, view);
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

// Named like the failed save of a profile, with the reason under it.
void ReportFailure(const CString& path, const std::string& error) {
  AfxMessageBox(CString::Format("Unable to export %s\n%s", path, CString::FromUtf8(error)));
}
}  // namespace

void CMotlogView::OnExportCsv() {
  CMotlogord* log = GetLog();
  const CString path =
      AskExportPath(this, log->GetProfile()->GetName(), "csv", "CSV files (*.csv)|*.csv||");
  if (path.IsEmpty()) return;
  std::string error;
  if (!CLogExport::ExportCsv(path, *log, &error)) ReportFailure(path, error);
}

void CMotlogView::OnExportJson() {
  CMotlogord* log = GetLog();
  const CString path =
      AskExportPath(this, log->GetProfile()->GetName(), "json", "JSON files (*.json)|*.json||");
  if (path.IsEmpty()) return;
  std::string error;
  if (!CLogExport::ExportJson(path, *log, &error)) ReportFailure(path, error);
}
