// The texts of the summary panel under the record tree, in panel order:
// the profile's name, cost per distance, average economy, fuel per month,
// total per month and total cost; then, when the car shows its economy in a
// form of its own (CUserPreferences::GetEconomyForm), the economy of the
// last complete tank span. Labels and figures follow the car's units and
// amounts the locale.
#pragma once

#include <vector>

#include "CMotlogord.h"
#include "ShownText.h"

class CSummaryPanel {
 public:
  // The texts every panel has; a seventh, the last span, may follow.
  static constexpr int kTextCount = 6;

  // Brings the log's figures up to date first; the words as `shown` shows
  // them; numbers in the locale's form and amounts in its groups of digits
  // with `localNumbers` (the window), else with a '.' point and amounts
  // without groups (the command line).
  static std::vector<CString> Texts(CMotlogord& log, TextShown shown = nullptr,
                                    bool localNumbers = false);
  // The labels of the car's cost per distance ("Cost/M", "Coût/km") and
  // economy ("MPG", "km/l") as `shown` shows them.
  static CString CostLabel(const CUserPreferences& prefs, TextShown shown);
  static CString EconomyLabel(const CUserPreferences& prefs, TextShown shown);
};
