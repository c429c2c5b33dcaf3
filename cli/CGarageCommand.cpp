/*
 * Collects profile paths, reads each into a CGarageRow and prints the rows as tab-separated text
 * or as a JSON array. Run builds the path list first, from the arguments or from the documents
 * folder and the recent files, and then reads one row per path in the same order. WriteLine and
 * Object render the same row, a missing value showing as "-" in the one and as null in the other,
 * so a new figure belongs in both. A path that cannot be read stays in the output with its reason,
 * and the exit status is settled last.
 */
#include "CGarageCommand.h"

#include <sys/stat.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "CCliError.h"
#include "CFile.h"
#include "CGarage.h"
#include "CRecentFileList.h"
#include "CValueText.h"
#include "DocumentsFolder.h"

namespace {
using Json = nlohmann::ordered_json;

// WriteLine prints its eleven values in this order; a column added here needs its value at the
// same place there.
const char kHeader[] =
    "Car\tDescription\tLast record\tOdometer\tEconomy\tThis year\tLast 12 months\t"
    "Cost per distance\tNext service\tFile\tProblem";

bool IsFolder(const std::string& path) {
  struct stat st {};
  // stat follows symbolic links, so a link to a folder counts as a folder. A path that does not
  // exist gives false, and Run then lists it as a profile file instead of dropping it.
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A reason on one line.
std::string OneLine(std::string text) {
  // Breaks are replaced one for one, so a CR LF pair leaves two spaces. A break left in would
  // split the row of the text table.
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::string Text(const CString& text) { return CValueText::Printable(text); }

// "44500 mi": a reading in the car's distance unit.
std::string Distance(float value, const CGarageRow& row) {
  return Text(CGarage::WithUnit(CString::FromUtf8(CValueText::Float(value)), " ",
                                CGarage::DistanceName(row.distanceUnits)));
}

// "Oil Change 2004-09-28T12:00:00Z 44500 mi": the item, then the date and the
// reading it is due at, those it has.
std::string NextService(const CGarageRow& row) {
  const CServiceDue& due = row.nextService;
  std::string text = Text(row.nextItem);
  if (due.hasDate) text += " " + CValueText::IsoDate(due.nextDate);
  if (due.hasOdometer) {
    text += " " + Distance(due.nextOdometer, row);
  }
  return text;
}

// The row with `car` in its Car column.
void WriteLine(const CGarageRow& row, const CString& car, std::ostream& out) {
  // Both arguments are worked out before the call, so the texts are built even for a row that was
  // not read; `has` only decides what is printed.
  const auto orDash = [](bool has, const std::string& text) { return has ? text : "-"; };
  const bool read = row.readable;
  // Car and File are printed for unreadable rows too, so that the reason in the last column can be
  // matched to its profile.
  out << Text(car) << '\t' << orDash(read && !row.description.IsEmpty(), Text(row.description))
      << '\t' << orDash(read && row.records > 0, CValueText::IsoDate(row.lastRecord)) << '\t'
      << orDash(read, Distance(row.odometer, row)) << '\t'
      << orDash(read && row.hasEconomy,
                CString::Format("%.1f %s", row.economy, row.economyLabel).ToUtf8())
      << '\t' << orDash(read, Text(CGarage::Money(row, row.costThisYear, false))) << '\t'
      << orDash(read, Text(CGarage::Money(row, row.costLast12Months, false))) << '\t'
      << orDash(read, Text(CGarage::WithUnit(CGarage::Money(row, row.costPerDistance, false), "/",
                                             row.costDistance)))
      << '\t' << orDash(read && row.hasNextService, NextService(row)) << '\t' << Text(row.path)
      << '\t' << orDash(!read, CValueText::Printable(OneLine(row.error))) << '\n';
}

// A default-made Json is null, so the key is present in the object even when the row has no value
// for it.
Json OrNull(bool has, Json value) { return has ? std::move(value) : Json(); }

// A stored figure as its shortest text reads ("12345.6", not the float's
// every digit as a double).
Json Figure(float value) {
  const std::string text = CValueText::Float(value);
  double number = value;
  // from_chars ignores the locale and leaves `number` alone when it fails, so the widened float is
  // the fallback. For 0.1f the text "0.1" gives the double 0.1, where plain widening would print
  // 0.10000000149011612.
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

Json Object(const CGarageRow& row) {
  const bool read = row.readable;
  Json entry;
  entry["file"] = row.path.ToUtf8();
  entry["car"] = row.name.ToUtf8();
  entry["readable"] = read;
  entry["error"] = OrNull(!read, OneLine(row.error));
  entry["description"] = OrNull(read, row.description.ToUtf8());
  entry["records"] = OrNull(read, row.records);
  // A log that was read may hold no records: `records` is then 0 and the date null.
  entry["lastRecord"] = OrNull(read && row.records > 0, CValueText::IsoDate(row.lastRecord));
  entry["odometer"] = OrNull(read, Figure(row.odometer));
  entry["distanceUnits"] = OrNull(read, row.distanceUnits.ToUtf8());
  entry["volumeUnits"] = OrNull(read, row.volumeUnits.ToUtf8());
  entry["economy"] = OrNull(read && row.hasEconomy, Figure(row.economy));
  entry["economyUnits"] = OrNull(read, row.economyLabel.ToUtf8());
  entry["currency"] = OrNull(read && !row.currency.code.IsEmpty(), row.currency.code.ToUtf8());
  entry["currencySymbol"] =
      OrNull(read && !row.currency.symbol.IsEmpty(), row.currency.symbol.ToUtf8());
  entry["costThisYear"] = OrNull(read, row.costThisYear);
  entry["costLast12Months"] = OrNull(read, row.costLast12Months);
  entry["costPerDistance"] = OrNull(read, Figure(row.costPerDistance));
  entry["costPerDistanceUnit"] = OrNull(read, row.costDistance.ToUtf8());
  // Null until the first key is set, which turns it into an object; a car with no service to come
  // therefore has a null "nextService", not an empty object.
  Json next;
  if (read && row.hasNextService) {
    const CServiceDue& due = row.nextService;
    next["item"] = row.nextItem.ToUtf8();
    next["urgency"] = CServiceList::UrgencyName(due.urgency);
    next["date"] = OrNull(due.hasDate, CValueText::IsoDate(due.nextDate));
    next["odometer"] = OrNull(due.hasOdometer, Figure(due.nextOdometer));
    // The days left mean something only beside a due date, and the distance left only beside a due
    // reading, so each pair shares one flag.
    next["daysLeft"] = OrNull(due.hasDate, due.daysLeft);
    next["distanceLeft"] = OrNull(due.hasOdometer, Figure(due.distanceLeft));
  }
  entry["nextService"] = std::move(next);
  return entry;
}
}  // namespace

int CGarageCommand::Run(const std::vector<std::string>& arguments, bool json, CTime now,
                        std::ostream& out, std::ostream& err) {
  std::vector<CString> files;
  bool folderFailed = false;
  // A folder that cannot be listed is reported at once and the others are still tried;
  // folderFailed keeps the failure for the exit status.
  const auto addFolder = [&](const CString& folder) {
    std::string error;
    if (!CGarage::ProfilesIn(folder, &files, &error)) {
      err << "motlog-cli: " << CValueText::Printable(error) << '\n';
      folderFailed = true;
    }
  };
  if (arguments.empty()) {
    addFolder(GetDefaultDocumentsFolder());
    CRecentFileList recent(CRecentFileList::kProfilesSection, CRecentFileList::kProfilesSize);
    files = CGarage::Merge(std::move(files), recent.GetExisting());
  } else {
    for (const std::string& argument : arguments) {
      if (IsFolder(argument)) {
        addFolder(CFile::FromNativePath(argument));
      } else {
        files.push_back(CFile::FromNativePath(argument));
      }
    }
    files = CGarage::Merge(std::move(files), {});
  }

  bool anyRead = false;
  std::vector<CGarageRow> rows;
  rows.reserve(files.size());
  for (const CString& file : files) {
    rows.push_back(CGarage::Read(file, now));
    anyRead = anyRead || rows.back().readable;
  }
  if (json) {
    Json entries = Json::array();
    for (const CGarageRow& row : rows) entries.push_back(Object(row));
    // With `replace`, bytes that are not valid UTF-8 come out as U+FFFD; the default handler would
    // throw and lose the whole array.
    out << entries.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
  } else {
    // Cars of one name are told apart by their folders.
    std::vector<CString> cars;
    cars.reserve(rows.size());
    // cars[i] must stay the name for rows[i]. The names are copied, so the rows keep their own.
    for (const CGarageRow& row : rows) cars.push_back(row.name);
    CGarage::TellApart(cars, rows);
    out << kHeader << '\n';
    for (std::size_t i = 0; i < rows.size(); ++i) WriteLine(rows[i], cars[i], out);
  }
  if (anyRead) return 0;
  // An empty documents folder with no recent files gives 0, while two listed profiles that both
  // fail give badFile. One readable profile is enough for 0, even beside a folder that failed.
  return files.empty() && !folderFailed ? 0 : CCliError::badFile;
}
