// The fields of a car log as one ordered tree, shared by the JSON and the
// plain-text listing of `show`.
#pragma once

#include <nlohmann/json.hpp>

class CMotlogord;

class CLogTree {
 public:
  // {"profile": {...}, "records": [...], "figures": {...}}. Every floating
  // point number in the tree holds a 32-bit float of the log exactly; dates
  // are "YYYY-MM-DDTHH:MM:SSZ" texts. Brings the figures up to date first.
  static nlohmann::ordered_json Build(CMotlogord& log);
};
