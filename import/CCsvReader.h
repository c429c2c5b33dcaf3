// A bounded reader of comma-separated rows (RFC 4180 and what spreadsheets
// write): quoted fields with doubled quotes and line breaks inside, CR LF or
// LF line ends, a UTF-8 byte-order mark skipped. It never reads past the end
// of its text, and it names the line every row starts on. A row's fields
// are views into the text; only a field that the quotes break up (a doubled
// quote, text after the closing quote) is put together in the row itself.
#pragma once

#include <cstddef>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

#include "ShownText.h"

struct CCsvRow {
  CCsvRow() = default;
  // The fields may point into the row's own texts: it moves, and is copied
  // only through Fields (or by value of its texts).
  CCsvRow(CCsvRow&&) = default;
  CCsvRow& operator=(CCsvRow&&) = default;
  CCsvRow(const CCsvRow&) = delete;
  CCsvRow& operator=(const CCsvRow&) = delete;

  int line = 0;  // from 1
  // Valid while the text and the row last.
  std::vector<std::string_view> fields;
  // Empty unless the row is damaged (a quoted field that never ends).
  CMessageText error;

  // True for a line with nothing in it, or only empty fields.
  bool IsBlank() const;
  // The field at `index`, trimmed of spaces; empty when the row is shorter.
  std::string_view Field(int index) const;
  // The fields as texts of their own.
  std::vector<std::string> Texts() const;

 private:
  friend class CCsvReader;
  // The fields the quotes break up, put together.
  std::forward_list<std::string> m_joined;
};

class CCsvReader {
 public:
  // `text` must outlive the reader and the rows it reads.
  explicit CCsvReader(std::string_view text, char separator = ',');

  // The next row; false at the end of the text.
  bool Next(CCsvRow& row);

  // Where the next row begins, to come back to it with Seek.
  struct Position {
    std::size_t offset = 0;
    int line = 1;
  };
  Position Tell() const { return {m_pos, m_line}; }
  char Separator() const { return m_separator; }
  void Seek(Position at) {
    m_pos = at.offset;
    m_line = at.line;
  }

  // The separator a file most likely uses, from its first line that holds
  // any: ';' or TAB when the line holds more of them than of commas, else ','.
  static char GuessSeparator(std::string_view text);

 private:
  // Reads a quoted field from just after its opening quote to the separator
  // or line end after its closing quote; false when it never closes.
  bool Quoted(CCsvRow& row);

  std::string_view m_text;
  std::size_t m_pos = 0;
  int m_line = 1;
  char m_separator;
};
