/*
 * Turns another tracker's export file into log records and saves them in a new profile or merged
 * into an existing one. Run prepares the log first, then has CImportFormat read the text, with
 * Options and Mapping translating the command-line words for it. The reader gets the car's
 * preferences through a callback, which for a new car first takes over the file's units. Merging
 * changes only the log in memory; the profile is written near the end, so a failure before that
 * leaves the disk as it was.
 */
#include "CImportCommand.h"

#include <sys/stat.h>

#include "CCliError.h"
#include "CImportMerge.h"
#include "CProfileFile.h"
#include "CProfileInput.h"
#include "CValueText.h"

namespace {
// Only spaces are removed, not tabs; " fuel " becomes "fuel", and a text of spaces alone becomes
// empty.
std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  return s;
}

// "Roadster" for "some/where/Roadster.cmr".
std::string BaseName(const std::string& path) {
  // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is the
  // name.
  std::string name = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = name.rfind('.');
  // Only the last extension goes: "a.b.cmr" gives "a.b". A name whose only dot comes first, such
  // as ".cmr", is kept whole instead of becoming empty.
  if (dot != std::string::npos && dot > 0) name.erase(dot);
  return name;
}

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// "IN:LINE: reason", or "IN: reason" for the file as a whole.
void Report(const std::string& in, const CImportProblem& p, std::ostream& err) {
  err << in << ':' << (p.line > 0 ? std::to_string(p.line) + ":" : std::string()) << ' '
      << CValueText::Printable(p.reason.English()) << '\n';
}

// A column by its number from 1, or by its header name.
int ColumnIndex(const std::string& column, const std::vector<std::string>& header) {
  // Under six digits, so stoi cannot overflow. "3" gives index 2 and "0" gives -1, which Mapping
  // rejects. A header that is itself a short number, such as "2004", is taken as a column number,
  // while "200409" is looked up by name.
  if (!column.empty() && column.find_first_not_of("0123456789") == std::string::npos &&
      column.size() < 6) {
    return std::stoi(column) - 1;
  }
  return CImportValues::Column({header.begin(), header.end()}, {column});
}

// "date, odometer, ... and note": the mapping's fields, as the usage names them.
std::string FieldList() {
  const std::vector<std::string>& names = CColumnMapping::FieldNames();
  std::string list;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += i + 1 == names.size() ? " and " : ", ";
    list += names[i];
  }
  return list;
}
}  // namespace

// A word that matches none of the tests, such as "auto" or an empty text, leaves the default of
// CImportOptions in place. Mapping relies on this when it looks for a separator or decimal still
// at 0.
CImportOptions CImportCommand::Options(const Choice& c) {
  CImportOptions o;
  if (c.separator == ";") o.separator = ';';
  if (c.separator == "tab") o.separator = '\t';
  if (c.separator == ",") o.separator = ',';
  if (c.decimal == "," || c.decimal == ".") o.decimal = c.decimal[0];
  if (c.dateOrder == "ymd") o.dateOrder = DateOrder::yearMonthDay;
  if (c.dateOrder == "dmy") o.dateOrder = DateOrder::dayMonthYear;
  if (c.dateOrder == "mdy") o.dateOrder = DateOrder::monthDayYear;
  if (c.distance == "km") o.distance = DistanceUnit::kilometers;
  if (c.distance == "mi") o.distance = DistanceUnit::miles;
  if (c.volume == "l") o.volume = VolumeUnit::liters;
  if (c.volume == "gal") o.volume = VolumeUnit::usGallons;
  if (c.volume == "impgal") o.volume = VolumeUnit::imperialGallons;
  o.startOdometer = c.startOdometer;
  return o;
}

CColumnMapping CImportCommand::Mapping(const Choice& c, std::string_view text) {
  // The text itself unless only a part of it holds the table: a large file
  // is not copied.
  const std::string table =
      CImportFormat::OtherLayout(text).empty() ? std::string() : CImportFormat::TableText(text);
  CColumnMapping m = CGenericCsvReader::Suggest(table.empty() ? text : std::string_view(table));
  // Kept aside because the next assignment overwrites all the options in `m`, the guessed ones
  // included.
  const char separator = m.separator, decimal = m.decimal;
  // Assigns only the CImportOptions part, so the columns Suggest found stay in `m`.
  static_cast<CImportOptions&>(m) = Options(c);
  // The user's choice wins and the guess fills the gap: with ';' guessed and no separator chosen,
  // ';' comes back here.
  if (m.separator == 0) m.separator = separator;
  if (m.decimal == 0) m.decimal = decimal;
  m.header = !c.noHeader;
  if (c.map.empty()) {
    if (!m.header) throw CCliError(CCliError::usage, "a file without a header needs --map");
    return m;
  }
  // Read with the final separator, since the column names in --map are matched against this one
  // row.
  const std::vector<std::vector<std::string>> first =
      CGenericCsvReader::Preview(text, m.separator, 1);
  const std::vector<std::string> header =
      m.header && !first.empty() ? first[0] : std::vector<std::string>();
  CColumnMapping mapped = m;
  // With --map given, no guessed column survives: a field the user does not name stays at -1.
  for (const std::string& name : CColumnMapping::FieldNames()) *mapped.ColumnOf(name) = -1;
  std::size_t start = 0;
  // `<=` lets a trailing comma count as an empty last pair: "date=1," has 7 characters, start
  // reaches 7, and the empty pair is refused as a usage error. After a normal last pair start is
  // size + 1 and the loop ends.
  while (start <= c.map.size()) {
    std::size_t end = c.map.find(',', start);
    if (end == std::string::npos) end = c.map.size();
    const std::string pair = c.map.substr(start, end - start);
    // The first '=' splits the pair, so "note=a=b" asks for the column "a=b". A header name
    // containing a comma cannot be written here, as commas part the pairs; its number can.
    const std::size_t eq = pair.find('=');
    const std::string field = Trim(pair.substr(0, eq));
    int* slot = eq == std::string::npos ? nullptr : mapped.ColumnOf(field);
    if (slot == nullptr) {
      throw CCliError(CCliError::usage, "--map takes FIELD=COLUMN pairs; the fields are " +
                                            FieldList() + ": " + pair);
    }
    const std::string column = Trim(pair.substr(eq + 1));
    *slot = ColumnIndex(column, header);
    if (*slot < 0) {
      throw CCliError(CCliError::usage, "--map: the file has no column " + column);
    }
    start = end + 1;
  }
  return mapped;
}

void CImportCommand::Run(const Choice& c, std::ostream& out, std::ostream& err) {
  // Checked before anything is read. With --into given, `out` may exist and may be the same file.
  if (c.into.empty() && Exists(c.out)) {
    throw CCliError(CCliError::badFile,
                    c.out + " exists; give --into " + c.out + " to add the records to it");
  }
  // The profile first: a profile that cannot be read stops everything.
  std::unique_ptr<CMotlogord> log;
  if (!c.into.empty()) {
    log = CProfileInput::Open(c.into);
  } else {
    log = std::make_unique<CMotlogord>();
    log->GetProfile()->InitNew();
    log->GetPrefs()->LoadFromSettings();
  }

  // A new car keeps the numbers as the file states them, in its units.
  const auto carOf = [&](const CImportFile& file) -> const CUserPreferences& {
    // The reference returned points into `log`, which outlives the reading. When merging, the
    // existing car's units are left alone; for a new car, units the file does not state stay as
    // the settings have them.
    CUserPreferences& prefs = *log->GetPrefs();
    if (c.into.empty()) {
      if (file.distance != DistanceUnit::unknown) {
        prefs.SetDistanceUnits(CImportValues::UnitName(file.distance));
      }
      if (file.volume != VolumeUnit::unknown) {
        prefs.SetVolumeUnits(CImportValues::UnitName(file.volume));
      }
    }
    return prefs;
  };
  CImportRecords read;
  try {
    const std::string text = CImportFormat::ReadFile(CString::FromUtf8(c.in));
    // An unset format compares unequal to generic and falls through to the last branch. A usage
    // error thrown by Mapping is no import error, so it passes the handlers below unchanged.
    if (c.format == ImportFormat::generic) {
      read = CImportFormat::ReadRecords(text, ImportFormat::generic, Mapping(c, text), carOf);
    } else if (c.format) {
      CColumnMapping options;
      static_cast<CImportOptions&>(options) = Options(c);
      read = CImportFormat::ReadRecords(text, *c.format, options, carOf);
    } else {
      read = CImportFormat::ReadRecords(text, Options(c), carOf);
    }
  } catch (const CImportDateOrderError& e) {
    std::string samples;
    for (const std::string& sample : e.Samples()) samples += (samples.empty() ? "" : ", ") + sample;
    throw CCliError(CCliError::badFile,
                    c.in + ": the dates can be read day first or month first (" +
                        CValueText::Printable(samples) + "); give --date-order dmy or mdy");
  } catch (const CImportError& e) {
    // Each problem gets its own line first; the exception then carries the one closing message.
    for (const CImportProblem& p : e.Problems()) Report(c.in, p, err);
    throw CCliError(CCliError::badFile, c.in + ": " + e.what());
  }
  if (c.into.empty()) {
    CImportMerge::DescribeNewCar(*log, read, CString::FromUtf8(BaseName(c.out)));
  }
  // A reference into `read`: moving read.records out below leaves this part usable for the
  // messages and counts that follow.
  const CImportFile& file = read.file;
  const CImportOutcome outcome = CImportMerge::Merge(
      *log, std::move(read.records),
      file.startsGiven ? CImportMerge::Starts::asRecorded : CImportMerge::Starts::fromLog);
  // Must come after the merge, whose outcome it needs, and before the loop that prints the file's
  // problems.
  CImportMerge::Tell(read, outcome, *log->GetPrefs());
  for (const CImportProblem& p : file.problems) Report(c.in, p, err);
  // These fill-ups are only warned about, and the save goes ahead. The message names the profile
  // merged into, or the new one.
  for (CTime date : outcome.backwardsHeld) {
    err << (c.into.empty() ? c.out : c.into) << ": the fill-up of "
        << CValueText::LocalDate(date).substr(0, 10)
        << " now runs backwards, below the start of its tank: it gives no economy\n";
  }
  std::string error;
  if (!CProfileFile::Write(CString::FromUtf8(c.out), *log, &error)) {
    throw CCliError(CCliError::badFile, error);
  }
  std::size_t leftOut = 0;
  // Adds 1 for a problem that cost its row and 0 for a mere remark, so three problems with one
  // remark among them count as 2 rows left out.
  for (const CImportProblem& p : file.problems) leftOut += p.LeavesRowOut();
  out << file.format << ": " << outcome.added << " added, " << outcome.skipped
      << " skipped as duplicates, " << leftOut << " rows left out\n";
}
