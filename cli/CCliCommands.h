// The commands of motlog-cli. Each reads its profile file first and throws
// CCliError(badFile) before producing anything when the file cannot be read.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "CString.h"
#include "CTime.h"

class CCliCommands {
 public:
  // The car profile, every record with all its fields and the six figures:
  // a plain listing, or one JSON object.
  static void Show(const std::string& file, bool json, std::ostream& out);
  // Writes the log read from `in` to `out` as the program saves a profile
  // file. `out` is replaced atomically and left alone when `in` is unreadable.
  static void Resave(const std::string& in, const std::string& out);
  // The summary panel texts, one per line, in the car's units (its own
  // settings, see CUserPreferences) or in `units` when it is not empty: a
  // comma-separated list of a distance unit (km, mi), a volume unit (L, gal,
  // UK gal, kWh) and a way of showing the economy (mpg, mpg-uk, km/L,
  // L/100km, kWh/100km, mi/kWh), any of them, in any order. Throws
  // CCliError(usage) for a word that is none of these.
  static void Summary(const std::string& file, const std::string& units, std::ostream& out);
  // Applies `units` (as for Summary) to `prefs`.
  static void ApplyUnits(const std::string& units, class CUserPreferences& prefs);
  // The service records the due check marks, one per line: index, date,
  // item and next-service odometer, separated by tabs. No task is made and
  // nothing is saved.
  static void Due(const std::string& file, std::ostream& out);
  // The statistics per year and over all (CLogStatistics): a table of a line
  // per figure and a column per year and over all, or with `json` one object
  // of the car's units and the figures as numbers (null where there is none).
  static void Stats(const std::string& file, bool json, std::ostream& out);
  // Every service to come (CServiceList), most urgent first: one line each
  // with the urgency, index, visit date, item, next-service date and
  // reading, distance left, days left and projected date, separated by
  // tabs ("-" where a service has no such value); or one JSON object.
  static void Upcoming(const std::string& file, bool json, std::ostream& out);

  struct ExpenseChoice {
    int kind;                   // RECORD_FUEL, RECORD_MAINTENANCE or RECORD_ALL
    int summary;                // EXPENSE_AVERAGES or EXPENSE_TOTALS
    int layout;                 // EXPENSE_HISTOGRAM or EXPENSE_ALL_MONTHS
    std::optional<CTime> from;  // default: the car's purchase date
    std::optional<CTime> to;    // default: now
  };
  // The expense report's text as the Expense Log dialog shows it (CR LF line
  // ends). A From later than To becomes To, as the From picker corrects it.
  static void Expenses(const std::string& file, const ExpenseChoice& choice, std::ostream& out);
  // The records as CSV with one header line (see CRecordTable): `kind` is
  // RECORD_ALL, RECORD_FUEL or RECORD_MAINTENANCE.
  static void Csv(const std::string& file, int kind, std::ostream& out);
  // Writes the HTML page of the log as Export HTML does, replacing `out`
  // atomically ("-": to standard output); no browser is opened. The footer
  // links to `guideUrl`.
  static void Html(const std::string& file, const std::string& out, const CString& guideUrl);
};
