/*
 * Turns a local path into a file URL and gives it to the UI driver if one is set, otherwise to the
 * desktop.
 */
#include "Browser.h"

#include <QDesktopServices>
#include <QUrl>

#include "IUiDriver.h"
#include "QtString.h"

BOOL OpenPageInBrowser(const CString& path, const CString& fragment) {
  QUrl url = QUrl::fromLocalFile(ToQString(path));
  // The fragment is set apart from the path, so a '#' in a file name stays part of the name.
  if (!fragment.IsEmpty()) url.setFragment(ToQString(fragment));
  if (IUiDriver* driver = GetUiDriver()) {
    driver->OnOpenUrl(FromQString(url.toString()));
    return TRUE;
  }
  return QDesktopServices::openUrl(url) ? TRUE : FALSE;
}
