#include "CFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
std::string Describe(const char* action, const CString& path, int err) {
  return std::string(action) + " " + path.ToUtf8() + ": " + std::strerror(err);
}

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}
}  // namespace

CFile::~CFile() { Abort(); }

std::string CFile::NativePath(const CString& path) { return path.ToUtf8(); }

bool CFile::Exists(const CString& path) {
  struct stat st {};
  return ::stat(NativePath(path).c_str(), &st) == 0;
}

bool CFile::Open(const CString& path, unsigned flags, std::string* error) {
  Abort();
  int oflags = O_CLOEXEC;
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
  const int fd = ::open(NativePath(path).c_str(), oflags, 0666);
  if (fd < 0) {
    SetError(error, Describe("cannot open", path, errno));
    return false;
  }
  if ((flags & (modeWrite | modeReadWrite)) == 0) {
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      SetError(error, Describe("cannot open", path, EISDIR));
      return false;
    }
  }
  m_fd = fd;
  m_path = path;
  return true;
}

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
    done += static_cast<std::size_t>(n);
  }
  return done;
}

void CFile::Write(const void* buffer, std::size_t count) {
  const auto* in = static_cast<const char*>(buffer);
  std::size_t done = 0;
  while (done < count) {
    const ssize_t n = ::write(m_fd, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw CFileException(m_path, errno, Describe("cannot write", m_path, errno));
    }
    done += static_cast<std::size_t>(n);
  }
}

void CFile::Flush() {
  if (m_fd >= 0 && ::fsync(m_fd) != 0 && errno != EINVAL) {
    throw CFileException(m_path, errno, Describe("cannot flush", m_path, errno));
  }
}

void CFile::Close() {
  if (m_fd < 0) return;
  const int fd = m_fd;
  m_fd = -1;
  if (::close(fd) != 0) {
    throw CFileException(m_path, errno, Describe("cannot close", m_path, errno));
  }
}

void CFile::Abort() {
  if (m_fd >= 0) {
    ::close(m_fd);
    m_fd = -1;
  }
}

std::uint64_t CFile::GetLength() const {
  struct stat st {};
  if (m_fd < 0 || ::fstat(m_fd, &st) != 0) return 0;
  return static_cast<std::uint64_t>(st.st_size);
}

bool CFile::ReadAll(const CString& path, std::vector<std::uint8_t>& bytes, std::string* error,
                    std::uint64_t maxBytes) {
  CFile file;
  if (!file.Open(path, modeRead, error)) return false;
  const std::uint64_t length = file.GetLength();
  if (length > maxBytes) {
    SetError(error,
             path.ToUtf8() + ": the file is too large (" + std::to_string(length) + " bytes)");
    return false;
  }
  try {
    bytes.assign(static_cast<std::size_t>(length), 0);
    const std::size_t got = file.Read(bytes.data(), bytes.size());
    bytes.resize(got);
    // A file that grew while we read it: take the rest in chunks, still bounded.
    std::uint8_t chunk[4096];
    std::size_t more = 0;
    while ((more = file.Read(chunk, sizeof chunk)) > 0) {
      if (bytes.size() + more > maxBytes) {
        SetError(error, path.ToUtf8() + ": the file is too large");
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

bool CAtomicFile::Open(const CString& path, std::string* error) {
  Discard();
  m_target = path;
  std::string pattern = CFile::NativePath(path) + ".tmp-XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  if (fd < 0) {
    SetError(error, Describe("cannot create a file beside", path, errno));
    return false;
  }
  ::close(fd);
  m_tempPath = pattern;
  if (!m_file.Open(CString::FromUtf8(m_tempPath), CFile::modeWrite | CFile::modeCreate, error)) {
    ::unlink(m_tempPath.c_str());
    m_tempPath.clear();
    return false;
  }
  // mkstemp makes the file private; a saved file gets the usual permissions.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat st {};
  if (::stat(CFile::NativePath(path).c_str(), &st) == 0) {
    ::chmod(m_tempPath.c_str(), st.st_mode & 07777);
  } else {
    ::chmod(m_tempPath.c_str(), 0666 & ~mask);
  }
  return true;
}

bool CAtomicFile::Commit(std::string* error) {
  if (m_tempPath.empty()) {
    SetError(error, "nothing to save");
    return false;
  }
  try {
    m_file.Flush();
    m_file.Close();
  } catch (const CFileException& e) {
    SetError(error, e.what());
    Discard();
    return false;
  }
  const std::string target = CFile::NativePath(m_target);
  if (::rename(m_tempPath.c_str(), target.c_str()) != 0) {
    SetError(error, Describe("cannot replace", m_target, errno));
    Discard();
    return false;
  }
  m_tempPath.clear();
  // Make the rename itself durable.
  const auto slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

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
    return false;
  }
  return file.Commit(error);
}
