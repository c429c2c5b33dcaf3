// Reads the values of one CSV row by column, keeping the first value that
// could not be read as the row's reason; shared by the readers of every
// format. Also the table of a one-table file and the helpers that put
// texts together.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CCsvReader.h"
#include "CImportValues.h"

class CRowReader {
 public:
  // Numbers are read with `decimal` as their point; dates through `times`
  // when it is given (one for the whole file), else one by one.
  explicit CRowReader(const CCsvRow& row, char decimal = '.', CLocalTimes* times = nullptr)
      : m_row(row), m_decimal(decimal), m_times(times) {}

  // A date (and time) in column `column`; `what` names it in the reason (a
  // string literal marked with MOTLOG_TEXT, as every `what` below).
  // An empty or unreadable date fails the row.
  CTime Date(int column, DateOrder order, const char* what = MOTLOG_TEXT("Motlog", "date"));
  // The same for a date put together from more than one field.
  CTime DateOf(std::string_view text, DateOrder order,
               const char* what = MOTLOG_TEXT("Motlog", "date"));
  // A number from `min` to `max`; an empty field gives `empty` when it is
  // set, else fails the row.
  double Number(int column, const char* what, double min, double max,
                std::optional<double> empty = std::nullopt);
  // A yes/no flag; an empty field is no.
  bool Flag(int column, const char* what);
  // The field's text, cut to `maxLength` characters (0: no limit).
  CString Text(int column, int maxLength = 0) const;
  std::string_view Raw(int column) const { return m_row.Field(column); }

  // Fails the row with `reason` unless it failed already.
  void Fail(CMessageText reason);
  bool Failed() const { return !m_reason.IsEmpty(); }
  const CMessageText& Reason() const { return m_reason; }

 private:
  const CCsvRow& m_row;
  char m_decimal;
  CLocalTimes* m_times;
  CMessageText m_reason;
};

// A field's text as a reason shows it: quoted, long texts shortened.
CMessageText Shown(std::string_view text);

// Adds `value` to `note` on a line of its own, after "label: " when a label
// is given; an empty value adds nothing.
void AppendNote(CString& note, const char* label, const CString& value);

// The longest text a record's item, shop or driving conditions hold, as the
// record dialogs allow.
inline constexpr int kMaxShortText = 255;
// The highest odometer reading the record dialogs accept.
inline constexpr double kMaxOdometer = 10000000;
// Quantities and amounts beyond any car's.
inline constexpr double kMaxQuantity = 1000000;
inline constexpr double kMaxAmount = 1000000000;

// The rows of a table, kept as where the first begins and how many there
// are, and read again each time they are gone through, so that a large
// file is not held twice nor a place kept for each row. A row read through
// an iterator lasts until the iterator moves on.
class CCsvRows {
 public:
  CCsvRows() = default;
  // `skipping`: the rows left out between those added are blank or damaged
  // ones, which a reading of the rows leaves out as well; else every row
  // after the first is added.
  CCsvRows(std::string_view text, char separator, bool skipping = true)
      : m_text(text), m_separator(separator), m_skipping(skipping) {}
  // The row that begins at `at`: the first, or the one after the rows
  // added before (and after rows that `skipping` leaves out).
  void Add(CCsvReader::Position at) {
    if (m_count++ == 0) m_first = at;
  }
  bool empty() const { return m_count == 0; }
  std::size_t size() const { return m_count; }
  CCsvRow front() const;

  class const_iterator {
   public:
    const_iterator(const CCsvRows& rows, std::size_t index);
    const CCsvRow& operator*() const { return m_row; }
    const CCsvRow* operator->() const { return &m_row; }
    const_iterator& operator++();
    bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

   private:
    void Read();
    const CCsvRows* m_rows;
    std::size_t m_index;
    CCsvReader m_reader;
    CCsvRow m_row;
  };
  const_iterator begin() const { return const_iterator(*this, 0); }
  const_iterator end() const { return const_iterator(*this, m_count); }

 private:
  // Reads the next row of the table with `reader`.
  void Next(CCsvReader& reader, CCsvRow& row) const;

  std::string_view m_text;
  char m_separator = ',';
  bool m_skipping = true;
  CCsvReader::Position m_first;
  std::size_t m_count = 0;
};

// The header (the first row that is not blank) and the data rows of a file
// that holds one table. A damaged row goes to `problems`; blank rows are
// left out. Throws CImportError when there is no header.
struct CCsvTable {
  CCsvRow header;
  CCsvRows rows;
};
CCsvTable ReadTable(std::string_view text, char separator, std::vector<CImportProblem>& problems);

// The separator of `text`: the chosen one, else the one its first line uses.
char SeparatorOf(std::string_view text, const CImportOptions& options);
// The decimal mark of the rows' numbers: the chosen one, else the one the
// fields of `rows` use (CImportValues::GuessDecimal).
char DecimalOf(const CCsvRows& rows, const CImportOptions& options);
// The order of day and month in column `column`: the chosen one, else the
// one the column's dates use, `fallback` when they read the same either way.
// Throws CImportDateOrderError when the column cannot tell.
DateOrder DateOrderOf(const CCsvRows& rows, int column, const CImportOptions& options,
                      DateOrder fallback);
