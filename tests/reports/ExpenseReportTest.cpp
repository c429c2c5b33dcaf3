// The expense report: buckets, divisors, layouts, and the report text.
#include "CExpenseReport.h"
#include "ReportsFixture.h"

namespace {
// Noon is the default, so a range bound given as a day alone falls at midday: with To at At(2004,
// 5, 31), a record made that afternoon is outside the range.
CTime At(int y, int m, int d, int h = 12, int min = 0, int s = 0) {
  return CTime(y, m, d, h, min, s);
}

// The histogram text with `amounts` for the months given and $0.00 elsewhere.
CString Histogram(std::initializer_list<std::pair<int, const char*>> amounts) {
  // Counted from 0 while the months in `amounts` count from 1, hence m - 1 below.
  const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                               "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  CString text;
  for (int m = 1; m <= 12; ++m) {
    const char* amount = "$0.00";
    // The search runs to the end, so if a month is given twice its last amount is used.
    for (const auto& [month, value] : amounts) {
      if (month == m) amount = value;
    }
    text += CString::Format("%s:\t%s\r\n", names[m - 1], amount);
  }
  return text;
}

class ExpenseReportTest : public ReportsTest {
 protected:
  // A fill-up of 40 on 15 March and a service of 100 (parts 60, labor 40) on 2 March.
  void AddMarch(int year) {
    // The later record goes in first, so the expected sums can't lean on records being added in
    // date order.
    m_log.AddRecord(Fill(At(year, 3, 15), 1000, 40));
    auto service = Service(At(year, 3, 2), 900, 100);
    // Parts and labor add up to the cost already given. A report that counted them on top of it
    // would show $240.00 for March instead of $140.00.
    service->SetPartsCost(60);
    service->SetLaborCost(40);
    m_log.AddRecord(std::move(service));
  }
  CString Report(int kind, int summary, int layout, CTime from, CTime to) const {
    return CExpenseReport::Build(m_log, kind, summary, layout, from, to);
  }

  // GoogleTest builds a new fixture for each test, so a log starts without the records of the test
  // before.
  CMotlogord m_log;
};
}  // namespace

TEST_F(ExpenseReportTest, TheDialogsDefaultsShowMarchAsTheSumOfItsRecords) {
  AddMarch(2004);
  const CTime purchase = At(2003, 1, 1);
  const CTime now = CTime::GetCurrentTime();
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_TOTALS, EXPENSE_HISTOGRAM, purchase, now),
            Histogram({{3, "$140.00"}}));

  // Labels and amounts follow the locale.
  m_locale.Set(AbbrevMonthItem(3), "M\u00e4r");
  m_locale.Set(LocaleItem::CurrencySymbol, "\u20ac");
  m_locale.Set(LocaleItem::CurrencyPosition, "3");
  // The log is unchanged since the first report; only the locale differs, so names and currency
  // form must be looked up when the report is built.
  const CString text = Report(RECORD_ALL, EXPENSE_TOTALS, EXPENSE_HISTOGRAM, purchase, now);
  EXPECT_NE(text.Find("M\u00e4r:\t140.00 \u20ac\r\n"), -1) << text.ToUtf8();
}

TEST_F(ExpenseReportTest, KindsCountTheirOwnRecordsWithTheirTotalCost) {
  AddMarch(2004);
  const struct {
    int kind;
    const char* march;
  } cases[] = {{RECORD_FUEL, "$40.00"},
               {RECORD_MAINTENANCE, "$100.00"},  // the total, not parts or labor
               {RECORD_ALL, "$140.00"},
               {0, "$0.00"},
               {4, "$0.00"}};
  // A kind that matches no record still gives all twelve lines, each $0.00, not an empty text.
  for (const auto& c : cases) {
    EXPECT_EQ(Report(c.kind, EXPENSE_TOTALS, EXPENSE_HISTOGRAM, At(2004, 1, 1), At(2004, 6, 1)),
              Histogram({{3, c.march}}))
        << c.kind;
  }
}

// The divisor is the number of such months in the range, not the number of records: March is (10 +
// 30) / 2 = 20, and April is 8 / 2 = 4 although April 2004 has no record.
TEST_F(ExpenseReportTest, HistogramAveragesDivideByHowOftenEachMonthOccursInTheRange) {
  m_log.AddRecord(Fill(At(2003, 3, 10), 100, 10));
  m_log.AddRecord(Fill(At(2004, 3, 10), 200, 30));
  m_log.AddRecord(Fill(At(2003, 4, 5), 150, 8));
  m_log.AddRecord(Service(At(2003, 6, 1), 160, 6));
  // June 2004 would share June 2003's line, so if this one slipped in, the expected $6.00 could
  // not hold.
  m_log.AddRecord(Fill(At(2004, 6, 1), 300, 1000));  // after To
  const CTime from = At(2003, 3, 1, 0, 0, 0);
  const CTime to = At(2004, 5, 31, 23, 59, 59);
  // March, April and May occur twice from March 2003 to May 2004.
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_AVERAGES, EXPENSE_HISTOGRAM, from, to),
            Histogram({{3, "$20.00"}, {4, "$4.00"}, {6, "$6.00"}}));
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_TOTALS, EXPENSE_HISTOGRAM, from, to),
            Histogram({{3, "$40.00"}, {4, "$8.00"}, {6, "$6.00"}}));
}

// Here the divisor is the number of records in the month: March is (30 + 50) / 2 = 40. April has
// none and must give $0.00, not a division by zero.
TEST_F(ExpenseReportTest, AllMonthsAveragesDivideByTheRecordsOfEachMonth) {
  m_log.AddRecord(Fill(At(2004, 3, 3), 100, 30));
  m_log.AddRecord(Fill(At(2004, 3, 20), 200, 50));
  m_log.AddRecord(Service(At(2004, 5, 2), 250, 25));
  const CTime from = At(2004, 3, 1);
  const CTime to = At(2004, 5, 31);
  // Labels are padded to nine characters, which puts a space before the eight of "Mar 2004".
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_AVERAGES, EXPENSE_ALL_MONTHS, from, to).ToUtf8(),
            " Mar 2004:\t$40.00\r\n Apr 2004:\t$0.00\r\n May 2004:\t$25.00\r\n");
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS, from, to).ToUtf8(),
            " Mar 2004:\t$80.00\r\n Apr 2004:\t$0.00\r\n May 2004:\t$25.00\r\n");
  // Across a year's end the labels count on from From's month.
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS, At(2003, 12, 5), At(2004, 1, 5))
                .ToUtf8(),
            " Dec 2003:\t$0.00\r\n Jan 2004:\t$0.00\r\n");
}

TEST_F(ExpenseReportTest, BothEndsCountToTheSecondAndOneMonthGivesOneLine) {
  m_log.AddRecord(Fill(At(2004, 3, 1, 7, 59, 59), 100, 11));  // before From
  m_log.AddRecord(Fill(At(2004, 3, 1, 8, 0, 0), 110, 13));    // at From
  m_log.AddRecord(Fill(At(2004, 3, 20, 12, 0, 0), 120, 5));   // at To
  m_log.AddRecord(Fill(At(2004, 3, 20, 12, 0, 1), 130, 7));   // later that day
  // Both bounds are inclusive: 13 + 5 = 18. Leaving out either end would give 5 or 13, and taking
  // To as the whole day would give 25.
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS, At(2004, 3, 1, 8, 0, 0),
                   At(2004, 3, 20, 12, 0, 0))
                .ToUtf8(),
            " Mar 2004:\t$18.00\r\n");
}

TEST_F(ExpenseReportTest, ARangeWithoutMonthsGivesAnEmptyReportAndThePickersCorrectIt) {
  m_log.AddRecord(Fill(At(2004, 3, 10), 100, 10));
  const CTime april = At(2004, 4, 2);
  const CTime march = At(2004, 3, 30);
  // Both end months count, so a range within one month gives 1, and To one month before From gives
  // 0. Further back the count is negative, so a caller must check it before sizing an array with
  // it.
  EXPECT_EQ(CExpenseReport::BucketCount(EXPENSE_ALL_MONTHS, april, march), 0);
  EXPECT_LT(CExpenseReport::BucketCount(EXPENSE_ALL_MONTHS, At(2004, 12, 1), march), 0);
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS, april, march), CString());
  // With a count of 0 the null array is acceptable, and even the histogram layout gives no lines.
  EXPECT_EQ(CExpenseReport::FormatReport(nullptr, 0, EXPENSE_HISTOGRAM, april), CString());

  // A From set after To becomes To; a To set before From becomes From.
  EXPECT_EQ(CExpenseReport::CorrectFrom(april, march), march);
  EXPECT_EQ(CExpenseReport::CorrectTo(april, march), april);
  EXPECT_EQ(CExpenseReport::CorrectFrom(march, april), march);
  EXPECT_EQ(CExpenseReport::CorrectTo(march, april), april);
  // The corrected range is the single moment of 30 March, noon: one month, hence one line, and the
  // fill-up of 10 March lies before it.
  EXPECT_EQ(Report(RECORD_ALL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS,
                   CExpenseReport::CorrectFrom(april, march), march)
                .ToUtf8(),
            " Mar 2004:\t$0.00\r\n");
}

TEST_F(ExpenseReportTest, DropDownPositionsMapToTheirCodes) {
  const struct {
    int position, kind, summary, layout;
  } cases[] = {
      {0, RECORD_ALL, EXPENSE_AVERAGES, EXPENSE_HISTOGRAM},
      {1, RECORD_FUEL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS},
      {2, RECORD_MAINTENANCE, EXPENSE_TOTALS, EXPENSE_HISTOGRAM},
      {-1, RECORD_ALL, EXPENSE_TOTALS, EXPENSE_HISTOGRAM},  // nothing selected
      {3, RECORD_ALL, EXPENSE_TOTALS, EXPENSE_HISTOGRAM},
  };
  // Each position is tried on all three lists. Out of range, the summary falls back to totals,
  // which is position 1 and not the first entry; kind and layout fall back to what position 0
  // gives.
  for (const auto& c : cases) {
    EXPECT_EQ(CExpenseReport::KindFromPosition(c.position), c.kind) << c.position;
    EXPECT_EQ(CExpenseReport::SummaryFromPosition(c.position), c.summary) << c.position;
    EXPECT_EQ(CExpenseReport::LayoutFromPosition(c.position), c.layout) << c.position;
  }
}

TEST_F(ExpenseReportTest, TooFewBucketsForTheRangeDropTheRestInsteadOfOverrunning) {
  m_log.AddRecord(Fill(At(2004, 3, 10), 100, 10));
  m_log.AddRecord(Fill(At(2004, 5, 10), 200, 20));
  // No sum of these costs is negative, so a bucket still at -1 was not written.
  double buckets[3] = {-1, -1, -1};
  // The range needs three buckets but the call allows one: March goes to index 0 and May, at index
  // 2, is dropped. An exact 10 and not 9 also shows that the old -1 is cleared before adding.
  m_log.ComputeMonthlyExpenses(buckets, 1, RECORD_ALL, EXPENSE_ALL_MONTHS, EXPENSE_TOTALS,
                               At(2004, 3, 1), At(2004, 5, 31));
  EXPECT_EQ(buckets[0], 10);
  EXPECT_EQ(buckets[1], -1);
  // The histogram counts from January whatever the range, so March is index 2 and May index 4.
  // March occurs once in 2004: 10 / 1 = 10.
  m_log.ComputeMonthlyExpenses(buckets, 3, RECORD_ALL, EXPENSE_HISTOGRAM, EXPENSE_AVERAGES,
                               At(2004, 1, 1), At(2004, 12, 31));
  EXPECT_EQ(buckets[2], 10);  // March; May lies beyond the three buckets
}
