// CFile: a binary file on disk, and CAtomicFile, which replaces a file only
// once everything has been written and synced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "CString.h"

class CFileException : public std::runtime_error {
 public:
  CFileException(CString path, int error, const std::string& what)
      : std::runtime_error(what), m_path(std::move(path)), m_errno(error) {}
  const CString& GetPath() const { return m_path; }
  int GetErrno() const { return m_errno; }

 private:
  CString m_path;
  int m_errno;
};

class CFile {
 public:
  enum OpenFlags : unsigned {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareDenyNone = 0x0040,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };

  CFile() = default;
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  virtual ~CFile();

  // Opens `path`; on failure returns false and, when `error` is given, fills it.
  virtual bool Open(const CString& path, unsigned flags, std::string* error = nullptr);
  bool IsOpen() const { return m_fd >= 0; }
  // Reads up to `count` bytes; returns how many were read (0 at the end).
  // Throws CFileException on a read error.
  std::size_t Read(void* buffer, std::size_t count);
  // Writes all bytes or throws CFileException.
  void Write(const void* buffer, std::size_t count);
  // Pushes written bytes to the disk (fsync); throws CFileException on failure.
  void Flush();
  // Throws CFileException when closing reports an error.
  void Close();
  // Closes without reporting anything (cleanup paths).
  void Abort();
  std::uint64_t GetLength() const;
  const CString& GetFilePath() const { return m_path; }

  // The file-system form of a path: its UTF-8 text.
  static std::string NativePath(const CString& path);
  static bool Exists(const CString& path);
  // Reads a whole file, refusing files larger than `maxBytes`.
  static bool ReadAll(const CString& path, std::vector<std::uint8_t>& bytes, std::string* error,
                      std::uint64_t maxBytes = (1ull << 31));

 private:
  int m_fd = -1;
  CString m_path;
};

// Writes to a temporary file beside `path`; Commit flushes it to disk and
// renames it over `path`. Destroying an uncommitted file removes the temporary
// file and leaves `path` exactly as it was.
class CAtomicFile {
 public:
  CAtomicFile() = default;
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;
  ~CAtomicFile();

  bool Open(const CString& path, std::string* error = nullptr);
  CFile& File() { return m_file; }
  bool Commit(std::string* error = nullptr);
  void Discard();

  // Replaces `path` with `bytes` atomically.
  static bool WriteAll(const CString& path, const std::vector<std::uint8_t>& bytes,
                       std::string* error = nullptr);

 private:
  CFile m_file;
  CString m_target;
  std::string m_tempPath;
};
