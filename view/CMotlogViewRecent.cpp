// The record view's recent profiles: each profile it opens joins the list
// that File, Recent Profiles offers.
#include <QFileInfo>

#include "CFile.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CSaveChangesDlg.h"
#include "CWinApp.h"
#include "QtString.h"

void CMotlogView::OnOpenRecentProfile(int n) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  const std::vector<CString> paths = app->GetRecentFileList().GetExisting();
  if (n < 0 || std::size_t(n) >= paths.size()) return;
  const CString path = paths[std::size_t(n)];
  // Unsaved changes are offered a save first, as Open Car Profile does.
  if (!OfferToSaveChanges()) return;
  const CString name = FromQString(QFileInfo(ToQString(path)).completeBaseName());
  if (!OpenProfileFile(path, name) && !CFile::Exists(path)) {
    app->GetRecentFileList().Remove(path);
  }
}
