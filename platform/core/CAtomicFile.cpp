#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>

#include "CFile.h"
#include "FileCalls.h"

using namespace FileCalls;

namespace {
// When this process started (close enough: when its libraries were set up).
// Only temporary files last changed before it are cleaned up: besides their
// locks, this keeps the files of saves on a file system that keeps no locks.
const timespec kProcessStart = [] {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

// `path` with its symbolic links followed, up to the file they end at (which
// need not exist yet). False with errno set for a loop or an unreadable link.
bool FollowLinks(std::string path, std::string& result) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      result = path;
      return true;
    }
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return false;
    target.resize(static_cast<std::size_t>(n));
    if (target.empty()) {
      errno = ENOENT;
      return false;
    }
    path = target[0] == '/' ? target : FolderOf(path) + "/" + target;
  }
  errno = ELOOP;
  return false;
}

bool OlderThanThisProcess(const timespec& t) {
  return t.tv_sec < kProcessStart.tv_sec ||
         (t.tv_sec == kProcessStart.tv_sec && t.tv_nsec < kProcessStart.tv_nsec);
}

// Takes the lock of the open file `fd`, waiting for it or not; false with
// errno set (EWOULDBLOCK: another holds it; ENOLCK or EOPNOTSUPP: the file
// system keeps no locks).
bool LockFile(int fd, bool wait) {
  for (;;) {
    if (::flock(fd, LOCK_EX | (wait ? 0 : LOCK_NB)) == 0) return true;
    if (errno != EINTR) return false;
  }
}

// Removes what saves that were killed left in `folder`: the files of our
// naming, exactly (IsTempName), that are regular files of this user, were
// last changed before this process started, and whose lock can be taken.
// A save holds the lock of its temporary file from the moment it makes it
// until it is renamed or removed, so a live save's file is never touched,
// whichever process and however long it has been writing. Nothing is
// reported: a file that cannot be removed stays.
void RemoveStaleTempFiles(const std::string& folder) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dfd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!CAtomicFile::IsTempName(entry->d_name)) continue;
    // Only a regular file is even opened: opening a device can do things.
    struct stat named {};
    if (::fstatat(dfd, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(named.st_mode) || named.st_uid != ::geteuid() ||
        !OlderThanThisProcess(named.st_mtim)) {
      continue;
    }
    const int fd =
        ::openat(dfd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) continue;
    struct stat opened {};
    struct stat now {};
    // Still the same file under that name once the lock is ours: not a save's
    // that put it in place meanwhile (then the name is gone, or another's).
    if (::fstat(fd, &opened) == 0 && opened.st_dev == named.st_dev &&
        opened.st_ino == named.st_ino && LockFile(fd, false) &&
        ::fstatat(dfd, entry->d_name, &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        now.st_dev == opened.st_dev && now.st_ino == opened.st_ino) {
      RemoveFile(folder + "/" + entry->d_name);
    }
    ::close(fd);  // and with it the lock
  }
  ::closedir(dir);
}

// The four hex digits that end the name of a temporary file with the eight
// random ones `digits`: names that a person or another program gives a file
// do not end with them.
std::string TempNameCheck(std::string_view digits) {
  std::uint32_t hash = 2166136261u;
  for (const char c : std::string_view(".motlog-")) hash = (hash ^ std::uint8_t(c)) * 16777619u;
  for (const char c : digits) hash = (hash ^ std::uint8_t(c)) * 16777619u;
  static const char kHex[] = "0123456789abcdef";
  const std::uint32_t check = (hash ^ (hash >> 16)) & 0xFFFF;
  std::string text;
  for (int shift = 12; shift >= 0; shift -= 4) text += kHex[(check >> shift) & 0xF];
  return text;
}

// Creates a new temporary file in `folder` and takes its lock; returns its
// descriptor, or -1 with errno set.
int CreateTempFile(const std::string& folder, std::string& path) {
  static std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<std::uint32_t> pick;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(pick(random)));
    path = folder + "/.motlog-" + digits + TempNameCheck(digits);
    const int fd = OpenFile(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // A file system that keeps no locks leaves the file unlocked: the other
    // rules of the clean-up still keep a live save's file.
    if (!LockFile(fd, true) && errno != ENOLCK && errno != EOPNOTSUPP && errno != ENOSYS) {
      const int err = errno;
      RemoveFile(path);
      ::close(fd);
      errno = err;
      return -1;
    }
    // A clean-up that found the file in the moment before it was locked
    // has removed it: it is made again under another name.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_nlink == 0) {
      ::close(fd);
      continue;
    }
    return fd;
  }
  errno = EEXIST;
  return -1;
}
}  // namespace

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::IsTempName(std::string_view name) {
  if (name.size() != kTempNameLength || name.substr(0, 8) != ".motlog-") return false;
  for (const char c : name.substr(8)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return name.substr(16) == TempNameCheck(name.substr(8, 8));
}

bool CAtomicFile::Open(const CString& path, std::string* error) {
  Discard();
  m_target = path;
  if (!FollowLinks(CFile::NativePath(path), m_finalPath)) {
    SetError(error, Describe("cannot write", path, errno));
    return false;
  }
  // What is there already must be a file we may replace.
  struct stat old {};
  const bool exists = ::stat(m_finalPath.c_str(), &old) == 0;
  if (exists) {
    const std::string notRegular = NotRegularReason(old.st_mode);
    if (!notRegular.empty()) {
      SetError(error, Describe("cannot replace", path, notRegular));
      return false;
    }
    // Write bits are checked as well as access(): root may write anything.
    if ((old.st_mode & 0222) == 0) {
      SetError(error, Describe("cannot replace", path, "The file is read-only"));
      return false;
    }
    if (::access(m_finalPath.c_str(), W_OK) != 0) {
      SetError(error, Describe("cannot replace", path, errno));
      return false;
    }
  }
  const std::string folder = FolderOf(m_finalPath);
  RemoveStaleTempFiles(folder);
  const int fd = CreateTempFile(folder, m_tempPath);
  if (fd < 0) {
    SetError(error, Describe("cannot write", path, errno));
    m_tempPath.clear();
    return false;
  }
  // The lock stays until the file is renamed or removed, also after the
  // file itself is closed.
  m_lockFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  // The new file gets the old one's permissions and owner (when we may), or
  // the usual permissions for a new file.
  if (exists) {
    ::fchmod(fd, old.st_mode & 07777);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  m_file.Attach(fd, path);  // errors name the file the caller asked for
  return true;
}

bool CAtomicFile::Commit(std::string* error, std::optional<CFileStamp>* stamp) {
  if (stamp != nullptr) stamp->reset();
  if (m_tempPath.empty()) {
    SetError(error, Describe("cannot write", m_target, "Nothing to save"));
    return false;
  }
  std::optional<CFileStamp> written;
  try {
    m_file.Flush();
    CFileStamp now;
    if (stamp != nullptr && m_file.GetWrittenStamp(now)) written = now;
    m_file.Close();
  } catch (const CFileException& e) {
    SetError(error, e.what());
    Discard();
    return false;
  }
  if (RenameFile(m_tempPath, m_finalPath) != 0) {
    SetError(error, Describe("cannot replace", m_target, errno));
    Discard();
    return false;
  }
  m_tempPath.clear();
  ReleaseLock();
  if (written) {
    // The rename changes the file's status time: it is taken from the file
    // in place while that is still the file written.
    struct stat st {};
    if (::stat(m_finalPath.c_str(), &st) == 0) {
      const CFileStamp now = StampOf(st);
      if (now.device == written->device && now.inode == written->inode &&
          now.size == written->size && now.modifiedNs == written->modifiedNs) {
        written->changedNs = now.changedNs;
      }
    }
    *stamp = written;
  }
  // Make the rename itself durable.
  if (!SyncFolder(FolderOf(m_finalPath))) {
    SetError(error, Describe("cannot sync the folder of", m_target, errno));
    return false;
  }
  return true;
}

void CAtomicFile::Discard() {
  m_file.Abort();
  if (!m_tempPath.empty()) {
    RemoveFile(m_tempPath);
    m_tempPath.clear();
  }
  ReleaseLock();
}

void CAtomicFile::ReleaseLock() {
  if (m_lockFd >= 0) {
    ::close(m_lockFd);
    m_lockFd = -1;
  }
}

bool CAtomicFile::WriteAll(const CString& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error, std::uint64_t maxBytes) {
  // Refused before anything is made.
  if (bytes.size() > maxBytes) {
    SetError(error, Describe("cannot write", path, CFile::kTooLargeToOpen));
    return false;
  }
  CAtomicFile file;
  if (!file.Open(path, error)) return false;
  try {
    file.File().Write(bytes.data(), bytes.size());
  } catch (const CFileException& e) {
    SetError(error, e.what());
    return false;
  }
  return file.Commit(error);
}
