/*
 * Builds CSV rows in one string, m_text, and hands it to the stream once a finished row has
 * brought it to kPiece bytes. Fields pass through Next, which places the commas, and EndRow resets
 * that state for the following row. User texts are escaped first and then quoted where needed,
 * while numbers and dates are appended straight to the row without a quoting check.
 */
#include "CCsvWriter.h"

#include <charconv>
#include <type_traits>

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

// Room for a piece and the row that ends it, so that the rows never move.
CCsvWriter::CCsvWriter(std::ostream& out) : m_out(out) { m_text.reserve(kPiece + (64 << 10)); }

void CCsvWriter::Next() {
  if (!m_firstField) m_text += ',';
  m_firstField = false;
}

// The quotes enclose the prefix too: the text =1,2 with an apostrophe prefix comes out as "'=1,2".
// Only `utf8` is tested, so a prefix must not need quoting itself.
void CCsvWriter::Put(std::string_view prefix, std::string_view utf8) {
  Next();
  if (!NeedsQuotes(utf8)) {
    m_text += prefix;
    m_text += utf8;
    return;
  }
  m_text += '"';
  m_text += prefix;
  for (char c : utf8) {
    if (c == '"') m_text += '"';
    m_text += c;
  }
  m_text += '"';
}

void CCsvWriter::Field(std::string_view utf8) { Put(std::string_view(), utf8); }

template <typename Value>
void CCsvWriter::Put(Value value) {
  Next();
  constexpr std::size_t kRoom = 32;  // the longest float or integer text and more
  const std::size_t size = m_text.size();
  // Makes room to print in place, then cuts off the unused end: a size of 10 grows to 42, and
  // after the four characters of 12.5 it shrinks to 14.
  m_text.resize(size + kRoom);
  char* const first = m_text.data() + size;
  char* end = nullptr;
  if constexpr (std::is_floating_point_v<Value>) {
    end = CValueText::AppendShortest(first, value);
  } else {
    end = std::to_chars(first, first + kRoom, value).ptr;
  }
  m_text.resize(size + static_cast<std::size_t>(end - first));
}

void CCsvWriter::Number(float value) { Put(value); }

void CCsvWriter::Integer(long long value) { Put(value); }

void CCsvWriter::LocalDate(CTime date) {
  Next();
  CValueText::AppendLocalDate(m_text, date, &m_times);
}

void CCsvWriter::Text(std::string_view utf8) {
  // Most texts hold no control character and are written as they are.
  std::string escaped;
  if (CValueText::HasControls(utf8, true)) {
    escaped = CValueText::PrintableKeepingLines(std::string(utf8));
    // From here `utf8` points into `escaped`, which therefore has to live until Put returns.
    utf8 = escaped;
  }
  const bool formula =
      !utf8.empty() && std::string_view("=+-@\t\r").find(utf8.front()) != std::string_view::npos;
  Put(formula ? "'" : "", utf8);
}

void CCsvWriter::Text(std::u16string_view text) {
  m_utf8.clear();
  CString::AppendUtf8(text, m_utf8);
  Text(std::string_view(m_utf8));
}

void CCsvWriter::EndRow() {
  m_text += "\r\n";
  m_firstField = true;
  if (m_text.size() >= kPiece) Flush();
}

void CCsvWriter::Flush() {
  m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
  m_text.clear();
}
