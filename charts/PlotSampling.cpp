/*
 * Thins a long date-ordered series to the indices worth drawing, and finds the point nearest to a
 * pixel position. Line and Dots return all the indices when Whole says the series is short enough;
 * otherwise ByColumn cuts the series into runs that fall in one pixel column and a callback picks
 * from each run. Nearest searches the full series, so it also finds points that were not drawn.
 * The runs and the binary search both need the points in date order.
 */
#include "PlotSampling.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace PlotSampling {
namespace {
double Msecs(CTime date) { return double(date.GetTime()) * 1000; }

std::vector<std::size_t> All(std::size_t n) {
  std::vector<std::size_t> all(n);
  std::iota(all.begin(), all.end(), std::size_t{0});
  return all;
}

// A plot without columns or without a date span counts as whole too, so code after this test can
// rely on `columns` > 0 and `last` > `first`. With 800 columns, up to 3200 points are drawn whole.
bool Whole(std::size_t n, const Plot& plot) {
  return plot.columns <= 0 || !(plot.last > plot.first) ||
         n <= std::size_t(kWholeUpTo) * std::size_t(plot.columns);
}

// The cell of `value` among `cells` cells over [from, to), the ends included.
int Cell(double value, double from, double to, int cells) {
  // A flat span puts everything in cell 0 instead of dividing by zero.
  if (!(to > from)) return 0;
  // Over [0, 100) with 10 cells, 37 gives 3, while 100 gives 10 and is clamped to 9. Values
  // outside the span land in the edge cells. Clamping comes before the cast, so the double always
  // fits an int.
  const double at = std::floor((value - from) / (to - from) * cells);
  return int(std::clamp(at, 0.0, double(cells - 1)));
}

// The indices of `points` gathered column by column: `keep(column, first,
// end, kept)` adds those of one column's run [first, end) to `kept`.
template <typename Keep>
std::vector<std::size_t> ByColumn(const std::vector<CChartSeries::Point>& points, const Plot& plot,
                                  int columns, Keep keep) {
  std::vector<std::size_t> kept;
  std::size_t first = 0;
  while (first < points.size()) {
    const int column = Cell(Msecs(points[first].date), plot.first, plot.last, columns);
    // A run starts with one point in it, so `keep` never gets an empty run and the loop always
    // advances.
    std::size_t end = first + 1;
    while (end < points.size() &&
           Cell(Msecs(points[end].date), plot.first, plot.last, columns) == column) {
      ++end;
    }
    keep(column, first, end, &kept);
    first = end;
  }
  // Callbacks add indices in any order and may repeat them: a run of one point gives Line the same
  // index four times. Sorting restores date order and lets `unique` drop the repeats.
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  return kept;
}

// The run must not be empty, or both results would be `end`. Among equal values it gives the first
// lowest and the last highest.
std::pair<std::size_t, std::size_t> LowestAndHighest(const std::vector<CChartSeries::Point>& points,
                                                     std::size_t first, std::size_t end) {
  const auto [low, high] = std::minmax_element(
      points.begin() + long(first), points.begin() + long(end),
      [](const CChartSeries::Point& a, const CChartSeries::Point& b) { return a.value < b.value; });
  return {std::size_t(low - points.begin()), std::size_t(high - points.begin())};
}
}  // namespace

std::vector<std::size_t> Line(const std::vector<CChartSeries::Point>& points, const Plot& plot) {
  if (Whole(points.size(), plot)) return All(points.size());
  return ByColumn(points, plot, plot.columns,
                  [&points](int, std::size_t first, std::size_t end, std::vector<std::size_t>* kept) {
                    const auto [low, high] = LowestAndHighest(points, first, end);
                    kept->insert(kept->end(), {first, low, high, end - 1});
                  });
}

std::vector<std::size_t> Dots(const std::vector<CChartSeries::Point>& points, const Plot& plot,
                              int diameter) {
  if (Whole(points.size(), plot)) return All(points.size());
  // Cells of a third of the diameter, each keeping the first point in it.
  const int cell = std::max(1, diameter / 3);
  // Rounded up so that a partial cell at the edge counts: a diameter of 10 gives cells of 3
  // pixels, and 400 pixel rows give 134 cell rows.
  const int rows = std::max(1, (plot.rows + cell - 1) / cell);
  // One flag per cell, stored one cell column after another. It lives across the runs because the
  // pixel columns that share a cell column must see each other's marks.
  std::vector<bool> taken(static_cast<std::size_t>((plot.columns + cell - 1) / cell) *
                          static_cast<std::size_t>(rows));
  return ByColumn(points, plot, plot.columns,
                  [&](int column, std::size_t first, std::size_t end, std::vector<std::size_t>* kept) {
                    const auto [low, high] = LowestAndHighest(points, first, end);
                    // These two are kept without marking their cells, so a cell may keep its first
                    // point as well.
                    kept->insert(kept->end(), {low, high});
                    const std::size_t cells = std::size_t(column / cell) * std::size_t(rows);
                    for (std::size_t i = first; i < end; ++i) {
                      const std::size_t at =
                          cells + std::size_t(Cell(points[i].value, plot.low, plot.high, rows));
                      if (!taken[at]) {
                        taken[at] = true;
                        kept->push_back(i);
                      }
                    }
                  });
}

// `x` and `y` count from the plot's left and top edges, so `y` grows as the value falls.
long Nearest(const std::vector<CChartSeries::Point>& points, const Plot& plot, double x, double y,
             double reach) {
  if (points.empty() || plot.columns <= 0 || plot.rows <= 0 || !(plot.last > plot.first)) return -1;
  const double perPixel = (plot.last - plot.first) / plot.columns;
  const double valuePerPixel = plot.high > plot.low ? (plot.high - plot.low) / plot.rows : 1;
  const double from = plot.first + (x - reach) * perPixel;
  const double to = plot.first + (x + reach) * perPixel;
  // Skips by binary search to the first point no more than `reach` pixels left of `x`; the loop
  // stops past the same distance on the right.
  auto it = std::lower_bound(points.begin(), points.end(), from,
                             [](const CChartSeries::Point& p, double at) { return Msecs(p.date) < at; });
  long best = -1;
  // Starting at the squared reach rejects the corners of the window: with a reach of 5, a point 4
  // pixels off both ways has 32 against 25. On equal distances the later point wins.
  double bestDistance = reach * reach;
  for (; it != points.end() && Msecs(it->date) <= to; ++it) {
    const double dx = (Msecs(it->date) - plot.first) / perPixel - x;
    const double dy = (plot.high - it->value) / valuePerPixel - y;
    const double distance = dx * dx + dy * dy;
    if (distance <= bestDistance) {
      bestDistance = distance;
      best = long(it - points.begin());
    }
  }
  return best;
}
}  // namespace PlotSampling
