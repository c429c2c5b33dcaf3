/*
 * Finds the guide by trying page names, in order of preference, against a fixed list of folders
 * relative to the program's folder. The URL function builds on that search but falls back to the
 * installed location, so it gives an address even when no page is found.
 */
#include "UserGuide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include "QtString.h"

namespace {
const char kInstalledFolder[] = "../share/doc/motlog";

// The running program's folder, also in a tool that makes no application
// object.
QDir ProgramFolder() {
  if (QCoreApplication::instance() != nullptr) return QDir(QCoreApplication::applicationDirPath());
  // On Linux this link leads to the running executable. Where it cannot be resolved the path is
  // empty and the current directory stands in.
  const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
  return program.isEmpty() ? QDir::current() : QFileInfo(program).dir();
}
}  // namespace

CString FindUserGuide(const CString& language) {
  const QDir program = ProgramFolder();
  QStringList pages;
  // Only a plain language code names a page: no path can come in with it.
  static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
  if (code.match(ToQString(language)).hasMatch()) {
    pages << QStringLiteral("user-guide.%1.html").arg(ToQString(language));
  }
  pages << QStringLiteral("user-guide.html");
  // Pages are the outer loop: a German page in the last folder wins over an English one beside the
  // program.
  for (const QString& page : pages) {
    for (const char* folder : {".", kInstalledFolder, "../share/motlog"}) {
      const QFileInfo guide(program.filePath(QString::fromLatin1(folder) + "/" + page));
      if (guide.isFile()) return FromQString(QDir::cleanPath(guide.absoluteFilePath()));
    }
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
