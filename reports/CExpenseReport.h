// CExpenseReport: the expense report's text, one line per month, computed
// from a car log without any window, so that the Expense Log dialog and the
// command-line tool show the same text.
#pragma once

#include "CString.h"
#include "CTime.h"
#include "ShownText.h"

class CMotlogord;

// The report's choices. The record kinds are RECORD_FUEL, RECORD_MAINTENANCE
// and RECORD_ALL (CRecordBase.h).
enum ExpenseSummary : int {
  EXPENSE_AVERAGES = 0,
  EXPENSE_TOTALS = 1,
};
enum ExpenseLayout : int {
  EXPENSE_HISTOGRAM = 0,   // "12 month histogram": January to December
  EXPENSE_ALL_MONTHS = 1,  // "All months in timespan": From's month to To's month
};

class CExpenseReport {
 public:
  // The meaning of the sorted drop-down lists' positions. Record kind:
  // 0 "All Records", 1 "Fuel Records", 2 "Maintenance Records"; summary:
  // 0 "Averages", 1 "Totals"; layout: 0 "12 month histogram", 1 "All months
  // in timespan". Any other position (none selected: -1) reads as all
  // records, totals and the histogram.
  static int KindFromPosition(int position);
  static int SummaryFromPosition(int position);
  static int LayoutFromPosition(int position);

  // How the date pickers correct each other: a From later than To becomes
  // To; a To earlier than From becomes From.
  static CTime CorrectFrom(CTime from, CTime to) { return from > to ? to : from; }
  static CTime CorrectTo(CTime from, CTime to) { return to < from ? from : to; }

  // Lines of the report: 12 for the histogram; for the all-months layout the
  // local calendar months from From's to To's, both counted, which is 0 or
  // less when From lies in a later month than To.
  static int BucketCount(int layout, CTime from, CTime to);

  // One line per bucket, each ending in CR LF, no heading. Histogram lines
  // are "Jan:\t$12.00" (the locale's month abbreviation); all-months lines
  // are "Mar 2003:\t$12.00", the label right-aligned in nine characters and
  // counted in months from From's month. Empty when `count` is 0 or less.
  // `shown` shows the label's colon as the user's language writes it (the
  // window; French puts a narrow space before it), and the amounts in the
  // locale's groups of digits ("1.267,02 €"); null: as above.
  static CString FormatReport(const double* buckets, int count, int layout, CTime from,
                              TextShown shown = nullptr);

  // The whole report for the records of `kind` dated From..To (full dates
  // and times, both ends included), as the dialog shows it: bucket count,
  // computation (CMotlogord::ComputeMonthlyExpenses) and text. Reads the log
  // only.
  static CString Build(const CMotlogord& log, int kind, int summary, int layout, CTime from,
                       CTime to, TextShown shown = nullptr);

  // The money of the records of `kind` dated From..To (both ends included):
  // the all-months report's totals added up, exactly to the locale's
  // smallest money unit. 0 when From lies after To.
  static double Total(const CMotlogord& log, int kind, CTime from, CTime to);
};
