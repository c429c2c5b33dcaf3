/*
 * Converts text between UTF-16 and bytes, cuts and searches it, and formats it in printf style.
 * Both UTF-8 directions run through one decoder and one encoder, whose keepBytes flag separates
 * strict text from file names that must survive a round trip. FormatList parses each conversion
 * into a Conversion, lets snprintf print the numbers and pads text itself, so that widths count
 * UTF-16 units. Floating-point output then passes through Styled, which applies the caller's
 * decimal point and grouping.
 */
#include "CString.h"

#include <cstdio>

namespace {

// Windows-1252 assigns 0x80..0x9F to typographic characters; the rest of the
// code page is Latin-1. Unassigned positions map to the same code point.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code points from 0x10000 up need two units: U+1F600 less 0x10000 is 0xF600, whose top ten bits
// give 0xD83D and whose low ten give 0xDE00.
void AppendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out += static_cast<char16_t>(cp);
  } else {
    cp -= 0x10000;
    out += static_cast<char16_t>(0xD800 + (cp >> 10));
    out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
  }
}

// The lead byte tells the sequence length and each further byte carries six bits: U+20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A number as printf wrote it ("-12345.6", "  1.5e+07", "inf"), in `style`
// (null: as written): its point replaced and the digits of its whole part
// grouped in threes. A number in exponent form is never grouped.
std::u16string Styled(const std::string& printed, const CString::NumberStyle* style) {
  std::u16string plain = CString::FromUtf8(printed).str();
  if (style == nullptr) return plain;
  const auto isDigit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  // Skips padding and sign. Text without digits, such as "inf", leaves begin and end at the end of
  // the string, so it is copied unchanged.
  std::size_t begin = 0;
  while (begin < plain.size() && !isDigit(plain[begin])) ++begin;
  std::size_t end = begin;
  while (end < plain.size() && isDigit(plain[end])) ++end;
  const bool exponent = plain.find_first_of(u"eE") != std::u16string::npos;
  std::u16string out = plain.substr(0, begin);
  for (std::size_t i = begin; i < end; ++i) {
    const std::size_t left = end - i;  // digits from here to the point
    // A separator goes before a digit when a multiple of three digits remains: "1234567.5" has
    // seven, so separators fall where six and three are left, giving 1,234,567.5 with a comma as
    // group.
    if (i > begin && left % 3 == 0 && end - begin > 3 && !exponent) out += style->group;
    out += plain[i];
  }
  for (std::size_t i = end; i < plain.size(); ++i) {
    if (plain[i] == u'.') {
      out += style->point;
    } else {
      out += plain[i];
    }
  }
  return out;
}

struct Conversion {
  std::string flags;
  int width = -1;  // -1: none
  int precision = -1;
  char type = 0;  // d, s, f, ...
};

// Pads `text` to the conversion's width (spaces; '-' pads on the right).
std::u16string Pad(std::u16string text, const Conversion& conv) {
  // Text already as wide as the field is returned whole; width never cuts.
  if (conv.width > 0 && static_cast<int>(text.size()) < conv.width) {
    std::u16string fill(static_cast<std::size_t>(conv.width) - text.size(), u' ');
    if (conv.flags.find('-') != std::string::npos) {
      text += fill;
    } else {
      text = fill + text;
    }
  }
  return text;
}

// Rebuilds a printf format from the parsed parts: flags "-", width 8, precision 2 and type f give
// "%-8.2f". Negative width or precision means absent and is left out.
std::string PrintfFormat(const Conversion& conv, const char* lengthModifier) {
  std::string f = "%" + conv.flags;
  if (conv.width >= 0) f += std::to_string(conv.width);
  if (conv.precision >= 0) f += "." + std::to_string(conv.precision);
  f += lengthModifier;
  f += conv.type;
  return f;
}

// `kind` selects the argument passed on: 0 for `i`, 1 for `u`, anything else for `d`. It must
// agree with the conversion in `format`, because snprintf reads the argument by what the format
// says.
std::string PrintNumber(const std::string& format, long long i, unsigned long long u, double d,
                        int kind) {
  char buf[512];
  int n = 0;
  if (kind == 0) {
    n = std::snprintf(buf, sizeof buf, format.c_str(), i);
  } else if (kind == 1) {
    n = std::snprintf(buf, sizeof buf, format.c_str(), u);
  } else {
    n = std::snprintf(buf, sizeof buf, format.c_str(), d);
  }
  if (n < 0) return {};
  // snprintf returns the full length without the terminator, so 512 or more means the buffer cut
  // the text, and it is printed again into a string of n + 1 characters.
  if (n < static_cast<int>(sizeof buf)) return std::string(buf, static_cast<std::size_t>(n));
  std::string big(static_cast<std::size_t>(n) + 1, '\0');
  if (kind == 0) {
    std::snprintf(big.data(), big.size(), format.c_str(), i);
  } else if (kind == 1) {
    std::snprintf(big.data(), big.size(), format.c_str(), u);
  } else {
    std::snprintf(big.data(), big.size(), format.c_str(), d);
  }
  big.resize(static_cast<std::size_t>(n));
  return big;
}

// Numbers of another kind are converted, a double losing its fraction (2.9 gives 2); a text
// argument counts as 0.
long long AsSigned(const CString::FormatArg& a) {
  if (auto* v = std::get_if<long long>(&a)) return *v;
  if (auto* v = std::get_if<unsigned long long>(&a)) return static_cast<long long>(*v);
  if (auto* v = std::get_if<double>(&a)) return static_cast<long long>(*v);
  return 0;
}

// A negative value wraps modulo 2^64, so -1 under %x prints sixteen f digits, even when the caller
// passed an int.
unsigned long long AsUnsigned(const CString::FormatArg& a) {
  if (auto* v = std::get_if<unsigned long long>(&a)) return *v;
  if (auto* v = std::get_if<long long>(&a)) return static_cast<unsigned long long>(*v);
  if (auto* v = std::get_if<double>(&a)) return static_cast<unsigned long long>(*v);
  return 0;
}

double AsDouble(const CString::FormatArg& a) {
  if (auto* v = std::get_if<double>(&a)) return *v;
  if (auto* v = std::get_if<long long>(&a)) return static_cast<double>(*v);
  if (auto* v = std::get_if<unsigned long long>(&a)) return static_cast<double>(*v);
  return 0.0;
}

}  // namespace

namespace {
// UTF-8 to UTF-16. A byte that does not start a valid sequence becomes
// U+FFFD, or, with `keepBytes`, the lone surrogate U+DC00 plus the byte, so
// that the text converts back to the very same bytes.
std::u16string DecodeUtf8(std::string_view s, bool keepBytes) {
  std::u16string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    char32_t cp = 0xFFFD;
    std::size_t len = 1;
    bool valid = c < 0x80;
    if (c < 0x80) {
      cp = c;
    } else if ((c >> 5) == 0x6) {
      len = 2;
    } else if ((c >> 4) == 0xE) {
      len = 3;
    } else if ((c >> 3) == 0x1E) {
      len = 4;
    }
    if (len > 1) {
      // A sequence cut off by the end of the input is treated as a single bad byte, which also
      // keeps the loop below from reading past the end.
      if (i + len > s.size()) {
        len = 1;
      } else {
        // Keeps the payload bits of the lead byte: the mask is 0x1F for two bytes, 0x0F for three
        // and 0x07 for four.
        cp = c & (0xFF >> (len + 1));
        bool ok = true;
        for (std::size_t k = 1; k < len; ++k) {
          const auto cc = static_cast<unsigned char>(s[i + k]);
          if ((cc >> 6) != 0x2) {
            ok = false;
            break;
          }
          cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms are refused too: they would not convert back alike.
        static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) ||
            (keepBytes && cp < kLeast[len])) {
          cp = 0xFFFD;
          // Only the lead byte is consumed, so the bytes after it are examined again and a valid
          // character among them is not lost.
          len = 1;
        } else {
          valid = true;
        }
      }
    }
    // An invalid byte is at least 0x80, so it lands in U+DC80 to U+DCFF: 0xE9 becomes U+DCE9.
    // Encoded surrogates are refused above, so valid input cannot produce the same unit.
    if (!valid && keepBytes) cp = 0xDC00 + c;
    AppendUtf16(out, cp);
    i += len;
  }
  return out;
}

// UTF-16 to UTF-8, added to `out`. A pair of surrogates is one character; a
// lone surrogate has no UTF-8 form and becomes U+FFFD, except, with
// `keepBytes`, one of U+DC80 to U+DCFF, which gives back the byte that
// DecodeUtf8 kept in it.
void EncodeUtf8(std::u16string_view text, std::string& out, bool keepBytes) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t cp = text[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      // Reverses AppendUtf16: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600. The
      // extra step of `i` then passes over the second half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
      ++i;
    } else if (keepBytes && cp >= 0xDC80 && cp <= 0xDCFF) {
      out += static_cast<char>(cp - 0xDC00);
      // The byte is already in its final form; AppendUtf8 would turn 0xE9 into the two bytes C3
      // A9.
      continue;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = 0xFFFD;
    }
    AppendUtf8(out, cp);
  }
}
}  // namespace

CString CString::FromUtf8(std::string_view s) { return CString(DecodeUtf8(s, false)); }

CString CString::FromFileName(std::string_view bytes) { return CString(DecodeUtf8(bytes, true)); }

std::string CString::ToFileName() const {
  std::string out;
  out.reserve(m_str.size());
  EncodeUtf8(m_str, out, true);
  return out;
}

CString CString::FromWindows1252(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char ch : bytes) {
    // Plain char may be signed, so the byte is made unsigned before it is compared or used as a
    // table index.
    const auto b = static_cast<unsigned char>(ch);
    out += (b >= 0x80 && b <= 0x9F) ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
  }
  return CString(std::move(out));
}

std::string CString::ToUtf8() const {
  std::string out;
  out.reserve(m_str.size());
  AppendUtf8To(out);
  return out;
}

void CString::AppendUtf8(std::u16string_view text, std::string& out) {
  EncodeUtf8(text, out, false);
}

CString CString::Left(int count) const {
  if (count <= 0) return {};
  return CString(m_str.substr(0, static_cast<std::size_t>(count)));
}

// A negative `first` counts as 0 without shortening `count`, so Mid(-2, 3) of "abcdef" is "abc". A
// negative `count` means up to the end.
CString CString::Mid(int first, int count) const {
  if (first < 0) first = 0;
  // substr throws when the start lies beyond the text, so this case returns empty text first.
  if (first >= GetLength()) return {};
  if (count < 0) return CString(m_str.substr(static_cast<std::size_t>(first)));
  return CString(m_str.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

CString CString::Right(int count) const {
  if (count <= 0) return {};
  // Without this check the unsigned subtraction below would wrap for a count larger than the
  // length.
  if (count >= GetLength()) return *this;
  return CString(m_str.substr(m_str.size() - static_cast<std::size_t>(count)));
}

int CString::Find(char16_t ch, int start) const {
  if (start < 0) start = 0;
  const auto pos = m_str.find(ch, static_cast<std::size_t>(start));
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

// An empty `sub` is found at `start` itself as long as that is not past the end.
int CString::Find(const CString& sub, int start) const {
  if (start < 0) start = 0;
  const auto pos = m_str.find(sub.m_str, static_cast<std::size_t>(start));
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char16_t ch) const {
  const auto pos = m_str.rfind(ch);
  return pos == std::u16string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Trimmed() const {
  // The range from tab to carriage return also takes in line feed, vertical tab and form feed. A
  // no-break space is not a blank here.
  const auto isBlank = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
  std::size_t b = 0;
  std::size_t e = m_str.size();
  while (b < e && isBlank(m_str[b])) ++b;
  while (e > b && isBlank(m_str[e - 1])) --e;
  return CString(m_str.substr(b, e - b));
}

int CString::Replace(const CString& from, const CString& to) {
  // Empty text matches everywhere without moving `pos` forward, so the loop would never end.
  if (from.IsEmpty()) return 0;
  int count = 0;
  std::u16string out;
  std::size_t pos = 0;
  while (true) {
    const auto hit = m_str.find(from.m_str, pos);
    if (hit == std::u16string::npos) break;
    out.append(m_str, pos, hit - pos);
    out += to.m_str;
    // The search resumes after the match in the unchanged source, so inserted text is not searched
    // again: replacing "a" by "aa" in "aba" gives "aabaa" and returns 2. As m_str is assigned only
    // after the loop, either argument may be this very string.
    pos = hit + from.m_str.size();
    ++count;
  }
  if (count > 0) {
    out.append(m_str, pos, std::u16string::npos);
    m_str = std::move(out);
  }
  return count;
}

CString CString::FormatList(const char* format, const std::vector<FormatArg>& args) {
  return FormatList(format, args, nullptr);
}

CString CString::FormatList(const char* format, const std::vector<FormatArg>& args,
                            const NumberStyle* style) {
  std::u16string out;
  // One index serves values and '*' alike, in the order they appear: "%*d" with 5 and 42 takes 5
  // as the width, then prints 42 in five columns.
  std::size_t next = 0;
  const std::string_view f(format ? format : "");
  std::size_t i = 0;
  std::string literal;
  // Literal bytes are gathered and decoded together, because decoding them singly would break
  // characters of several bytes. The flush before each conversion keeps the output in order.
  const auto flushLiteral = [&] {
    if (!literal.empty()) {
      out += CString::FromUtf8(literal).m_str;
      literal.clear();
    }
  };
  while (i < f.size()) {
    if (f[i] != '%') {
      literal += f[i++];
      continue;
    }
    if (i + 1 < f.size() && f[i + 1] == '%') {
      literal += '%';
      i += 2;
      continue;
    }
    flushLiteral();
    ++i;
    Conversion conv;
    while (i < f.size() && std::string_view("-+ #0").find(f[i]) != std::string_view::npos) {
      conv.flags += f[i++];
    }
    if (i < f.size() && f[i] == '*') {
      conv.width = next < args.size() ? static_cast<int>(AsSigned(args[next++])) : 0;
      ++i;
    }
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
      conv.width = (conv.width < 0 ? 0 : conv.width) * 10 + (f[i++] - '0');
    }
    if (i < f.size() && f[i] == '.') {
      ++i;
      // A point without digits means precision 0, as in printf.
      conv.precision = 0;
      if (i < f.size() && f[i] == '*') {
        conv.precision = next < args.size() ? static_cast<int>(AsSigned(args[next++])) : 0;
        ++i;
      }
      while (i < f.size() && f[i] >= '0' && f[i] <= '9') {
        conv.precision = conv.precision * 10 + (f[i++] - '0');
      }
    }
    // Length modifiers carry no meaning here: arguments keep their own width.
    while (i < f.size() && std::string_view("hlLqjzt").find(f[i]) != std::string_view::npos) {
      ++i;
    }
    // A format that ends inside a conversion prints nothing for it: "50%" gives "50".
    if (i >= f.size()) break;
    conv.type = f[i++];
    // The argument is taken before the type is looked at, so an unsupported conversion prints
    // nothing but still uses one up and later ones stay aligned.
    const FormatArg* arg = next < args.size() ? &args[next++] : nullptr;
    if (arg == nullptr) continue;
    switch (conv.type) {
      case 'd':
      case 'i':
        out +=
            CString::FromUtf8(PrintNumber(PrintfFormat(conv, "ll"), AsSigned(*arg), 0, 0, 0)).m_str;
        break;
      case 'u':
      case 'x':
      case 'X':
      case 'o':
        out += CString::FromUtf8(PrintNumber(PrintfFormat(conv, "ll"), 0, AsUnsigned(*arg), 0, 1))
                   .m_str;
        break;
      case 'f':
      case 'F':
      case 'e':
      case 'E':
      case 'g':
      case 'G':
      case 'a':
      case 'A':
        // Only this branch applies the style; integers are never grouped.
        out += Styled(PrintNumber(PrintfFormat(conv, ""), 0, 0, AsDouble(*arg), 2), style);
        break;
      case 'c': {
        std::u16string one(1, static_cast<char16_t>(AsUnsigned(*arg)));
        out += Pad(std::move(one), conv);
        break;
      }
      case 's': {
        std::u16string text;
        // A number passed to %s leaves the text empty, so only the padding appears.
        if (const auto* s = std::get_if<CString>(arg)) text = s->m_str;
        // Precision cuts before width pads: "%6.3s" with "abcdef" gives three spaces and "abc".
        if (conv.precision >= 0 && static_cast<int>(text.size()) > conv.precision) {
          text.resize(static_cast<std::size_t>(conv.precision));
        }
        out += Pad(std::move(text), conv);
        break;
      }
      default:
        break;
    }
  }
  flushLiteral();
  return CString(std::move(out));
}
