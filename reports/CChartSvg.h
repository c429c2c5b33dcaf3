// CChartSvg: the charts of the exported page, drawn as SVG by our own code
// and written inline, so that the page stays one file that any browser
// opens: economy per tank with its moving average, cost per month stacked
// fuel over service, the price of the fuel per fill-up and the distance per
// month (CChartSeries).
#pragma once

#include "CString.h"

class CChartSeries;
class CMotlogord;
class CTextFile;

class CChartSvg {
 public:
  // Each chart as one <svg> element on one line. The economy chart holds
  // one <circle> per point of the economy (class "economy") and a polyline
  // of the moving average (class "average"); the price chart one <circle>
  // per fill-up (class "price"); the month charts one <rect> per bar
  // (classes "fuel", "service", "distance"). A chart without points says so.
  static CString EconomyChart(const CChartSeries& series);
  static CString CostChart(const CChartSeries& series);
  static CString PriceChart(const CChartSeries& series);
  static CString DistanceChart(const CChartSeries& series);

  // After the page's tables: a "Charts" heading and the four charts of the
  // whole log (all records, from the first record's date to the last's),
  // one line each. A log without records gets no charts.
  static void WriteCharts(CTextFile& file, const CMotlogord& log);

  // `value` as SVG wants a number: a '.' point whatever the C locale says,
  // at most one decimal.
  static CString Number(double value);
};
