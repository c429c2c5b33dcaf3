// CGarage: every car at a glance. One row per profile file, with the
// figures the open profile's window would show for it: the last record,
// the odometer, the average economy in the car's own units and form, the
// money of this year and of the last twelve months in the car's currency,
// the cost per distance and the next service the service list puts first.
// A file is read as the window reads it (CProfileFile::Read, the car's own
// units first, then the settings) and never written or locked; one that
// cannot be read is a row that says why. The window's Garage and
// motlog-cli garage both show these rows.
#pragma once

#include <string>
#include <vector>

#include "CCurrencies.h"
#include "CProfileFile.h"
#include "CServiceList.h"
#include "CString.h"
#include "CTime.h"

struct CGarageRow {
  CString path;  // the profile file
  CString name;  // its name without ".cmr": the profile's name once it is open
  bool readable = false;
  // When the file could not be read: why, as CProfileFile::Read says it.
  CProfileFile::Status status = CProfileFile::Status::ok;
  std::string error;

  // The figures of a readable profile.
  CString description;  // CCarProfile::GetDescription
  int records = 0;
  CTime lastRecord;    // the latest record's date (records > 0)
  float odometer = 0;  // the log's highest odometer, in distanceUnits
  CString distanceUnits;
  CString volumeUnits;
  CString economyForm;      // CUserPreferences::GetEconomyForm; empty: the figure as computed
  CString economyLabel;     // "mpg", "L/100 km", or the units' letters ("MPG")
  bool hasEconomy = false;  // no distance or no fuel logged: none
  float economy = 0;        // the average economy as economyLabel shows it
  CCurrency currency;       // the car's own; an empty symbol: the locale's
  double costThisYear = 0;
  double costLast12Months = 0;
  float costPerDistance = 0;  // money per one costDistance
  CString costDistance;       // "km", "mi" or the car's own name of its distance unit
  bool hasNextService = false;
  CServiceDue nextService;  // the most urgent of the car's list (CServiceList)
  CString nextItem;         // that service's item
};

class CGarage {
 public:
  // The columns, in the order shown; every one sorts.
  enum Column {
    carColumn,
    lastRecordColumn,
    odometerColumn,
    economyColumn,
    thisYearColumn,
    last12MonthsColumn,
    costPerDistanceColumn,
    nextServiceColumn,
    fileColumn,
    columnCount
  };

  // The row of the profile file `path` as of `now`. `shown` words the
  // reason of a damaged file (null: English).
  static CGarageRow Read(const CString& path, CTime now, TextShown shown = nullptr);
  // The row of a log that is already read (its figures are brought up to date).
  static CGarageRow RowOf(CMotlogord& log, const CString& path, CTime now);

  // This year: from 1 January, 00:00 local time. The last twelve months:
  // from the day after today's date a year ago. Both end with today.
  static CTime YearStart(CTime now);
  static CTime TwelveMonthsStart(CTime now);
  static CTime DayEnd(CTime now);

  // Whether two spellings name the same file.
  static bool SameFile(const CString& a, const CString& b);

  // The profile files (regular files named *.cmr) in `folder`, by name.
  // False with `error` when the folder cannot be read.
  static bool ProfilesIn(const CString& folder, std::vector<CString>* files,
                         std::string* error = nullptr);
  // `first` and then those of `more` that are not already in it, each file
  // once however it is spelt.
  static std::vector<CString> Merge(std::vector<CString> first, const std::vector<CString>& more);

  // Compares two rows by `column`: numbers as numbers, dates as dates,
  // texts without regard to case; what a row lacks (an unreadable file, a
  // car without records or without a service to come) comes first.
  // Negative, zero or positive.
  static int Compare(const CGarageRow& a, const CGarageRow& b, Column column);

  // Where two or more of `texts` (the car texts of `rows`, one for each) are
  // alike, each of those gets its file's folder after it in parentheses:
  // "Roadster (Old cars)", or the folder's whole path where those folders'
  // names are alike too ("Roadster (/home/ann/Old cars)").
  static void TellApart(std::vector<CString>& texts, const std::vector<CGarageRow>& rows);

  // "km", "mi", or the name itself for a unit of the user's own.
  static CString DistanceName(const CString& units);
  // `figure`, `joint` and `unit`; the figure alone for a unit without a
  // name, which leaves no blank or slash behind it.
  static CString WithUnit(const CString& figure, const CString& joint, const CString& unit) {
    return unit.IsEmpty() ? figure : figure + joint + unit;
  }
  // `amount` as a money amount of the row's car, in its currency, its
  // digits grouped as the window shows them or, without `grouped`, as the
  // command line writes them (CLocaleFormatter::FormatCurrency).
  static CString Money(const CGarageRow& row, double amount, bool grouped = true);
};
