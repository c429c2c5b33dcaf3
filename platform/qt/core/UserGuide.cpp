#include "UserGuide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "QtString.h"

namespace {
const char kInstalledFolder[] = "../share/doc/motlog";

// The running program's folder, also in a tool that makes no application
// object.
QDir ProgramFolder() {
  if (QCoreApplication::instance() != nullptr) return QDir(QCoreApplication::applicationDirPath());
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  return program.isEmpty() ? QDir::current() : QFileInfo(program).dir();
}
}  // namespace

CString FindUserGuide() {
  const QDir program = ProgramFolder();
  for (const char* folder : {".", kInstalledFolder, "../share/motlog"}) {
    const QFileInfo guide(program.filePath(QString::fromLatin1(folder) + "/user-guide.html"));
    if (guide.isFile()) return FromQString(QDir::cleanPath(guide.absoluteFilePath()));
  }
  return CString();
}

CString UserGuideUrl() {
  QString path = ToQString(FindUserGuide());
  if (path.isEmpty()) {
    path = QDir::cleanPath(ProgramFolder().absoluteFilePath(QString::fromLatin1(kInstalledFolder) +
                                                            "/user-guide.html"));
  }
  return FromQString(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
}
