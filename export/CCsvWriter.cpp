#include "CCsvWriter.h"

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
  if (utf8.empty() || std::string_view("=+-@\t\r").find(utf8.front()) == std::string_view::npos) {
    Field(utf8);
    return;
  }
  Field("'" + std::string(utf8));
}

void CCsvWriter::EndRow() {
  m_out << "\r\n";
  m_firstField = true;
}
