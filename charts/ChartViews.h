// The charts of the window, built with Qt Charts from the numbers that
// CChartSeries computes below the windows (the exported page draws the same
// numbers as SVG). Each function returns a new chart that the caller owns
// (usually by handing it to a QChartView).
#pragma once

#include <QString>
#include <vector>

#include "CChartSeries.h"

class QChart;

namespace ChartViews {
// One scatter point per tank ("Each tank") and the moving average as a
// line ("Average of 5 tanks"), over a date axis.
QChart* EconomyChart(const CChartSeries& series);
// One stacked bar per month: "Fuel" below, "Service" above.
QChart* CostChart(const CChartSeries& series);
// One scatter point per fill-up: cost over quantity, over a date axis.
QChart* PriceChart(const CChartSeries& series);
// One bar per month: the distance of its fill-ups.
QChart* DistanceChart(const CChartSeries& series);
// The expense report's months as bars, titled `title`.
QChart* ExpenseChart(const std::vector<CChartSeries::Bar>& bars, const QString& title);
}  // namespace ChartViews
