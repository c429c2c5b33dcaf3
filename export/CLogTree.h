// The fields of a car log as ordered trees, shared by the JSON and the
// plain-text listing of `show`: the profile, one record at a time (so that a
// long log is never held twice), the figures and the car's units.
#pragma once

#include <nlohmann/json.hpp>

class CCarProfile;
class CMotlogord;
class CRecordBase;
class CUserPreferences;

// Every floating point number in the trees holds a 32-bit float of the log
// exactly; dates are "YYYY-MM-DDTHH:MM:SSZ" texts.
class CLogTree {
 public:
  static nlohmann::ordered_json Profile(const CCarProfile& profile);
  // The record's fields as its kind's table lists them for the JSON.
  static nlohmann::ordered_json Record(int index, const CRecordBase& record);
  // The six figures, brought up to date first.
  static nlohmann::ordered_json Figures(CMotlogord& log);
  // What the numbers count: the distance and volume units, the economy form
  // the car shows its economy in (the records' and figures' economies are
  // distance per volume whatever it is), the currency's code or symbol
  // (empty: the locale's).
  static nlohmann::ordered_json Units(const CUserPreferences& prefs);
};
