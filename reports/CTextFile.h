// CTextFile: a file with a line writer for UTF-16 little-endian text, every
// line ended by carriage return and line feed.
#pragma once

#include <string>

#include "CFile.h"
#include "CString.h"

class CTextFile : public CFile {
 public:
  // A closed file; Open it before writing.
  CTextFile() = default;
  // A line writer over `output`, a file the caller has opened and keeps
  // (for example the temporary file of a CAtomicFile): lines go there.
  explicit CTextFile(CFile& output) : m_pOutput(&output) {}

  // CFile::Open without typeText: every byte is written as given. Lines then
  // go to this file, also when it was made over another one.
  bool Open(const CString& path, unsigned flags, std::string* error = nullptr) override;

  // FF FE, so that a reader knows the encoding before the first line.
  void WriteByteOrderMark();
  // The text's characters as UTF-16 little-endian (no terminating zero),
  // then CR LF in the same encoding. A null text writes the line end only.
  // Throws CFileException when the write fails.
  void WriteLine(const char16_t* text);
  void WriteLine(const CString& text);

 private:
  void WriteUnits(const char16_t* text, std::size_t length);

  CFile* m_pOutput = this;
};
