#include "CChartSvg.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "CChartSeries.h"
#include "CHtmlReport.h"
#include "CLocaleFormatter.h"
#include "CMotlogord.h"
#include "CTextFile.h"

namespace {
// The drawing: 560 by 260 pixels, the plot inside the margins.
constexpr int kWidth = 560;
constexpr int kHeight = 260;
constexpr int kLeft = 72;
constexpr int kRight = 16;
constexpr int kTop = 36;
constexpr int kBottom = 40;
constexpr double kPlotWidth = kWidth - kLeft - kRight;
constexpr double kPlotHeight = kHeight - kTop - kBottom;

const char* const kFuelColour = "#2f6f9f";
const char* const kServiceColour = "#d9822b";
const char* const kAverageColour = "#23323f";
const char* const kGridColour = "#d0d7de";

// `value` rounded to whole tenths, half away from zero, as llround does.
long long Tenths(double value) {
  const double tenths = value * 10;
  // Below 2^52 the whole part and the fraction are exact.
  if (!(std::fabs(tenths) < 0x1p52)) return std::llround(tenths);
  auto whole = static_cast<long long>(tenths);  // toward zero
  const double fraction = tenths - static_cast<double>(whole);
  if (fraction >= 0.5) ++whole;
  if (fraction <= -0.5) --whole;
  return whole;
}

// CChartSvg::Number, added to `out` (the charts hold many thousands of them).
void AddNumber(std::u16string& out, double value) {
  const long long tenths = Tenths(value);
  // The magnitude as unsigned, so that the most negative count (what a value
  // out of range rounds to) has one too.
  unsigned long long magnitude =
      tenths < 0 ? 0ull - static_cast<unsigned long long>(tenths) : static_cast<unsigned long long>(tenths);
  // The digits from the last one back.
  char16_t text[32];
  char16_t* const end = text + sizeof text / sizeof text[0];
  char16_t* begin = end;
  if (magnitude % 10 != 0) {
    *--begin = static_cast<char16_t>(u'0' + magnitude % 10);
    *--begin = u'.';
  }
  magnitude /= 10;
  do {
    *--begin = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (tenths < 0) *--begin = u'-';
  out.append(begin, end);
}

CString N(double value) { return CChartSvg::Number(value); }
CString Text(const CString& text) { return CHtmlReport::EscapeText(text); }

// "Liters" -> "Liter": the unit of one.
CString Singular(const CString& units) {
  if (units.GetLength() > 1 && units.Right(1) == CString("s")) {
    return units.Left(units.GetLength() - 1);
  }
  return units;
}

CString Trimmed(const CString& text) { return text.Trimmed(); }

// A value axis with round steps that holds every value (and 0 when asked).
struct Scale {
  double lo = 0;
  double hi = 1;
  double step = 1;
  double Y(double value) const { return kTop + (hi - value) / (hi - lo) * kPlotHeight; }
};

Scale MakeScale(double low, double high, bool withZero) {
  if (withZero) {
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
  }
  if (!(high > low)) {
    if (withZero && high == 0) {
      high = 1;
    } else {
      const double pad = std::max(std::fabs(high) * 0.1, 0.5);
      high += pad;
      if (!withZero) low -= pad;
    }
  }
  const double raw = (high - low) / 4;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  const double m = raw / power;
  const double step = (m <= 1 ? 1 : m <= 2 ? 2 : m <= 5 ? 5 : 10) * power;
  Scale s;
  s.step = step;
  s.lo = std::floor(low / step) * step;
  s.hi = std::ceil(high / step) * step;
  if (!(s.hi > s.lo)) s.hi = s.lo + step;
  return s;
}

// One chart's text, kept whole, or written to `file` as it is made (in
// pieces of a reused text, so that the long runs of points of a page take
// no memory of their own) and ended with the line's end there.
class Drawing {
 public:
  Drawing(CTextFile* file, const char* id, const CString& title) : m_file(file) {
    m_svg =
        CString("<div><svg xmlns=\"http://www.w3.org/2000/svg\" id=\"") + id + "\" width=\"" +
        N(kWidth) + "\" height=\"" + N(kHeight) + "\" viewBox=\"0 0 " + N(kWidth) + " " +
        N(kHeight) +
        "\" role=\"img\" font-family=\"Arial, Helvetica, sans-serif\" font-size=\"11\"><title>" +
        Text(title) + "</title><rect x=\"0.5\" y=\"0.5\" width=\"" + N(kWidth - 1) +
        "\" height=\"" + N(kHeight - 1) + "\" fill=\"#ffffff\" stroke=\"#d0d7de\"/><text x=\"" +
        N(kLeft) + "\" y=\"20\" font-size=\"13\" font-weight=\"bold\">" + Text(title) + "</text>";
  }

  // Grid lines and their labels; `money` labels are amounts.
  void Axis(const Scale& scale, bool money) {
    const CLocaleFormatter fmt;
    for (double v = scale.lo; v <= scale.hi + scale.step / 2; v += scale.step) {
      const double y = scale.Y(v);
      m_svg += "<line x1=\"" + N(kLeft) + "\" y1=\"" + N(y) + "\" x2=\"" + N(kWidth - kRight) +
               "\" y2=\"" + N(y) + "\" stroke=\"" + kGridColour + "\"/>";
      const CString label =
          money ? Trimmed(fmt.FormatCurrency(static_cast<float>(v), false)) : N(v);
      m_svg += "<text x=\"" + N(kLeft - 6) + "\" y=\"" + N(y + 4) + "\" text-anchor=\"end\">" +
               Text(label) + "</text>";
    }
  }

  void Label(double x, double y, const CString& text, const char* anchor = "middle") {
    m_svg += "<text x=\"" + N(x) + "\" y=\"" + N(y) + "\" text-anchor=\"" + anchor + "\">" +
             Text(text) + "</text>";
  }

  // A legend entry at the bottom right, under the dates, the `slot`-th from
  // the right: the title at the top has the whole width, however long the
  // car's economy form makes it.
  void Legend(int slot, const char* colour, const CString& text) {
    const double x = kWidth - kRight - 150.0 * (slot + 1) + 10;
    m_svg += "<rect x=\"" + N(x) + "\" y=\"" + N(kHeight - 17) +
             "\" width=\"10\" height=\"10\" fill=\"" + colour + "\"/>";
    Label(x + 14, kHeight - 8, text, "start");
  }

  void Empty() {
    Label(kLeft + kPlotWidth / 2, kTop + kPlotHeight / 2, "Nothing to draw for this period");
  }

  void Add(const CString& element) { m_svg += element; }
  // The drawing's text so far, for the long runs of points to go straight
  // into it: room made first for about `units` more, and Spill after each
  // point.
  std::u16string& Svg(std::size_t units) {
    if (m_file == nullptr) m_svg.str().reserve(m_svg.str().size() + units);
    return m_svg.str();
  }
  // A drawing written to a file hands on what it holds once that is long.
  void Spill() {
    if (m_file != nullptr && m_svg.str().size() >= kPieceUnits) {
      m_file->WriteText(m_svg.str());
      m_svg.str().clear();
    }
  }
  // The whole text, or nothing when it has gone to the file.
  CString Finish() {
    m_svg.str() += u"</svg></div>";
    if (m_file == nullptr) return std::move(m_svg);
    m_file->WriteLine(m_svg);
    return {};
  }

 private:
  static constexpr std::size_t kPieceUnits = 32 * 1024;

  CTextFile* m_file;
  CString m_svg;
};

// The x of each point: its date along the time from the first to the last.
std::vector<double> TimeX(const std::vector<CChartSeries::Point>& points) {
  std::vector<double> xs;
  if (points.empty()) return xs;
  xs.reserve(points.size());
  const double t0 = points.front().date.GetTime();
  const double t1 = points.back().date.GetTime();
  // The first and last points keep clear of the plot's edges.
  constexpr double inset = 10;
  for (const auto& p : points) {
    xs.push_back(t1 > t0 ? kLeft + inset +
                               (p.date.GetTime() - t0) / (t1 - t0) * (kPlotWidth - 2 * inset)
                         : kLeft + kPlotWidth / 2);
  }
  return xs;
}

void DateLabels(Drawing& d, const std::vector<CChartSeries::Point>& points) {
  const CLocaleFormatter fmt;
  const double y = kHeight - kBottom + 16;
  if (points.size() == 1) {
    d.Label(kLeft + kPlotWidth / 2, y, Trimmed(fmt.FormatDate(points.front().date)));
    return;
  }
  d.Label(kLeft, y, Trimmed(fmt.FormatDate(points.front().date)), "start");
  d.Label(kWidth - kRight, y, Trimmed(fmt.FormatDate(points.back().date)), "end");
}

Scale PointScale(const std::vector<CChartSeries::Point>& a,
                 const std::vector<CChartSeries::Point>& b = {}) {
  double lo = 0;
  double hi = 0;
  bool any = false;
  for (const auto* series : {&a, &b}) {
    for (const auto& p : *series) {
      lo = any ? std::min(lo, p.value) : p.value;
      hi = any ? std::max(hi, p.value) : p.value;
      any = true;
    }
  }
  return MakeScale(lo, hi, false);
}

void AddCircles(Drawing& d, const std::vector<CChartSeries::Point>& points, const Scale& scale,
                const char* cls, const char* colour) {
  const std::vector<double> xs = TimeX(points);
  d.Add(CString("<g class=\"") + cls + "\" fill=\"" + colour + "\">");
  std::u16string& out = d.Svg(points.size() * 48);  // a circle's text is about 40 units
  for (std::size_t i = 0; i < points.size(); ++i) {
    out += u"<circle cx=\"";
    AddNumber(out, xs[i]);
    out += u"\" cy=\"";
    AddNumber(out, scale.Y(points[i].value));
    out += u"\" r=\"3\"/>";
    d.Spill();
  }
  out += u"</g>";
}

// Labels under the month bars: as many as fit, evenly spread.
void MonthLabels(Drawing& d, const std::vector<CChartSeries::Month>& months) {
  const std::size_t n = months.size();
  const std::size_t every = std::max<std::size_t>(1, (n + 5) / 6);
  const double slot = kPlotWidth / static_cast<double>(n);
  for (std::size_t i = 0; i < n; i += every) {
    d.Label(kLeft + slot * (static_cast<double>(i) + 0.5), kHeight - kBottom + 16, months[i].label);
  }
}

CString Bar(double x, double width, double top, double bottom, const char* cls,
            const char* colour) {
  return CString("<rect class=\"") + cls + "\" x=\"" + N(x) + "\" y=\"" + N(top) + "\" width=\"" +
         N(width) + "\" height=\"" + N(bottom - top) + "\" fill=\"" + colour + "\"/>";
}

CString DrawEconomy(CTextFile* file, const CChartSeries& series) {
  Drawing d(file, "chart-economy", "Fuel economy (" + series.GetEconomyLabel() + ")");
  const auto& points = series.Economy();
  if (points.empty()) {
    d.Empty();
    return d.Finish();
  }
  const Scale scale = PointScale(points, series.EconomyAverage());
  d.Axis(scale, false);
  d.Legend(1, kFuelColour, "Each tank");
  d.Legend(0, kAverageColour, CString::Format("Average of %d tanks", CChartSeries::kAverageSpans));
  const std::vector<double> xs = TimeX(series.EconomyAverage());
  d.Add(CString("<polyline class=\"average\" fill=\"none\" stroke=\"") + kAverageColour +
        "\" stroke-width=\"2\" points=\"");
  // Room for the circles after it too.
  std::u16string& line = d.Svg(xs.size() * 16 + points.size() * 48);
  for (std::size_t i = 0; i < xs.size(); ++i) {
    if (i != 0) line += u' ';
    AddNumber(line, xs[i]);
    line += u',';
    AddNumber(line, scale.Y(series.EconomyAverage()[i].value));
    d.Spill();
  }
  line += u"\"/>";
  AddCircles(d, points, scale, "economy", kFuelColour);
  DateLabels(d, points);
  return d.Finish();
}

CString DrawPrice(CTextFile* file, const CChartSeries& series) {
  Drawing d(file, "chart-price", "Fuel price per " + Singular(series.GetVolumeUnits()));
  const auto& points = series.PricePerVolume();
  if (points.empty()) {
    d.Empty();
    return d.Finish();
  }
  const Scale scale = PointScale(points);
  d.Axis(scale, true);
  AddCircles(d, points, scale, "price", kFuelColour);
  DateLabels(d, points);
  return d.Finish();
}

CString DrawCost(CTextFile* file, const CChartSeries& series) {
  Drawing d(file, "chart-cost", "Cost per month");
  const auto& months = series.Months();
  double high = 0;
  for (const auto& m : months) high = std::max(high, m.fuel + m.service);
  if (months.empty() || high <= 0) {
    d.Empty();
    return d.Finish();
  }
  const Scale scale = MakeScale(0, high, true);
  d.Axis(scale, true);
  d.Legend(1, kFuelColour, "Fuel");
  d.Legend(0, kServiceColour, "Service");
  const double slot = kPlotWidth / static_cast<double>(months.size());
  for (std::size_t i = 0; i < months.size(); ++i) {
    const double x = kLeft + slot * (static_cast<double>(i) + 0.15);
    const auto& m = months[i];
    if (m.fuel > 0) d.Add(Bar(x, slot * 0.7, scale.Y(m.fuel), scale.Y(0), "fuel", kFuelColour));
    if (m.service > 0) {
      d.Add(Bar(x, slot * 0.7, scale.Y(m.fuel + m.service), scale.Y(m.fuel), "service",
                kServiceColour));
    }
  }
  MonthLabels(d, months);
  return d.Finish();
}

CString DrawDistance(CTextFile* file, const CChartSeries& series) {
  Drawing d(file, "chart-distance", "Distance per month (" + series.GetDistanceUnits() + ")");
  const auto& months = series.Months();
  double high = 0;
  for (const auto& m : months) high = std::max(high, m.distance);
  if (months.empty() || high <= 0) {
    d.Empty();
    return d.Finish();
  }
  const Scale scale = MakeScale(0, high, true);
  d.Axis(scale, false);
  const double slot = kPlotWidth / static_cast<double>(months.size());
  for (std::size_t i = 0; i < months.size(); ++i) {
    if (months[i].distance <= 0) continue;
    d.Add(Bar(kLeft + slot * (static_cast<double>(i) + 0.15), slot * 0.7,
              scale.Y(months[i].distance), scale.Y(0), "distance", kFuelColour));
  }
  MonthLabels(d, months);
  return d.Finish();
}
}  // namespace

CString CChartSvg::Number(double value) {
  CString text;
  AddNumber(text.str(), value);
  return text;
}

CString CChartSvg::EconomyChart(const CChartSeries& series) { return DrawEconomy(nullptr, series); }
CString CChartSvg::CostChart(const CChartSeries& series) { return DrawCost(nullptr, series); }
CString CChartSvg::PriceChart(const CChartSeries& series) { return DrawPrice(nullptr, series); }
CString CChartSvg::DistanceChart(const CChartSeries& series) { return DrawDistance(nullptr, series); }

void CChartSvg::WriteCharts(CTextFile& file, const CMotlogord& log) {
  CTime from;
  CTime to;
  if (!CChartSeries::WholeLog(log, &from, &to)) return;
  const CChartSeries series(log, RECORD_ALL, from, to);
  file.WriteLine(CString("<BR></font>") +
                 "<font face=\"Arial, Helvetica, sans-serif\" size=\"+1\">Charts</font>"
                 "<font face=\"Arial, Helvetica, sans-serif\">");
  DrawEconomy(&file, series);
  DrawCost(&file, series);
  DrawPrice(&file, series);
  DrawDistance(&file, series);
}
