/*
 * Writes JSON or an indented listing from values handed over one at a time. The printer object
 * itself handles only the outermost object and its arrays, remembering whether a comma is due and
 * whether the open array is empty. Everything nested is written by recursive helpers, Json for one
 * form and Text with TextMember for the other, which carry the indentation along as an argument.
 */
#include "CTreePrinter.h"

#include <cmath>

#include "CValueText.h"

using Tree = nlohmann::ordered_json;

namespace {
std::string FloatOf(const Tree& value) { return CValueText::Number(value.get<double>()); }

// A leaf in JSON. nlohmann escapes the texts; floats are ours.
std::string JsonLeaf(const Tree& value) {
  if (value.is_number_float()) {
    return std::isfinite(value.get<double>()) ? FloatOf(value) : "null";
  }
  // The replace handler puts U+FFFD in place of invalid UTF-8, where the default handler would
  // throw.
  return value.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

std::string Indent(int depth) { return std::string(static_cast<std::size_t>(depth) * 2, ' '); }

void Json(std::ostream& out, const Tree& value, int depth) {
  const bool object = value.is_object();
  // Leaves and empty containers end the recursion on the current line, so an empty object is {}
  // without a line break.
  if (!value.is_structured() || value.empty()) {
    out << (value.is_structured() ? (object ? "{}" : "[]") : JsonLeaf(value));
    return;
  }
  out << (object ? "{\n" : "[\n");
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    out << (first ? "" : ",\n") << Indent(depth + 1);
    first = false;
    // Dumping the key as a JSON string quotes and escapes it.
    if (object) out << Tree(it.key()).dump() << ": ";
    Json(out, *it, depth + 1);
  }
  out << '\n' << Indent(depth) << (object ? '}' : ']');
}

std::string TextLeaf(const Tree& value) {
  if (value.is_string()) return CValueText::Printable(value.get<std::string>());
  if (value.is_number_float()) return FloatOf(value);
  return value.dump();
}

void Text(std::ostream& out, const Tree& value, const std::string& indent, std::string first);

// `lead` starts the line (the indent, or the indent and "- ").
void TextMember(std::ostream& out, const std::string& key, const Tree& v, const std::string& indent,
                const std::string& lead) {
  out << lead << key << ':';
  if (!v.is_structured()) {
    const std::string leaf = TextLeaf(v);
    // An empty text leaves the line ending at the colon, with no trailing space.
    out << (leaf.empty() ? "" : " ") << leaf << '\n';
  } else if (v.empty()) {
    out << " none\n";
  } else if (v.is_object()) {
    out << '\n';
    Text(out, v, indent + "  ", indent + "  ");
  } else {
    out << '\n';
    for (const Tree& element : v) Text(out, element, indent + "    ", indent + "  - ");
  }
}

// `first` leads only the first line and `indent` the rest, so an element with members a and b
// prints "  - a: 1" and then "    b: 2". The value must be an object, since key() throws on an
// array's iterator.
void Text(std::ostream& out, const Tree& value, const std::string& indent, std::string first) {
  for (auto it = value.begin(); it != value.end(); ++it) {
    TextMember(out, it.key(), *it, indent, first);
    first = indent;
  }
}
}  // namespace

void CTreePrinter::JsonKey(const std::string& key) {
  m_out << (m_firstMember ? "\n" : ",\n") << Indent(1) << Tree(key).dump() << ": ";
  m_firstMember = false;
}

void CTreePrinter::Begin() {
  if (m_form == json) m_out << '{';
}

void CTreePrinter::Member(const std::string& key, const Tree& value) {
  if (m_form == json) {
    JsonKey(key);
    Json(m_out, value, 1);
  } else {
    TextMember(m_out, key, value, "", "");
  }
}

void CTreePrinter::BeginArray(const std::string& key, bool empty) {
  m_firstElement = true;
  // Kept for EndArray: an empty array is already closed here in JSON and must not get a second
  // bracket.
  m_emptyArray = empty;
  if (m_form == json) {
    JsonKey(key);
    m_out << (empty ? "[]" : "[");
  } else {
    m_out << key << (empty ? ": none\n" : ":\n");
  }
}

void CTreePrinter::Element(const Tree& value) {
  if (m_form == json) {
    m_out << (m_firstElement ? "\n" : ",\n") << Indent(2);
    Json(m_out, value, 2);
  } else {
    Text(m_out, value, "    ", "  - ");
  }
  m_firstElement = false;
}

void CTreePrinter::EndArray() {
  if (m_form == json && !m_emptyArray) m_out << '\n' << Indent(1) << ']';
}

void CTreePrinter::End() {
  if (m_form == json) m_out << "\n}\n";
}
