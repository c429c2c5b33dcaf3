/*
 * Splits a text into rows of fields and guesses which separator it uses. Next moves through the
 * text from m_pos, takes plain fields itself and leaves those that open with a quote to Quoted,
 * which also counts the line breaks inside the quotes. Both leave m_pos on the separator or line
 * end, which Next then consumes. Next clears the row it is given first, so views taken from that
 * row's joined texts end with the next call.
 */
#include "CCsvReader.h"

#include <cstring>

namespace {
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::string_view WithoutBom(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// Counts LF alone, so a CR LF inside quotes is one line.
int LinesIn(std::string_view s) {
  int lines = 0;
  for (const char* p = s.data(), *end = s.data() + s.size();
       (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p))));
       ++p) {
    ++lines;
  }
  return lines;
}
}  // namespace

bool CCsvRow::IsBlank() const {
  for (std::string_view f : fields) {
    if (!Trim(f).empty()) return false;
  }
  return true;
}

// An index of -1, as a search for an absent column gives, is as good as one past the end: both
// yield an empty field.
std::string_view CCsvRow::Field(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) return std::string_view();
  return Trim(fields[static_cast<std::size_t>(index)]);
}

std::vector<std::string> CCsvRow::Texts() const { return {fields.begin(), fields.end()}; }

// Offsets from Tell count from after the byte-order mark, so they fit any other reader made on the
// same text.
CCsvReader::CCsvReader(std::string_view text, char separator)
    : m_text(WithoutBom(text)), m_separator(separator) {}

bool CCsvReader::Quoted(CCsvRow& row) {
  const std::size_t size = m_text.size();
  const char* const text = m_text.data();
  // `from` marks the start of the piece not yet taken, and `joined` stays null until the field can
  // no longer be one view. For "a""b" the first round appends a and one quote, the second appends
  // b, giving a"b.
  std::size_t from = m_pos;
  std::string* joined = nullptr;
  for (;;) {
    const void* found = std::memchr(text + m_pos, '"', size - m_pos);
    if (found == nullptr) {
      // Never closed: the rest of the text is the field.
      const std::string_view rest = m_text.substr(from);
      m_line += LinesIn(rest);
      m_pos = size;
      if (joined != nullptr) {
        joined->append(rest);
        row.fields.emplace_back(*joined);
      } else {
        row.fields.push_back(rest);
      }
      return false;
    }
    const std::size_t quote = static_cast<std::size_t>(static_cast<const char*>(found) - text);
    m_line += LinesIn(m_text.substr(m_pos, quote - m_pos));
    if (quote + 1 < size && text[quote + 1] == '"') {
      // A doubled quote stands for one.
      if (joined == nullptr) joined = &row.m_joined.emplace_front();
      joined->append(m_text.substr(from, quote + 1 - from));
      m_pos = from = quote + 2;
      continue;
    }
    // Closed; what follows up to the separator belongs to the field as it is.
    std::size_t end = quote + 1;
    while (end < size && text[end] != m_separator && text[end] != '\n' && text[end] != '\r') ++end;
    m_pos = end;
    // The usual case: nothing stands between the closing quote and the separator, so a view is
    // enough.
    if (joined == nullptr && end == quote + 1) {
      row.fields.push_back(m_text.substr(from, quote - from));
      return true;
    }
    // List nodes do not move when another is added, so views of earlier joined fields stay valid.
    // The view of this one is taken after the last append, which could move its characters.
    if (joined == nullptr) joined = &row.m_joined.emplace_front();
    joined->append(m_text.substr(from, quote - from));
    joined->append(m_text.substr(quote + 1, end - quote - 1));
    row.fields.emplace_back(*joined);
    return true;
  }
}

// A damaged row also returns true, with its error set. A blank line is a row with one empty field.
bool CCsvReader::Next(CCsvRow& row) {
  row.fields.clear();
  row.m_joined.clear();
  row.error = CMessageText();
  if (m_pos >= m_text.size()) return false;
  row.line = m_line;
  const std::size_t size = m_text.size();
  const char* const text = m_text.data();
  for (;;) {
    // A field is quoted when a quote follows nothing but spaces.
    std::size_t start = m_pos;
    // With TAB as the separator the scan must stop at it, or an empty field would be skipped as
    // blank space.
    std::size_t p = start;
    while (p < size && (text[p] == ' ' || text[p] == '\t') && text[p] != m_separator) ++p;
    if (p < size && text[p] == '"') {
      m_pos = p + 1;
      if (!Quoted(row)) {
        row.error = MOTLOG_TEXT("Motlog", "a quoted field is not closed before the end of the file");
        return true;
      }
    } else {
      while (p < size && text[p] != m_separator && text[p] != '\n' && text[p] != '\r') ++p;
      row.fields.push_back(m_text.substr(start, p - start));
      m_pos = p;
    }
    if (m_pos >= size) return true;
    const char c = text[m_pos++];
    if (c == m_separator) {
      // A separator at the very end of the text still opens a field: "a," gives "a" and an empty
      // one.
      if (m_pos >= size) {
        row.fields.emplace_back();
        return true;
      }
      continue;
    }
    // A line end.
    if (c == '\r' && m_pos < size && text[m_pos] == '\n') ++m_pos;
    ++m_line;
    return true;
  }
}

char CCsvReader::GuessSeparator(std::string_view text) {
  text = WithoutBom(text);
  // The first line that holds any: a Fuelio file begins with "## Vehicle" alone.
  for (int lines = 0; lines < 8 && !text.empty(); ++lines) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    for (char c : line) {
      commas += c == ',';
      semicolons += c == ';';
      tabs += c == '\t';
    }
    // A line such as "Odo;1,5;Date" has two semicolons against one comma and gives ';'. On a tie
    // with commas, the comma wins.
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas) return '\t';
    if (commas > 0 || end == std::string_view::npos) return ',';
    text.remove_prefix(end + 1);
  }
  return ',';
}
