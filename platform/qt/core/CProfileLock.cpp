/*
 * Guards a profile with a QLockFile beside it. The constructor only names the lock file, TryLock
 * takes it or tells who has it, and destruction releases it. Paths pass between CString and Qt as
 * native file name bytes in both directions.
 */
#include "CProfileLock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLockFile>

#include "CFile.h"

namespace {
// File names are bytes; Qt decodes them the way it decodes the names it lists.
QString ToQtPath(const CString& path) { return QFile::decodeName(CFile::NativePath(path).c_str()); }
CString FromQtPath(const QString& path) {
  return CFile::FromNativePath(QFile::encodeName(path).toStdString());
}
}  // namespace

CProfileLock::CProfileLock(const CString& path)
    : m_lock(std::make_unique<QLockFile>(ToQtPath(LockFilePath(path)))) {
  // Only a lock whose process has ended is stale, however old it is.
  m_lock->setStaleLockTime(0);
}

// Defined here because unique_ptr needs the complete QLockFile to delete it.
CProfileLock::~CProfileLock() = default;

// "/data/car.cmr" gives "/data/.car.cmr.lock"; a relative path is first made absolute from the
// current folder.
CString CProfileLock::LockFilePath(const CString& path) {
  const QFileInfo info(ToQtPath(path));
  return FromQtPath(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                    QStringLiteral(".lock"));
}

CProfileLock::Result CProfileLock::TryLock(CString* holder, CString* program) {
  if (m_lock->isLocked() || m_lock->tryLock(0)) return Result::held;
  // Other errors, such as a missing permission, mean that there is no holder to describe, so
  // `holder` and `program` are left untouched.
  if (m_lock->error() != QLockFile::LockFailedError) return Result::unavailable;
  qint64 pid = 0;
  QString host;
  QString name;
  // The lock file may be gone or unreadable by now; then `program` is emptied and `holder` gets
  // the general wording.
  const bool known = m_lock->getLockInfo(&pid, &host, &name);
  if (program != nullptr) *program = known ? CString::FromUtf8(name.toStdString()) : CString();
  if (holder != nullptr) {
    *holder =
        known
            ? CString::Format(
                  QCoreApplication::translate("Motlog", "process %lld on %s").toUtf8().constData(),
                  static_cast<long long>(pid), CString::FromUtf8(host.toStdString()))
            : CString::FromUtf8(
                  QCoreApplication::translate("Motlog", "another program").toStdString());
  }
  return Result::heldElsewhere;
}
