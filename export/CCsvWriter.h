// Writes a table as CSV (RFC 4180): fields separated by commas, rows ended by
// CR LF, a field quoted when it holds a comma, a quote, CR or LF, and quotes
// inside it doubled. Rows are gathered and handed to the stream in pieces of
// about a mebibyte; all of them are there once Flush has returned or the
// writer is gone.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

class CCsvWriter {
 public:
  explicit CCsvWriter(std::ostream& out) : m_out(out) {}
  CCsvWriter(const CCsvWriter&) = delete;
  CCsvWriter& operator=(const CCsvWriter&) = delete;
  ~CCsvWriter() { Flush(); }

  // A field written as it is (numbers, dates, names of the program).
  void Field(std::string_view utf8);
  // A text the user typed or a file brought. Control characters other than
  // line breaks and tabs are written as \xHH (CValueText), so that the text
  // cannot steer a terminal. One that begins with '=', '+', '-', '@', TAB or
  // CR gets a leading apostrophe, so that a spreadsheet shows it as text and
  // never runs it as a formula.
  void Text(std::string_view utf8);
  // Ends the row; the next field starts a new one.
  void EndRow();
  // Hands what is gathered to the stream.
  void Flush();

 private:
  std::ostream& m_out;
  std::string m_text;
  bool m_firstField = true;
};
