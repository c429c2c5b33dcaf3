/*
 * Picks the "Motlog" folder under the user's documents, or under the home folder when Qt names
 * none, and creates it along with missing parents.
 */
#include "DocumentsFolder.h"

#include <QDir>
#include <QStandardPaths>

#include "QtString.h"

CString GetDefaultDocumentsFolder() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (base.isEmpty()) base = QDir::homePath();
  QString folder = QDir::cleanPath(base + QStringLiteral("/Motlog"));
  QDir().mkpath(folder);
  return FromQString(folder);
}
