#include "CProfileGuard.h"

#include <QFileInfo>

#include "CProfileLock.h"
#include "QtString.h"
#include "Translation.h"

namespace {
// The same file by whatever spelling: the folder resolved, then the name
// (the file itself may not exist yet).
QString Canonical(const CString& path) {
  const QFileInfo info(ToQString(path));
  const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
  return (folder.isEmpty() ? info.absolutePath() : folder) + QLatin1Char('/') + info.fileName();
}

CString DescribeHolder(QLockFile& lock) {
  qint64 pid = 0;
  QString host;
  QString app;
  if (!lock.getLockInfo(&pid, &host, &app)) return Motlog::Tr("another copy of Motlog");
  return CString::Format(Motlog::Tr("process %d on %s"), int(pid), FromQString(host));
}
}  // namespace

CProfileGuard::CProfileGuard() = default;
CProfileGuard::~CProfileGuard() = default;

// The one name of the lock, shared with the tools that respect it (motlog-cli remind).
CString CProfileGuard::LockFilePath(const CString& path) {
  return CProfileLock::LockFilePath(path);
}

CProfileGuard::LockResult CProfileGuard::Lock(const CString& path, CString* holder) {
  const QString canonical = Canonical(path);
  if (m_lock != nullptr && m_lockedPath == canonical) return LockResult::held;
  Unlock();
  auto lock = std::make_unique<QLockFile>(ToQString(LockFilePath(path)));
  // Only a lock whose process has ended is stale, however old it is.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    m_lock = std::move(lock);
    m_lockedPath = canonical;
    return LockResult::held;
  }
  if (lock->error() == QLockFile::LockFailedError) {
    if (holder != nullptr) *holder = DescribeHolder(*lock);
    return LockResult::heldElsewhere;
  }
  return LockResult::unavailable;
}

void CProfileGuard::Unlock() {
  m_lock.reset();
  m_lockedPath.clear();
}

bool CProfileGuard::HoldsLock(const CString& path) const {
  return m_lock != nullptr && m_lockedPath == Canonical(path);
}

bool CProfileGuard::IsLockedElsewhere(const CString& path, CString* holder) {
  QLockFile probe(ToQString(LockFilePath(path)));
  probe.setStaleLockTime(0);
  if (probe.tryLock(0)) return false;  // released again when `probe` ends
  if (probe.error() != QLockFile::LockFailedError) return false;
  if (holder != nullptr) *holder = DescribeHolder(probe);
  return true;
}

void CProfileGuard::Remember(const CString& path, const std::optional<CFileStamp>& stamp) {
  if (!stamp) {
    Forget();
    return;
  }
  m_knownPath = Canonical(path);
  m_known = *stamp;
}

void CProfileGuard::Forget() {
  m_knownPath.clear();
  m_known = CFileStamp();
}

bool CProfileGuard::ChangedOnDisk(const CString& path) {
  const QString canonical = Canonical(path);
  if (m_knownPath.isEmpty() || m_knownPath != canonical) return false;
  CFileStamp now;
  if (!CFile::GetStamp(path, now)) return false;
  if (now.SameFileAs(m_known)) return false;
  // Touched, or rewritten with the same bytes: the content decides.
  if (!CFile::ReadStamp(path, now)) return true;
  if (now.digest != m_known.digest) return true;
  m_known = now;
  return false;
}
