// Tools -> Charts...: the Charts window of the open log, its four charts
// drawn offscreen with one point or bar for each fill-up or month, the
// expense report's choices, and the charts kept up to date with the log.
#include <QComboBox>
#include <QImage>
#include <QScreen>
#include <QTest>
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
#include "TestRecords.h"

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
