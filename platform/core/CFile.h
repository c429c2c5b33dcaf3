// CFile: a binary file on disk, and CAtomicFile, which replaces a file only
// once everything has been written and synced.
//
// Only regular files are opened: a folder, a named pipe, a device or a
// socket is refused at once (a pipe never makes the caller wait). Every
// error text reads "what failed PATH: reason", naming the file the caller
// gave, and ErrorReason picks out the reason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "CContentDigest.h"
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

// A file as it was when it was read or written: which file it is, its size,
// when its content and its status last changed, and the fingerprint of the
// bytes it held. A file with the same identity, size and times has not been
// written since; one that differs in any of them may still hold the same bytes,
// which the fingerprint tells.
struct CFileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modifiedNs = 0;  // since the epoch
  std::int64_t changedNs = 0;   // the status change, which no program can set back
  CContentDigest::Value digest{};

  // Same identity, size and times (the fingerprints are not compared).
  bool SameFileAs(const CFileStamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modifiedNs == other.modifiedNs && changedNs == other.changedNs;
  }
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

  // Opens the regular file `path`; on failure returns false and, when
  // `error` is given, fills it.
  virtual bool Open(const CString& path, unsigned flags, std::string* error = nullptr);
  // Takes over the open descriptor `fd` (for example a copy of standard
  // output), named `name` in error texts.
  void Attach(int fd, const CString& name);
  bool IsOpen() const { return m_fd >= 0; }
  // Reads up to `count` bytes; returns how many were read (0 at the end).
  // Throws CFileException on a read error.
  std::size_t Read(void* buffer, std::size_t count);
  // Writes all bytes or throws CFileException; one that would take the file
  // past the limit of LimitWrites writes nothing and throws (EFBIG) with the
  // reason kTooLargeToOpen.
  void Write(const void* buffer, std::size_t count);
  // From now on, at most `maxBytes` are written through this file in all
  // (since Open or Attach): what the reader of such files takes.
  void LimitWrites(std::uint64_t maxBytes);
  static constexpr const char* kTooLargeToOpen = "The file would be too large to open again";
  // Pushes written bytes to the disk (fsync); throws CFileException on failure.
  void Flush();
  // Asks the system to start putting the bytes written so far on the disk,
  // without waiting, so that a long file's Flush has less left to wait for.
  // Only a hint: nothing is reported, and Flush still decides.
  void StartWriteBack();
  // Throws CFileException when closing reports an error.
  void Close();
  // Closes without reporting anything (cleanup paths).
  void Abort();
  std::uint64_t GetLength() const;
  const CString& GetFilePath() const { return m_path; }

  // Every byte read or written from now on also goes into a fingerprint of
  // the content, so that a stamp of the file needs no second pass over it.
  // Called right after Open, the fingerprint covers the whole file.
  void StartDigest();
  // Reads what is left of the file into the fingerprint (up to `maxBytes`
  // read in all); `stamp` gets the file as it was when it was opened and the
  // fingerprint of every byte read since StartDigest. False (with `error`)
  // after a read error, past `maxBytes`, or without StartDigest.
  bool FinishReading(CFileStamp& stamp, std::uint64_t maxBytes, std::string* error = nullptr);
  // The file as it is now, with the fingerprint of the bytes written since
  // StartDigest; false without StartDigest or when the file cannot be asked.
  bool GetWrittenStamp(CFileStamp& stamp) const;
  // The identity, size and times of the regular file `path` (links
  // followed), without a fingerprint; false when there is none.
  static bool GetStamp(const CString& path, CFileStamp& stamp);
  // The stamp of the regular file `path` with the fingerprint of all its bytes.
  static bool ReadStamp(const CString& path, CFileStamp& stamp, std::string* error = nullptr);

  // The file-system form of a path, and back: UTF-8, with the bytes of a
  // name that is not UTF-8 passed through unchanged (CString::FromFileName).
  static std::string NativePath(const CString& path);
  static CString FromNativePath(std::string_view path);
  // The reason in an error text of the file layer (the part after its last
  // ": "), or the whole text when it has none.
  static std::string ErrorReason(const std::string& error);
  static bool Exists(const CString& path);
  // Opens `path` for reading, refusing a file larger than `maxBytes` with
  // the same error as ReadAll.
  bool OpenToRead(const CString& path, std::uint64_t maxBytes, std::string* error);
  // Reads a whole file, refusing files larger than `maxBytes`.
  static bool ReadAll(const CString& path, std::vector<std::uint8_t>& bytes, std::string* error,
                      std::uint64_t maxBytes = (1ull << 31));
  // The same into a text, read straight into its room.
  static bool ReadAll(const CString& path, std::string& bytes, std::string* error,
                      std::uint64_t maxBytes = (1ull << 31));

 private:
  int m_fd = -1;
  CString m_path;
  CFileStamp m_opened;  // as Open found the file
  std::unique_ptr<CContentDigest> m_digest;
  std::uint64_t m_digested = 0;  // bytes that went into m_digest
  std::uint64_t m_written = 0;   // bytes written since Open or Attach
  std::uint64_t m_writeLimit = UINT64_MAX;
};

// Writes to a temporary file beside `path`; Commit flushes it to disk and
// renames it over `path`. Destroying an uncommitted file removes the temporary
// file and leaves `path` exactly as it was.
//
// A symbolic link is followed: its target is replaced and the link stays.
// A target that is not a regular file, or is read-only, is refused. The
// temporary file is in the target's folder, named as IsTempName says, and
// locked (flock) from the moment it is made until it is renamed or removed.
// Open removes such files left there by a program that was killed while
// saving: only files of exactly that naming, regular files of this user,
// last changed before this process started, whose lock it can take; never
// the file of a save that is still going on in this or another process.
class CAtomicFile {
 public:
  CAtomicFile() = default;
  CAtomicFile(const CAtomicFile&) = delete;
  CAtomicFile& operator=(const CAtomicFile&) = delete;
  ~CAtomicFile();

  bool Open(const CString& path, std::string* error = nullptr);
  CFile& File() { return m_file; }
  // Flushes, closes and renames; then syncs the folder, whose failure is
  // reported too (the new file is in place, but might not survive a crash).
  // When File() has been digesting since Open, `stamp` gets the stamp of the
  // new file once it is in place, also when the folder's sync fails after;
  // it is left empty while the file is not in place.
  bool Commit(std::string* error = nullptr, std::optional<CFileStamp>* stamp = nullptr);
  void Discard();

  // The file name of a temporary file: ".motlog-", eight random hex digits
  // and four hex digits that check them (".motlog-3fa9c2d1e804"), 20 bytes,
  // so that no name a person gives a file is taken for one.
  static constexpr std::size_t kTempNameLength = 20;
  static bool IsTempName(std::string_view name);

  // Replaces `path` with `bytes` atomically; more than `maxBytes` bytes are
  // refused before anything is made, with the reason CFile::kTooLargeToOpen.
  static bool WriteAll(const CString& path, const std::vector<std::uint8_t>& bytes,
                       std::string* error = nullptr, std::uint64_t maxBytes = UINT64_MAX);

 private:
  void ReleaseLock();

  CFile m_file;
  int m_lockFd = -1;        // holds the temporary file's lock until it is renamed or removed
  CString m_target;         // as the caller named it
  std::string m_finalPath;  // the file that is replaced, links followed
  std::string m_tempPath;
};
