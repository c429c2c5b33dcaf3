// CFuelChecks: what looks wrong with a fill-up, so that a mistyped entry is
// questioned before it is saved and an old one can be found in the tree.
//
// A fill-up looks wrong when its current odometer is below its start
// odometer, when it covers more than 3,000 distance units in one tank, when
// its quantity is 0 but it cost something, or when the economy of the span
// it closes is more than three times above or below the car's average over
// its other complete spans (asked only once the car has at least two of
// them, so that a second tank is never judged by a single first one). A
// fill-up whose start is unknown has no distance to check.
#pragma once

#include <vector>

#include "CString.h"
#include "ShownText.h"

class CFuelMileageRecord;
class CMotlogord;

class CFuelChecks {
 public:
  static constexpr float kMaxTankDistance = 3000;
  static constexpr float kEconomyFactor = 3;
  static constexpr int kMinOtherSpans = 2;

  // For every record of `log`, by index, one sentence per thing that looks
  // wrong (as `shown` shows it); empty for a fill-up that looks right and for
  // every service visit.
  // With a `shown` (the window) the numbers of the texts are in the
  // locale's form, as everything the window shows.
  static std::vector<std::vector<CString>> CheckLog(CMotlogord& log, TextShown shown = nullptr);
  // The same checks, each fill-up's made when it is asked for: the log's
  // sums are made in one pass, and a fill-up's own tank span is summed
  // again from the records around it. It keeps no pointer into the log: made
  // again after every change, it answers exactly as CheckLog does.
  class LogChecks {
   public:
    LogChecks() = default;
    explicit LogChecks(const CMotlogord& log);
    // The sentences for record `index` of `log`, the log it was made from.
    std::vector<CString> Of(const CMotlogord& log, int index, TextShown shown = nullptr) const;

    // The complete spans that had fuel, summed once for the whole log.
    struct Totals {
      int count = 0;
      double distance = 0;
      double distanceSize = 0;  // the sum of the distances' sizes
      double volume = 0;
    };

   private:
    Totals m_totals;
  };
  // The same for `entry`, a fill-up not in the log, as if it were filed in
  // `log` in place of `replacing` (a fill-up of the log being edited) or,
  // with `replacing` null, as a new fill-up by its date.
  static std::vector<CString> CheckEntry(CMotlogord& log, const CFuelMileageRecord& entry,
                                         const CFuelMileageRecord* replacing,
                                         TextShown shown = nullptr);
};
