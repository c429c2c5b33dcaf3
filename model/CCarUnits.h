// CCarUnits: what a profile file says about its car's units, the way its
// economy is shown and its currency. It is kept as a text in a field of the
// car profile that older versions hold reserved, read and write back
// unchanged, so that such a file still opens there and keeps it:
//
//   Motlog car units
//   DistanceUnits=Kilometers
//   VolumeUnits=Liters
//   ...
//
// The first line names the text; each further line is a key, '=' and a
// value; lines are separated by a line feed. In a value, '\' is written "\\", a line
// feed "\n" and a carriage return "\r". Keys this version does not know are
// kept, in their place, for the versions that wrote them.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "CString.h"

class CCarUnits {
 public:
  static const char kHeading[];  // "Motlog car units"
  // The keys, as the settings name the same values.
  static const char kDistance[];        // "DistanceUnits"
  static const char kVolume[];          // "VolumeUnits"
  static const char kWarranty[];        // "WarrantyUnits"
  static const char kEconomy[];         // "EconomyUnits"
  static const char kCurrency[];        // "Currency", an ISO 4217 code
  static const char kCurrencySymbol[];  // "CurrencySymbol"

  // Takes `text`; false, and nothing taken, when it is not such a text
  // (empty, another program's, or a line without '=').
  bool Read(const CString& text);
  // The text; "Motlog car units" and a line per value, in their order.
  CString Write() const;

  bool IsEmpty() const { return m_values.empty(); }
  // The value of `key`, none when the text has no such line.
  std::optional<CString> Get(const char* key) const;
  // Sets `key` in its place, or at the end when it is new.
  void Set(const char* key, const CString& value);
  void Remove(const char* key);

 private:
  std::vector<std::pair<CString, CString>> m_values;
};
