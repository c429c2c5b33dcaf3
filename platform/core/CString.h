// CString: a UTF-16 text value. Converted to UTF-8 only at the program's edges
// (window toolkit, JSON, file names).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

class CString {
 public:
  CString() = default;
  CString(const char16_t* text) : m_str(text ? text : u"") {}  // NOLINT: implicit by design
  CString(std::u16string text) : m_str(std::move(text)) {}     // NOLINT
  CString(std::u16string_view text) : m_str(text) {}           // NOLINT
  // Text given in UTF-8 (string literals of the program are plain ASCII).
  CString(const char* utf8) : CString(FromUtf8(utf8 ? utf8 : "")) {}  // NOLINT
  CString(char16_t ch, int count) : m_str(count > 0 ? std::size_t(count) : 0, ch) {}

  static CString FromUtf8(std::string_view utf8);
  // 8-bit text in the Windows-1252 code page (the Western code page of the
  // devices that wrote unmarked strings).
  static CString FromWindows1252(std::string_view bytes);

  std::string ToUtf8() const;
  // Appends the UTF-8 of the text to `out` (ToUtf8 without a new string).
  void AppendUtf8To(std::string& out) const { AppendUtf8(m_str, out); }
  static void AppendUtf8(std::u16string_view text, std::string& out);

  // File names are bytes: those that are not UTF-8 are kept as the lone
  // surrogates U+DC80 to U+DCFF, and ToFileName gives the same bytes back.
  // (ToUtf8 shows such a byte as U+FFFD.)
  static CString FromFileName(std::string_view bytes);
  std::string ToFileName() const;

  int GetLength() const { return static_cast<int>(m_str.size()); }
  bool IsEmpty() const { return m_str.empty(); }
  void Empty() { m_str.clear(); }
  char16_t GetAt(int i) const { return m_str.at(static_cast<std::size_t>(i)); }
  char16_t operator[](int i) const { return GetAt(i); }
  const char16_t* c_str() const { return m_str.c_str(); }
  const std::u16string& str() const { return m_str; }
  std::u16string& str() { return m_str; }

  CString Left(int count) const;
  CString Mid(int first, int count = -1) const;
  CString Right(int count) const;
  int Find(char16_t ch, int start = 0) const;
  int Find(const CString& sub, int start = 0) const;
  int ReverseFind(char16_t ch) const;
  CString Trimmed() const;
  // Replaces every occurrence of `from` by `to`; returns how many were replaced.
  int Replace(const CString& from, const CString& to);

  int Compare(const CString& other) const { return m_str.compare(other.m_str); }

  CString& operator+=(const CString& other) {
    m_str += other.m_str;
    return *this;
  }
  CString& operator+=(char16_t ch) {
    m_str += ch;
    return *this;
  }
  friend CString operator+(CString a, const CString& b) { return a += b; }
  friend CString operator+(CString a, const char* b) { return a += CString(b); }
  friend CString operator+(const char* a, const CString& b) { return CString(a) += b; }
  friend bool operator==(const CString& a, const CString& b) { return a.m_str == b.m_str; }
  friend bool operator!=(const CString& a, const CString& b) { return !(a == b); }
  friend bool operator<(const CString& a, const CString& b) { return a.m_str < b.m_str; }

  // printf-style formatting. Supported conversions: d i u x X o c (integers),
  // f F e E g G (floating point), s (text: CString, char16_t*, char*) and %%.
  // Flags, width and precision work as in printf; for %s they count UTF-16 units.
  // A conversion without a matching argument prints nothing.
  using FormatArg = std::variant<long long, unsigned long long, double, CString>;
  template <typename... Args>
  static CString Format(const char* format, const Args&... args) {
    std::vector<FormatArg> list;
    list.reserve(sizeof...(Args));
    (list.push_back(ToFormatArg(args)), ...);
    return FormatList(format, list);
  }
  // The same with a format made at run time (a translated text).
  template <typename... Args>
  static CString Format(const CString& format, const Args&... args) {
    return Format(format.ToUtf8().c_str(), args...);
  }
  static CString FormatList(const char* format, const std::vector<FormatArg>& args);

  // How the floating-point conversions (f F e E g G) write a number: the
  // decimal point, and the separator put between groups of three digits of
  // a whole part of more than three digits (empty: none). The default is
  // printf's own form, which files and the command line keep.
  struct NumberStyle {
    std::u16string point = u".";
    std::u16string group;
  };
  // Format with the floating-point numbers in `style`.
  template <typename... Args>
  static CString FormatStyled(const NumberStyle& style, const CString& format,
                              const Args&... args) {
    std::vector<FormatArg> list;
    list.reserve(sizeof...(Args));
    (list.push_back(ToFormatArg(args)), ...);
    return FormatList(format.ToUtf8().c_str(), list, &style);
  }
  static CString FormatList(const char* format, const std::vector<FormatArg>& args,
                            const NumberStyle* style);

 private:
  template <typename T>
  static FormatArg ToFormatArg(const T& value) {
    if constexpr (std::is_same_v<T, CString>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool>) {
      return static_cast<long long>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<double>(value);
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
      return static_cast<long long>(value);
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<unsigned long long>(value);
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<long long>(value);
    } else {
      return CString(value);
    }
  }

  std::u16string m_str;
};

template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& s) const noexcept {
    return std::hash<std::u16string>()(s.str());
  }
};
