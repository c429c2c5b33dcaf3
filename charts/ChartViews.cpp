#include "ChartViews.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <algorithm>

#include "QtString.h"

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
  chart->legend()->setAlignment(Qt::AlignBottom);
  return chart;
}

qint64 Msecs(CTime date) { return qint64(date.GetTime()) * 1000; }

// A date axis over the points' dates (a day either side, so that the first
// and last points are not drawn on the frame).
QDateTimeAxis* DateAxis(const std::vector<CChartSeries::Point>& points) {
  auto* axis = new QDateTimeAxis;
  axis->setFormat(QStringLiteral("MMM yyyy"));
  axis->setTickCount(4);
  if (!points.empty()) {
    const qint64 day = 24 * 3600 * 1000LL;
    axis->setRange(QDateTime::fromMSecsSinceEpoch(Msecs(points.front().date) - day),
                   QDateTime::fromMSecsSinceEpoch(Msecs(points.back().date) + day));
  }
  return axis;
}

QValueAxis* ValueAxis(const QString& title, double low, double high, const char* format = "%.0f") {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  axis->setLabelFormat(QString::fromLatin1(format));
  if (!(high > low)) high = low + 1;
  axis->setRange(low, high);
  axis->applyNiceNumbers();
  return axis;
}

QScatterSeries* Scatter(const QString& name, const std::vector<CChartSeries::Point>& points,
                        double* low, double* high) {
  auto* series = new QScatterSeries;
  series->setName(name);
  series->setColor(kFuel);
  series->setBorderColor(kFuel);
  series->setMarkerSize(8);
  for (const auto& p : points) {
    series->append(double(Msecs(p.date)), p.value);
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

// Month labels stand upright once they would not fit side by side.
QBarCategoryAxis* CategoryAxis(const QStringList& labels) {
  auto* axis = new QBarCategoryAxis;
  axis->append(labels);
  if (labels.size() > 4) axis->setLabelsAngle(-90);
  return axis;
}

void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
  chart->addSeries(series);
  if (!chart->axes(Qt::Horizontal).contains(x)) chart->addAxis(x, Qt::AlignBottom);
  if (!chart->axes(Qt::Vertical).contains(y)) chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
}
}  // namespace

namespace ChartViews {
QChart* EconomyChart(const CChartSeries& s) {
  const QString label = ToQString(s.GetEconomyLabel());
  QChart* chart = NewChart(QCoreApplication::translate("Motlog", "Fuel economy (%1)").arg(label),
                           s.Economy().empty());
  double low = s.Economy().empty() ? 0 : s.Economy().front().value;
  double high = low;
  QScatterSeries* tanks =
      Scatter(QCoreApplication::translate("Motlog", "Each tank"), s.Economy(), &low, &high);
  auto* average = new QLineSeries;
  average->setName(QCoreApplication::translate("Motlog", "Average of %1 tanks")
                       .arg(CChartSeries::kAverageSpans));
  average->setPen(QPen(kAverage, 2));
  for (const auto& p : s.EconomyAverage()) average->append(double(Msecs(p.date)), p.value);
  QDateTimeAxis* x = DateAxis(s.Economy());
  QValueAxis* y = ValueAxis(label, low, high, "%.1f");
  Attach(chart, average, x, y);
  Attach(chart, tanks, x, y);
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
  QBarCategoryAxis* x = CategoryAxis(MonthLabels(s.Months()));
  Attach(chart, series, x, ValueAxis(QCoreApplication::translate("Motlog", "Cost"), 0, high));
  return chart;
}

QChart* PriceChart(const CChartSeries& s) {
  const QString unit = Singular(s.GetVolumeUnits());
  QChart* chart = NewChart(QCoreApplication::translate("Motlog", "Fuel price per %1").arg(unit),
                           s.PricePerVolume().empty());
  double low = s.PricePerVolume().empty() ? 0 : s.PricePerVolume().front().value;
  double high = low;
  QScatterSeries* prices = Scatter(QCoreApplication::translate("Motlog", "Each fill-up"),
                                   s.PricePerVolume(), &low, &high);
  Attach(
      chart, prices, DateAxis(s.PricePerVolume()),
      ValueAxis(QCoreApplication::translate("Motlog", "Cost per %1").arg(unit), low, high, "%.2f"));
  return chart;
}

QChart* DistanceChart(const CChartSeries& s) {
  double high = 0;
  for (const auto& m : s.Months()) high = std::max(high, m.distance);
  const QString units = ShownUnit(ToQString(s.GetDistanceUnits()));
  QChart* chart = NewChart(
      QCoreApplication::translate("Motlog", "Distance per month (%1)").arg(units), high <= 0);
  auto* distance = new QBarSet(QCoreApplication::translate("Motlog", "Distance"));
  distance->setColor(kFuel);
  for (const auto& m : s.Months()) distance->append(m.distance);
  auto* series = new QBarSeries;
  series->append(distance);
  QBarCategoryAxis* x = CategoryAxis(MonthLabels(s.Months()));
  Attach(chart, series, x, ValueAxis(units, 0, high));
  chart->legend()->hide();
  return chart;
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
  QBarCategoryAxis* x = CategoryAxis(labels);
  Attach(chart, series, x, ValueAxis(QString(), 0, high));
  chart->legend()->hide();
  return chart;
}
}  // namespace ChartViews
