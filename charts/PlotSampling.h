// PlotSampling: which points of a long series a chart draws, so that it
// draws at most a few points per pixel column of its plot however long the
// log, and looks as the whole series would: every column keeps its lowest
// and highest value, so a peak or a low of a single record stays in sight.
// A series with no more than a few points per column is drawn whole. The
// series' points are in date order; the results are their indices, in the
// same order.
#pragma once

#include <cstddef>
#include <vector>

#include "CChartSeries.h"

namespace PlotSampling {
// Points per pixel column up to which a series is drawn whole.
constexpr int kWholeUpTo = 4;

// The span of the plot in values: dates (milliseconds since 1970, as the
// date axis has them) from `first` to `last` over `columns` pixel columns,
// values from `low` to `high` over `rows` pixel rows.
struct Plot {
  double first = 0;
  double last = 0;
  int columns = 0;
  double low = 0;
  double high = 0;
  int rows = 0;
};

// A line through the points: of each pixel column the first, the lowest,
// the highest and the last point, which draw the same pixels as all of them.
std::vector<std::size_t> Line(const std::vector<CChartSeries::Point>& points, const Plot& plot);

// Round points `diameter` pixels across: of each column the lowest and the
// highest (the edges of a band of points stay as dense as all of them draw
// them), and one in each square cell a third of the diameter across, so
// that no point that shows is left out or drawn more than a third of its
// size from where it lies.
std::vector<std::size_t> Dots(const std::vector<CChartSeries::Point>& points, const Plot& plot,
                              int diameter);

// The point nearest to (`x`, `y`) in pixels of `plot`, within `reach`
// pixels; -1 when none lies that close.
long Nearest(const std::vector<CChartSeries::Point>& points, const Plot& plot, double x, double y,
             double reach);
}  // namespace PlotSampling
