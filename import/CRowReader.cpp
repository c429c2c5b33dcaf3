/*
 * Turns the fields of one CSV row into dates, numbers, flags and texts, and keeps a table's rows
 * as a place in the text that is parsed anew on each pass. A value that cannot be read gives a
 * default and a reason instead of an exception, so Failed() has to be asked before the values are
 * used. ReadTable finds the header and reports damaged rows; DecimalOf and DateOrderOf can then go
 * through its rows again and let the fields vote, unless the options already decide.
 */
#include "CRowReader.h"

CTime CRowReader::Date(int column, DateOrder order, const char* what) {
  return DateOf(m_row.Field(column), order, what);
}

CTime CRowReader::DateOf(std::string_view text, DateOrder order, const char* what) {
  if (text.empty()) {
    Fail({MOTLOG_TEXT("Motlog", "no %1"), {what}});
    return CTime();
  }
  const std::optional<CTime> date = CImportValues::Date(text, order, m_times);
  if (date) return *date;
  // A date that reads only the other way (13/1/2024 in a file of month-first
  // dates) is refused as well, but says why.
  const bool monthFirst = order == DateOrder::monthDayYear;
  if ((monthFirst || order == DateOrder::dayMonthYear) &&
      CImportValues::Date(text, monthFirst ? DateOrder::dayMonthYear : DateOrder::monthDayYear)) {
    Fail({monthFirst ? MOTLOG_TEXT("Motlog",
                                   "the %1 %2 reads only day first, and the file's dates are "
                                   "month first")
                     : MOTLOG_TEXT("Motlog",
                                   "the %1 %2 reads only month first, and the file's dates are "
                                   "day first"),
          {what, Shown(text)}});
  } else {
    Fail({MOTLOG_TEXT("Motlog", "the %1 %2 is not a date"), {what, Shown(text)}});
  }
  return CTime();
}

double CRowReader::Number(int column, const char* what, double min, double max,
                          std::optional<double> empty) {
  const std::string_view text = m_row.Field(column);
  if (text.empty()) {
    // `empty` is returned without the range test, so it may lie outside the range: with min 1 and
    // `empty` 0, an empty field reads as 0 while a written 0 is refused.
    if (empty) return *empty;
    Fail({MOTLOG_TEXT("Motlog", "no %1"), {what}});
    return 0;
  }
  const std::optional<double> value = CImportValues::Number(text, m_decimal);
  if (!value) {
    Fail({MOTLOG_TEXT("Motlog", "the %1 %2 is not a number"), {what, Shown(text)}});
    return 0;
  }
  if (*value < min || *value > max) {
    Fail({MOTLOG_TEXT("Motlog", "the %1 %2 is out of range"), {what, Shown(text)}});
    return 0;
  }
  return *value;
}

bool CRowReader::Flag(int column, const char* what) {
  const std::string_view text = m_row.Field(column);
  const std::optional<bool> value = CImportValues::Flag(text);
  if (!value) {
    Fail({MOTLOG_TEXT("Motlog", "the %1 %2 is neither yes nor no"), {what, Shown(text)}});
    return false;
  }
  return *value;
}

CString CRowReader::Text(int column, int maxLength) const {
  CString text = CImportValues::Text(m_row.Field(column));
  if (maxLength > 0 && text.GetLength() > maxLength) text = text.Left(maxLength);
  return text;
}

void CRowReader::Fail(CMessageText reason) {
  if (m_reason.IsEmpty()) m_reason = std::move(reason);
}

CMessageText Shown(std::string_view text) {
  // The limit counts bytes, so the cut can split a character. With a three-byte E2 82 AC on bytes
  // 39 to 41, bytes 39 and 40 are kept at first; the loop drops 82, the test after it drops E2,
  // and 38 bytes remain.
  constexpr std::size_t kLongest = 40;
  std::string shown(text.substr(0, kLongest));
  // A cut in the middle of a UTF-8 sequence drops the sequence's start.
  while (text.size() > kLongest && !shown.empty() &&
         (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80) {
    shown.pop_back();
  }
  if (text.size() > kLongest && !shown.empty() &&
      static_cast<unsigned char>(shown.back()) >= 0xC0) {
    shown.pop_back();
  }
  // Line breaks inside a field become spaces, so the reason stays on one line. Without the cast, a
  // UTF-8 byte such as 0xC3 would be negative where char is signed, and be blanked too.
  for (char& c : shown) {
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  }
  return CMessageText::Value("\"" + shown + (text.size() > kLongest ? "...\"" : "\""));
}

void AppendNote(CString& note, const char* label, const CString& value) {
  if (value.Trimmed().IsEmpty()) return;
  if (!note.IsEmpty()) note += "\r\n";
  if (label != nullptr && *label != '\0') note += CString(label) + ": ";
  note += value;
}

void CCsvRows::Next(CCsvReader& reader, CCsvRow& row) const {
  // Passes over the same rows as ReadTable, blank and damaged ones. The two tests must stay alike,
  // since m_count comes from the other: a row left out there but not here would take the place of
  // a counted one.
  while (reader.Next(row) && m_skipping && (!row.error.IsEmpty() || row.IsBlank())) {
  }
}

CCsvRow CCsvRows::front() const {
  CCsvReader reader(m_text, m_separator);
  reader.Seek(m_first);
  CCsvRow row;
  Next(reader, row);
  return row;
}

CCsvRows::const_iterator::const_iterator(const CCsvRows& rows, std::size_t index)
    : m_rows(&rows), m_index(index), m_reader(rows.m_text, rows.m_separator) {
  if (m_index < m_rows->m_count) m_reader.Seek(m_rows->m_first);
  Read();
}

CCsvRows::const_iterator& CCsvRows::const_iterator::operator++() {
  ++m_index;
  Read();
  return *this;
}

void CCsvRows::const_iterator::Read() {
  if (m_index < m_rows->m_count) m_rows->Next(m_reader, m_row);
}

CCsvTable ReadTable(std::string_view text, char separator, std::vector<CImportProblem>& problems) {
  CCsvTable table;
  table.rows = CCsvRows(text, separator);
  CCsvReader reader(text, separator);
  CCsvRow row;
  bool haveHeader = false;
  // `at` is taken before each Next, so it is where the row just read begins. For a header, A, a
  // damaged row and B, the first Add keeps A's place and the count ends at 2; a later pass starts
  // at A and skips the damaged row.
  for (CCsvReader::Position at = reader.Tell(); reader.Next(row); at = reader.Tell()) {
    if (!row.error.IsEmpty()) {
      problems.push_back({row.line, row.error});
      continue;
    }
    if (row.IsBlank()) continue;
    if (!haveHeader) {
      table.header = std::move(row);
      haveHeader = true;
    } else {
      table.rows.Add(at);
    }
  }
  if (!haveHeader) throw CImportError(MOTLOG_TEXT("Motlog", "The file is empty."));
  return table;
}

char SeparatorOf(std::string_view text, const CImportOptions& options) {
  return options.separator != 0 ? options.separator : CCsvReader::GuessSeparator(text);
}

char DecimalOf(const CCsvRows& rows, const CImportOptions& options) {
  if (options.decimal != 0) return options.decimal;
  CImportValues::DecimalVotes votes;
  for (const CCsvRow& row : rows) {
    for (std::string_view field : row.fields) votes.Add(field);
  }
  return votes.Decimal();
}

DateOrder DateOrderOf(const CCsvRows& rows, int column, const CImportOptions& options,
                      DateOrder fallback) {
  if (options.dateOrder != DateOrder::automatic) return options.dateOrder;
  CImportValues::DateOrderVotes votes;
  for (const CCsvRow& row : rows) votes.Add(row.Field(column));
  const DateOrder order = votes.Order(fallback);
  if (order != DateOrder::automatic) return order;
  // Up to five dates for the user to judge by, copied to strings because a row lasts only until
  // the iterator moves on.
  std::vector<std::string> samples;
  for (const CCsvRow& row : rows) {
    if (samples.size() == 5) break;
    if (!row.Field(column).empty()) samples.emplace_back(row.Field(column));
  }
  throw CImportDateOrderError(std::move(samples));
}

// The base class is initialised before m_samples, so front() is read while `samples` is still
// whole; the move comes after.
CImportDateOrderError::CImportDateOrderError(std::vector<std::string> samples)
    : CImportError(
          {MOTLOG_TEXT("Motlog",
                       "The dates can be read day first or month first (%1, ...), and nothing in "
                       "the file tells which: choose the order of day and month."),
           {CMessageText::Value(samples.empty() ? std::string() : samples.front())}}),
      m_samples(std::move(samples)) {}
