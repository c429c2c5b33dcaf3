// CProfileLock: the lock file a running copy of the program holds beside the
// profile it has open (a hidden ".NAME.cmr.lock" in the profile's folder,
// QLockFile's format: process, program and host). Other tools that change a
// profile take the same lock for as long as they work on it, and leave a
// profile alone whose lock is held.
#pragma once

#include <memory>

#include "CString.h"

class QLockFile;

class CProfileLock {
 public:
  enum class Result {
    held,           // this process holds the lock now
    heldElsewhere,  // a running process holds it
    unavailable,    // no lock file can be made there (a read-only folder)
  };

  // `path` is the profile file, which need not exist.
  explicit CProfileLock(const CString& path);
  ~CProfileLock();  // releases the lock if held
  CProfileLock(const CProfileLock&) = delete;
  CProfileLock& operator=(const CProfileLock&) = delete;

  // Takes the lock without waiting. A lock left by a process that has ended
  // is taken over, however old. With heldElsewhere, `holder` says who holds
  // it ("process 4242 on host") and `program` the holder's program name as
  // its lock file records it ("motlog", "motlog-cli"; empty when unknown).
  Result TryLock(CString* holder = nullptr, CString* program = nullptr);

  // The lock file of the profile file `path`.
  static CString LockFilePath(const CString& path);

 private:
  std::unique_ptr<QLockFile> m_lock;
};
