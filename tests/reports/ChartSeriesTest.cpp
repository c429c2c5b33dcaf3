// The charts' numbers, worked out by hand: economy per tank span with its
// moving average, price per volume, stacked costs and distance per month,
// month buckets in zones far from UTC, and the page's SVG drawn from them.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <vector>

#include "CChartSeries.h"
#include "CChartSvg.h"
#include "CExpenseReport.h"
#include "ReportsFixture.h"

namespace {
struct FillRow {
  int month, day;
  float start, odometer, quantity, cost;
  bool partial, unknownStart;
};

// Eight fill-ups and two service visits of 2021 (local dates).
//  span  fill-ups          distance / fuel   economy
//  1     5 Jan             300 / 10          30
//  2     20 Jan            400 / 10          40
//  3     10 Feb (top-up),  500 / 15          33.33
//        25 Feb
//  -     10 Mar            start unknown     none
//  4     20 Mar            300 / 10          30
//  5     2 Apr             500 / 10          50
//  6     15 Apr            200 / 10          20
const FillRow kFills[] = {
    {1, 5, 1000, 1300, 10, 20, false, false}, {1, 20, 1300, 1700, 10, 25, false, false},
    {2, 10, 1700, 1900, 5, 10, true, false},  {2, 25, 1900, 2200, 10, 30, false, false},
    {3, 10, 0, 2600, 10, 24, false, true},    {3, 20, 2600, 2900, 10, 20, false, false},
    {4, 2, 2900, 3400, 10, 22, false, false}, {4, 15, 3400, 3600, 10, 21, false, false},
};

void FillLog(CMotlogord& log) {
  log.GetProfile()->InitNew();
  for (const FillRow& r : kFills) {
    auto fill =
        Fill(CTime(2021, r.month, r.day, 12, 0, 0), r.odometer, r.cost, r.quantity, r.start);
    fill->SetPartialFill(r.partial);
    fill->SetStartUnknown(r.unknownStart);
    log.AddRecord(std::move(fill));
  }
  log.AddRecord(Service(CTime(2021, 2, 14, 9, 0, 0), 2000, 100));
  log.AddRecord(Service(CTime(2021, 4, 30, 9, 0, 0), 3600, 50));
  log.Invalidate();
}

std::vector<double> Values(const std::vector<CChartSeries::Point>& points) {
  std::vector<double> out;
  for (const auto& p : points) out.push_back(p.value);
  return out;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-4) << what << " " << i;
}

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

class ChartSeriesTest : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    FillLog(log);
  }
  CMotlogord log;
  const CTime from{2021, 1, 1, 0, 0, 0};
  const CTime to{2021, 4, 30, 23, 59, 59};
};
}  // namespace

TEST_F(ChartSeriesTest, EconomyPricesAndMonthsOfEveryRecord) {
  const CChartSeries s(log, RECORD_ALL, from, to);
  ExpectNear(Values(s.Economy()), {30, 40, 500.0 / 15, 30, 50, 20}, "economy");
  // Distance over fuel of the span and up to four before it.
  ExpectNear(Values(s.EconomyAverage()),
             {30, 700.0 / 20, 1200.0 / 35, 1500.0 / 45, 2000.0 / 55, 1900.0 / 55}, "average");
  EXPECT_EQ(s.Economy()[2].date, CTime(2021, 2, 25, 12, 0, 0));  // the full tank closes it
  // Every fill-up that bought fuel, the top-up and the missed one too.
  ExpectNear(Values(s.PricePerVolume()), {2.0, 2.5, 2.0, 3.0, 2.4, 2.0, 2.2, 2.1}, "price");
  EXPECT_EQ(s.GetEconomyLabel(), CString("MPG"));

  const struct {
    const char* label;
    double fuel, service, distance;
  } months[] = {{"Jan 2021", 45, 0, 700},
                {"Feb 2021", 40, 100, 500},
                // The odometer went from 2200 to 2900, the missed fill-up's
                // 400 as well as the 300 after it.
                {"Mar 2021", 44, 0, 700},
                {"Apr 2021", 43, 50, 700}};
  ASSERT_EQ(s.Months().size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& m = s.Months()[i];
    EXPECT_EQ(m.label, CString(months[i].label));
    EXPECT_NEAR(m.fuel, months[i].fuel, 1e-4) << months[i].label;
    EXPECT_NEAR(m.service, months[i].service, 1e-4) << months[i].label;
    EXPECT_NEAR(m.distance, months[i].distance, 1e-4) << months[i].label;
  }
}

TEST_F(ChartSeriesTest, PeriodAndKindChooseTheRecords) {
  // From mid-February: the span the top-up of 10 February began keeps its
  // whole distance and fuel; the moving average starts in the period.
  const CChartSeries late(log, RECORD_ALL, CTime(2021, 2, 15, 0, 0, 0), to);
  ExpectNear(Values(late.Economy()), {500.0 / 15, 30, 50, 20}, "economy");
  ExpectNear(Values(late.EconomyAverage()), {500.0 / 15, 800.0 / 25, 1300.0 / 35, 1500.0 / 45},
             "average");
  ExpectNear(Values(late.PricePerVolume()), {3.0, 2.4, 2.0, 2.2, 2.1}, "price");
  ASSERT_EQ(late.Months().size(), 3u);
  EXPECT_NEAR(late.Months()[0].fuel, 30, 1e-4);    // not the top-up of the 10th
  EXPECT_NEAR(late.Months()[0].service, 0, 1e-9);  // nor the service of the 14th

  const CChartSeries fuel(log, RECORD_FUEL, from, to);
  EXPECT_EQ(fuel.Economy().size(), 6u);
  EXPECT_NEAR(fuel.Months()[1].service, 0, 1e-9);
  EXPECT_NEAR(fuel.Months()[1].fuel, 40, 1e-4);

  const CChartSeries service(log, RECORD_MAINTENANCE, from, to);
  EXPECT_TRUE(service.Economy().empty());
  EXPECT_TRUE(service.PricePerVolume().empty());
  EXPECT_NEAR(service.Months()[1].service, 100, 1e-4);
  EXPECT_NEAR(service.Months()[1].fuel + service.Months()[1].distance, 0, 1e-9);

  // From in a later month than To: no months, no points.
  const CChartSeries none(log, RECORD_ALL, to, from);
  EXPECT_TRUE(none.Months().empty());
  EXPECT_TRUE(none.Economy().empty());
}

TEST_F(ChartSeriesTest, EconomyInTheCarsForm) {
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  log.GetPrefs()->SetEconomyUnits("L/100 km");
  const CChartSeries s(log, RECORD_ALL, from, to);
  EXPECT_EQ(s.GetEconomyLabel(), CString("L/100 km"));
  ExpectNear(Values(s.Economy()), {100.0 / 30, 100.0 / 40, 1500.0 / 500, 100.0 / 30, 2, 5},
             "economy");
  EXPECT_NEAR(s.EconomyAverage()[1].value, 2000.0 / 700, 1e-4);
  EXPECT_EQ(s.GetVolumeUnits(), CString("Liters"));
  EXPECT_EQ(s.GetDistanceUnits(), CString("Kilometers"));
}

TEST_F(ChartSeriesTest, MonthsAreLocalMonthsInZonesFarFromUtc) {
  const char* old = std::getenv("TZ");
  const std::string saved = old != nullptr ? old : "UTC";
  const struct {
    const char* zone;
    DWORD utc;  // the fill-up's moment
    int month;  // its local month, 0 for January 2021
  } cases[] = {
      {"Pacific/Kiritimati", 1612123200u, 1},  // 2021-01-31 20:00 UTC: 1 February there
      {"UTC", 1612123200u, 0},
      {"America/New_York", 1614567600u, 1},  // 2021-03-01 03:00 UTC: 28 February there
      {"Asia/Kolkata", 1617218100u, 3},      // 2021-03-31 19:15 UTC: 1 April there
      {"Asia/Kolkata", 1617214500u, 2},      // 2021-03-31 18:15 UTC: still March there
  };
  for (const auto& c : cases) {
    ::setenv("TZ", c.zone, 1);
    ::tzset();
    CMotlogord one;
    one.GetProfile()->InitNew();
    one.AddRecord(Fill(CTime(c.utc), 1300, 30, 10, 1000));
    const CChartSeries s(one, RECORD_ALL, CTime(2021, 1, 1, 0, 0, 0),
                         CTime(2021, 4, 30, 23, 59, 59));
    ASSERT_EQ(s.Months().size(), 4u) << c.zone;
    for (int m = 0; m < 4; ++m) {
      EXPECT_NEAR(s.Months()[static_cast<std::size_t>(m)].fuel, m == c.month ? 30 : 0, 1e-4)
          << c.zone << " month " << m;
      EXPECT_NEAR(s.Months()[static_cast<std::size_t>(m)].distance, m == c.month ? 300 : 0, 1e-4)
          << c.zone << " month " << m;
    }
  }
  ::setenv("TZ", saved.c_str(), 1);
  ::tzset();
}

TEST_F(ChartSeriesTest, ExpenseBarsAreTheReportsMonths) {
  const auto bars =
      CChartSeries::ExpenseBars(log, RECORD_ALL, EXPENSE_TOTALS, EXPENSE_HISTOGRAM, from, to);
  ASSERT_EQ(bars.size(), 12u);
  EXPECT_EQ(bars[1].label, CString("Feb"));
  EXPECT_NEAR(bars[1].value, 140, 1e-4);
  EXPECT_NEAR(bars[11].value, 0, 1e-9);
  const auto months =
      CChartSeries::ExpenseBars(log, RECORD_FUEL, EXPENSE_AVERAGES, EXPENSE_ALL_MONTHS, from, to);
  ASSERT_EQ(months.size(), 4u);
  EXPECT_EQ(months[3].label, CString("Apr 2021"));
  EXPECT_NEAR(months[3].value, 21.5, 1e-4);  // two fill-ups of 22 and 21
}

TEST_F(ChartSeriesTest, TheSvgHoldsOnePointPerFillUpAndOneBarPerAmount) {
  const CChartSeries s(log, RECORD_ALL, from, to);
  const std::string economy = CChartSvg::EconomyChart(s).ToUtf8();
  EXPECT_EQ(Count(economy, "<circle"), 6u);
  EXPECT_EQ(Count(economy, "<polyline class=\"average\""), 1u);
  EXPECT_NE(economy.find("Fuel economy (MPG)"), std::string::npos);
  EXPECT_EQ(Count(CChartSvg::PriceChart(s).ToUtf8(), "<circle"), 8u);
  const std::string cost = CChartSvg::CostChart(s).ToUtf8();
  EXPECT_EQ(Count(cost, "<rect class=\"fuel\""), 4u);
  EXPECT_EQ(Count(cost, "<rect class=\"service\""), 2u);
  EXPECT_EQ(Count(CChartSvg::DistanceChart(s).ToUtf8(), "<rect class=\"distance\""), 4u);

  CMotlogord empty;
  empty.GetProfile()->InitNew();
  const CChartSeries nothing(empty, RECORD_ALL, from, to);
  const std::string none = CChartSvg::EconomyChart(nothing).ToUtf8();
  EXPECT_EQ(Count(none, "<circle"), 0u);
  EXPECT_NE(none.find("Nothing to draw for this period"), std::string::npos);
}

TEST(ChartSvgNumber, PointDecimalsWhateverTheLocale) {
  const struct {
    double value;
    const char* text;
  } cases[] = {{0, "0"}, {12.34, "12.3"}, {2.96, "3"}, {-0.25, "-0.3"}, {560, "560"}, {0.04, "0"}};
  for (const auto& c : cases) EXPECT_EQ(CChartSvg::Number(c.value).ToUtf8(), c.text) << c.value;
}

// Tenths rounded half away from zero (llround), at every size and on the
// ties, against the same text made from llround's count.
TEST(ChartSvgNumber, RoundsAsLlroundAtEverySize) {
  std::mt19937_64 random(11);
  std::vector<double> values = {0.05,   -0.05,         0.15,    2.25,  -2.25, 0.049999999999999996,
                                0x1p49, 0x1p49 + 0.05, -0x1p49, 1e300, -1e300};
  for (int i = 0; i < 20000; ++i) {
    const auto tie = static_cast<long long>(random() % 2000001) - 1000000;
    values.push_back((static_cast<double>(tie) + 0.5) / 10);
    std::uint64_t bits = random();
    double any;
    std::memcpy(&any, &bits, sizeof any);
    if (std::isfinite(any)) values.push_back(any);
    values.push_back(
        std::ldexp(static_cast<double>(random() % 1000000), static_cast<int>(random() % 64)) /
        1000);
  }
  for (const double value : values) {
    const long long tenths = std::llround(value * 10);
    const unsigned long long magnitude = tenths < 0 ? 0ull - static_cast<unsigned long long>(tenths)
                                                    : static_cast<unsigned long long>(tenths);
    std::string want = (tenths < 0 ? "-" : "") + std::to_string(magnitude / 10);
    if (magnitude % 10 != 0) want += "." + std::to_string(magnitude % 10);
    ASSERT_EQ(CChartSvg::Number(value).ToUtf8(), want) << value;
  }
}
