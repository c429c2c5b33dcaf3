// CTextFile: a file with a line writer for UTF-16 little-endian text, every
// line ended by carriage return and line feed.
//
// Lines are gathered in a buffer of about a mebibyte and written in large
// pieces, so that a long page costs a few writes instead of one per line.
// The bytes on disk are exactly those of the lines in order; they are all
// there once FlushLines or Close has returned.
#pragma once

#include <string>
#include <string_view>

#include "CFile.h"
#include "CString.h"

class CTextFile : public CFile {
 public:
  // A closed file; Open it before writing.
  CTextFile() = default;
  // A line writer over `output`, a file the caller has opened and keeps
  // (for example the temporary file of a CAtomicFile): lines go there.
  explicit CTextFile(CFile& output) : m_pOutput(&output) {}
  // Writes what is still buffered, if it can; a failure here goes unreported,
  // so a writer that cares ends with FlushLines or Close.
  ~CTextFile() override;

  // CFile::Open without typeText: every byte is written as given. Lines then
  // go to this file, also when it was made over another one.
  bool Open(const CString& path, unsigned flags, std::string* error = nullptr) override;

  // FF FE, so that a reader knows the encoding before the first line.
  void WriteByteOrderMark();
  // The text's characters as UTF-16 little-endian (no terminating zero),
  // then CR LF in the same encoding. A null text writes the line end only.
  // Throws CFileException when the file is not open or a write fails.
  void WriteLine(const char16_t* text);
  void WriteLine(const CString& text);

  // A line in pieces: WriteText and WriteAscii add to the current line,
  // EndLine ends it with CR LF. Same encoding and failures as WriteLine.
  void WriteText(std::u16string_view text);
  // `text` holds only ASCII characters (numbers, markup).
  void WriteAscii(std::string_view text);
  // `value` with `decimals` digits after the point, exactly as printf's
  // "%.*f" writes it (rounded half to even, "-0.0" for a small negative
  // number, "nan", "inf").
  void WriteFixed(float value, int decimals);
  void EndLine();

  // Writes the buffered lines to the file. Throws CFileException.
  void FlushLines();
  // FlushLines, then CFile::Close.
  void Close();

 private:
  // Writes the buffer out once it holds this many UTF-16 code units.
  static constexpr std::size_t kBufferUnits = 512 * 1024;

  void Added();
  void WriteUnits(std::u16string_view units);

  CFile* m_pOutput = this;
  std::u16string m_buffer;
};
