// CProfileGuard: what one running copy of the program knows about the
// profile file it has open. It holds a lock file beside the profile, so that
// another copy opens the profile read-only instead of writing over it, and
// it remembers the file as this copy last read or wrote it (its stamp: size,
// times and a fingerprint of the content, made from the bytes as they were
// read or written), so that a change by another program is noticed before the
// next save replaces it.
#pragma once

#include <QLockFile>

#include <memory>
#include <optional>

#include "CFile.h"
#include "CString.h"

class CProfileGuard {
 public:
  enum class LockResult {
    held,           // this copy holds the lock
    heldElsewhere,  // another running copy holds it
    unavailable,    // no lock can be made there (a read-only folder): none is held
  };

  CProfileGuard();
  ~CProfileGuard();
  CProfileGuard(const CProfileGuard&) = delete;
  CProfileGuard& operator=(const CProfileGuard&) = delete;

  // Locks the profile file `path`, releasing the lock of any other file. A
  // lock left by a process that has ended is taken over. With
  // heldElsewhere, `holder` says who holds it ("process 4242 on host").
  LockResult Lock(const CString& path, CString* holder = nullptr);
  void Unlock();
  // Whether this copy holds the lock of `path`.
  bool HoldsLock(const CString& path) const;
  // Whether another running copy holds the lock of `path`; who, in `holder`.
  static bool IsLockedElsewhere(const CString& path, CString* holder);
  // The lock file of the profile file `path`: a hidden file beside it.
  static CString LockFilePath(const CString& path);

  // Remembers the file `path` as `stamp` tells it was just read or written;
  // without a stamp, forgets what it knew.
  void Remember(const CString& path, const std::optional<CFileStamp>& stamp);
  void Forget();
  // Whether the file `path` now holds something else than this copy read or
  // wrote. A file this copy knows nothing of, or one that is gone, has not
  // changed: saving it loses nothing. One whose identity, size and times are
  // still those remembered has not been written; otherwise its bytes are
  // read and their fingerprint decides.
  bool ChangedOnDisk(const CString& path);

 private:
  std::unique_ptr<QLockFile> m_lock;
  QString m_lockedPath;
  QString m_knownPath;  // empty when nothing is known
  CFileStamp m_known;
};
