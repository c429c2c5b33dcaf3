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
  // Numbers are read with `decimal` as their point.
  explicit CRowReader(const CCsvRow& row, char decimal = '.') : m_row(row), m_decimal(decimal) {}

  // A date (and time) in column `column`; `what` names it in the reason (a
  // string literal marked with MOTLOG_TEXT, as every `what` below).
  // An empty or unreadable date fails the row.
  CTime Date(int column, DateOrder order, const char* what = MOTLOG_TEXT("Motlog", "date"));
  // The same for a date put together from more than one field.
  CTime DateOf(const std::string& text, DateOrder order,
               const char* what = MOTLOG_TEXT("Motlog", "date"));
  // A number from `min` to `max`; an empty field gives `empty` when it is
  // set, else fails the row.
  double Number(int column, const char* what, double min, double max,
                std::optional<double> empty = std::nullopt);
  // A yes/no flag; an empty field is no.
  bool Flag(int column, const char* what);
  // The field's text, cut to `maxLength` characters (0: no limit).
  CString Text(int column, int maxLength = 0) const;
  std::string Raw(int column) const { return m_row.Field(column); }

  // Fails the row with `reason` unless it failed already.
  void Fail(CMessageText reason);
  bool Failed() const { return !m_reason.IsEmpty(); }
  const CMessageText& Reason() const { return m_reason; }

 private:
  const CCsvRow& m_row;
  char m_decimal;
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

// The header (the first row that is not blank) and the data rows of a file
// that holds one table. A damaged row goes to `problems`; blank rows are
// left out. Throws CImportError when there is no header.
struct CCsvTable {
  CCsvRow header;
  std::vector<CCsvRow> rows;
};
CCsvTable ReadTable(std::string_view text, char separator, std::vector<CImportProblem>& problems);

// The texts of column `column` in `rows`, for guessing the date order.
std::vector<std::string> ColumnTexts(const std::vector<CCsvRow>& rows, int column);

// The separator of `text`: the chosen one, else the one its first line uses.
char SeparatorOf(std::string_view text, const CImportOptions& options);
// The decimal mark of the rows' numbers: the chosen one, else the one the
// fields of `rows` use (CImportValues::GuessDecimal).
char DecimalOf(const std::vector<CCsvRow>& rows, const CImportOptions& options);
// The order of day and month in column `column`: the chosen one, else the
// one the column's dates use, `fallback` when they read the same either way.
// Throws CImportDateOrderError when the column cannot tell.
DateOrder DateOrderOf(const std::vector<CCsvRow>& rows, int column, const CImportOptions& options,
                      DateOrder fallback);
