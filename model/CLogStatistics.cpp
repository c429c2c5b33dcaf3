/*
 * Adds up a car log per calendar year and over all, then turns the figures into labels and texts.
 * The constructor visits each record once and feeds it to two Sums, its year's and the overall
 * one; one CFuelSpans::Running hands out each closed tank, and Finish turns the sums into a
 * Period. kRows ties each table line to its key, label, unit and getter, and Label, Shown and Text
 * choose by that unit. NaN stands for a missing figure all the way from Divided to the dash in
 * Text.
 */
#include "CLogStatistics.h"

#include <cmath>
#include <limits>
#include <map>

#include "CFuelMileageRecord.h"
#include "CFuelSpans.h"
#include "CLocaleFormatter.h"
#include "CMoneySum.h"
#include "CMotlogord.h"
#include "CSummaryPanel.h"
#include "CUserPreferences.h"

namespace {
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The quotients of a Period go through here, so a zero divisor gives NaN, which Text shows as a
// dash, and not infinity.
double Divided(double a, double b) { return b == 0 ? kNone : a / b; }

// Days since 1970-01-01 of a calendar date (the proleptic Gregorian
// calendar), so that two local dates are a whole number of days apart
// whatever the zone's changes of time in between.
long long DayNumber(const struct tm& local) {
  // The year is counted from March, so January and February belong to the year before and a leap
  // day falls at its end.
  const long long y = local.tm_year + 1900 - (local.tm_mon < 2 ? 1 : 0);
  // An era is 400 years, or 146097 days. Integer division truncates towards zero, so y - 399 makes
  // it round down for negative years.
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long m = local.tm_mon + 1;
  // With March as month 0, (153 * month + 2) / 5 gives the days before a month. 1 January 1970 has
  // doy 306, yoe 369, doe 135080 and era 4, so the result is 4 * 146097 + 135080 - 719468 = 0.
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + local.tm_mday - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// The sums of one period while the records are visited.
struct Sums {
  CLogStatistics::Period period;
  CMoneySum fuel{CLocaleFormatter::GetMoneyDigits()};
  CMoneySum service{CLocaleFormatter::GetMoneyDigits()};
  CMoneySum unknownStart{CLocaleFormatter::GetMoneyDigits()};
  CMoneySum priced{CLocaleFormatter::GetMoneyDigits()};
  bool any = false;

  void Date(CTime date) {
    // The first record sets both ends whatever a default CTime holds; later ones only widen the
    // range, so the order of the records does not matter.
    if (!any || date < period.first) period.first = date;
    if (!any || date > period.last) period.last = date;
    any = true;
  }
  void Tank(const CFuelSpans::Span& span) {
    // A tank without fuel has no economy to rank.
    if (!span.complete || span.volume == 0) return;
    const double economy = span.economy;
    // Testing tanks before it is raised lets the first tank set both best and worst; otherwise
    // worst could stay at its initial 0.
    if (period.tanks == 0 || economy > period.best) period.best = economy;
    if (period.tanks == 0 || economy < period.worst) period.worst = economy;
    ++period.tanks;
    period.tankDistance += span.distance;
    period.tankVolume += span.volume;
  }
  CLogStatistics::Period Finish() {
    period.fuelCost = fuel.Get();
    period.serviceCost = service.Get();
    CMoneySum total = fuel;
    total.Add(service);
    period.totalCost = total.Get();
    period.unknownStartCost = unknownStart.Get();
    period.pricedCost = priced.Get();
    if (any) {
      const struct tm a = period.first.GetLocalTm();
      const struct tm b = period.last.GetLocalTm();
      // Both ends count: 30 December to 2 January gives 3 + 1 = 4 days and 12 * 1 + (0 - 11) + 1 =
      // 2 months. Without a record both stay 0, and the figures per day and month are NaN.
      period.days = static_cast<int>(DayNumber(b) - DayNumber(a) + 1);
      period.months = 12 * (b.tm_year - a.tm_year) + (b.tm_mon - a.tm_mon) + 1;
    }
    return period;
  }
};

const CLogStatistics::Row kRows[] = {
    {"days", MOTLOG_TEXT("Motlog", "Days"), CLogStatistics::Unit::count,
     [](const CLogStatistics::Period& p) { return static_cast<double>(p.days); }},
    {"distance", MOTLOG_TEXT("Motlog", "Distance (%s)"), CLogStatistics::Unit::distance,
     [](const CLogStatistics::Period& p) { return p.distance; }},
    {"fuelBought", MOTLOG_TEXT("Motlog", "Fuel bought (%s)"), CLogStatistics::Unit::volume,
     [](const CLogStatistics::Period& p) { return p.volume; }},
    {"averageEconomy", MOTLOG_TEXT("Motlog", "Average economy (%s)"),
     CLogStatistics::Unit::economy, [](const CLogStatistics::Period& p) { return p.Economy(); }},
    {"bestEconomy", MOTLOG_TEXT("Motlog", "Best tank (%s)"), CLogStatistics::Unit::economy,
     [](const CLogStatistics::Period& p) { return p.tanks == 0 ? kNone : p.best; }},
    {"worstEconomy", MOTLOG_TEXT("Motlog", "Worst tank (%s)"), CLogStatistics::Unit::economy,
     [](const CLogStatistics::Period& p) { return p.tanks == 0 ? kNone : p.worst; }},
    {"averagePrice", MOTLOG_TEXT("Motlog", "Average price per %s"),
     CLogStatistics::Unit::unitPrice,
     [](const CLogStatistics::Period& p) { return p.PricePerVolume(); }},
    {"fuelCost", MOTLOG_TEXT("Motlog", "Fuel cost"), CLogStatistics::Unit::money,
     [](const CLogStatistics::Period& p) { return p.fuelCost; }},
    {"serviceCost", MOTLOG_TEXT("Motlog", "Service cost"), CLogStatistics::Unit::money,
     [](const CLogStatistics::Period& p) { return p.serviceCost; }},
    {"totalCost", MOTLOG_TEXT("Motlog", "Total cost"), CLogStatistics::Unit::money,
     [](const CLogStatistics::Period& p) { return p.TotalCost(); }},
    {"costPerDistance", "%s", CLogStatistics::Unit::costPerDistance,
     [](const CLogStatistics::Period& p) { return p.CostPerDistance(); }},
    {"costPerDay", MOTLOG_TEXT("Motlog", "Cost per day"), CLogStatistics::Unit::money,
     [](const CLogStatistics::Period& p) { return p.CostPerDay(); }},
    {"costPerMonth", MOTLOG_TEXT("Motlog", "Cost per month"), CLogStatistics::Unit::money,
     [](const CLogStatistics::Period& p) { return p.CostPerMonth(); }},
    {"distancePerDay", MOTLOG_TEXT("Motlog", "Distance per day (%s)"), CLogStatistics::Unit::perDay,
     [](const CLogStatistics::Period& p) { return p.DistancePerDay(); }},
};
}  // namespace

double CLogStatistics::Period::Economy() const { return Divided(tankDistance, tankVolume); }
double CLogStatistics::Period::PricePerVolume() const { return Divided(pricedCost, pricedVolume); }
double CLogStatistics::Period::CostPerDistance() const {
  // Fill-ups of 50 and 40, the second with an unknown start, over a known distance of 500 give (90
  // - 40) / 500 = 0.10, since the 40 has no distance to set against it.
  return Divided(TotalCost() - unknownStartCost, distance);
}
double CLogStatistics::Period::CostPerDay() const { return Divided(TotalCost(), days); }
double CLogStatistics::Period::CostPerMonth() const { return Divided(TotalCost(), months); }
double CLogStatistics::Period::DistancePerDay() const { return Divided(distance, days); }

CLogStatistics::CLogStatistics(CMotlogord& log) {
  log.Recompute();
  std::map<int, Sums> years;
  Sums all;
  CFuelSpans::Running spans;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase& record = *log.GetRecord(i);
    const int year = record.GetDate().GetYear();
    // The map creates a year's sums on first sight and keeps them at a fixed address while others
    // are added; its key order gives m_years its rising years.
    Sums& own = years[year];
    own.period.year = year;
    for (Sums* sums : {&own, &all}) {
      sums->Date(record.GetDate());
      if (record.GetType() != RECORD_FUEL) {
        sums->service.Add(record.GetCost());
        // This goes on to the other Sums, not to the next record, so a service visit counts both
        // in its year and overall.
        continue;
      }
      const auto& fill = static_cast<const CFuelMileageRecord&>(record);
      sums->fuel.Add(fill.GetCost());
      sums->period.volume += fill.GetQuantity();
      // A cost without a quantity counts in the fuel cost but stays out of the price per volume,
      // which it would distort.
      if (fill.GetQuantity() != 0) {
        sums->priced.Add(fill.GetCost());
        sums->period.pricedVolume += fill.GetQuantity();
      }
      if (fill.IsStartUnknown()) {
        sums->unknownStart.Add(fill.GetCost());
      } else {
        sums->period.distance += fill.GetOdometer() - fill.GetStartOdometer();
      }
    }
    if (record.GetType() == RECORD_FUEL) {
      // This stands outside the loop over the sums because Add must see each fill-up once;
      // otherwise its distance and quantity would enter the span twice.
      if (const CFuelSpans::Span* tank = spans.Add(static_cast<const CFuelMileageRecord&>(record))) {
        own.Tank(*tank);
        all.Tank(*tank);
      }
    }
  }
  for (auto& [year, sums] : years) m_years.push_back(sums.Finish());
  m_all = all.Finish();
}

std::span<const CLogStatistics::Row> CLogStatistics::Rows() { return kRows; }

CString CLogStatistics::Label(const Row& row, const CUserPreferences& prefs, TextShown shown) {
  CString unit;
  switch (row.unit) {
    case Unit::distance:
    case Unit::perDay:
      unit = ShowUnitInText(shown, prefs.GetDistanceUnits());
      break;
    case Unit::volume:
      unit = ShowUnitInText(shown, prefs.GetVolumeUnits());
      break;
    case Unit::unitPrice:
      // As the fill-up's quantity line shortens it: Gal, Lit.
      unit = ShowText(shown, prefs.GetVolumeUnits().Left(3));
      break;
    case Unit::economy:
      unit = CSummaryPanel::EconomyLabel(prefs, shown);
      break;
    case Unit::costPerDistance:
      return CSummaryPanel::CostLabel(prefs, shown);
    case Unit::count:
    case Unit::money:
      return ShowText(shown, row.label);
  }
  return CString::Format(ShowText(shown, row.label), unit);
}

double CLogStatistics::Shown(const Row& row, const Period& period, const CUserPreferences& prefs) {
  const double value = row.value(period);
  // This must come before std::max below, which returns 0.0 for max(0.0, NaN) and would show a
  // missing figure as a cost of 0.
  if (std::isnan(value)) return value;
  if (row.unit == Unit::economy) return prefs.ShowEconomy(static_cast<float>(value));
  if (row.unit == Unit::costPerDistance) {
    // Refunds that outweigh the costs give 0, as in the summary.
    return prefs.ShowCostPerDistance(static_cast<float>(std::max(0.0, value)));
  }
  return value;
}

CString CLogStatistics::Text(const Row& row, const Period& period, const CUserPreferences& prefs,
                             bool localNumbers) {
  const double value = Shown(row, period, prefs);
  // Missing figures leave here, so no NaN reaches the number formats below.
  if (std::isnan(value)) return CString(u"\u2013");
  const CLocaleFormatter fmt;
  const auto number = [&](int decimals) {
    return localNumbers ? fmt.FormatNumber(value, decimals)
                        : CString::Format("%.*f", decimals, value);
  };
  switch (row.unit) {
    case Unit::count:
      return number(0);
    case Unit::volume:
      return number(2);
    case Unit::distance:
    case Unit::economy:
    case Unit::perDay:
      return number(1);
    case Unit::unitPrice:
      return fmt.FormatUnitPrice(value, localNumbers);
    case Unit::money:
    case Unit::costPerDistance:
      break;
  }
  return fmt.FormatCurrency(value, localNumbers);
}
