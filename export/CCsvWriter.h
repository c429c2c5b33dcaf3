// Writes a table as CSV (RFC 4180): fields separated by commas, rows ended by
// CR LF, a field quoted when it holds a comma, a quote, CR or LF, and quotes
// inside it doubled. Rows are gathered and handed to the stream in pieces of
// about a mebibyte; all of them are there once Flush has returned or the
// writer is gone.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "CLocalTimes.h"
#include "CTime.h"

class CCsvWriter {
 public:
  explicit CCsvWriter(std::ostream& out);
  CCsvWriter(const CCsvWriter&) = delete;
  CCsvWriter& operator=(const CCsvWriter&) = delete;
  ~CCsvWriter() { Flush(); }

  // A field written as it is (numbers, dates, names of the program).
  void Field(std::string_view utf8);
  // The shortest text of a finite float (CValueText::Float), an integer, a
  // moment in local time (CValueText::LocalDate), each written straight
  // into the rows.
  void Number(float value);
  void Integer(long long value);
  void LocalDate(CTime date);
  // A text the user typed or a file brought. Control characters other than
  // line breaks and tabs are written as \xHH (CValueText), so that the text
  // cannot steer a terminal. One that begins with '=', '+', '-', '@', TAB or
  // CR gets a leading apostrophe, so that a spreadsheet shows it as text and
  // never runs it as a formula.
  void Text(std::string_view utf8);
  void Text(std::u16string_view text);
  // Ends the row; the next field starts a new one.
  void EndRow();
  // Hands what is gathered to the stream.
  void Flush();

 private:
  // Starts a field: the comma before every one but a row's first.
  void Next();
  // Writes `prefix` and `utf8` as one field.
  void Put(std::string_view prefix, std::string_view utf8);
  // Writes a number: an integer as to_chars writes it, a float as
  // CValueText::AppendShortest does.
  template <typename Value>
  void Put(Value value);

  std::ostream& m_out;
  std::string m_text;
  bool m_firstField = true;
  std::string m_utf8;  // a text on its way from UTF-16
  CLocalTimes m_times;
};
