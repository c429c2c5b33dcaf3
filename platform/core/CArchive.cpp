/*
 * Turns numbers, texts, counts and objects into a byte stream and back, with matching write and
 * read methods for each kind of value. Storing fills `m_out` up to `m_used`, and `Grow` makes room
 * or passes full pieces to a file; loading reads at `m_pos` in `m_in`, and `Fill` brings in the
 * next piece. Classes and objects draw numbers from one running counter, so reader and writer must
 * count in the same order. Read errors go through `Fail` or `FailAt`, which add the open `Field`
 * labels and a byte offset and throw.
 */
#include "CArchive.h"

#include <algorithm>
#include <cstring>

#include "CFile.h"
#include "LittleEndian.h"

namespace {
constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
// Numbers from this value on need the long form. Keeping short numbers below it also means that a
// short class tag is at most 0x8000 | 0x7FFE = 0xFFFE, which cannot be taken for `kNewClassTag`.
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr std::size_t kMaxClassNameBytes = 64;  // names of this length or more are refused

// Makes bytes from the data fit for an error message: printable ASCII stays, any other byte
// becomes a hex escape, so 0x0A turns into the four characters \x0A.
std::string Printable(const BYTE* p, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = static_cast<char>(p[i]);
    if (p[i] >= 0x20 && p[i] < 0x7F) {
      s += c;
    } else {
      static const char* hex = "0123456789ABCDEF";
      s += "\\x";
      s += hex[p[i] >> 4];
      s += hex[p[i] & 0xF];
    }
  }
  return s;
}

CMessageText Number(std::size_t n) { return CMessageText::Value(std::to_string(n)); }
// "4 bytes", "1 byte".
CMessageText Bytes(std::size_t n) {
  return CMessageText::Counted("%n byte", MOTLOG_COUNTED_TEXT("Motlog", "%n bytes"),
                               static_cast<long long>(n));
}

// A file-backed archive moves through a file this much at a time, and a
// storing one hands its bytes to the file in pieces of this size.
constexpr std::size_t kWindowBytes = std::size_t{1} << 20;
// A storing archive in memory starts with this much room and clears more
// this much at a time.
constexpr std::size_t kFirstRoom = 256;
constexpr std::size_t kRoomStep = std::size_t{64} << 10;
}  // namespace

CArchive::CArchive() : m_mode(store) {}

// Measures how much would be stored: `Grow` adds the filled bytes to `m_written` and reuses the
// buffer, so the output is not kept.
CArchive::CArchive(CountOnly) : m_mode(store), m_counting(true) {}

// When loading, the file's whole length counts as the bytes to come, so the file should stand at
// its start. The buffer size is ignored; `kWindowBytes` sets the pieces.
CArchive::CArchive(CFile* file, Mode mode, int /*bufferSize*/) : m_mode(mode), m_file(file) {
  if (mode == load) m_total = static_cast<std::size_t>(file->GetLength());
}

// Reads straight from the caller's bytes without copying them, so they must outlive the archive.
CArchive::CArchive(std::span<const BYTE> bytes)
    : m_mode(load), m_in(bytes), m_total(bytes.size()) {}

void CArchive::Flush() {
  if (m_mode != store || m_file == nullptr || m_used == 0) return;
  try {
    m_file->Write(m_out.data(), m_used);
  } catch (const CFileException& e) {
    // `m_written` has not moved yet, so the reported offset is the start of the piece that failed,
    // not the exact byte.
    throw CArchiveException(CArchiveException::writeError, m_written, std::string(e.what()));
  }
  m_written += m_used;
  m_used = 0;
}

// Makes room for `n` bytes after `m_used`. A counting archive drops what it holds, a file-backed
// one writes it out, and one in memory keeps everything and enlarges the buffer.
void CArchive::Grow(std::size_t n) {
  if (m_counting) {
    m_written += m_used;
    m_used = 0;
    if (m_out.size() < n) m_out.resize(std::max(n, kWindowBytes));
    return;
  }
  if (m_file != nullptr && m_used > 0) {
    Flush();
    // The disk writes this piece while the next one is made.
    m_file->StartWriteBack();
    // `Flush` has set `m_used` to 0, so the whole buffer is free and only a single value larger
    // than it needs more.
    if (m_out.size() >= n) return;
  }
  if (m_file != nullptr) {
    m_out.resize(std::max(n, kWindowBytes));
    return;
  }
  // In memory: the room grows within what is reserved by pieces small enough
  // to be cleared in the cache just before they are filled.
  const std::size_t want = m_used + n;
  // Doubling the reserve keeps repeated growth cheap. The first 2-byte value reserves 256 bytes;
  // when those are full, 4 more bytes want 260 and reserve 512.
  if (want > m_out.capacity()) m_out.reserve(std::max({want, 2 * m_out.capacity(), kFirstRoom}));
  // The size runs ahead of the data, so `m_used`, not `m_out.size()`, tells how many bytes are
  // valid. `want` fits the capacity by now, so the cap cannot cut below it.
  m_out.resize(std::min(m_out.capacity(), std::max(want, m_out.size() + kRoomStep)));
}

// Makes at least `n` unread bytes available in `m_in`, or throws. An archive over bytes in memory
// has nothing to refill from and goes straight to the error. Refilling overwrites the window, so a
// pointer from an earlier `Take` must not be used after the next read.
void CArchive::Fill(std::size_t n) {
  if (n <= GetRemaining() && m_file != nullptr && m_mode == load) {
    // The unread bytes move to the front of the window, the file fills the rest.
    const std::size_t left = m_in.size() - m_pos;
    if (left > 0) std::memmove(m_window.data(), m_window.data() + m_pos, left);
    // `m_base` is the file offset of the window's first byte; moving it by `m_pos` before that is
    // reset keeps their sum, the read position, unchanged.
    m_base += m_pos;
    m_pos = 0;
    const std::size_t want = std::min(std::max(n, kWindowBytes), m_total - m_base);
    if (m_window.size() < want) m_window.resize(want);
    std::size_t have = left;
    try {
      // One `Read` may deliver less than was asked for, so it is repeated until the window is full
      // or the file ends.
      while (have < want) {
        const std::size_t got = m_file->Read(m_window.data() + have, want - have);
        if (got == 0) {
          m_total = m_base + have;  // the file became shorter while it was read
          break;
        }
        have += got;
      }
    } catch (const CFileException& e) {
      throw CArchiveException(CArchiveException::readError, m_base + have, std::string(e.what()));
    }
    m_in = std::span<const BYTE>(m_window.data(), have);
    // A file that became shorter is still fine for this value if enough bytes arrived; the lowered
    // `m_total` makes later reads fail.
    if (n <= have) return;
  }
  Fail(CArchiveException::endOfFile,
       {MOTLOG_TEXT("Motlog", "the data ends (%1 needed, %2 left)"),
        {Bytes(n), Number(GetRemaining())}});
}

// Names the part being read or written for as long as the object lives. The destructor removes the
// newest entry, whichever it is, so fields must be nested like scopes.
CArchive::Field::Field(CArchive& ar, const char* label, long index) : m_ar(ar) {
  ar.m_fields.push_back({label, index});
}

CArchive::Field::~Field() { m_ar.m_fields.pop_back(); }

void CArchive::Fail(CArchiveException::Cause cause, CMessageText problem) const {
  FailAt(cause, GetPosition(), std::move(problem));
}

// Does not return; callers go on as if the checked condition held. The text is built before the
// throw, because unwinding destroys the `Field` objects and empties `m_fields`. Values read in
// several steps pass the offset where they began.
void CArchive::FailAt(CArchiveException::Cause cause, std::size_t offset,
                      CMessageText problem) const {
  // "record 2, service fields: ... at byte offset 246"
  CMessageText fields;
  for (const auto& f : m_fields) {
    CMessageText field = f.label;
    // A negative index marks a label without a number.
    if (f.index >= 0) {
      field = {MOTLOG_TEXT("Motlog", "%1 %2"), {field, Number(static_cast<std::size_t>(f.index))}};
    }
    fields =
        fields.IsEmpty() ? field : CMessageText(MOTLOG_TEXT("Motlog", "%1, %2"), {fields, field});
  }
  CMessageText text = fields.IsEmpty()
                          ? CMessageText(MOTLOG_TEXT("Motlog", "%1 at byte offset %2"),
                                         {std::move(problem), Number(offset)})
                          : CMessageText(MOTLOG_TEXT("Motlog", "%1: %2 at byte offset %3"),
                                         {fields, std::move(problem), Number(offset)});
  throw CArchiveException(cause, offset, std::move(text));
}

CArchive& CArchive::operator<<(BYTE v) {
  Put(&v, 1);
  return *this;
}

CArchive& CArchive::operator<<(WORD v) {
  LittleEndian::StoreWord(Extend(2), v);
  return *this;
}

CArchive& CArchive::operator<<(DWORD v) {
  LittleEndian::StoreDword(Extend(4), v);
  return *this;
}

CArchive& CArchive::operator<<(int v) { return *this << static_cast<DWORD>(v); }

CArchive& CArchive::operator<<(float v) {
  DWORD bits = 0;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof bits);
  return *this << bits;
}

CArchive& CArchive::operator<<(CTime v) { return *this << v.GetTime(); }

// Writes a mark for 16-bit text, the length in UTF-16 units, then the characters without a
// terminator: "AB" becomes FF FE FF 02 41 00 42 00.
CArchive& CArchive::operator<<(const CString& v) {
  const auto length = static_cast<std::size_t>(v.GetLength());
  *this << BYTE{0xFF} << WORD{0xFFFE};
  // Each length form stops short of the values that announce something else: 0xFF leads to a word,
  // 0xFFFE is the 16-bit mark and 0xFFFF leads to a double word. So 254 is stored as FE, 255 as FF
  // FF 00.
  if (length < 0xFF) {
    *this << static_cast<BYTE>(length);
  } else if (length < 0xFFFE) {
    *this << BYTE{0xFF} << static_cast<WORD>(length);
  } else {
    *this << BYTE{0xFF} << WORD{0xFFFF} << static_cast<DWORD>(length);
  }
  // The characters in one step.
  LittleEndian::StoreText(Extend(2 * length), v.str());
  return *this;
}

CArchive& CArchive::operator>>(BYTE& v) {
  v = *Take(1);
  return *this;
}

CArchive& CArchive::operator>>(WORD& v) {
  v = LittleEndian::LoadWord(Take(2));
  return *this;
}

CArchive& CArchive::operator>>(DWORD& v) {
  v = LittleEndian::LoadDword(Take(4));
  return *this;
}

CArchive& CArchive::operator>>(int& v) {
  DWORD d = 0;
  *this >> d;
  v = static_cast<int>(d);
  return *this;
}

CArchive& CArchive::operator>>(float& v) {
  DWORD bits = 0;
  *this >> bits;
  std::memcpy(&v, &bits, sizeof v);
  return *this;
}

CArchive& CArchive::operator>>(CTime& v) {
  DWORD t = 0;
  *this >> t;
  v = CTime(t);
  return *this;
}

// Also accepts texts without the 16-bit mark, whose characters are single Windows-1252 bytes. The
// mark is followed by a length in the same forms, hence the second pass through the loop.
CArchive& CArchive::operator>>(CString& v) {
  const std::size_t start = GetPosition();
  bool wide = false;
  std::size_t length = 0;
  for (int pass = 0;; ++pass) {
    BYTE b = 0;
    *this >> b;
    if (b < 0xFF) {
      length = b;
      break;
    }
    WORD w = 0;
    *this >> w;
    if (w == 0xFFFE) {
      if (pass > 0) {
        FailAt(CArchiveException::badValue, start,
               MOTLOG_TEXT("Motlog", "a text marked twice as 16-bit"));
      }
      wide = true;
      continue;
    }
    if (w == 0xFFFF) {
      DWORD d = 0;
      *this >> d;
      length = d;
    } else {
      length = w;
    }
    break;
  }
  v = ReadStringBody(wide, length);
  return *this;
}

CString CArchive::ReadStringBody(bool wide, std::size_t length) {
  const std::size_t bytes = wide ? 2 * length : length;
  // Checked before anything is allocated, so a damaged length costs no memory. A 16-bit text of 10
  // characters needs 20 bytes and fails with 15 left.
  if (bytes > GetRemaining()) {
    Fail(CArchiveException::endOfFile,
         {MOTLOG_TEXT("Motlog", "a text of %1 runs past the end (%2 left)"),
          {CMessageText::Counted("%n character", MOTLOG_COUNTED_TEXT("Motlog", "%n characters"),
                                 static_cast<long long>(length)),
           Bytes(GetRemaining())}});
  }
  const BYTE* p = Take(bytes);
  if (!wide) {
    return CString::FromWindows1252(std::string_view(reinterpret_cast<const char*>(p), bytes));
  }
  std::u16string text(length, u'\0');
  LittleEndian::LoadText(p, length, text.data());
  return CString(std::move(text));
}

void CArchive::WriteCount(DWORD count) {
  if (count < 0xFFFF) {
    *this << static_cast<WORD>(count);
  } else {
    *this << WORD{0xFFFF} << count;
  }
}

// `minElementBytes` is the least one element can take up; 0 turns the check off. With 100 bytes
// left and 8 per element, a count of 12 passes and 13 fails, before the caller makes room for
// them. Dividing avoids the overflow a product could have.
DWORD CArchive::ReadCount(std::size_t minElementBytes) {
  const std::size_t start = GetPosition();
  WORD w = 0;
  *this >> w;
  DWORD count = w;
  if (w == 0xFFFF) *this >> count;
  if (minElementBytes > 0 && count > GetRemaining() / minElementBytes) {
    FailAt(CArchiveException::endOfFile, start,
           {MOTLOG_TEXT("Motlog", "a count of %1 is more than the %2 left can hold"),
            {Number(count), Bytes(GetRemaining())}});
  }
  return count;
}

// Class number 5 is written as 0x8005. Number 0x7FFF no longer fits and becomes 0x7FFF followed by
// the double word 0x80007FFF for a class.
void CArchive::WriteTag(DWORD number, bool isClass) {
  if (number < kBigObjectTag) {
    *this << static_cast<WORD>(isClass ? (kClassTag | number) : number);
  } else {
    *this << kBigObjectTag << (isClass ? (kBigClassTag | number) : number);
  }
}

void CArchive::WriteObject(const CObject* object) {
  if (object == nullptr) {
    *this << kNullTag;
    return;
  }
  WriteNewObjectTag(object->GetRuntimeClass());
  // `Serialize` is not const because the same method also loads.
  const_cast<CObject*>(object)->Serialize(*this);
}

// Starts an object whose body the caller writes next. If the next number is 1, the first object of
// a class gives 1 to the class and 2 to itself; a second one writes 0x8001 and becomes 3. Objects
// are not looked up, so storing one twice writes it twice.
void CArchive::WriteNewObjectTag(const CRuntimeClass* cls) {
  const auto known = std::find_if(m_classes.begin(), m_classes.end(),
                                  [cls](const NumberedClass& c) { return c.cls == cls; });
  if (known != m_classes.end()) {
    WriteTag(known->number, true);
  } else {
    const auto nameLength = static_cast<WORD>(std::strlen(cls->m_lpszClassName));
    *this << kNewClassTag << WORD{0} << nameLength;
    Put(cls->m_lpszClassName, nameLength);
    m_classes.push_back({cls, m_nextNumber++});
  }
  // Objects use up a number although no tag refers to them, because the reader counts them too.
  ++m_nextNumber;
}

std::unique_ptr<CObject> CArchive::ReadNewObject(const CRuntimeClass* required, bool allowNull) {
  if (required == nullptr) return ReadNewObject(std::span<const CRuntimeClass* const>(), allowNull);
  const CRuntimeClass* const one[] = {required};
  return ReadNewObject(std::span<const CRuntimeClass* const>(one), allowNull);
}

// Reads a tag, finds the class by name or by number, then creates the object and lets it load
// itself. An empty `allowed` accepts any class; otherwise the class must be one of those listed or
// derived from one.
std::unique_ptr<CObject> CArchive::ReadNewObject(std::span<const CRuntimeClass* const> allowed,
                                                 bool allowNull) {
  const std::size_t start = GetPosition();
  WORD tag = 0;
  *this >> tag;
  const CRuntimeClass* cls = nullptr;
  if (tag == kNewClassTag) {
    WORD schema = 0;  // any schema number is accepted; no class looks at it
    WORD nameLength = 0;
    *this >> schema >> nameLength;
    if (nameLength >= kMaxClassNameBytes) {
      FailAt(CArchiveException::badClass, start,
             {MOTLOG_TEXT("Motlog", "a class name of %1"), {Bytes(nameLength)}});
    }
    const BYTE* name = Take(nameLength);
    // The name has no terminator in the data, so it is passed with its length.
    cls =
        CRuntimeClass::FromName(std::string_view(reinterpret_cast<const char*>(name), nameLength));
    if (cls == nullptr || cls->m_pfnCreateObject == nullptr) {
      FailAt(CArchiveException::badClass, start,
             {MOTLOG_TEXT("Motlog", "unknown class \"%1\""),
              {CMessageText::Value(Printable(name, nameLength))}});
    }
    m_classes.push_back({cls, m_nextNumber++});
  } else {
    DWORD number = 0;
    bool isClass = false;
    // Tested before the class bit is looked at, as 0x7FFF would otherwise pass for object number
    // 32767.
    if (tag == kBigObjectTag) {
      DWORD big = 0;
      *this >> big;
      isClass = (big & kBigClassTag) != 0;
      number = big & ~kBigClassTag;
    } else {
      isClass = (tag & kClassTag) != 0;
      number = tag & ~kClassTag;
    }
    if (!isClass && number == 0) {
      if (!allowNull) {
        FailAt(CArchiveException::badValue, start,
               MOTLOG_TEXT("Motlog", "an empty object reference"));
      }
      return nullptr;
    }
    if (number >= m_nextNumber || number == 0) {
      FailAt(
          CArchiveException::badIndex, start,
          {MOTLOG_TEXT("Motlog", "a reference to number %1, which nothing has"), {Number(number)}});
    }
    const CRuntimeClass* named = FindLoadedClass(number);
    // The caller becomes the sole owner of each object read, so a reference back to an earlier one
    // cannot be honoured and is an error.
    if (!isClass) {
      FailAt(CArchiveException::badIndex, start,
             {named == nullptr
                  ? MOTLOG_TEXT("Motlog", "a second reference to object %1")
                  : MOTLOG_TEXT("Motlog", "a second reference to object %1 (a class number)"),
              {Number(number)}});
    }
    if (named == nullptr) {
      FailAt(CArchiveException::badIndex, start,
             {MOTLOG_TEXT("Motlog", "class number %1 names an object"), {Number(number)}});
    }
    cls = named;
  }
  if (!allowed.empty() &&
      std::none_of(allowed.begin(), allowed.end(),
                   [cls](const CRuntimeClass* a) { return cls->IsDerivedFrom(a); })) {
    CMessageText names;
    for (const CRuntimeClass* a : allowed) {
      const CMessageText name = CMessageText::Value(a->m_lpszClassName);
      names =
          names.IsEmpty() ? name : CMessageText(MOTLOG_TEXT("Motlog", "%1 or %2"), {names, name});
    }
    FailAt(CArchiveException::badClass, start,
           {MOTLOG_TEXT("Motlog", "an object of class %1 where %2 belongs"),
            {CMessageText::Value(cls->m_lpszClassName), names}});
  }
  std::unique_ptr<CObject> object = cls->CreateObject();
  // Counted before the body is read, as the writer does: objects nested in the body take the
  // numbers after this one.
  ++m_nextNumber;
  object->Serialize(*this);
  return object;
}
