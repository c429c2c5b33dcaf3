/*
 * Reads and writes regular files through a POSIX descriptor that the object owns. Opening or
 * attaching first drops the previous descriptor, then restarts the digest, the written count and
 * the write limit, so digests and limits are set up afterwards. While a digest is running, the
 * read and write loops feed it the bytes they transfer, and the stamp functions join its result to
 * the file's status. Transfer, sync and close failures are thrown as CFileException; the functions
 * that return bool report through the error string instead.
 */
#include "CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "FileCalls.h"

using namespace FileCalls;

CFile::~CFile() { Abort(); }

std::string CFile::NativePath(const CString& path) { return path.ToFileName(); }

CString CFile::FromNativePath(std::string_view path) { return CString::FromFileName(path); }

// Searches from the right, so a path that itself contains ": " does no harm: "cannot open a: b:
// Permission denied" gives "Permission denied". Text without a separator comes back whole.
std::string CFile::ErrorReason(const std::string& error) {
  const auto colon = error.rfind(": ");
  return colon == std::string::npos ? error : error.substr(colon + 2);
}

bool CFile::Exists(const CString& path) {
  struct stat st {};
  return ::stat(NativePath(path).c_str(), &st) == 0;
}

// A failed open leaves the object closed, because the old descriptor is dropped first and members
// are set only after every check has passed.
bool CFile::Open(const CString& path, unsigned flags, std::string* error) {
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
  if (::fstat(fd, &st) != 0) {
    SetError(error, Describe("cannot open", path, errno));
    ::close(fd);
    return false;
  }
  // Checked on the descriptor itself: the check by name covers only writing, and the name may have
  // come to mean another file since.
  if (!S_ISREG(st.st_mode)) {
    SetError(error, Describe("cannot open", path, NotRegularReason(st.st_mode)));
    ::close(fd);
    return false;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  m_fd = fd;
  m_path = path;
  m_opened = StampOf(st);
  m_digest.reset();
  m_written = 0;
  m_writeLimit = UINT64_MAX;
  return true;
}

// Takes ownership of the descriptor. The opening stamp is left empty, since the file's status is
// not read here.
void CFile::Attach(int fd, const CString& name) {
  Abort();
  m_fd = fd;
  m_path = name;
  m_opened = CFileStamp();
  m_digest.reset();
  m_written = 0;
  m_writeLimit = UINT64_MAX;
}

// Returns less than asked only at the end of the file, so callers may loop until it returns 0.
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
    if (m_digest != nullptr) {
      m_digest->Add(out + done, static_cast<std::size_t>(n));
      m_digested += static_cast<std::uint64_t>(n);
    }
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, std::size_t count) {
  // Refuses the whole write before any byte goes out. With a limit of 100 and 90 written, 20 more
  // exceed the 10 left. The min keeps the subtraction from wrapping when the limit was set below
  // what is already written; then 0 is left.
  if (count > m_writeLimit - std::min(m_writeLimit, m_written)) {
    throw CFileException(m_path, EFBIG, Describe("cannot write", m_path, kTooLargeToOpen));
  }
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
    m_written += static_cast<std::uint64_t>(n);
  }
}

// Counts from the opening of the file, not from this call.
void CFile::LimitWrites(std::uint64_t maxBytes) { m_writeLimit = maxBytes; }

void CFile::Flush() {
  // Pipes and terminals (an attached standard output) cannot be synced.
  if (m_fd >= 0 && SyncFile(m_fd) != 0 && errno != EINVAL) {
    throw CFileException(m_path, errno, Describe("cannot write", m_path, errno));
  }
}

void CFile::StartWriteBack() {
#ifdef __linux__
  // Offset 0 and length 0 cover the whole file. This only starts the transfer and its result is
  // ignored; Flush is what makes the data durable.
  if (m_fd >= 0) ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void CFile::Close() {
  if (m_fd < 0) return;
  const int fd = m_fd;
  // Forgotten before closing, so that after a failure the destructor cannot close a number that
  // may by then belong to another file.
  m_fd = -1;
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

// Also 0 when closed or when the status cannot be read, so 0 does not prove an empty file.
std::uint64_t CFile::GetLength() const {
  struct stat st {};
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

void CFile::StartDigest() {
  m_digest = std::make_unique<CContentDigest>();
  m_digested = 0;
}

// Reads whatever the caller left unread, so that the digest covers the file to its end.
// StartDigest must come before the first read, or the earlier bytes are missing from it.
bool CFile::FinishReading(CFileStamp& stamp, std::uint64_t maxBytes, std::string* error) {
  if (m_fd < 0 || m_digest == nullptr) {
    SetError(error, Describe("cannot read", m_path, std::strerror(EBADF)));
    return false;
  }
  std::vector<std::uint8_t> chunk(std::size_t{64} << 10);
  try {
    while (Read(chunk.data(), chunk.size()) > 0) {
      if (m_digested > maxBytes) {
        SetError(error, Describe("cannot read", m_path, "The file is too large"));
        return false;
      }
    }
  } catch (const CFileException& e) {
    SetError(error, e.what());
    return false;
  }
  // The status is the one taken at opening, so a change made during reading shows up as a
  // difference from a later stamp.
  stamp = m_opened;
  stamp.digest = m_digest->Result();
  return true;
}

// Needs the descriptor still open and a digest started; CAtomicFile::Commit therefore calls it
// between Flush and Close.
bool CFile::GetWrittenStamp(CFileStamp& stamp) const {
  struct stat st {};
  if (m_fd < 0 || m_digest == nullptr || ::fstat(m_fd, &st) != 0) return false;
  stamp = StampOf(st);
  stamp.digest = m_digest->Result();
  return true;
}

// Takes only the status and computes no digest; ReadStamp reads the contents for that.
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
  if (length > maxBytes) {
    SetError(error, Describe("cannot read", path,
                             "The file is too large (" + std::to_string(length) + " bytes)"));
    Abort();
    return false;
  }
  return true;
}

namespace {
template <typename Bytes>
bool ReadAllInto(const CString& path, Bytes& bytes, std::string* error, std::uint64_t maxBytes) {
  CFile file;
  if (!file.OpenToRead(path, maxBytes, error)) return false;
  const std::uint64_t length = file.GetLength();
  try {
    bytes.assign(static_cast<std::size_t>(length), 0);
    const std::size_t got = file.Read(bytes.data(), bytes.size());
    // The file may have shrunk since its length was taken.
    bytes.resize(got);
    // A file that grew while we read it: take the rest in chunks, still bounded.
    std::uint8_t chunk[4096];
    std::size_t more = 0;
    while ((more = file.Read(chunk, sizeof chunk)) > 0) {
      // With a limit of 10000, a file of 9000 bytes that grows to 12000 passes the check at
      // opening but is refused here. The caller's buffer then keeps the part already read, so it
      // counts only when the result is true.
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
}  // namespace

bool CFile::ReadAll(const CString& path, std::vector<std::uint8_t>& bytes, std::string* error,
                    std::uint64_t maxBytes) {
  return ReadAllInto(path, bytes, error, maxBytes);
}

bool CFile::ReadAll(const CString& path, std::string& bytes, std::string* error,
                    std::uint64_t maxBytes) {
  return ReadAllInto(path, bytes, error, maxBytes);
}
