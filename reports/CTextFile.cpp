#include "CTextFile.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

CTextFile::~CTextFile() {
  try {
    FlushLines();
  } catch (...) {
    // Nowhere to report it; writers that care have flushed already.
  }
}

bool CTextFile::Open(const CString& path, unsigned flags, std::string* error) {
  FlushLines();
  m_pOutput = this;
  return CFile::Open(path, flags & ~static_cast<unsigned>(typeText), error);
}

void CTextFile::WriteByteOrderMark() { WriteText(u"\uFEFF"); }

void CTextFile::WriteLine(const char16_t* text) {
  if (text != nullptr) WriteText(text);
  EndLine();
}

void CTextFile::WriteLine(const CString& text) {
  WriteText(text.str());
  EndLine();
}

void CTextFile::WriteText(std::u16string_view text) {
  if (text.size() >= kBufferUnits) {
    // A long text (a chart) goes out as it is, not copied into the buffer.
    FlushLines();
    WriteUnits(text);
    return;
  }
  m_buffer.append(text);
  Added();
}

void CTextFile::WriteAscii(std::string_view text) {
  // Widened in place: appending the chars as a range would make a temporary
  // string each time.
  const std::size_t start = m_buffer.size();
  m_buffer.resize(start + text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    m_buffer[start + i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
  }
  Added();
}

void CTextFile::WriteFixed(float value, int decimals) {
  // A float times 100 needs at most 31 bits of mantissa: the product is exact
  // in a double, and rounding it to a whole number (half to even, as printf
  // rounds an exact tie) gives printf's digits.
  constexpr double kScale[] = {1, 10, 100};
  const double scaled = decimals >= 0 && decimals <= 2 ? std::fabs(value * kScale[decimals]) : 0;
  if (decimals < 0 || decimals > 2 || !(scaled < 0x1p53)) {
    char text[400];  // room for the widest float in fixed notation
    const int length =
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
    WriteAscii(std::string_view(text, static_cast<std::size_t>(
                                          std::clamp(length, 0, static_cast<int>(sizeof text) - 1))));
    return;
  }
  // Below 2^52, adding and taking away 2^52 rounds to the nearest whole
  // number, half to even (the default rounding); from 2^52 on every double
  // is whole already.
  auto whole = static_cast<std::uint64_t>(scaled < 0x1p52 ? (scaled + 0x1p52) - 0x1p52 : scaled);
  // The digits from the last one back: the decimals, the point, the units.
  char16_t text[32];
  char16_t* const end = text + sizeof text / sizeof text[0];
  char16_t* begin = end;
  for (int i = 0; i < decimals; ++i) {
    *--begin = static_cast<char16_t>(u'0' + whole % 10);
    whole /= 10;
  }
  if (decimals > 0) *--begin = u'.';
  do {
    *--begin = static_cast<char16_t>(u'0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  if (std::signbit(value)) *--begin = u'-';
  WriteText(std::u16string_view(begin, static_cast<std::size_t>(end - begin)));
}

void CTextFile::EndLine() {
  m_buffer.append(u"\r\n");
  Added();
}

void CTextFile::Added() {
  // A file that is not open fails at the first line, as an unbuffered
  // writer would, instead of at the end.
  if (!m_pOutput->IsOpen()) FlushLines();
  if (m_buffer.size() >= kBufferUnits) {
    FlushLines();
    // The disk takes the full buffers while the next are made, so that a
    // long page's final sync has little left to wait for.
    m_pOutput->StartWriteBack();
  }
}

void CTextFile::WriteUnits(std::u16string_view units) {
  if constexpr (std::endian::native == std::endian::little) {
    m_pOutput->Write(units.data(), units.size() * sizeof(char16_t));
  } else {
    std::vector<unsigned char> bytes;
    bytes.reserve(2 * units.size());
    for (const char16_t unit : units) {
      bytes.push_back(static_cast<unsigned char>(unit & 0xFF));
      bytes.push_back(static_cast<unsigned char>(unit >> 8));
    }
    m_pOutput->Write(bytes.data(), bytes.size());
  }
}

void CTextFile::FlushLines() {
  if (m_buffer.empty()) return;
  std::u16string units;
  units.swap(m_buffer);  // a failed write does not leave the lines to be written again
  WriteUnits(units);
  // Keep the buffer's room for the next lines.
  units.clear();
  if (m_buffer.empty()) m_buffer.swap(units);
}

void CTextFile::Close() {
  FlushLines();
  CFile::Close();
}
