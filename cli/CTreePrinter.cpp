/*
 * Walks a JSON tree recursively and writes it as indented JSON or as a "key: value" listing. Both
 * walks send finite floating point leaves through one formatter, so the two forms show the same
 * digits.
 */
#include "CTreePrinter.h"

#include <cmath>
#include <string>

#include "CValueText.h"

using Tree = nlohmann::ordered_json;

namespace {
// The tree holds doubles, so a float 0.1 sits in it as 0.10000000149011612. Narrowing it back
// first is what lets it print as 0.1.
std::string FloatOf(const Tree& value) {
  return CValueText::Float(static_cast<float>(value.get<double>()));
}

// A leaf in JSON. nlohmann escapes the texts; floats are ours.
std::string JsonLeaf(const Tree& value) {
  if (value.is_number_float()) {
    return std::isfinite(value.get<double>()) ? FloatOf(value) : "null";
  }
  // With the replace handler, invalid UTF-8 in a text becomes the replacement character; the
  // default handler would throw halfway through the output.
  return value.dump(-1, ' ', false, Tree::error_handler_t::replace);
}

void Json(std::ostream& out, const Tree& value, int depth) {
  const bool object = value.is_object();
  if ((!object && !value.is_array()) || value.empty()) {
    out << (value.is_structured() ? (object ? "{}" : "[]") : JsonLeaf(value));
    return;
  }
  const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
  out << (object ? "{\n" : "[\n");
  bool first = true;
  for (auto it = value.begin(); it != value.end(); ++it) {
    out << (first ? "" : ",\n") << inner;
    first = false;
    if (object) out << Tree(it.key()).dump() << ": ";
    Json(out, *it, depth + 1);
  }
  out << '\n' << std::string(static_cast<std::size_t>(depth) * 2, ' ') << (object ? '}' : ']');
}

std::string TextLeaf(const Tree& value) {
  if (value.is_string()) return CValueText::Printable(value.get<std::string>());
  if (value.is_number_float()) return FloatOf(value);
  return value.dump();
}

// `first` is what starts the first line (the indent, or the indent and "- ").
void Text(std::ostream& out, const Tree& value, const std::string& indent, std::string first) {
  for (auto it = value.begin(); it != value.end(); ++it) {
    out << first << it.key() << ':';
    // Only the first key carries the "- "; the later keys of the element line up below it.
    first = indent;
    const Tree& v = *it;
    if (!v.is_structured()) {
      const std::string text = TextLeaf(v);
      out << (text.empty() ? "" : " ") << text << '\n';
    } else if (v.empty()) {
      out << " none\n";
    } else if (v.is_object()) {
      out << '\n';
      Text(out, v, indent + "  ", indent + "  ");
    } else {
      out << '\n';
      // Elements must be objects, because the walk asks each entry for its key.
      for (const Tree& element : v) Text(out, element, indent + "    ", indent + "  - ");
    }
  }
}
}  // namespace

void CTreePrinter::PrintJson(std::ostream& out, const Tree& tree) {
  Json(out, tree, 0);
  out << '\n';
}

void CTreePrinter::PrintText(std::ostream& out, const Tree& tree) { Text(out, tree, "", ""); }
