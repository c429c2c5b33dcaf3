// Prints one object member by member, as JSON or as an indented plain-text
// listing, so that an array can be written one element at a time. Floating
// point numbers are written as the shortest text of their 32-bit float.
#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

class CTreePrinter {
 public:
  enum Form {
    json,  // indented JSON, two spaces a level; a float that is not finite is null
    text,  // "key: value" lines, objects indented, array elements as "- ", texts
           // with control characters escaped (CValueText::Printable)
  };
  CTreePrinter(std::ostream& out, Form form) : m_out(out), m_form(form) {}

  // REQUIRES: Begin, then members and arrays, then End, in this order.
  void Begin();
  void Member(const std::string& key, const nlohmann::ordered_json& value);
  void BeginArray(const std::string& key, bool empty);
  void Element(const nlohmann::ordered_json& value);
  void EndArray();
  void End();

 private:
  void JsonKey(const std::string& key);

  std::ostream& m_out;
  Form m_form;
  bool m_firstMember = true;
  bool m_firstElement = true;
  bool m_emptyArray = false;
};
