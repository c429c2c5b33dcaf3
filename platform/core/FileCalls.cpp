/*
 * Puts the POSIX calls of the file layer behind wrappers that a test can make fail or record. A
 * wrapper asks CFileFaults::Fails about its step and, when that step is to fail, reports failure
 * without making the real call, though descriptors are closed all the same. Callers read errno
 * after a failure, so it is saved and restored around whatever runs between the failing call and
 * the return. The other functions turn paths, modes and stat results into error texts, folder
 * names and stamps.
 */
#include "FileCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "CFileFaults.h"

namespace FileCalls {
std::string Describe(const char* action, const CString& path, const std::string& reason) {
  return std::string(action) + " " + path.ToUtf8() + ": " + reason;
}

std::string Describe(const char* action, const CString& path, int err) {
  return Describe(action, path, std::strerror(err));
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

std::string NotRegularReason(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "Not a regular file (a named pipe)";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "Not a regular file (a device)";
  if (S_ISSOCK(mode)) return "Not a regular file (a socket)";
  return "Not a regular file";
}

// Never empty, so the result can be opened as a folder: "a/b" gives "a", "/b" gives "/" and a bare
// "b" gives ".".
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

namespace {
std::int64_t Nanoseconds(const timespec& t) {
  // The seconds are widened before the multiplication, so the product is not computed in a
  // narrower time_t.
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}
}  // namespace

CFileStamp StampOf(const struct stat& st) {
  CFileStamp stamp;
  stamp.device = static_cast<std::uint64_t>(st.st_dev);
  stamp.inode = static_cast<std::uint64_t>(st.st_ino);
  stamp.size = static_cast<std::uint64_t>(st.st_size);
  stamp.modifiedNs = Nanoseconds(st.st_mtim);
  // The change time moves even when a program sets the modification time back after writing.
  stamp.changedNs = Nanoseconds(st.st_ctim);
  return stamp;
}

int OpenFile(const char* path, int flags, mode_t mode) {
  if (CFileFaults::Fails(FileStep::open)) return -1;
  const int fd = ::open(path, flags, mode);
  // Only a file made new is recorded: saves write nothing else.
  if (fd >= 0 && (flags & O_EXCL) != 0) CFileFaults::Created(fd, path);
  return fd;
}

ssize_t WriteSome(int fd, const char* data, std::size_t count) {
  if (CFileFaults::Fails(FileStep::write)) return -1;
  // A count of 5 becomes 2; a count of 1 is left alone, since half of it would write nothing. The
  // caller must go on from the returned count.
  if (count > 1 && CFileFaults::Fails(FileStep::shortWrite)) count /= 2;
  return ::write(fd, data, count);
}

int SyncFile(int fd) {
  if (CFileFaults::Fails(FileStep::fsync)) return -1;
  // While recording, the sync is only noted and reported as done; the real fsync is skipped.
  if (CFileFaults::IsRecording()) {
    CFileFaults::Synced(fd);
    return 0;
  }
  return ::fsync(fd);
}

int CloseFile(int fd) {
  if (CFileFaults::Fails(FileStep::close)) {
    // The real close below may overwrite the errno of the injected failure.
    const int err = errno;
    ::close(fd);  // the descriptor is gone either way, as after a real failure
    errno = err;
    return -1;
  }
  return ::close(fd);
}

int RenameFile(const std::string& from, const std::string& to) {
  if (CFileFaults::Fails(FileStep::rename)) return -1;
  // Announced before the call and settled by Renamed after it, whether it worked or not; the two
  // must stay paired.
  CFileFaults::Renaming(from, to);
  const int result = ::rename(from.c_str(), to.c_str());
  const int err = errno;
  CFileFaults::Renamed(result == 0);
  errno = err;
  return result;
}

int RemoveFile(const std::string& path) {
  if (CFileFaults::Fails(FileStep::remove)) return -1;
  CFileFaults::Removing(path);
  const int result = ::unlink(path.c_str());
  const int err = errno;
  CFileFaults::Removed(result == 0);
  errno = err;
  return result;
}

bool SyncFolder(const std::string& folder) {
  // O_DIRECTORY makes the open fail on anything but a folder, and this happens before a fault or a
  // recording is considered.
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return false;
  bool synced = true;
  if (CFileFaults::Fails(FileStep::folderSync)) {
    synced = false;
  } else if (CFileFaults::IsRecording()) {
    CFileFaults::FolderSynced(folder);
  } else {
    // A file system that cannot sync a folder (EINVAL) keeps its names by itself.
    synced = ::fsync(dfd) == 0 || errno == EINVAL;
  }
  const int err = errno;
  ::close(dfd);
  errno = err;
  return synced;
}
}  // namespace FileCalls
