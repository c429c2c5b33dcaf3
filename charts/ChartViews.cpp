#include "ChartViews.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <QCoreApplication>
#include <QDateTime>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <string_view>

#include "CFuelUnits.h"
#include "CLocaleFormatter.h"
#include "CQtLocaleSource.h"
#include "PlotSampling.h"
#include "QtString.h"
#include "Translation.h"

namespace {
const QColor kFuel(0x2f, 0x6f, 0x9f);
const QColor kService(0xd9, 0x82, 0x2b);
const QColor kAverage(0x23, 0x32, 0x3f);

// A unit's name in the user's language (a name of the user's own stays as it is).
QString ShownUnit(const QString& units) {
  return QCoreApplication::translate("Motlog", units.toUtf8().constData());
}

// The units' names with one of them: "Liter", "Gallon", "Imperial Gallon".
[[maybe_unused]] const char* const kSingularUnits[] = {
    QT_TRANSLATE_NOOP("Motlog", "Liter"), QT_TRANSLATE_NOOP("Motlog", "Gallon"),
    QT_TRANSLATE_NOOP("Motlog", "Imperial Gallon")};

// A volume unit as a price per unit names it: "l", "gal", "kWh"; a unit
// the program does not know by its name.
QString VolumeSymbol(const CString& units) {
  if (CFuelUnits::IsEnergy(units)) return QStringLiteral("kWh");
  const double litres = CFuelUnits::LitresPerUnit(units);
  const char* symbol = litres == 1.0                              ? QT_TRANSLATE_NOOP("Motlog", "l")
                       : litres == CFuelUnits::kLitresPerUsGallon ? QT_TRANSLATE_NOOP("Motlog", "gal")
                       : litres == CFuelUnits::kLitresPerUkGallon
                           ? QT_TRANSLATE_NOOP("Motlog", "UK gal")
                           : nullptr;
  return symbol != nullptr ? QCoreApplication::translate("Motlog", symbol) : ShownUnit(ToQString(units));
}

QString Singular(const CString& units) {
  QString text = ToQString(units);
  if (text.size() > 1 && text.endsWith(QLatin1Char('s'))) text.chop(1);
  return ShownUnit(text);
}

QChart* NewChart(const QString& title, bool empty) {
  auto* chart = new QChart;
  chart->setTitle(
      empty
          ? QCoreApplication::translate("Motlog", "%1: nothing to draw for this period").arg(title)
          : title);
  chart->setAnimationOptions(QChart::NoAnimation);
  // The axes' numbers and months as the user's locale writes them.
  chart->setLocale(CQtLocaleSource::CategoryLocale("LC_NUMERIC"));
  chart->setLocalizeNumbers(true);
  chart->legend()->setAlignment(Qt::AlignBottom);
  // The legend below takes the chart's width: narrow margins beside it leave
  // its names room to show whole in a window of four charts.
  const QMargins margins = chart->margins();
  chart->setMargins(QMargins(4, margins.top(), 4, margins.bottom()));
  return chart;
}

qint64 Msecs(CTime date) { return qint64(date.GetTime()) * 1000; }

// A date axis over the points' dates (a day either side, so that the first
// and last points are not drawn on the frame); over the period of `series`
// when there are none. Its ticks stand at least a day apart, and more than
// a month (32 days, a clock change included) before the labels name months
// alone: no two labels read the same.
QDateTimeAxis* DateAxis(const std::vector<CChartSeries::Point>& points,
                        const CChartSeries& series) {
  auto* axis = new QDateTimeAxis;
  const qint64 day = 24 * 3600 * 1000LL;
  const qint64 first = points.empty() ? Msecs(series.GetFrom()) : Msecs(points.front().date) - day;
  const qint64 last = std::max(
      points.empty() ? Msecs(series.GetTo()) : Msecs(points.back().date) + day, first + day);
  const int ticks = int(std::clamp<qint64>((last - first) / day + 1, 2, 4));
  const bool months = (last - first) / (ticks - 1) >= 32 * day;
  axis->setFormat(months ? QStringLiteral("MMM yyyy") : QStringLiteral("d MMM yyyy"));
  axis->setTickCount(ticks);
  axis->setRange(QDateTime::fromMSecsSinceEpoch(first), QDateTime::fromMSecsSinceEpoch(last));
  return axis;
}

QValueAxis* ValueAxis(const QString& title, double low, double high, const char* format = "%.0f") {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat(QString::fromLatin1(format));
  if (!(high > low)) high = low + 1;
  axis->setRange(low, high);
  axis->applyNiceNumbers();
  // Whole numbers are not labelled closer than one apart, where the same
  // label would stand at several ticks.
  const double span = axis->max() - axis->min();
  if (std::string_view(format) == "%.0f" && span < axis->tickCount() - 1) {
    axis->setTickCount(std::max(2, int(span) + 1));
  }
  return axis;
}

// A round point of `diameter` pixels, drawn at twice that so that it stays
// sharp on a high-density screen.
QImage PointMarker(const QColor& color, int diameter) {
  QImage image(2 * diameter, 2 * diameter, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color);
  painter.drawEllipse(QRectF(0, 0, image.width(), image.height()));
  return image;
}

constexpr int kDiameter = 9;
// The plot a chart is first drawn for, until it is laid out in its view.
constexpr int kFirstColumns = 400;
constexpr int kFirstRows = 240;

// A series over a date axis that keeps all its points and draws those of
// PlotSampling for the size of its plot, drawn again when the plot changes
// size; round points name the nearest one of all of them under the mouse.
class SampledSeries : public QLineSeries {
 public:
  SampledSeries(std::vector<CChartSeries::Point> points, bool dots, QString unit, int decimals)
      : m_points(std::move(points)), m_dots(dots), m_unit(std::move(unit)), m_decimals(decimals) {}

  const std::vector<CChartSeries::Point>& All() const { return m_points; }

  // The plot of the series' axes over `columns` by `rows` pixels.
  PlotSampling::Plot PlotOf(int columns, int rows) {
    PlotSampling::Plot plot;
    plot.columns = columns;
    plot.rows = rows;
    for (QAbstractAxis* axis : attachedAxes()) {
      if (auto* dates = qobject_cast<QDateTimeAxis*>(axis)) {
        plot.first = double(dates->min().toMSecsSinceEpoch());
        plot.last = double(dates->max().toMSecsSinceEpoch());
      } else if (auto* values = qobject_cast<QValueAxis*>(axis)) {
        plot.low = values->min();
        plot.high = values->max();
      }
    }
    return plot;
  }

  // Draws the points for a plot of `columns` by `rows` pixels, each of them
  // `scale` pixels of the screen (2 on a high-density one).
  void Fit(int columns, int rows, double scale = 1) {
    columns = int(columns * scale);
    rows = int(rows * scale);
    if (columns == m_columns && rows == m_rows) return;
    m_columns = columns;
    m_rows = rows;
    const PlotSampling::Plot plot = PlotOf(columns, rows);
    const std::vector<std::size_t> drawn =
        m_dots ? PlotSampling::Dots(m_points, plot, int(kDiameter * scale))
               : PlotSampling::Line(m_points, plot);
    // A short series stays as it was drawn, whole.
    if (drawn.size() == m_points.size() && std::size_t(count()) == m_points.size()) return;
    QList<QPointF> xy;
    xy.reserve(qsizetype(drawn.size()));
    for (std::size_t i : drawn) {
      xy.append(QPointF(double(Msecs(m_points[i].date)), m_points[i].value));
    }
    replace(xy);
  }

  // "4/16/2003: 26.7 MPG" for the point at `at` in a plot of `area`, when
  // one lies within reach of the mouse; else empty.
  QString Tip(const QRectF& area, QPointF at) {
    if (!m_dots || area.isEmpty()) return QString();
    const long i = PlotSampling::Nearest(m_points, PlotOf(int(area.width()), int(area.height())),
                                         at.x() - area.left(), at.y() - area.top(),
                                         kDiameter / 2.0 + 2);
    if (i < 0) return QString();
    const CChartSeries::Point& p = m_points[std::size_t(i)];
    const QLocale locale = chart() != nullptr ? chart()->locale() : QLocale();
    return QCoreApplication::translate("Motlog", "%1: %2 %3")
        .arg(ToQString(CLocaleFormatter().FormatUnpaddedDate(p.date)),
             locale.toString(p.value, 'f', m_decimals), m_unit);
  }

 private:
  std::vector<CChartSeries::Point> m_points;
  bool m_dots;
  QString m_unit;
  int m_decimals;
  int m_columns = -1;
  int m_rows = -1;
};

// The chart's sampled series drawn for its plot's size on the screen of
// its view.
void FitToPlot(QChart* chart) {
  const QRectF area = chart->plotArea();
  if (area.width() < 1 || area.height() < 1) return;
  const QList<QGraphicsView*> views =
      chart->scene() != nullptr ? chart->scene()->views() : QList<QGraphicsView*>();
  const double scale = views.isEmpty() ? 1.0 : std::max(1.0, views.front()->devicePixelRatioF());
  for (QAbstractSeries* series : chart->series()) {
    if (auto* sampled = dynamic_cast<SampledSeries*>(series)) {
      sampled->Fit(int(area.width()), int(area.height()), scale);
    }
  }
}

// One round point per value, without a line between them. The points are
// painted from one image, not made into a graphics item each, so a log of
// years of fill-ups draws as quickly as a short one. `unit` and `decimals`
// give the value in the tip.
SampledSeries* Points(const QString& name, const std::vector<CChartSeries::Point>& points,
                      const QString& unit, int decimals, double* low, double* high) {
  auto* series = new SampledSeries(points, true, unit, decimals);
  series->setName(name);
  series->setPen(Qt::NoPen);
  series->setMarkerSize(kDiameter);
  series->setLightMarker(PointMarker(kFuel, kDiameter));
  for (const auto& p : points) {
    *low = std::min(*low, p.value);
    *high = std::max(*high, p.value);
  }
  return series;
}

QStringList MonthLabels(const std::vector<CChartSeries::Month>& months) {
  QStringList labels;
  for (const auto& m : months) labels << ToQString(m.label);
  return labels;
}

// Bars up to this many are each named under their bar; more would not fit
// side by side even upright, so a longer period names some of them.
constexpr int kNamedBars = 24;
// The most names under a longer period's bars.
constexpr int kMostNames = 12;

// The axis under `labels.size()` bars. Up to kNamedBars bars each have their
// name, upright once they would not fit side by side. Beyond that every
// second, third, sixth or twelfth bar (or a further multiple of twelve) is
// named, so that at most kMostNames names stand under them; `firstMonth` is
// the calendar month of the first bar (1 to 12, 0 when the bars are not
// calendar months), so that the named ones are the months that begin a
// quarter, a half or a year.
QAbstractAxis* BarAxis(const QStringList& labels, int firstMonth) {
  const int n = int(labels.size());
  if (n <= kNamedBars) {
    auto* axis = new QBarCategoryAxis;
    axis->append(labels);
    if (n > 4) axis->setLabelsAngle(-90);
    return axis;
  }
  int every = 1;
  for (int step : {2, 3, 6, 12}) {
    every = step;
    if ((n + every - 1) / every <= kMostNames) break;
  }
  while ((n + every - 1) / every > kMostNames) every += 12;
  int first = 0;
  if (firstMonth >= 1) {
    const int cycle = std::min(every, 12);
    while (first < n - 1 && (firstMonth - 1 + first) % cycle != 0) ++first;
  }
  // A value axis whose bars stand at 0, 1, 2 ... with a name at some of them.
  auto* axis = new QCategoryAxis;
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setRange(-0.5, n - 0.5);
  axis->setStartValue(-0.5);
  for (int i = first; i < n; i += every) axis->append(labels[i], i);
  axis->setLabelsAngle(-90);
  return axis;
}

QAbstractAxis* MonthAxis(const std::vector<CChartSeries::Month>& months) {
  return BarAxis(MonthLabels(months), months.empty() ? 0 : months.front().calendarMonth);
}

// The bars of a long period stand close together and without an outline,
// so that a bar narrower than a few pixels still shows its colour.
void FitBars(QAbstractBarSeries* series, int bars) {
  if (bars <= kNamedBars) return;
  series->setBarWidth(0.9);
  for (QBarSet* set : series->barSets()) set->setPen(Qt::NoPen);
}

// The legend shows points in their own colour (it would take the colour of
// the line they do not have).
void ShowPointsInLegend(QChart* chart, QAbstractSeries* points) {
  for (QLegendMarker* marker : chart->legend()->markers(points)) {
    marker->setBrush(kFuel);
    marker->setPen(QPen(kFuel));
  }
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  if (!chart->axes(Qt::Horizontal).contains(x)) chart->addAxis(x, Qt::AlignBottom);
  if (!chart->axes(Qt::Vertical).contains(y)) chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
}

// A sampled series added to `chart` over the axes, drawn for the first plot
// until the chart is laid out, and again whenever its plot changes size.
SampledSeries* AttachSampled(QChart* chart, SampledSeries* series, QAbstractAxis* x,
                             QAbstractAxis* y) {
  Attach(chart, series, x, y);
  series->Fit(kFirstColumns, kFirstRows);
  if (!chart->property("sampled").toBool()) {
    chart->setProperty("sampled", true);
    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] { FitToPlot(chart); });
  }
  return series;
}
}  // namespace

namespace ChartViews {
QChart* EconomyChart(const CChartSeries& s) {
  const QString label = ShownUnit(ToQString(s.GetEconomyLabel()));
  QChart* chart = NewChart(QCoreApplication::translate("Motlog", "Fuel economy (%1)").arg(label),
                           s.Economy().empty());
  double low = s.Economy().empty() ? 0 : s.Economy().front().value;
  double high = low;
  SampledSeries* tanks = Points(QCoreApplication::translate("Motlog", "Each tank"), s.Economy(),
                                label, 1, &low, &high);
  auto* average = new SampledSeries(s.EconomyAverage(), false, label, 1);
  const int spans = CChartSeries::kAverageSpans;
  average->setName(QCoreApplication::translate("Motlog", "Average of %n tanks", nullptr, spans));
  average->setPen(QPen(kAverage, 2));
  QDateTimeAxis* x = DateAxis(s.Economy(), s);
  QValueAxis* y = ValueAxis(label, low, high, "%.1f");
  // The average is drawn over the points, so that it stays in sight
  // among the points of a long log.
  AttachSampled(chart, tanks, x, y);
  AttachSampled(chart, average, x, y);
  ShowPointsInLegend(chart, tanks);
  return chart;
}

QChart* CostChart(const CChartSeries& s) {
  double high = 0;
  for (const auto& m : s.Months()) high = std::max(high, m.fuel + m.service);
  QChart* chart = NewChart(QCoreApplication::translate("Motlog", "Cost per month"), high <= 0);
  auto* fuel = new QBarSet(QCoreApplication::translate("Motlog", "Fuel"));
  auto* service = new QBarSet(QCoreApplication::translate("Motlog", "Service"));
  fuel->setColor(kFuel);
  service->setColor(kService);
  for (const auto& m : s.Months()) {
    fuel->append(m.fuel);
    service->append(m.service);
  }
  auto* series = new QStackedBarSeries;
  series->append(fuel);
  series->append(service);
  FitBars(series, int(s.Months().size()));
  QAbstractAxis* x = MonthAxis(s.Months());
  Attach(chart, series, x, ValueAxis(QCoreApplication::translate("Motlog", "Cost"), 0, high));
  return chart;
}

QChart* PriceChart(const CChartSeries& s) {
  const QString unit = Singular(s.GetVolumeUnits());
  QChart* chart = NewChart(QCoreApplication::translate("Motlog", "Fuel price per %1").arg(unit),
                           s.PricePerVolume().empty());
  double low = s.PricePerVolume().empty() ? 0 : s.PricePerVolume().front().value;
  double high = low;
  // "€/l": the car's currency per its volume unit, as the axis names it.
  const QString currency = ToQString(s.GetCurrencySymbol());
  const QString volume = VolumeSymbol(s.GetVolumeUnits());
  SampledSeries* prices =
      Points(QCoreApplication::translate("Motlog", "Each fill-up"), s.PricePerVolume(),
             QStringLiteral("%1/%2").arg(currency, volume), 2, &low, &high);
  const QString axis =
      QCoreApplication::translate("Motlog", "Price (%1/%2)").arg(currency, volume);
  AttachSampled(chart, prices, DateAxis(s.PricePerVolume(), s), ValueAxis(axis, low, high, "%.2f"));
  ShowPointsInLegend(chart, prices);
  return chart;
}

QChart* DistanceChart(const CChartSeries& s) {
  double high = 0;
  for (const auto& m : s.Months()) high = std::max(high, m.distance);
  // The axis is titled with the unit's name, the chart with the name as a
  // label's parentheses write it ("Distance par mois (kilomètres)").
  const QString units = ShownUnit(ToQString(s.GetDistanceUnits()));
  const QString inLabel = ToQString(ShowUnitInText(ShownToUser, s.GetDistanceUnits()));
  QChart* chart = NewChart(
      QCoreApplication::translate("Motlog", "Distance per month (%1)").arg(inLabel), high <= 0);
  auto* distance = new QBarSet(QCoreApplication::translate("Motlog", "Distance"));
  distance->setColor(kFuel);
  for (const auto& m : s.Months()) distance->append(m.distance);
  auto* series = new QBarSeries;
  series->append(distance);
  FitBars(series, int(s.Months().size()));
  QAbstractAxis* x = MonthAxis(s.Months());
  Attach(chart, series, x, ValueAxis(units, 0, high));
  chart->legend()->hide();
  return chart;
}

QString PointTip(QChart* chart, QPointF position) {
  for (QAbstractSeries* series : chart->series()) {
    if (auto* sampled = dynamic_cast<SampledSeries*>(series)) {
      QString tip = sampled->Tip(chart->plotArea(), position);
      if (!tip.isEmpty()) return tip;
    }
  }
  return QString();
}

QChart* ExpenseChart(const std::vector<CChartSeries::Bar>& bars, const QString& title) {
  double high = 0;
  for (const auto& b : bars) high = std::max(high, b.value);
  QChart* chart = NewChart(title, bars.empty());
  auto* set = new QBarSet(title);
  set->setColor(kFuel);
  QStringList labels;
  for (const auto& b : bars) {
    set->append(b.value);
    labels << ToQString(b.label);
  }
  auto* series = new QBarSeries;
  series->append(set);
  FitBars(series, int(bars.size()));
  QAbstractAxis* x = BarAxis(labels, 0);
  Attach(chart, series, x, ValueAxis(QString(), 0, high));
  chart->legend()->hide();
  return chart;
}
}  // namespace ChartViews
