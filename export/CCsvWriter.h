// Writes a table as CSV (RFC 4180): fields separated by commas, rows ended by
// CR LF, a field quoted when it holds a comma, a quote, CR or LF, and quotes
// inside it doubled.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

class CCsvWriter {
 public:
  explicit CCsvWriter(std::ostream& out) : m_out(out) {}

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

 private:
  std::ostream& m_out;
  bool m_firstField = true;
};
