// Tools -> Charts...: the Charts window of the open log, its four charts
// drawn offscreen with one point or bar for each fill-up or month (a long
// log's from a few points per pixel column, its peaks among them), the tip
// of the point under the mouse, the expense report's choices, and the
// charts kept up to date with the log.
#include <QComboBox>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QToolTip>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QXYSeries>
#include <QtCharts/QStackedBarSeries>
#include <QtCharts/QValueAxis>

#include "AppFixture.h"
#include "CChartsWindow.h"
#include "DateField.h"
#include "PlotSampling.h"
#include "TestRecords.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

namespace {
using W = CChartsWindow;

QDateTime At(int year, int month, int day) {
  return QDateTime::fromSecsSinceEpoch(CTime(year, month, day, 12, 0, 0).GetTime());
}

class ChartsWindowTest : public AppFixture {
 protected:
  // A car bought on 1 January 2003 with four fill-ups (the third a top-up,
  // so three tanks) in March and April 2003 and a service visit in April.
  void SetUp() override {
    AppFixture::SetUp();
    StartWithTheSample();
    Log()->GetProfile()->SetPurchaseDate(CTime(2003, 1, 1, 8, 0, 0));
    const struct {
      int month, day;
      float start, odometer, quantity, cost;
      bool partial;
    } fills[] = {{3, 19, 1300, 1600, 10, 31, false},
                 {4, 2, 1600, 1800, 5, 16, true},
                 {4, 16, 1800, 2000, 10, 33, false}};
    for (const auto& f : fills) {
      auto fill =
          Fill(CTime(2003, f.month, f.day, 12, 0, 0), f.odometer, f.cost, f.quantity, f.start);
      fill->SetPartialFill(f.partial);
      Log()->AddRecord(std::move(fill));
    }
    view->OnRecordsChanged();
    Settle();
  }

  W* Open() {
    Command(ID_TOOLS_CHARTS);
    W* window = view->GetChartsWindow();
    if (window != nullptr) {
      window->To()->SetDateTime(At(2003, 5, 31));  // March to May 2003 and more
    }
    return window;
  }

  // The pixels of the chart's plot drawn wholly in the fuel colour.
  static int FuelPixels(QChartView* view) {
    const QImage image = view->grab().toImage();
    const QRect plot = view->mapFromScene(view->chart()->plotArea()).boundingRect();
    int count = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y) {
      for (int x = plot.left(); x <= plot.right(); ++x)
        count += image.pixel(x, y) == qRgb(0x2f, 0x6f, 0x9f);
    }
    return count;
  }

  // The chart's series named `name`.
  static QXYSeries* Named(W* window, W::Chart chart, const QString& name) {
    for (QAbstractSeries* series : window->View(chart)->chart()->series()) {
      if (series->name() == name) return qobject_cast<QXYSeries*>(series);
    }
    return nullptr;
  }
  static QXYSeries* Tanks(W* window) { return Named(window, W::economy, QStringLiteral("Each tank")); }

  template <typename T>
  static T* Series(W* window, W::Chart chart, int n = 0) {
    const auto all = window->View(chart)->chart()->series();
    return n < all.size() ? qobject_cast<T*>(all[n]) : nullptr;
  }
};
}  // namespace

TEST_F(ChartsWindowTest, FourChartsDrawnOffscreenWithAPointPerFillUp) {
  W* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Charts - Roadster"));
  EXPECT_EQ(window->From()->DateTime().toSecsSinceEpoch(), CTime(2003, 1, 1, 8, 0, 0).GetTime());
  EXPECT_EQ(window->Kind()->currentText(), QStringLiteral("All Records"));

  // Economy: three tanks (the top-up carries on to the next full tank) and
  // their moving average.
  auto* tanks = Tanks(window);
  auto* average = Named(window, W::economy, QStringLiteral("Average of 5 tanks"));
  ASSERT_NE(tanks, nullptr);
  ASSERT_NE(average, nullptr);
  // The average is drawn over the points (a later series is drawn above).
  const auto economy = window->View(W::economy)->chart()->series();
  EXPECT_LT(economy.indexOf(tanks), economy.indexOf(average));
  EXPECT_EQ(tanks->count(), 3);
  EXPECT_EQ(average->count(), 3);
  EXPECT_NEAR(tanks->at(2).y(), 400.0 / 15, 1e-4);  // 200 + 200 miles on 5 + 10 gallons
  // Cost: January to May 2003, fuel below service.
  auto* cost = Series<QStackedBarSeries>(window, W::cost);
  ASSERT_NE(cost, nullptr);
  ASSERT_EQ(cost->count(), 2);
  EXPECT_EQ(cost->barSets()[0]->count(), 5);
  EXPECT_DOUBLE_EQ(cost->barSets()[0]->at(2), 61);  // March: 30 + 31
  EXPECT_DOUBLE_EQ(cost->barSets()[1]->at(3), 60);  // April's service
  // Price: every fill-up that bought fuel.
  auto* price = Series<QXYSeries>(window, W::price);
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->count(), 4);
  EXPECT_DOUBLE_EQ(price->at(1).y(), 3.1);
  // Distance: one bar per month.
  auto* distance = Series<QBarSeries>(window, W::distance);
  ASSERT_NE(distance, nullptr);
  ASSERT_EQ(distance->barSets()[0]->count(), 5);
  EXPECT_DOUBLE_EQ(distance->barSets()[0]->at(3), 400);  // April: 200 + 200

  for (int c = 0; c < W::chartCount; ++c) {
    const QImage image = window->View(W::Chart(c))->grab().toImage();
    ASSERT_FALSE(image.isNull()) << c;
    EXPECT_GE(image.width(), 300) << c;
    // Something is drawn: not all of one colour.
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 7) {
      for (int x = 0; x < image.width() && !varied; x += 7)
        varied = image.pixel(x, y) != image.pixel(0, 0);
    }
    EXPECT_TRUE(varied) << c;
  }
  // Each fill-up's price is drawn as a round point in the fuel colour: four
  // points nine pixels across, each with some thirty pixels of its inside
  // wholly in that colour.
  EXPECT_GE(FuelPixels(window->View(W::price)), 4 * 25);
}

TEST_F(ChartsWindowTest, ThePeriodAndKindChooseWhatIsDrawn) {
  W* window = Open();
  ASSERT_NE(window, nullptr);
  window->Kind()->setCurrentText(QStringLiteral("Maintenance Records"));
  EXPECT_EQ(Tanks(window)->count(), 0);
  EXPECT_EQ(Series<QXYSeries>(window, W::price)->count(), 0);
  EXPECT_DOUBLE_EQ(Series<QStackedBarSeries>(window, W::cost)->barSets()[0]->at(2), 0);
  window->Kind()->setCurrentText(QStringLiteral("All Records"));
  window->From()->SetDateTime(At(2003, 4, 1));
  EXPECT_EQ(Tanks(window)->count(), 1);
  EXPECT_EQ(Series<QXYSeries>(window, W::price)->count(), 2);
  EXPECT_EQ(Series<QStackedBarSeries>(window, W::cost)->barSets()[0]->count(), 2);
  // A From after To gives way to To, as in the expense report.
  window->From()->SetDateTime(At(2004, 1, 1));
  EXPECT_EQ(window->From()->DateTime(), window->To()->DateTime());
}

TEST_F(ChartsWindowTest, AChangeToTheLogIsDrawnAtOnce) {
  W* window = Open();
  ASSERT_NE(window, nullptr);
  Log()->AddRecord(Fill(CTime(2003, 5, 10, 12, 0, 0), 2300, 30, 10, 2000));
  view->OnRecordsChanged();
  Settle();
  EXPECT_EQ(Tanks(window)->count(), 4);
  EXPECT_EQ(Series<QXYSeries>(window, W::price)->count(), 5);
  // The same window comes back to the front.
  Command(ID_TOOLS_CHARTS);
  EXPECT_EQ(view->GetChartsWindow(), window);
}

// Ten years and more of months: one bar for each still, the start of each
// year named under them, and every bar in its colour though it is only a
// few pixels wide.
TEST_F(ChartsWindowTest, ALongPeriodNamesTheYearsAndDrawsEveryMonthsBar) {
  W* window = Open();
  ASSERT_NE(window, nullptr);
  window->From()->SetDateTime(At(1993, 1, 1));  // to May 2003: 125 months
  auto* cost = Series<QStackedBarSeries>(window, W::cost);
  ASSERT_NE(cost, nullptr);
  EXPECT_EQ(cost->barSets()[0]->count(), 125);
  EXPECT_DOUBLE_EQ(cost->barSets()[0]->at(122), 61);  // March 2003
  for (W::Chart chart : {W::cost, W::distance}) {
    const auto axes = window->View(chart)->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    auto* months = qobject_cast<QCategoryAxis*>(axes[0]);
    ASSERT_NE(months, nullptr) << chart;
    QStringList years;
    for (int year = 1993; year <= 2003; ++year) years << QStringLiteral("Jan %1").arg(year);
    EXPECT_EQ(months->categoriesLabels(), years) << chart;
    EXPECT_DOUBLE_EQ(months->endValue(QStringLiteral("Jan 1994")), 12) << chart;  // its bar
  }
  // The three months' fuel bars, two or three pixels wide here, are drawn
  // whole in their colour (an outline would leave a column of each at most).
  EXPECT_GE(FuelPixels(window->View(W::cost)), 70);
}

// A history brought in before the car's purchase date (into a new profile,
// dated today) is charted from its first record, also when it comes while
// the window is open; a period with nothing in it keeps its own dates on
// the axes, and whole-number labels are never repeated.
TEST_F(ChartsWindowTest, AHistoryBeforeThePurchaseIsChartedFromItsFirstRecord) {
  Log()->GetProfile()->SetPurchaseDate(CTime(2030, 1, 1, 8, 0, 0));
  view->OnRecordsChanged();
  Settle();
  W* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->From()->DateTime().toSecsSinceEpoch(), CTime(2003, 3, 5, 12, 0, 0).GetTime());
  EXPECT_EQ(Tanks(window)->count(), 3);

  Log()->AddRecord(Fill(CTime(2002, 12, 1, 12, 0, 0), 1000, 30, 10, 700));
  view->OnRecordsChanged();
  Settle();
  EXPECT_EQ(window->From()->DateTime().toSecsSinceEpoch(), CTime(2002, 12, 1, 12, 0, 0).GetTime());

  window->From()->SetDateTime(At(1995, 1, 1));
  window->To()->SetDateTime(At(1995, 6, 1));
  auto* dates = qobject_cast<QDateTimeAxis*>(
      window->View(W::economy)->chart()->axes(Qt::Horizontal).value(0));
  ASSERT_NE(dates, nullptr);
  EXPECT_EQ(dates->min(), At(1995, 1, 1));
  EXPECT_EQ(dates->max(), At(1995, 6, 1));
  for (W::Chart chart : {W::cost, W::distance}) {
    auto* values =
        qobject_cast<QValueAxis*>(window->View(chart)->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(values, nullptr) << chart;
    EXPECT_GE((values->max() - values->min()) / (values->tickCount() - 1), 1.0) << chart;
  }
}

// The window as a user meets it on a short period: dates with four-digit
// years in From and To, no date label under a chart said twice, the whole
// window on the screen, and Esc closing it.
TEST_F(ChartsWindowTest, AShortPeriodIsLabelledOnceEachAndTheWindowFitsTheScreen) {
  W* window = Open();
  ASSERT_NE(window, nullptr);
  for (DateField* field : {window->From(), window->To()}) {
    EXPECT_TRUE(field->text().contains(QStringLiteral("2003"))) << field->text().toStdString();
  }
  // Fill-ups from 19 March to 16 April, then a period of two days.
  for (const QDateTime& from : {At(2003, 1, 1), At(2003, 4, 15)}) {
    window->From()->SetDateTime(from);
    if (from == At(2003, 4, 15)) window->To()->SetDateTime(At(2003, 4, 17));
    for (W::Chart chart : {W::economy, W::price}) {
      auto* dates = qobject_cast<QDateTimeAxis*>(
          window->View(chart)->chart()->axes(Qt::Horizontal).value(0));
      ASSERT_NE(dates, nullptr) << chart;
      const qint64 low = dates->min().toMSecsSinceEpoch();
      const qint64 step = (dates->max().toMSecsSinceEpoch() - low) / (dates->tickCount() - 1);
      QStringList labels;
      for (int tick = 0; tick < dates->tickCount(); ++tick)
        labels << QDateTime::fromMSecsSinceEpoch(low + tick * step).toString(dates->format());
      EXPECT_EQ(labels.size(), QSet<QString>(labels.begin(), labels.end()).size())
          << chart << " " << labels.join(QStringLiteral(", ")).toStdString();
    }
  }
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  EXPECT_TRUE(window->screen()->availableGeometry().contains(window->frameGeometry()))
      << window->frameGeometry().height() << " of " << window->screen()->availableGeometry().height();
  window->From()->setFocus();
  QTest::keyClick(window->From(), Qt::Key_Escape);
  EXPECT_FALSE(window->isVisible());
}

// Long series are drawn from a few points per pixel column that keep every
// column's lowest and highest value, so a single record's peak or low stays
// in sight; a short one is drawn whole.
TEST(PlotSamplingTest, EveryColumnKeepsItsLowestAndHighestAndAShortSeriesStaysWhole) {
  using PlotSampling::Plot;
  const struct {
    const char* name;
    int points;
    int columns;
    int spikeAt;  // the record far above the others; -1 for none
    int lowAt;    // the record far below them
  } cases[] = {{"short", 1500, 400, 700, 3},
               {"long", 100000, 400, 51234, 77777},
               {"spikes at the ends", 60000, 300, 0, 59999},
               {"narrow plot", 5000, 3, 2500, 2501}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<CChartSeries::Point> points;
    for (int i = 0; i < c.points; ++i) {
      // An hour apart, each value a little above or below its neighbours'.
      points.push_back({CTime(946728000u + DWORD(i) * 3600u), 25 + (i * 7919 % 13) * 0.5});
    }
    if (c.spikeAt >= 0) points[std::size_t(c.spikeAt)].value = 90;
    if (c.lowAt >= 0) points[std::size_t(c.lowAt)].value = 2;
    Plot plot;
    plot.first = double(points.front().date.GetTime()) * 1000 - 86400000.0;
    plot.last = double(points.back().date.GetTime()) * 1000 + 86400000.0;
    plot.columns = c.columns;
    plot.low = 0;
    plot.high = 100;
    plot.rows = 200;
    const bool whole = c.points <= PlotSampling::kWholeUpTo * c.columns;
    // The lowest and highest value of each of `columns` columns.
    auto extremes = [&](const std::vector<std::size_t>& drawn, int columns) {
      std::map<int, std::pair<double, double>> of;
      for (std::size_t i : drawn) {
        const double x = double(points[i].date.GetTime()) * 1000;
        const int column = std::min(columns - 1, int((x - plot.first) / (plot.last - plot.first) * columns));
        auto [it, fresh] = of.try_emplace(column, points[i].value, points[i].value);
        it->second.first = std::min(it->second.first, points[i].value);
        it->second.second = std::max(it->second.second, points[i].value);
      }
      return of;
    };
    std::vector<std::size_t> all(points.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
    const struct {
      const char* kind;
      std::vector<std::size_t> drawn;
      int most;
    } drawings[] = {{"line", PlotSampling::Line(points, plot), 4 * c.columns},
                    // Round points nine pixels across: the extremes, and one
                    // in each cell three pixels across.
                    {"dots", PlotSampling::Dots(points, plot, 9),
                     2 * c.columns + (c.columns + 2) / 3 * (200 / 3 + 1)}};
    for (const auto& d : drawings) {
      SCOPED_TRACE(d.kind);
      ASSERT_TRUE(std::is_sorted(d.drawn.begin(), d.drawn.end()));
      if (whole) {
        EXPECT_EQ(d.drawn, all);
        continue;
      }
      EXPECT_LE(d.drawn.size(), std::size_t(d.most));
      EXPECT_LT(d.drawn.size(), points.size() / 4);
      EXPECT_EQ(extremes(d.drawn, c.columns), extremes(all, c.columns));
      for (int at : {c.spikeAt, c.lowAt}) {
        EXPECT_NE(std::find(d.drawn.begin(), d.drawn.end(), std::size_t(at)), d.drawn.end()) << at;
      }
    }
  }
}

// Years of daily fill-ups, one of them far above the others: the economy
// chart draws a few points per pixel column, again for a wider window, the
// peak among them, and the tip under the mouse names the real tank's date
// and economy, as the zone dates it.
TEST_F(ChartsWindowTest, ALongLogIsDrawnFromItsPeaksAndTheTipNamesTheRealTank) {
  const char* old = std::getenv("TZ");
  const std::string oldZone = old != nullptr ? old : "";
  const struct {
    const char* zone;
    int hour, minute;  // the peak's time of day: another date in UTC
    const char* tip;
  } zones[] = {{"Asia/Kolkata", 0, 30, "6/5/2007: 60.0 MPG"},
               {"America/Los_Angeles", 23, 30, "6/5/2007: 60.0 MPG"}};
  for (const auto& z : zones) {
    SCOPED_TRACE(z.zone);
    setenv("TZ", z.zone, 1);
    tzset();
    while (Log()->GetRecordCount() > 0) Log()->DeleteRecordAt(Log()->GetRecordCount() - 1);
    // From 1 January 2004, 300 miles a day on 10 to 12 gallons.
    float odometer = 10000;
    for (int day = 0; day < 3000; ++day) {
      const bool isPeak = day == 1251;
      const CTime date = CTime(2004, 1, 1 + day, isPeak ? z.hour : 12, isPeak ? z.minute : 0, 0);
      const float miles = isPeak ? 600 : 300;
      const float gallons = isPeak ? 10 : 10 + float(day * 7 % 5) * 0.5f;
      Log()->AddRecord(Fill(date, odometer + miles, 35, gallons, odometer));
      odometer += miles;
    }
    view->OnRecordsChanged();
    Settle();
    W* window = Open();
    ASSERT_NE(window, nullptr);
    window->To()->SetDateTime(At(2013, 1, 1));
    window->From()->SetDateTime(At(2003, 12, 1));
    Settle();
    QChartView* economy = window->View(W::economy);
    QXYSeries* tanks = Tanks(window);
    ASSERT_NE(tanks, nullptr);
    const int columns = int(economy->chart()->plotArea().width());
    ASSERT_GT(columns, 100);
    EXPECT_LE(tanks->count(), PlotSampling::kWholeUpTo * columns);
    EXPECT_LT(tanks->count(), 3000 / 2);
    QPointF peak;
    for (const QPointF& p : tanks->points()) {
      if (p.y() > peak.y()) peak = p;
    }
    EXPECT_DOUBLE_EQ(peak.y(), 60);
    const QPoint at = economy->mapFromScene(economy->chart()->mapToScene(economy->chart()->mapToPosition(peak, tanks)));
    EXPECT_EQ(window->TipAt(W::economy, at), QString::fromLatin1(z.tip));
    EXPECT_EQ(window->TipAt(W::economy, at + QPoint(1, 2)), QString::fromLatin1(z.tip));
    // Far from every point: no tip.
    const QPoint corner = economy->mapFromScene(economy->chart()->mapToScene(economy->chart()->plotArea().topLeft())) + QPoint(3, 3);
    EXPECT_EQ(window->TipAt(W::economy, corner), QString());
    // The view shows it as its tip.
    QHelpEvent help(QEvent::ToolTip, at, economy->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(economy->viewport(), &help);
    EXPECT_EQ(QToolTip::text(), QString::fromLatin1(z.tip));
    QToolTip::hideText();

    // A wider window draws more points, the peak among them.
    const int before = tanks->count();
    window->resize(window->width() + 400, window->height());
    Settle();
    ASSERT_GT(economy->chart()->plotArea().width(), columns + 100);
    EXPECT_GT(tanks->count(), before);
    double highest = 0;
    for (const QPointF& p : tanks->points()) highest = std::max(highest, p.y());
    EXPECT_DOUBLE_EQ(highest, 60);
    window->close();
  }
  if (old != nullptr) {
    setenv("TZ", oldZone.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}
