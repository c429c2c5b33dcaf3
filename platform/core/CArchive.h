// CArchive: the byte encoding shared by the stored files. A storing archive
// collects bytes and hands them to its file in large pieces (and on Flush); a
// loading archive is a bounded cursor over bytes held in memory, or over a
// file read a window at a time. Every read that cannot be completed throws
// CArchiveException naming what was being read and where.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "CTime.h"
#include "ShownText.h"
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
    readError,   // the file could not be read (the text is the file's error)
  };
  // `what` is the message in English; the file's own error for a read or write error.
  CArchiveException(Cause cause, std::size_t offset, const std::string& what)
      : CArchiveException(cause, offset, CMessageText::Value(what)) {}
  CArchiveException(Cause cause, std::size_t offset, CMessageText message)
      : std::runtime_error(message.English()),
        m_cause(cause),
        m_offset(offset),
        m_message(std::move(message)) {}
  Cause GetCause() const { return m_cause; }
  std::size_t GetOffset() const { return m_offset; }
  // What is wrong, to be shown in the user's language (what() is its English).
  const CMessageText& GetMessage() const { return m_message; }

 private:
  Cause m_cause;
  std::size_t m_offset;
  CMessageText m_message;
};

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };

  // Storing into memory; the bytes are taken with GetStoredBytes.
  CArchive();
  // Storing nothing: only counts the bytes (GetStoredSize), a piece at a time.
  enum CountOnly { countOnly };
  explicit CArchive(CountOnly);
  // Storing into `file` (bytes are written whenever a large piece has
  // gathered, and at Flush or Close), or loading the bytes the file holds
  // when the archive is made, read a window at a time as the reads need
  // them. A loading archive throws CArchiveException from the read that
  // cannot get its bytes from the file.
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
  // Storing into memory: the bytes stored so far.
  const std::vector<BYTE>& GetStoredBytes() {
    m_out.resize(m_used);
    return m_out;
  }
  std::vector<BYTE> TakeStoredBytes() {
    m_out.resize(m_used);
    m_used = 0;
    return std::move(m_out);
  }
  // Storing into memory (a file-backed archive keeps only a piece at a
  // time): room for `bytes` more without growing the buffer again.
  bool IsStoringToMemory() const { return m_mode == store && m_file == nullptr && !m_counting; }
  // Storing: the bytes stored so far, also those handed on or only counted.
  std::size_t GetStoredSize() const { return m_written + m_used; }
  void Reserve(std::size_t bytes) {
    if (IsStoringToMemory()) m_out.reserve(m_used + bytes);
  }

  // Loading: byte offset of the next read and bytes that remain.
  std::size_t GetPosition() const { return m_base + m_pos; }
  std::size_t GetRemaining() const { return m_total - GetPosition(); }

  // Loading, for decoders of their own: the next bytes, at least
  // min(`want`, GetRemaining()) of them, without reading past them. The view
  // lasts until the next read. Skip(n) then moves past n of them.
  std::span<const BYTE> Peek(std::size_t want) {
    if (m_in.size() - m_pos < want && m_file != nullptr) Fill(std::min(want, GetRemaining()));
    return m_in.subspan(m_pos);
  }
  // REQUIRES: n <= the size of the last Peek.
  void Skip(std::size_t n) { m_pos += n; }

  // Storing, for encoders of their own: `n` bytes at the end of the stored
  // bytes for the caller to fill; the pointer lasts until the next write.
  BYTE* Extend(std::size_t n) {
    if (m_out.size() - m_used < n) Grow(n);
    BYTE* at = m_out.data() + m_used;
    m_used += n;
    return at;
  }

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
  // time a class appears), the object in full. Every call writes a new object:
  // a loading archive refuses a reference to an object read before, so an
  // archive never writes one.
  void WriteObject(const CObject* object);
  // Writes only the tag of a new object of `cls` (as WriteObject does before
  // the object's own bytes), for an encoder that writes the object itself.
  void WriteNewObjectTag(const CRuntimeClass* cls);
  // Reads a new object (or null when `allowNull`). Refuses a reference to an
  // object read before, so that the caller always owns what it gets. When
  // `required` is given, the class read must be it or derive from it.
  std::unique_ptr<CObject> ReadNewObject(const CRuntimeClass* required, bool allowNull = false);
  // As above, with a choice of classes: the class read must be one of `allowed`
  // or derive from one. Checked before the object is made.
  std::unique_ptr<CObject> ReadNewObject(std::span<const CRuntimeClass* const> allowed,
                                         bool allowNull = false);

  // Loading, for decoders of their own: the class a class tag with this
  // number names, or null when the number is not one of a class read.
  const CRuntimeClass* FindLoadedClass(DWORD number) const {
    for (const NumberedClass& c : m_classes) {
      if (c.number == number) return c.cls;
    }
    return nullptr;
  }
  // Counts an object whose tag and bytes a decoder read itself.
  void NoteLoadedObject() { ++m_nextNumber; }

  // Names what is being read, for the messages of CArchiveException;
  // `label` is a string literal marked with MOTLOG_TEXT.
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
  [[noreturn]] void Fail(CArchiveException::Cause cause, CMessageText problem) const;
  [[noreturn]] void FailAt(CArchiveException::Cause cause, std::size_t offset,
                           CMessageText problem) const;

 private:
  void Put(const void* data, std::size_t n) { std::memcpy(Extend(n), data, n); }
  const BYTE* Take(std::size_t n) {
    if (n > m_in.size() - m_pos) Fill(n);
    const BYTE* p = m_in.data() + m_pos;
    m_pos += n;
    return p;
  }
  // Storing: hands a large piece to the file, or makes room in memory.
  void Grow(std::size_t n);
  // Makes `n` bytes available from the file, or fails at the end of the data.
  void Fill(std::size_t n);
  void WriteTag(DWORD number, bool isClass);
  CString ReadStringBody(bool wide, std::size_t length);

  Mode m_mode;
  CFile* m_file = nullptr;
  bool m_counting = false;
  // The stored bytes are the first m_used of m_out; the rest is room made
  // a piece at a time, so that a write does not clear the bytes it is about
  // to fill.
  std::vector<BYTE> m_out;
  std::size_t m_used = 0;
  std::size_t m_written = 0;   // bytes handed to the file, or counted
  std::vector<BYTE> m_window;  // bytes read from a file, from m_base on
  std::span<const BYTE> m_in;  // the bytes at hand, from m_base on
  std::size_t m_base = 0;
  std::size_t m_pos = 0;    // in m_in
  std::size_t m_total = 0;  // bytes of the whole data

  // Object numbering: classes and objects share one counter starting at 1.
  // Only the classes are kept; an object is never referred to again.
  DWORD m_nextNumber = 1;
  struct NumberedClass {
    const CRuntimeClass* cls;
    DWORD number;
  };
  std::vector<NumberedClass> m_classes;

  struct FieldName {
    const char* label;
    long index;
  };
  std::vector<FieldName> m_fields;
};
