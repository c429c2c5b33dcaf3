// CArchive: the byte encoding shared by the stored files. A storing archive
// collects bytes and hands them to its file on Flush; a loading archive is a
// bounded cursor over bytes held in memory. Every read that cannot be
// completed throws CArchiveException naming what was being read and where.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "CTime.h"
#include "Types.h"

class CFile;

class CArchiveException : public std::runtime_error {
 public:
  enum Cause {
    endOfFile,   // the data ends before a value is complete
    badClass,    // unknown class, or not the class that was required
    badIndex,    // a tag refers to nothing numbered, or to the wrong kind of entry
    badValue,    // a value that the format does not allow
    writeError,  // the file could not be written
  };
  CArchiveException(Cause cause, std::size_t offset, const std::string& what)
      : std::runtime_error(what), m_cause(cause), m_offset(offset) {}
  Cause GetCause() const { return m_cause; }
  std::size_t GetOffset() const { return m_offset; }

 private:
  Cause m_cause;
  std::size_t m_offset;
};

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };

  // Storing into memory; the bytes are taken with GetStoredBytes.
  CArchive();
  // Storing into `file` (bytes are written at Flush or Close), or loading
  // everything the file holds. Throws CArchiveException when a loading
  // archive cannot read the file.
  CArchive(CFile* file, Mode mode, int bufferSize = 512);
  // Loading from bytes that outlive the archive.
  explicit CArchive(std::span<const BYTE> bytes);
  explicit CArchive(std::vector<BYTE>&&) = delete;  // the bytes must outlive the archive
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  bool IsStoring() const { return m_mode == store; }
  bool IsLoading() const { return m_mode == load; }

  // Storing: writes what is buffered to the file (throws CArchiveException).
  void Flush();
  void Close() { Flush(); }
  const std::vector<BYTE>& GetStoredBytes() const { return m_out; }

  // Loading: byte offset of the next read and bytes that remain.
  std::size_t GetPosition() const { return m_pos; }
  std::size_t GetRemaining() const { return m_in.size() - m_pos; }

  CArchive& operator<<(BYTE v);
  CArchive& operator<<(WORD v);
  CArchive& operator<<(DWORD v);
  CArchive& operator<<(int v);
  CArchive& operator<<(float v);
  CArchive& operator<<(CTime v);
  CArchive& operator<<(const CString& v);

  CArchive& operator>>(BYTE& v);
  CArchive& operator>>(WORD& v);
  CArchive& operator>>(DWORD& v);
  CArchive& operator>>(int& v);
  CArchive& operator>>(float& v);
  CArchive& operator>>(CTime& v);
  CArchive& operator>>(CString& v);

  // Element counts of stored arrays.
  void WriteCount(DWORD count);
  // Reads a count and refuses it at once when `count * minElementBytes`
  // exceeds what remains.
  DWORD ReadCount(std::size_t minElementBytes);

  // Writes a pointer in the tagged object form (class description the first
  // time a class appears).
  void WriteObject(const CObject* object);
  // Reads a new object (or null when `allowNull`). Refuses a reference to an
  // object read before, so that the caller always owns what it gets. When
  // `required` is given, the class read must be it or derive from it.
  std::unique_ptr<CObject> ReadNewObject(const CRuntimeClass* required, bool allowNull = false);
  // As above, with a choice of classes: the class read must be one of `allowed`
  // or derive from one. Checked before the object is made.
  std::unique_ptr<CObject> ReadNewObject(std::span<const CRuntimeClass* const> allowed,
                                         bool allowNull = false);

  // Names what is being read, for the messages of CArchiveException.
  class Field {
   public:
    Field(CArchive& ar, const char* label, long index = -1);
    ~Field();
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

   private:
    CArchive& m_ar;
  };

  // Throws CArchiveException with the current field names and offset.
  [[noreturn]] void Fail(CArchiveException::Cause cause, const std::string& problem) const;
  [[noreturn]] void FailAt(CArchiveException::Cause cause, std::size_t offset,
                           const std::string& problem) const;

 private:
  void Put(const void* data, std::size_t n);
  const BYTE* Take(std::size_t n);
  void WriteTag(DWORD number, bool isClass);
  CString ReadStringBody(bool wide, std::size_t length);

  Mode m_mode;
  CFile* m_file = nullptr;
  std::vector<BYTE> m_out;
  std::size_t m_flushed = 0;
  std::vector<BYTE> m_owned;  // bytes read from a file
  std::span<const BYTE> m_in;
  std::size_t m_pos = 0;

  // Object numbering: classes and objects share one counter starting at 1.
  DWORD m_nextNumber = 1;
  std::unordered_map<const CRuntimeClass*, DWORD> m_storedClasses;
  std::unordered_map<const CObject*, DWORD> m_storedObjects;
  struct LoadedEntry {
    const CRuntimeClass* cls;  // set for class descriptions
    bool isObject;
  };
  std::vector<LoadedEntry> m_loaded;  // index = number; [0] unused

  struct FieldName {
    const char* label;
    long index;
  };
  std::vector<FieldName> m_fields;
};
