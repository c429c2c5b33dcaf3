/*
 * Reads and writes regular files through POSIX descriptors, and replaces a file as a whole by
 * writing a temporary one beside it and renaming it over the target. An atomic save runs Open,
 * writes through File(), then Commit, which syncs, closes, renames and syncs the folder in that
 * order; a failure before the rename leaves the old file as it was. Opening reports errors through
 * an optional string, while reading, writing, flushing and closing throw CFileException. A digest,
 * once started, follows the bytes that Read and Write move and ends up in a CFileStamp. System
 * calls that tests can make fail go through small wrappers that ask CFileFaults first.
 */
#include "CFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <random>

#include "CFileFaults.h"

namespace {
// When this process started (close enough: when its libraries were set up).
// Temporary files last changed before it belong to a save that ended.
const timespec kProcessStart = [] {
  // Wall-clock time, because it is compared with file modification times.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return now;
}();

std::string Describe(const char* action, const CString& path, const std::string& reason) {
  return std::string(action) + " " + path.ToUtf8() + ": " + reason;
}

std::string Describe(const char* action, const CString& path, int err) {
  return Describe(action, path, std::strerror(err));
}

// Callers that don't want the text pass null.
void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// Why a file of this mode is not opened, or empty for a regular file.
std::string NotRegularReason(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "Not a regular file (a named pipe)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Not a regular file (a device)";
  if (S_ISSOCK(mode)) return "Not a regular file (a socket)";
  return "Not a regular file";
}

// The system calls that tests can make fail.
int OpenFile(const char* path, int flags, mode_t mode) {
  if (CFileFaults::Fails(FileStep::open)) return -1;
  return ::open(path, flags, mode);
}

// Halving only counts above 1 keeps a forced short write from becoming a write of 0 bytes. The
// caller's loop then has to send the rest.
ssize_t WriteSome(int fd, const char* data, std::size_t count) {
  if (CFileFaults::Fails(FileStep::write)) return -1;
  if (count > 1 && CFileFaults::Fails(FileStep::shortWrite)) count /= 2;
  return ::write(fd, data, count);
}

// `step` lets tests fail the sync of the file and that of its folder separately.
int SyncFile(int fd, FileStep step) {
  if (CFileFaults::Fails(step)) return -1;
  return ::fsync(fd);
}

int CloseFile(int fd) {
  if (CFileFaults::Fails(FileStep::close)) {
    // The real close may overwrite errno, so the injected error is kept and put back for the
    // caller.
    const int err = errno;
    ::close(fd);  // the descriptor is gone either way, as after a real failure
    errno = err;
    return -1;
  }
  return ::close(fd);
}

int RenameFile(const char* from, const char* to) {
  if (CFileFaults::Fails(FileStep::rename)) return -1;
  return ::rename(from, to);
}

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".", so the result can always be opened as
// a folder.
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// `path` with its symbolic links followed, up to the file they end at (which
// need not exist yet). False with errno set for a loop or an unreadable link.
bool FollowLinks(std::string path, std::string& result) {
  // The limit on hops ends a loop of links, which would otherwise be followed forever.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    // A path that is no link, or that lstat cannot find, is the end of the chain. The caller finds
    // out what is there.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
      result = path;
      return true;
    }
    // Some file systems report a size of 0 for a link, hence the fallback of 255. readlink adds no
    // terminator, so the string is cut to the count it returns.
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
    if (n < 0) return false;
    target.resize(static_cast<std::size_t>(n));
    if (target.empty()) {
      errno = ENOENT;
      return false;
    }
    // A relative target counts from the folder of the link, not from the working directory: "/a/l"
    // pointing to "b/c" gives "/a/b/c".
    path = target[0] == '/' ? target : FolderOf(path) + "/" + target;
  }
  errno = ELOOP;
  return false;
}

bool OlderThanThisProcess(const timespec& t) {
  return t.tv_sec < kProcessStart.tv_sec ||
         (t.tv_sec == kProcessStart.tv_sec && t.tv_nsec < kProcessStart.tv_nsec);
}

// Earlier versions named the temporary file after the target: NAME.tmp-XXXXXX.
bool IsOldTempName(std::string_view name, std::string_view target) {
  // The 11 is ".tmp-" (5) plus 6 random characters: for the target "log" the name must have 3 + 11
  // = 14 characters.
  return name.size() == target.size() + 11 && name.substr(0, target.size()) == target &&
         name.substr(target.size(), 5) == ".tmp-";
}

// Removes what a save that was killed left in `folder`: our temporary files
// (for `target`, in the older naming), regular files of this user that were
// last changed before this process started. Nothing is reported: a file that
// cannot be removed stays.
void RemoveStaleTempFiles(const std::string& folder, const std::string& target) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  // Entries are examined and removed relative to the open folder, so both calls act in the same
  // folder even if its path is renamed meanwhile. closedir also closes this descriptor.
  const int dfd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view name(entry->d_name);
    if (!CAtomicFile::IsTempName(name) && !IsOldTempName(name, target)) continue;
    struct stat st {};
    // Without following links, a symbolic link with a matching name is seen as a link and skipped
    // by the regular-file test below.
    if (::fstatat(dfd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || !OlderThanThisProcess(st.st_mtim)) {
      continue;
    }
    ::unlinkat(dfd, entry->d_name, 0);
  }
  ::closedir(dir);
}

std::int64_t Nanoseconds(const timespec& t) {
  // Widened before multiplying, since a 32-bit time_t would overflow: 2 s and 5 ns give
  // 2,000,000,005.
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Fills in everything but the digest, which needs the content; callers that have one add it.
CFileStamp StampOf(const struct stat& st) {
  CFileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modifiedNs = Nanoseconds(st.st_mtim);
  stamp.changedNs = Nanoseconds(st.st_ctim);
  return stamp;
}

// Creates a new temporary file in `folder`; returns its descriptor, or -1
// with errno set.
int CreateTempFile(const std::string& folder, std::string& path) {
  static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 random{std::random_device{}()};
  // sizeof counts the terminating zero: 63 - 2 = 61 is the index of the last of the 62 letters and
  // digits.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kLetters) - 2);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".motlog-";
    for (int i = 0; i < 6; ++i) name += kLetters[pick(random)];
    path = folder + "/" + name;
    // O_EXCL makes the creation fail if the name exists, so no other file is ever opened here.
    // Mode 0600 keeps the content private until CAtomicFile::Open sets the final permissions.
    const int fd = OpenFile(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // Only a name already taken is worth another try. After 100 of those, errno is still EEXIST
    // for the caller.
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}
}  // namespace

// An error from this close is lost; a writer that needs to know must call Close first.
CFile::~CFile() { Abort(); }

std::string CFile::NativePath(const CString& path) { return path.ToFileName(); }

CString CFile::FromNativePath(std::string_view path) { return CString::FromFileName(path); }

// Takes the text after the last ": ", so a path that contains ": " does no harm: "cannot open a:
// b: Permission denied" gives "Permission denied".
std::string CFile::ErrorReason(const std::string& error) {
  const auto colon = error.rfind(": ");
  return colon == std::string::npos ? error : error.substr(colon + 2);
}

// stat follows links, so a link to a missing file counts as missing, while a folder counts as
// existing.
bool CFile::Exists(const CString& path) {
  struct stat st {};
  return ::stat(NativePath(path).c_str(), &st) == 0;
}

bool CFile::Open(const CString& path, unsigned flags, std::string* error) {
  // A file still open is dropped first, and a failed Open therefore leaves the object closed.
  Abort();
  const std::string native = NativePath(path);
  int oflags = O_CLOEXEC | O_NONBLOCK;  // a named pipe must not make us wait
  const bool writing = (flags & (modeWrite | modeReadWrite)) != 0;
  if (flags & modeReadWrite) {
    oflags |= O_RDWR;
  } else if (flags & modeWrite) {
    oflags |= O_WRONLY;
  } else {
    oflags |= O_RDONLY;
  }
  if (flags & modeCreate) {
    oflags |= O_CREAT;
    if (!(flags & modeNoTruncate)) oflags |= O_TRUNC;
  }
  if (writing) {
    // A device is not even opened: opening one can have effects of its own.
    struct stat st {};
    if (::stat(native.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
      SetError(error, Describe("cannot open", path, NotRegularReason(st.st_mode)));
      return false;
    }
  }
  const int fd = OpenFile(native.c_str(), oflags, 0666);
  if (fd < 0) {
    SetError(error, Describe("cannot open", path, errno));
    return false;
  }
  struct stat st {};
  // Checked again on the descriptor itself: reading had no check before, and the path may have
  // come to name something else since the one for writing.
  if (::fstat(fd, &st) != 0) {
    SetError(error, Describe("cannot open", path, errno));
    ::close(fd);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    SetError(error, Describe("cannot open", path, NotRegularReason(st.st_mode)));
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  m_fd = fd;
  m_path = path;
  // Taken before any byte is read; FinishReading hands it out as the state the content belongs to.
  m_opened = StampOf(st);
  m_digest.reset();
  return true;
}

// Takes ownership of `fd`, which Close, Abort or the destructor will close. `name` serves the
// error messages; the opening stamp stays blank.
void CFile::Attach(int fd, const CString& name) {
  Abort();
  m_fd = fd;
  m_path = name;
  m_opened = CFileStamp();
  m_digest.reset();
}

// Returns less than `count` only at the end of the file, since short reads are continued and
// interrupted ones repeated.
std::size_t CFile::Read(void* buffer, std::size_t count) {
  auto* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::read(m_fd, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw CFileException(m_path, errno, Describe("cannot read", m_path, errno));
    }
    if (n == 0) break;
    // Only the bytes really received are added, so the digest matches the content however the
    // reads were split.
    if (m_digest != nullptr) {
      m_digest->Add(out + done, static_cast<std::size_t>(n));
      m_digested += static_cast<std::uint64_t>(n);
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// Returns only once all bytes are handed over: if 60 of 100 are accepted, the next round sends the
// 40 from offset 60.
void CFile::Write(const void* buffer, std::size_t count) {
  const auto* in = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = WriteSome(m_fd, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw CFileException(m_path, errno, Describe("cannot write", m_path, errno));
    }
    if (m_digest != nullptr) {
      m_digest->Add(in + done, static_cast<std::size_t>(n));
      m_digested += static_cast<std::uint64_t>(n);
    }
    done += static_cast<std::size_t>(n);
  }
}

void CFile::Flush() {
  // Pipes and terminals (an attached standard output) cannot be synced.
  if (m_fd >= 0 && SyncFile(m_fd, FileStep::fsync) != 0 && errno != EINVAL) {
    throw CFileException(m_path, errno, Describe("cannot write", m_path, errno));
  }
}

void CFile::StartWriteBack() {
#ifdef __linux__
  // A length of 0 means up to the end of the file. This only starts the writing and doesn't wait,
  // so Flush is still needed for durability.
  if (m_fd >= 0) ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void CFile::Close() {
  if (m_fd < 0) return;
  const int fd = m_fd;
  // Forgotten before closing, so that after a failure neither Abort nor the destructor closes a
  // number that may already belong to another file.
  m_fd = -1;
  // Some file systems report a delayed write error only at close, hence "cannot write".
  if (CloseFile(fd) != 0) {
    throw CFileException(m_path, errno, Describe("cannot write", m_path, errno));
  }
}

void CFile::Abort() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

// 0 stands for a closed file or a failed query as well as for an empty file.
std::uint64_t CFile::GetLength() const {
  struct stat st {};
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

// Call it after Open or Attach, which drop any digest, and before the first byte is moved;
// otherwise the digest covers only part of the content.
void CFile::StartDigest() {
  m_digest = std::make_unique<CContentDigest>();
  m_digested = 0;
}

// Reads from the current position to the end so that the digest covers what the caller's decoder
// left unread. `stamp` is set only on success.
bool CFile::FinishReading(CFileStamp& stamp, std::uint64_t maxBytes, std::string* error) {
  if (m_fd < 0 || m_digest == nullptr) {
    SetError(error, Describe("cannot read", m_path, std::strerror(EBADF)));
    return false;
  }
  std::vector<std::uint8_t> chunk(std::size_t{64} << 10);
  try {
    while (Read(chunk.data(), chunk.size()) > 0) {
      // Counts everything since StartDigest, not just this loop. The test follows each read, so up
      // to one 64 KiB chunk may be read beyond the limit.
      if (m_digested > maxBytes) {
        SetError(error, Describe("cannot read", m_path, "The file is too large"));
        return false;
      }
    }
  } catch (const CFileException& e) {
    SetError(error, e.what());
    return false;
  }
  stamp = m_opened;
  stamp.digest = m_digest->Result();
  return true;
}

// Needs the descriptor still open, so it has to come before Close.
bool CFile::GetWrittenStamp(CFileStamp& stamp) const {
  struct stat st {};
  if (m_fd < 0 || m_digest == nullptr || ::fstat(m_fd, &st) != 0) return false;
  stamp = StampOf(st);
  stamp.digest = m_digest->Result();
  return true;
}

// Leaves out the digest, as the content is not read; ReadStamp is the costlier way that includes
// it.
bool CFile::GetStamp(const CString& path, CFileStamp& stamp) {
  struct stat st {};
  if (::stat(NativePath(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  stamp = StampOf(st);
  return true;
}

bool CFile::ReadStamp(const CString& path, CFileStamp& stamp, std::string* error) {
  CFile file;
  if (!file.Open(path, modeRead, error)) return false;
  file.StartDigest();
  return file.FinishReading(stamp, UINT64_MAX, error);
}

bool CFile::OpenToRead(const CString& path, std::uint64_t maxBytes, std::string* error) {
  if (!Open(path, modeRead, error)) return false;
  const std::uint64_t length = GetLength();
  // Refuses by length before anything is read or allocated. A file can still grow afterwards,
  // which ReadAll checks for itself.
  if (length > maxBytes) {
    SetError(error, Describe("cannot read", path,
                             "The file is too large (" + std::to_string(length) + " bytes)"));
    Abort();
    return false;
  }
  return true;
}

bool CFile::ReadAll(const CString& path, std::vector<std::uint8_t>& bytes, std::string* error,
                    std::uint64_t maxBytes) {
  CFile file;
  if (!file.OpenToRead(path, maxBytes, error)) return false;
  const std::uint64_t length = file.GetLength();
  try {
    bytes.assign(static_cast<std::size_t>(length), 0);
    const std::size_t got = file.Read(bytes.data(), bytes.size());
    // The file may have shrunk since its length was taken; the unread zeros are cut off.
    bytes.resize(got);
    // A file that grew while we read it: take the rest in chunks, still bounded.
    std::uint8_t chunk[4096];
    std::size_t more = 0;
    while ((more = file.Read(chunk, sizeof chunk)) > 0) {
      // With a limit of 12, a file of 10 bytes that gains 5 is refused, as 10 + 5 > 12. `bytes`
      // then still holds the first part.
      if (bytes.size() + more > maxBytes) {
        SetError(error, Describe("cannot read", path, "The file is too large"));
        return false;
      }
      bytes.insert(bytes.end(), chunk, chunk + more);
    }
  } catch (const CFileException& e) {
    SetError(error, e.what());
    return false;
  }
  return true;
}

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::IsTempName(std::string_view name) {
  // Must agree with CreateTempFile, which makes 8 + 6 = 14 characters; if they differ, leftover
  // files are no longer recognized.
  if (name.size() != kTempNameLength || name.substr(0, 8) != ".motlog-") return false;
  for (const char c : name.substr(8)) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) {
      return false;
    }
  }
  return true;
}

bool CAtomicFile::Open(const CString& path, std::string* error) {
  Discard();
  m_target = path;
  // The rename must replace the file a link leads to; renaming over the link would destroy the
  // link and leave its file unchanged.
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
  // The temporary file goes into the target's own folder because a rename cannot cross file
  // systems.
  const std::string folder = FolderOf(m_finalPath);
  RemoveStaleTempFiles(folder, NameOf(m_finalPath));
  const int fd = CreateTempFile(folder, m_tempPath);
  if (fd < 0) {
    SetError(error, Describe("cannot write", path, errno));
    // The last name tried may be another file's, and Discard would delete it.
    m_tempPath.clear();
    return false;
  }
  // The new file gets the old one's permissions and owner (when we may), or
  // the usual permissions for a new file.
  if (exists) {
    ::fchmod(fd, old.st_mode & 07777);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      [[maybe_unused]] const int ignored = ::fchown(fd, old.st_uid, old.st_gid);
    }
  } else {
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 a new
    // file gets 0666 & ~022 = 0644.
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
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on an incomplete file.
    m_file.Flush();
    CFileStamp now;
    // Stays empty unless the caller started a digest on File() before writing.
    if (stamp != nullptr && m_file.GetWrittenStamp(now)) written = now;
    m_file.Close();
  } catch (const CFileException& e) {
    SetError(error, e.what());
    Discard();
    return false;
  }
  if (RenameFile(m_tempPath.c_str(), m_finalPath.c_str()) != 0) {
    SetError(error, Describe("cannot replace", m_target, errno));
    Discard();
    return false;
  }
  // The temporary name is gone, so Discard has nothing left to remove. From here on a failure
  // returns false although the new content is already in place.
  m_tempPath.clear();
  if (written) {
    // The rename changes the file's status time: it is taken from the file
    // in place while that is still the file written.
    struct stat st {};
    if (::stat(m_finalPath.c_str(), &st) == 0) {
      const CFileStamp now = StampOf(st);
      // If another program has replaced or changed the file in the meantime, the status time from
      // before the rename is kept.
      if (now.device == written->device && now.inode == written->inode &&
          now.size == written->size && now.modifiedNs == written->modifiedNs) {
        written->changedNs = now.changedNs;
      }
    }
    *stamp = written;
  }
  // Make the rename itself durable.
  const int dfd = ::open(FolderOf(m_finalPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) {
    SetError(error, Describe("cannot sync the folder of", m_target, errno));
    return false;
  }
  // EINVAL comes from file systems that cannot sync a folder, and counts as done. errno is saved
  // next because close may change it.
  const bool synced = SyncFile(dfd, FileStep::folderSync) == 0 || errno == EINVAL;
  const int err = errno;
  ::close(dfd);
  if (!synced) {
    SetError(error, Describe("cannot sync the folder of", m_target, err));
    return false;
  }
  return true;
}

// After a successful Commit this does nothing; before it, the temporary file is closed and deleted
// and the target stays untouched.
void CAtomicFile::Discard() {
  m_file.Abort();
  if (!m_tempPath.empty()) {
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
  }
}

bool CAtomicFile::WriteAll(const CString& path, const std::vector<std::uint8_t>& bytes,
                           std::string* error) {
  CAtomicFile file;
  if (!file.Open(path, error)) return false;
  try {
    file.File().Write(bytes.data(), bytes.size());
  } catch (const CFileException& e) {
    SetError(error, e.what());
    // The destructor of `file` removes the temporary file.
    return false;
  }
  return file.Commit(error);
}

namespace {
struct Fault {
  int remaining = 0;  // calls until the failing one; 0 when disarmed
  int error = 0;
};
// Indexed by FileStep, one entry for each step used above; a new step needs a larger array.
Fault g_faults[7];
}  // namespace

void CFileFaults::FailAt(FileStep step, int nth, int error) {
  g_faults[static_cast<int>(step)] = Fault{nth, error};
}

void CFileFaults::Clear() {
  for (Fault& f : g_faults) f = Fault{};
}

bool CFileFaults::Fails(FileStep step) {
  Fault& f = g_faults[static_cast<int>(step)];
  // Armed with 3, two calls pass (3 to 2 to 1) and the third reaches 0 and fails. At 0 the fault
  // is disarmed, so it strikes once.
  if (f.remaining == 0 || --f.remaining != 0) return false;
  errno = f.error;
  return true;
}
