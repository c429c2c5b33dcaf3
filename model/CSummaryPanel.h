// The six texts of the summary panel under the record tree, in panel order:
// the profile's name, cost per distance, average economy, fuel per month,
// total per month and total cost. Labels follow the log's preferences and
// amounts the locale.
#pragma once

#include <array>

#include "CMotlogord.h"

class CSummaryPanel {
 public:
  static constexpr int kTextCount = 6;

  // Brings the log's figures up to date first.
  static std::array<CString, kTextCount> Texts(CMotlogord& log);
};
