#include "CArchive.h"

#include <cstring>

#include "CFile.h"

namespace {
constexpr WORD kNullTag = 0x0000;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000u;
constexpr std::size_t kMaxClassNameBytes = 64;  // names of this length or more are refused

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
}  // namespace

CArchive::CArchive() : m_mode(store) {}

CArchive::CArchive(CFile* file, Mode mode, int /*bufferSize*/) : m_mode(mode), m_file(file) {
  if (mode == load) {
    try {
      std::uint8_t chunk[4096];
      std::size_t n = 0;
      while ((n = file->Read(chunk, sizeof chunk)) > 0)
        m_owned.insert(m_owned.end(), chunk, chunk + n);
    } catch (const CFileException& e) {
      throw CArchiveException(CArchiveException::endOfFile, m_owned.size(), e.what());
    }
    m_in = std::span<const BYTE>(m_owned.data(), m_owned.size());
  }
}

CArchive::CArchive(std::span<const BYTE> bytes) : m_mode(load), m_in(bytes) {}

void CArchive::Flush() {
  if (m_mode != store || m_file == nullptr || m_flushed == m_out.size()) return;
  try {
    m_file->Write(m_out.data() + m_flushed, m_out.size() - m_flushed);
  } catch (const CFileException& e) {
    throw CArchiveException(CArchiveException::writeError, m_flushed, e.what());
  }
  m_flushed = m_out.size();
}

CArchive::Field::Field(CArchive& ar, const char* label, long index) : m_ar(ar) {
  ar.m_fields.push_back({label, index});
}

CArchive::Field::~Field() { m_ar.m_fields.pop_back(); }

void CArchive::Fail(CArchiveException::Cause cause, const std::string& problem) const {
  FailAt(cause, m_pos, problem);
}

void CArchive::FailAt(CArchiveException::Cause cause, std::size_t offset,
                      const std::string& problem) const {
  std::string text;
  for (const auto& f : m_fields) {
    if (!text.empty()) text += ", ";
    text += f.label;
    if (f.index >= 0) text += " " + std::to_string(f.index);
  }
  if (!text.empty()) text += ": ";
  text += problem + " at byte offset " + std::to_string(offset);
  throw CArchiveException(cause, offset, text);
}

void CArchive::Put(const void* data, std::size_t n) {
  const auto* p = static_cast<const BYTE*>(data);
  m_out.insert(m_out.end(), p, p + n);
}

const BYTE* CArchive::Take(std::size_t n) {
  if (n > GetRemaining()) {
    Fail(CArchiveException::endOfFile, "the data ends (" + std::to_string(n) + " bytes needed, " +
                                           std::to_string(GetRemaining()) + " left)");
  }
  const BYTE* p = m_in.data() + m_pos;
  m_pos += n;
  return p;
}

CArchive& CArchive::operator<<(BYTE v) {
  Put(&v, 1);
  return *this;
}

CArchive& CArchive::operator<<(WORD v) {
  const BYTE b[2] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8)};
  Put(b, 2);
  return *this;
}

CArchive& CArchive::operator<<(DWORD v) {
  const BYTE b[4] = {static_cast<BYTE>(v), static_cast<BYTE>(v >> 8), static_cast<BYTE>(v >> 16),
                     static_cast<BYTE>(v >> 24)};
  Put(b, 4);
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

CArchive& CArchive::operator<<(const CString& v) {
  const auto length = static_cast<std::size_t>(v.GetLength());
  *this << BYTE{0xFF} << WORD{0xFFFE};
  if (length < 0xFF) {
    *this << static_cast<BYTE>(length);
  } else if (length < 0xFFFE) {
    *this << BYTE{0xFF} << static_cast<WORD>(length);
  } else {
    *this << BYTE{0xFF} << WORD{0xFFFF} << static_cast<DWORD>(length);
  }
  // The characters little-endian, in one step.
  const std::size_t at = m_out.size();
  m_out.resize(at + 2 * length);
  BYTE* out = m_out.data() + at;
  for (char16_t c : v.str()) {
    *out++ = static_cast<BYTE>(c);
    *out++ = static_cast<BYTE>(c >> 8);
  }
  return *this;
}

CArchive& CArchive::operator>>(BYTE& v) {
  v = *Take(1);
  return *this;
}

CArchive& CArchive::operator>>(WORD& v) {
  const BYTE* p = Take(2);
  v = static_cast<WORD>(p[0] | (p[1] << 8));
  return *this;
}

CArchive& CArchive::operator>>(DWORD& v) {
  const BYTE* p = Take(4);
  v = static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
      (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24);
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

CArchive& CArchive::operator>>(CString& v) {
  const std::size_t start = m_pos;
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
      if (pass > 0) FailAt(CArchiveException::badValue, start, "a text marked twice as 16-bit");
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
  if (bytes > GetRemaining()) {
    Fail(CArchiveException::endOfFile, "a text of " + std::to_string(length) +
                                           " characters runs past the end (" +
                                           std::to_string(GetRemaining()) + " bytes left)");
  }
  const BYTE* p = Take(bytes);
  if (!wide) {
    return CString::FromWindows1252(std::string_view(reinterpret_cast<const char*>(p), bytes));
  }
  std::u16string text(length, u'\0');
  for (std::size_t i = 0; i < length; ++i) {
    text[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
  }
  return CString(std::move(text));
}

void CArchive::WriteCount(DWORD count) {
  if (count < 0xFFFF) {
    *this << static_cast<WORD>(count);
  } else {
    *this << WORD{0xFFFF} << count;
  }
}

DWORD CArchive::ReadCount(std::size_t minElementBytes) {
  const std::size_t start = m_pos;
  WORD w = 0;
  *this >> w;
  DWORD count = w;
  if (w == 0xFFFF) *this >> count;
  if (minElementBytes > 0 && count > GetRemaining() / minElementBytes) {
    FailAt(CArchiveException::endOfFile, start,
           "a count of " + std::to_string(count) + " is more than the " +
               std::to_string(GetRemaining()) + " bytes left can hold");
  }
  return count;
}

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
  if (const auto it = m_storedObjects.find(object); it != m_storedObjects.end()) {
    WriteTag(it->second, false);
    return;
  }
  const CRuntimeClass* cls = object->GetRuntimeClass();
  if (const auto it = m_storedClasses.find(cls); it != m_storedClasses.end()) {
    WriteTag(it->second, true);
  } else {
    const auto nameLength = static_cast<WORD>(std::strlen(cls->m_lpszClassName));
    *this << kNewClassTag << WORD{0} << nameLength;
    Put(cls->m_lpszClassName, nameLength);
    m_storedClasses[cls] = m_nextNumber++;
  }
  m_storedObjects[object] = m_nextNumber++;
  const_cast<CObject*>(object)->Serialize(*this);
}

std::unique_ptr<CObject> CArchive::ReadNewObject(const CRuntimeClass* required, bool allowNull) {
  if (required == nullptr) return ReadNewObject(std::span<const CRuntimeClass* const>(), allowNull);
  const CRuntimeClass* const one[] = {required};
  return ReadNewObject(std::span<const CRuntimeClass* const>(one), allowNull);
}

std::unique_ptr<CObject> CArchive::ReadNewObject(std::span<const CRuntimeClass* const> allowed,
                                                 bool allowNull) {
  const std::size_t start = m_pos;
  if (m_loaded.empty()) m_loaded.push_back({nullptr, false});
  WORD tag = 0;
  *this >> tag;
  const CRuntimeClass* cls = nullptr;
  if (tag == kNewClassTag) {
    WORD schema = 0;  // any schema number is accepted; no class looks at it
    WORD nameLength = 0;
    *this >> schema >> nameLength;
    if (nameLength >= kMaxClassNameBytes) {
      FailAt(CArchiveException::badClass, start,
             "a class name of " + std::to_string(nameLength) + " bytes");
    }
    const BYTE* name = Take(nameLength);
    cls =
        CRuntimeClass::FromName(std::string_view(reinterpret_cast<const char*>(name), nameLength));
    if (cls == nullptr || cls->m_pfnCreateObject == nullptr) {
      FailAt(CArchiveException::badClass, start,
             "unknown class \"" + Printable(name, nameLength) + "\"");
    }
    m_loaded.push_back({cls, false});
  } else {
    DWORD number = 0;
    bool isClass = false;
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
      if (!allowNull) FailAt(CArchiveException::badValue, start, "an empty object reference");
      return nullptr;
    }
    if (number >= m_loaded.size() || number == 0) {
      FailAt(CArchiveException::badIndex, start,
             "a reference to number " + std::to_string(number) + ", which nothing has");
    }
    const LoadedEntry& entry = m_loaded[number];
    if (!isClass) {
      FailAt(CArchiveException::badIndex, start,
             "a second reference to object " + std::to_string(number) +
                 (entry.isObject ? "" : " (a class number)"));
    }
    if (entry.isObject) {
      FailAt(CArchiveException::badIndex, start,
             "class number " + std::to_string(number) + " names an object");
    }
    cls = entry.cls;
  }
  if (!allowed.empty()) {
    bool ok = false;
    std::string names;
    for (const CRuntimeClass* a : allowed) {
      ok = ok || cls->IsDerivedFrom(a);
      names += (names.empty() ? "" : " or ") + std::string(a->m_lpszClassName);
    }
    if (!ok) {
      FailAt(CArchiveException::badClass, start,
             std::string("an object of class ") + cls->m_lpszClassName + " where " + names +
                 " belongs");
    }
  }
  std::unique_ptr<CObject> object = cls->CreateObject();
  m_loaded.push_back({nullptr, true});
  object->Serialize(*this);
  return object;
}
