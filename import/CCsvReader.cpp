#include "CCsvReader.h"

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
}  // namespace

bool CCsvRow::IsBlank() const {
  for (const std::string& f : fields) {
    if (!Trim(f).empty()) return false;
  }
  return true;
}

std::string CCsvRow::Field(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= fields.size()) return std::string();
  return std::string(Trim(fields[static_cast<std::size_t>(index)]));
}

CCsvReader::CCsvReader(std::string_view text, char separator)
    : m_text(WithoutBom(text)), m_separator(separator) {}

bool CCsvReader::Next(CCsvRow& row) {
  row = CCsvRow();
  if (m_pos >= m_text.size()) return false;
  row.line = m_line;
  std::string field;
  bool quoted = false;     // inside a quoted part of the field
  bool wasQuoted = false;  // the field began with a quote
  while (m_pos < m_text.size()) {
    const char c = m_text[m_pos++];
    if (quoted) {
      if (c == '"') {
        if (m_pos < m_text.size() && m_text[m_pos] == '"') {
          field += '"';
          ++m_pos;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++m_line;
        field += c;
      }
      continue;
    }
    if (c == '"' && !wasQuoted && Trim(field).empty()) {
      field.clear();
      quoted = wasQuoted = true;
    } else if (c == m_separator) {
      row.fields.push_back(std::move(field));
      field.clear();
      wasQuoted = false;
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && m_pos < m_text.size() && m_text[m_pos] == '\n') ++m_pos;
      ++m_line;
      row.fields.push_back(std::move(field));
      return true;
    } else {
      field += c;
    }
  }
  if (quoted) {
    row.error = MOTLOG_TEXT("Motlog", "a quoted field is not closed before the end of the file");
  }
  row.fields.push_back(std::move(field));
  return true;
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
    if (semicolons > commas && semicolons >= tabs) return ';';
    if (tabs > commas) return '\t';
    if (commas > 0 || end == std::string_view::npos) return ',';
    text.remove_prefix(end + 1);
  }
  return ',';
}
