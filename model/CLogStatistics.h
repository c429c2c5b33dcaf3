// CLogStatistics: the figures of a car log per calendar year and over all,
// as the Statistics window, the exported page and motlog-cli show them.
//
// A record belongs to the year of its local date. Over a period (a year, or
// every record):
// - distance: odometer minus start of the fill-ups whose start is known (a
//   fill-up after a missed one adds nothing: its start is not known);
// - fuel bought: the quantities of all fill-ups, top-ups too;
// - economy: over the tanks (CFuelSpans) closed in the period by a full
//   fill-up and complete: the tanks' distance over their fuel (average), the
//   best and the worst tank; a tank counts in the year of the fill-up that
//   fills it up, wherever its top-ups lie;
// - average price: the cost of the fill-ups with a quantity over that
//   quantity;
// - fuel, service and total cost: the costs of the fill-ups, of the service
//   visits, and of both, summed exactly (CMoneySum);
// - cost per distance: the total cost less the cost of the fill-ups whose
//   start is unknown, over the distance;
// - days: from the local date of the first record of the period to that of
//   the last, both counted; months: the calendar months from the first
//   record's to the last's, both counted (as the summary counts them);
//   cost per day, cost per month and distance per day divide by them.
// A figure that cannot be had (no distance, no tank, no fuel) is NaN.
#pragma once

#include <span>
#include <vector>

#include "CString.h"
#include "CTime.h"
#include "ShownText.h"

class CMotlogord;
class CUserPreferences;

class CLogStatistics {
 public:
  struct Period {
    int year = 0;  // 0: every record
    CTime first;   // the first and last record's dates
    CTime last;
    int days = 0;
    int months = 0;
    double distance = 0;
    double volume = 0;
    int tanks = 0;
    double tankDistance = 0;
    double tankVolume = 0;
    double best = 0;  // distance per volume of the best and the worst tank
    double worst = 0;
    double fuelCost = 0;
    double serviceCost = 0;
    double totalCost = 0;
    double unknownStartCost = 0;  // of the fill-ups whose start is unknown
    double pricedCost = 0;        // of the fill-ups with a quantity
    double pricedVolume = 0;

    double TotalCost() const { return totalCost; }
    // Distance per volume over the tanks; NaN without one.
    double Economy() const;
    double PricePerVolume() const;
    double CostPerDistance() const;
    double CostPerDay() const;
    double CostPerMonth() const;
    double DistancePerDay() const;
  };

  // Brings the log's figures up to date first (each tank's economy).
  explicit CLogStatistics(CMotlogord& log);

  // The years that hold a record, in rising order.
  const std::vector<Period>& Years() const { return m_years; }
  // Every record; all figures 0 (NaN where divided) for an empty log.
  const Period& All() const { return m_all; }

  // What a figure counts, for its text and its label's unit.
  enum class Unit { count, distance, volume, economy, money, unitPrice, costPerDistance, perDay };
  // One line of the statistics table.
  struct Row {
    const char* key;    // the member of motlog-cli's JSON
    const char* label;  // English, marked for the translators; %s: the unit
    Unit unit;
    double (*value)(const Period&);
  };
  // The lines in the order the table shows them.
  static std::span<const Row> Rows();

  // The label of `row` for the car of `prefs`, its unit named as `shown`
  // shows the words (null: English).
  static CString Label(const Row& row, const CUserPreferences& prefs, TextShown shown = nullptr);
  // The text of `row`'s figure for `period`: economies in the car's form,
  // amounts in the locale's money, numbers with the locale's separators and
  // amounts in its groups of digits with `localNumbers` (the window), else
  // with a '.' point and without groups (page, command line);
  // a dash when there is no figure.
  static CString Text(const Row& row, const Period& period, const CUserPreferences& prefs,
                      bool localNumbers);
  // The figure as the text shows it, without rounding: economies in the
  // car's form, the cost per distance per the label's unit; NaN: none.
  static double Shown(const Row& row, const Period& period, const CUserPreferences& prefs);

 private:
  std::vector<Period> m_years;
  Period m_all;
};
