// Prints a CLogTree as JSON or as an indented plain-text listing. Floating
// point numbers are written as the shortest text of their 32-bit float.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>

class CTreePrinter {
 public:
  // Indented JSON, two spaces a level. A float that is not finite has no
  // JSON form and is written as null.
  static void PrintJson(std::ostream& out, const nlohmann::ordered_json& tree);
  // "key: value" lines, nested objects indented, array elements as "- ".
  // Texts are shown with control characters escaped (CValueText::Printable).
  static void PrintText(std::ostream& out, const nlohmann::ordered_json& tree);
};
