// CChartSeries: the numbers the charts draw, computed from a car log
// without any window, so that the Charts window, the expense report's bar
// chart and the exported page draw the same figures.
//
// The charts follow the expense report's choices: the records of a kind
// (RECORD_FUEL, RECORD_MAINTENANCE or RECORD_ALL) dated From..To, both ends
// included, in local calendar months from From's month to To's month. The
// fill-up charts (economy, price, distance) draw fill-ups only, so they are
// empty for the service visits alone. Figures are in the car's own units;
// the economy in the form the car shows it (CUserPreferences).
#pragma once

#include <vector>

#include "CString.h"
#include "CTime.h"

class CMotlogord;

class CChartSeries {
 public:
  // Tank spans the moving average of the economy takes: the span a point
  // closes and up to four before it.
  static constexpr int kAverageSpans = 5;

  struct Point {
    CTime date;
    double value = 0;
  };
  // One local calendar month of the period.
  struct Month {
    CString label;          // "Mar 2003"
    int calendarMonth = 1;  // 1 (January) to 12
    double fuel = 0;
    double service = 0;
    double distance = 0;
  };

  CChartSeries(const CMotlogord& log, int kind, CTime from, CTime to);

  // One point per fill-up in the period that closes a complete tank span,
  // at its date: the span's economy as the car shows it.
  const std::vector<Point>& Economy() const { return m_economy; }
  // For each economy point: the distance over the fuel of its span and up
  // to kAverageSpans - 1 spans before it (in the period), as the car shows
  // economies.
  const std::vector<Point>& EconomyAverage() const { return m_average; }
  // One point per fill-up in the period that bought fuel: its cost over its
  // quantity, money per one of the car's volume units.
  const std::vector<Point>& PricePerVolume() const { return m_price; }
  // Every month from From's to To's (none when From lies in a later month):
  // the fuel and service costs dated in it, and the distance driven in it:
  // the odometer's advance at each of its fill-ups from the fill-up before
  // (a missed fill-up or a top-up too; at the log's first fill-up, from its
  // start when that is known).
  const std::vector<Month>& Months() const { return m_months; }

  // What the axes say: "L/100 km" or "MPG"; "Price ($/gal)"-style texts are
  // made by the callers from the currency and the volume unit.
  CString GetEconomyLabel() const { return m_strEconomyLabel; }
  // The symbol of the car's currency, else the locale's: "€", "$".
  CString GetCurrencySymbol() const { return m_strCurrencySymbol; }
  CString GetVolumeUnits() const { return m_strVolumeUnits; }
  CString GetDistanceUnits() const { return m_strDistanceUnits; }
  // The period the series cover.
  CTime GetFrom() const { return m_from; }
  CTime GetTo() const { return m_to; }

  // The expense report's own months, as its text shows them (layout,
  // summary and all): the labels ("Mar" or "Mar 2003") and the amounts.
  struct Bar {
    CString label;
    double value = 0;
  };
  static std::vector<Bar> ExpenseBars(const CMotlogord& log, int kind, int summary, int layout,
                                      CTime from, CTime to);

  // The period the exported page draws: from the first record's date to
  // the last record's, every kind. FALSE for a log without records.
  static bool WholeLog(const CMotlogord& log, CTime* from, CTime* to);

 private:
  std::vector<Point> m_economy;
  std::vector<Point> m_average;
  std::vector<Point> m_price;
  std::vector<Month> m_months;
  CString m_strEconomyLabel;
  CString m_strVolumeUnits;
  CString m_strCurrencySymbol;
  CString m_strDistanceUnits;
  CTime m_from;
  CTime m_to;
};
