// A bounded reader of comma-separated rows (RFC 4180 and what spreadsheets
// write): quoted fields with doubled quotes and line breaks inside, CR LF or
// LF line ends, a UTF-8 byte-order mark skipped. It never reads past the end
// of its text, and it names the line every row starts on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ShownText.h"

struct CCsvRow {
  int line = 0;  // from 1
  std::vector<std::string> fields;
  // Empty unless the row is damaged (a quoted field that never ends).
  CMessageText error;

  // True for a line with nothing in it, or only empty fields.
  bool IsBlank() const;
  // The field at `index`, trimmed of spaces; empty when the row is shorter.
  std::string Field(int index) const;
};

class CCsvReader {
 public:
  // `text` must outlive the reader.
  explicit CCsvReader(std::string_view text, char separator = ',');

  // The next row; false at the end of the text.
  bool Next(CCsvRow& row);

  // The separator a file most likely uses, from its first line that holds
  // any: ';' or TAB when the line holds more of them than of commas, else ','.
  static char GuessSeparator(std::string_view text);

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
  int m_line = 1;
  char m_separator;
};
