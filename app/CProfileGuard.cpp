#include "CProfileGuard.h"

#include <QCryptographicHash>
#include <QFile>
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

bool CProfileGuard::Capture(const QString& path, State& state, bool withDigest) {
  const QFileInfo info(path);
  if (!info.exists() || !info.isFile()) return false;
  state.path = path;
  state.size = info.size();
  state.modified = info.lastModified();
  if (withDigest) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    // BLAKE2b: as sure as SHA-256 to tell contents apart, several times
    // quicker over a large profile, which is read back after every save.
    QCryptographicHash hash(QCryptographicHash::Blake2b_256);
    if (!hash.addData(&file)) return false;
    state.digest = hash.result();
  }
  return true;
}

void CProfileGuard::Remember(const CString& path) {
  State state;
  if (Capture(Canonical(path), state, true)) {
    m_known = state;
  } else {
    Forget();
  }
}

void CProfileGuard::Forget() { m_known = State(); }

bool CProfileGuard::ChangedOnDisk(const CString& path) {
  const QString canonical = Canonical(path);
  if (m_known.path.isEmpty() || m_known.path != canonical) return false;
  State now;
  if (!Capture(canonical, now, false)) return false;
  if (now.size == m_known.size && now.modified == m_known.modified) return false;
  // Touched, or rewritten with the same bytes: the content decides.
  if (!Capture(canonical, now, true)) return true;
  if (now.digest != m_known.digest) return true;
  m_known = now;
  return false;
}
