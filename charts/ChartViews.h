// The charts of the window, built with Qt Charts from the numbers that
// CChartSeries computes below the windows (the exported page draws the same
// numbers as SVG). Each function returns a new chart that the caller owns
// (usually by handing it to a QChartView).
#pragma once

#include <QPointF>
#include <QString>
#include <vector>

#include "CChartSeries.h"

class QChart;

namespace ChartViews {
// The economy and price charts draw their points and lines from at most a
// few points per pixel column of their plot (PlotSampling), drawn again
// when the plot changes size; all the points stay for PointTip.

// One scatter point per tank ("Each tank") and the moving average as a
// line ("Average of 5 tanks"), over a date axis.
QChart* EconomyChart(const CChartSeries& series);
// One stacked bar per month: "Fuel" below, "Service" above.
QChart* CostChart(const CChartSeries& series);
// One scatter point per fill-up: cost over quantity, over a date axis.
QChart* PriceChart(const CChartSeries& series);
// One bar per month: the distance of its fill-ups.
QChart* DistanceChart(const CChartSeries& series);
// "4/16/2003: 26.7 MPG": the date and value of the round point of
// `chart` nearest to `position` (in the chart's coordinates) among all the
// points of its series, drawn or not, when one lies within reach of the
// mouse there; else empty.
QString PointTip(QChart* chart, QPointF position);
// The expense report's months as bars, titled `title`.
QChart* ExpenseChart(const std::vector<CChartSeries::Bar>& bars, const QString& title);
}  // namespace ChartViews
