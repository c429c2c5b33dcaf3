/*
 * Turns the units text into an ordered list of keys and values and back. Read splits the lines and
 * undoes the escapes, Write puts them on again, and between the two Get, Set and Remove work on
 * the list by key. Keys are not checked against the known ones, so foreign lines keep their place.
 */
#include "CCarUnits.h"

#include <algorithm>
#include <string>

const char CCarUnits::kHeading[] = "Motlog car units";
const char CCarUnits::kDistance[] = "DistanceUnits";
const char CCarUnits::kVolume[] = "VolumeUnits";
const char CCarUnits::kWarranty[] = "WarrantyUnits";
const char CCarUnits::kEconomy[] = "EconomyUnits";
const char CCarUnits::kCurrency[] = "Currency";
const char CCarUnits::kCurrencySymbol[] = "CurrencySymbol";

namespace {
void AppendEscaped(std::u16string& out, const std::u16string& value) {
  for (char16_t c : value) {
    if (c == u'\\') {
      out += u"\\\\";
    } else if (c == u'\n') {
      out += u"\\n";
    } else if (c == u'\r') {
      out += u"\\r";
    } else {
      out += c;
    }
  }
}

// The value of an escaped text; an unknown escape keeps its character.
std::u16string Unescaped(const std::u16string& text) {
  std::u16string value;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char16_t c = text[i];
    // Both characters of an escape are consumed together, so an escaped backslash followed by n
    // stays a backslash and an n. A lone backslash at the end is kept.
    if (c == u'\\' && i + 1 < text.size()) {
      c = text[++i];
      if (c == u'n') c = u'\n';
      if (c == u'r') c = u'\r';
    }
    value += c;
  }
  return value;
}
}  // namespace

bool CCarUnits::Read(const CString& text) {
  const std::u16string& s = text.str();
  const std::u16string heading = CString(kHeading).str();
  if (s.compare(0, heading.size(), heading) != 0) return false;
  std::size_t at = heading.size();
  // The heading must fill its line: a longer first line that merely begins with it is refused.
  if (at < s.size() && s[at] != u'\n') return false;
  std::vector<std::pair<CString, CString>> values;
  while (at < s.size()) {
    ++at;  // the line feed before the line
    const std::size_t end = std::min(s.find(u'\n', at), s.size());
    const std::u16string line = s.substr(at, end - at);
    at = end;
    if (line.empty()) continue;
    // Only the first '=' splits, so a value may hold more: "A=b=c" gives key "A" and value "b=c".
    const std::size_t equals = line.find(u'=');
    if (equals == std::u16string::npos) return false;
    values.emplace_back(CString(line.substr(0, equals)),
                        CString(Unescaped(line.substr(equals + 1))));
  }
  // Replaced only once every line has parsed, so a failed read leaves the earlier values.
  m_values = std::move(values);
  return true;
}

CString CCarUnits::Write() const {
  std::u16string text = CString(kHeading).str();
  for (const auto& [key, value] : m_values) {
    text += u'\n';
    text += key.str();
    text += u'=';
    AppendEscaped(text, value.str());
  }
  return CString(std::move(text));
}

std::optional<CString> CCarUnits::Get(const char* key) const {
  for (const auto& [name, value] : m_values) {
    if (name == CString(key)) return value;
  }
  return std::nullopt;
}

void CCarUnits::Set(const char* key, const CString& value) {
  // Changes the first entry with the key, the same one Get returns.
  for (auto& [name, old] : m_values) {
    if (name == CString(key)) {
      old = value;
      return;
    }
  }
  m_values.emplace_back(CString(key), value);
}

void CCarUnits::Remove(const char* key) {
  std::erase_if(m_values, [&](const auto& entry) { return entry.first == CString(key); });
}
