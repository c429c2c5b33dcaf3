#include "CTextFile.h"

#include <vector>

bool CTextFile::Open(const CString& path, unsigned flags, std::string* error) {
  m_pOutput = this;
  return CFile::Open(path, flags & ~static_cast<unsigned>(typeText), error);
}

void CTextFile::WriteByteOrderMark() {
  const unsigned char mark[2] = {0xFF, 0xFE};
  m_pOutput->Write(mark, sizeof mark);
}

void CTextFile::WriteLine(const char16_t* text) {
  WriteUnits(text, text == nullptr ? 0 : std::char_traits<char16_t>::length(text));
}

void CTextFile::WriteLine(const CString& text) {
  WriteUnits(text.c_str(), static_cast<std::size_t>(text.GetLength()));
}

void CTextFile::WriteUnits(const char16_t* text, std::size_t length) {
  // One write per line: the text and its line end together.
  std::vector<unsigned char> bytes;
  bytes.reserve(2 * length + 4);
  for (std::size_t i = 0; i < length; ++i) {
    bytes.push_back(static_cast<unsigned char>(text[i] & 0xFF));
    bytes.push_back(static_cast<unsigned char>(text[i] >> 8));
  }
  const unsigned char lineEnd[4] = {'\r', 0, '\n', 0};
  bytes.insert(bytes.end(), lineEnd, lineEnd + 4);
  m_pOutput->Write(bytes.data(), bytes.size());
}
