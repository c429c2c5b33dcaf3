// Money figures over a long log: every total is the sum of the amounts as
// they are shown, however many records there are.
#include <cstdint>
#include <limits>
#include <map>
#include <random>
#include <sstream>

#include "CExpenseReport.h"
#include "CLocaleFormatter.h"
#include "CLogJson.h"
#include "CMoneySum.h"
#include "CSummaryPanel.h"
#include "ReportsFixture.h"
#include "TestRecords.h"

namespace {
constexpr int kRecords = 100000;
constexpr DWORD kFirst = 946728000u;  // 2000-01-01 12:00:00 UTC
constexpr DWORD kStep = 3 * 3600;     // a record every three hours

// "$1234.56" from a count of cents.
std::string Dollars(std::int64_t cents) {
  char text[40];
  std::snprintf(text, sizeof text, "$%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(cents % 100));
  return text;
}

// Months counted from January 2000.
int MonthOf(DWORD date) {
  const struct tm t = CTime(date).GetLocalTm();
  return (t.tm_year - 100) * 12 + t.tm_mon;
}

class ExactTotalsTest : public ReportsTest {
 protected:
  // Amounts as a user types them, in cents from $10.00 to $99.99; every
  // seventh record a service visit. The expected sums are whole cents.
  void SetUp() override {
    ReportsTest::SetUp();
    std::mt19937 random(7);
    for (int i = 0; i < kRecords; ++i) {
      const DWORD date = kFirst + static_cast<DWORD>(i) * kStep;
      const std::int64_t cents = 1000 + static_cast<std::int64_t>(random() % 9000);
      const float cost = static_cast<float>(static_cast<double>(cents) / 100);
      if (i % 7 == 6) {
        m_log.AddRecord(Service(CTime(date), static_cast<float>(i), cost));
      } else {
        m_log.AddRecord(
            Fill(CTime(date), static_cast<float>(i + 1), cost, 10, static_cast<float>(i)));
        m_fuel += cents;
      }
      m_total += cents;
      m_months[MonthOf(date)] += cents;
    }
  }

  CMotlogord m_log;
  std::int64_t m_total = 0;
  std::int64_t m_fuel = 0;
  std::map<int, std::int64_t> m_months;
};

// Whole cents over `months`, rounded half up.
std::int64_t PerMonth(std::int64_t cents, std::int64_t months) {
  return (2 * cents + months) / (2 * months);
}

TEST_F(ExactTotalsTest, TheSummaryAndTheJsonGiveTheSumOfTheAmountsToTheCent) {
  const std::vector<CString> panel = CSummaryPanel::Texts(m_log);
  const auto months = static_cast<std::int64_t>(m_months.size());
  EXPECT_EQ(panel[5].ToUtf8(), "Total " + Dollars(m_total));
  EXPECT_EQ(panel[4].ToUtf8(), "Total/Mo. " + Dollars(PerMonth(m_total, months)));
  EXPECT_EQ(panel[3].ToUtf8(), "Fuel/Mo. " + Dollars(PerMonth(m_fuel, months)));

  std::ostringstream json;
  CLogJson::Write(m_log, json);
  EXPECT_NE(json.str().find("\"totalCost\": " + Dollars(m_total).substr(1) + ",\n"),
            std::string::npos);
}

TEST_F(ExactTotalsTest, EveryMonthOfTheExpenseReportIsExact) {
  const CTime from(kFirst);
  const CTime to(kFirst + static_cast<DWORD>(kRecords - 1) * kStep);
  const CString report =
      CExpenseReport::Build(m_log, RECORD_ALL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS, from, to);
  const CLocaleFormatter fmt;
  CString expected;
  int i = 0;
  for (const auto& [month, cents] : m_months) {
    expected +=
        CString::Format("%9s:\t%s\r\n", fmt.FormatMonthYear(from, i++), Dollars(cents).c_str());
  }
  EXPECT_EQ(report, expected);

  // The twelve calendar months over all the years, each to the cent.
  std::int64_t january = 0;
  for (const auto& [month, cents] : m_months) january += month % 12 == 0 ? cents : 0;
  const CString histogram =
      CExpenseReport::Build(m_log, RECORD_ALL, EXPENSE_TOTALS, EXPENSE_HISTOGRAM, from, to);
  EXPECT_EQ(histogram.Left(histogram.Find(u'\r')).ToUtf8(), "Jan:\t" + Dollars(january));
}

}  // namespace

TEST(MoneySum, EachAmountCountsAsItsShownUnits) {
  struct Case {
    int digits;
    std::vector<float> amounts;
    double sum;
  } cases[] = {
      {2, {0.006f, 0.006f}, 0.02},     // each rounded as its text shows it
      {2, {12.345f, -12.345f}, 0},     // a refund takes back its charge
      {2, {1234567.89f}, 1234567.88},  // stored as 1234567.875
      {0, {0.5f, 0.4f, 1.5f}, 3},      // a currency without decimals
      {3, {0.0015f, 0.0015f}, 0.004},  // and one with three
      {2, {std::numeric_limits<float>::infinity(), 1}, 1},
  };
  for (const Case& c : cases) {
    CMoneySum sum(c.digits);
    for (float amount : c.amounts) sum.Add(amount);
    EXPECT_DOUBLE_EQ(sum.Get(), c.sum) << c.digits << " " << c.amounts[0];
  }
}
