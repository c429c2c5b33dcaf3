/*
 * Builds CSV rows in m_text and passes them to the stream in large pieces. Text prepares what a
 * user typed and hands it to Field, which adds the separator and quotes.
 */
#include "CCsvWriter.h"

#include "CValueText.h"

namespace {
constexpr std::size_t kPiece = 1 << 20;

bool NeedsQuotes(std::string_view utf8) {
  for (const char c : utf8) {
    if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}
}  // namespace

void CCsvWriter::Field(std::string_view utf8) {
  // An empty field still gets its comma: a, an empty text and b give a,,b.
  if (!m_firstField) m_text += ',';
  m_firstField = false;
  if (!NeedsQuotes(utf8)) {
    m_text += utf8;
    return;
  }
  m_text += '"';
  for (char c : utf8) {
    if (c == '"') m_text += '"';
    m_text += c;
  }
  m_text += '"';
}

void CCsvWriter::Text(std::string_view utf8) {
  const std::string text = CValueText::PrintableKeepingLines(std::string(utf8));
  // Empty text is tested first because front() needs a character.
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos) {
    Field(text);
    return;
  }
  Field("'" + text);
}

void CCsvWriter::EndRow() {
  m_text += "\r\n";
  m_firstField = true;
  // Tested only between rows, so a piece can exceed kPiece by part of a row.
  if (m_text.size() >= kPiece) Flush();
}

void CCsvWriter::Flush() {
  m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
  m_text.clear();
}
