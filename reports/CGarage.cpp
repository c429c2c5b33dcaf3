/*
 * Turns profile files into rows of comparable figures, and lists, orders and labels them. Read
 * loads one file and hands its log to RowOf, which takes every dated figure from the same `now`; a
 * file that fails to load still yields a row carrying the reason. ProfilesIn and Merge gather the
 * paths, with a canonical path as the key that makes two spellings one file. Compare orders two
 * finished rows, and TellApart needs its texts in the same order as the rows. No state is kept
 * here between calls, but Money borrows the formatter's shared currency symbol for the length of
 * one call.
 */
#include "CGarage.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>
#include <utility>

#include "CExpenseReport.h"
#include "CFile.h"
#include "CFuelUnits.h"
#include "CLocaleFormatter.h"
#include "CMaintenanceRecord.h"

namespace fs = std::filesystem;

namespace {
// The same file by whatever spelling: its canonical path where it has one.
std::string SameFileKey(const CString& path) {
  const std::string native = CFile::NativePath(path);
  std::error_code ec;
  // weakly_canonical resolves the part of the path that exists and keeps the rest, so a file that
  // is not there still gets a key.
  const fs::path canonical = fs::weakly_canonical(fs::absolute(native, ec), ec);
  return ec ? native : canonical.string();
}

CString FileName(const CString& path) {
  // Only the last extension goes: "my.car.cmr" gives "my.car".
  const std::string stem = fs::path(CFile::NativePath(path)).stem().string();
  return CFile::FromNativePath(stem);
}

template <typename T>
int Order(const T& a, const T& b) {
  return a < b ? -1 : b < a ? 1 : 0;
}

// What a row lacks comes first; two rows that both lack it are equal.
template <typename T>
int OrderWhere(bool hasA, bool hasB, const T& a, const T& b) {
  if (hasA != hasB) return hasA ? 1 : -1;
  return hasA ? Order(a, b) : 0;
}

// Folds A to Z only, whatever the locale; other letters compare as they are.
std::u16string Folded(const CString& text) {
  std::u16string key = text.str();
  for (char16_t& c : key) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  return key;
}

int OrderTexts(const CString& a, const CString& b) {
  const int folded = Order(Folded(a), Folded(b));
  // The texts as written decide only when the folded ones are equal, which gives names differing
  // in case a fixed order.
  return folded != 0 ? folded : Order(a, b);
}
}  // namespace

CGarageRow CGarage::Read(const CString& path, CTime now, TextShown shown) {
  CGarageRow row;
  std::unique_ptr<CMotlogord> log = CProfileFile::Read(path, &row.status, &row.error, shown);
  // The row already holds Read's status and error; `readable` stays false and the figures keep
  // their defaults.
  if (log == nullptr) {
    row.path = path;
    row.name = FileName(path);
    return row;
  }
  return RowOf(*log, path, now);
}

CGarageRow CGarage::RowOf(CMotlogord& log, const CString& path, CTime now) {
  CGarageRow row;
  row.path = path;
  row.name = FileName(path);
  row.readable = true;
  row.description = log.GetProfile()->GetDescription();
  row.records = log.GetRecordCount();
  for (int i = 0; i < row.records; ++i) {
    const CTime date = log.GetRecord(i)->GetDate();
    // The log's order is not relied on, so every date is looked at; the first one seeds the
    // maximum.
    if (i == 0 || row.lastRecord < date) row.lastRecord = date;
  }
  row.odometer = log.GetMaxOdometer();
  const CUserPreferences& prefs = *log.GetPrefs();
  row.distanceUnits = prefs.GetDistanceUnits();
  row.volumeUnits = prefs.GetVolumeUnits();
  row.economyForm = prefs.GetEconomyForm();
  row.economyLabel = prefs.GetEconomyLabel();
  // Tests the computed figure, not the converted one; zero means there is none to show.
  row.hasEconomy = log.GetEconomy() != 0;
  row.economy = prefs.ShowEconomy(log.GetEconomy(), row.economyForm);
  row.currency = prefs.GetCarCurrency();
  // The amounts count to the car's currency's smallest unit as shown.
  const CTime end = DayEnd(now);
  row.costThisYear = CExpenseReport::Total(log, RECORD_ALL, YearStart(now), end);
  row.costLast12Months = CExpenseReport::Total(log, RECORD_ALL, TwelveMonthsStart(now), end);
  row.costPerDistance = prefs.ShowCostPerDistance(log.GetCostPerDistance());
  row.costDistance = row.economyForm.IsEmpty() ? DistanceName(row.distanceUnits)
                                               : CFuelUnits::FormDistance(row.economyForm);
  const std::vector<CServiceDue> services = CServiceList::Build(log, now);
  if (!services.empty()) {
    row.hasNextService = true;
    row.nextService = services.front();
    // The index is a position in this log, so the item's text is fetched while the log is at hand.
    row.nextItem =
        static_cast<const CMaintenanceRecord*>(log.GetRecord(row.nextService.index))->GetItem();
  }
  return row;
}

bool CGarage::SameFile(const CString& a, const CString& b) {
  return a == b || SameFileKey(a) == SameFileKey(b);
}

CTime CGarage::YearStart(CTime now) { return CTime(now.GetYear(), 1, 1, 0, 0, 0); }

CTime CGarage::TwelveMonthsStart(CTime now) {
  const struct tm today = now.GetLocalTm();
  // A year before 29 February is the 28th; the day after it then 1 March.
  const bool leapDay = today.tm_mon == 1 && today.tm_mday == 29;
  // 15 June 2024 gives 16 June 2023. On a month's last day the day passed is one too many, as in
  // 32 December, so this relies on CTime carrying it into the next month.
  return CTime(today.tm_year + 1900 - 1, today.tm_mon + 1, (leapDay ? 28 : today.tm_mday) + 1, 0, 0,
               0);
}

CTime CGarage::DayEnd(CTime now) {
  const struct tm today = now.GetLocalTm();
  // Total includes its end, so a record from later today still counts and one dated tomorrow does
  // not.
  return CTime(today.tm_year + 1900, today.tm_mon + 1, today.tm_mday, 23, 59, 59);
}

bool CGarage::ProfilesIn(const CString& folder, std::vector<CString>* files, std::string* error) {
  std::vector<std::string> found;
  std::error_code ec;
  fs::directory_iterator it(CFile::NativePath(folder), ec);
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    // An error about one entry goes into its own code, so that entry is skipped and the listing
    // goes on. The extension must match in case.
    std::error_code kind;
    if (it->path().extension() == ".cmr" && it->is_regular_file(kind)) {
      found.push_back(it->path().string());
    }
  }
  if (ec) {
    if (error != nullptr) *error = "cannot read " + CFile::NativePath(folder) + ": " + ec.message();
    return false;
  }
  // A directory is listed in no particular order. `files` is appended to only after the whole
  // listing succeeded, so a failure leaves it as it was.
  std::sort(found.begin(), found.end());
  for (const std::string& file : found) files->push_back(CFile::FromNativePath(file));
  return true;
}

std::vector<CString> CGarage::Merge(std::vector<CString> first, const std::vector<CString>& more) {
  std::set<std::string> seen;
  std::vector<CString> files;
  for (const std::vector<CString>* list : {&std::as_const(first), &more}) {
    for (const CString& path : *list) {
      // The first spelling met is the one kept, in its place; repeats within `first` are dropped
      // too.
      if (seen.insert(SameFileKey(path)).second) files.push_back(path);
    }
  }
  return files;
}

int CGarage::Compare(const CGarageRow& a, const CGarageRow& b, Column column) {
  const bool both = a.readable && b.readable;
  // Name and path exist for unreadable rows too, so those columns skip this test. Past it, both
  // rows are readable or neither is, and two unreadable ones tie in the figure columns.
  if (column != carColumn && column != fileColumn && !both && a.readable != b.readable) {
    return a.readable ? 1 : -1;
  }
  switch (column) {
    case carColumn:
      return OrderTexts(a.name, b.name);
    case fileColumn:
      return OrderTexts(a.path, b.path);
    case lastRecordColumn:
      return OrderWhere(a.records > 0, b.records > 0, a.lastRecord, b.lastRecord);
    case odometerColumn:
      return OrderWhere(both, both, a.odometer, b.odometer);
    case economyColumn:
      return OrderWhere(a.hasEconomy, b.hasEconomy, a.economy, b.economy);
    case thisYearColumn:
      return OrderWhere(both, both, a.costThisYear, b.costThisYear);
    case last12MonthsColumn:
      return OrderWhere(both, both, a.costLast12Months, b.costLast12Months);
    case costPerDistanceColumn:
      return OrderWhere(both, both, a.costPerDistance, b.costPerDistance);
    case nextServiceColumn:
      if (a.hasNextService != b.hasNextService) return a.hasNextService ? 1 : -1;
      if (!a.hasNextService) return 0;
      // The service that comes first is the more urgent one.
      return CServiceList::Before(a.nextService, b.nextService)   ? -1
             : CServiceList::Before(b.nextService, a.nextService) ? 1
                                                                  : 0;
    case columnCount:
      break;
  }
  return 0;
}

CString CGarage::DistanceName(const CString& units) {
  const double km = CFuelUnits::KilometresPerUnit(units);
  if (km == 1) return "km";
  if (km == CFuelUnits::kKilometresPerMile) return "mi";
  return units;
}

CString CGarage::Money(const CGarageRow& row, double amount, bool grouped) {
  // The symbol is the formatter's for every amount shown: this one's is the
  // car's, and the open car's comes back after it.
  const CString shown = CLocaleFormatter::GetCurrencySymbol();
  CLocaleFormatter::SetCurrencySymbol(row.currency.symbol);
  const CString text = CLocaleFormatter().FormatCurrency(amount, grouped);
  CLocaleFormatter::SetCurrencySymbol(shown);
  return text;
}

namespace {
// The folder of `path`, and its last name.
CString FolderOf(const CString& path) {
  const int slash = path.ReverseFind(u'/');
  // "/cars/a.cmr" gives "/cars", "/a.cmr" gives "/" and a bare "a.cmr" gives ".".
  return slash > 0 ? path.Left(slash) : slash == 0 ? CString("/") : CString(".");
}
CString NameOf(const CString& folder) {
  const int slash = folder.ReverseFind(u'/');
  return slash >= 0 && slash + 1 < folder.GetLength() ? folder.Mid(slash + 1) : folder;
}
}  // namespace

void CGarage::TellApart(std::vector<CString>& texts, const std::vector<CGarageRow>& rows) {
  const std::size_t n = std::min(texts.size(), rows.size());
  // Results go into a copy because the loop compares the original texts; changing them in place
  // would make the second of a pair look unique.
  std::vector<CString> told(texts.begin(), texts.begin() + std::ptrdiff_t(n));
  for (std::size_t i = 0; i < n; ++i) {
    const CString folder = FolderOf(rows[i].path);
    const CString name = NameOf(folder);
    bool alike = false;
    bool nameAlike = false;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i || texts[j] != texts[i]) continue;
      alike = true;
      if (NameOf(FolderOf(rows[j].path)) == name) nameAlike = true;
    }
    // Three "Roadster" rows in /a/Old, /b/Old and /c/New become "Roadster (/a/Old)", "Roadster
    // (/b/Old)" and "Roadster (New)": only a folder name shared among the alike rows needs its
    // whole path.
    if (alike) told[i] = texts[i] + " (" + (nameAlike ? folder : name) + ")";
  }
  std::copy(told.begin(), told.end(), texts.begin());
}
