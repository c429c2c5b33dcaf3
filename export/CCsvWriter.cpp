#include "CCsvWriter.h"

#include "CValueText.h"

void CCsvWriter::Field(std::string_view utf8) {
  if (!m_firstField) m_out << ',';
  m_firstField = false;
  if (utf8.find_first_of(",\"\r\n") == std::string_view::npos) {
    m_out << utf8;
    return;
  }
  m_out << '"';
  for (char c : utf8) {
    if (c == '"') m_out << '"';
    m_out << c;
  }
  m_out << '"';
}

void CCsvWriter::Text(std::string_view utf8) {
  const std::string text = CValueText::PrintableKeepingLines(std::string(utf8));
  if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos) {
    Field(text);
    return;
  }
  Field("'" + text);
}

void CCsvWriter::EndRow() {
  m_out << "\r\n";
  m_firstField = true;
}
