/*
 * Carries out the commands of the command-line tool on a log file. Each one opens the log through
 * CProfileInput, lets the classes that compute or format do their work, and writes the result to
 * the given stream or file. Failures found here are thrown as CCliError, with `usage` for a bad
 * unit and `badFile` for output that can't be written. Settings that change the result, such as
 * units, have to be in the log's preferences before the text is built.
 */
#include "CCliCommands.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "CCliError.h"
#include "CExpenseReport.h"
#include "CFile.h"
#include "CFuelUnits.h"
#include "CHtmlReport.h"
#include "CLogExport.h"
#include "CLogStatistics.h"
#include "CLogTree.h"
#include "CMaintenanceRecord.h"
#include "COverdueChecker.h"
#include "CProfileFile.h"
#include "CProfileInput.h"
#include "CServiceList.h"
#include "CSummaryPanel.h"
#include "CTextFile.h"
#include "CTreePrinter.h"
#include "CUserPreferences.h"
#include "CValueText.h"

void CCliCommands::Show(const std::string& file, bool json, std::ostream& out) {
  CMotlogord* const log = &CProfileInput::OpenForRun(file);
  CLogExport::WriteTree(*log, json ? CTreePrinter::json : CTreePrinter::text, out);
}

void CCliCommands::Resave(const std::string& in, const std::string& out) {
  CMotlogord* const log = &CProfileInput::OpenForRun(in);
  std::string error;
  // Write reports failure by its return value and a message; both are turned into the exception
  // here.
  if (!CProfileFile::Write(CFile::FromNativePath(out), *log, &error)) {
    throw CCliError(CCliError::badFile, error);
  }
}

// Takes a comma-separated list and sets one preference per word, so a later word of the same kind
// overrides an earlier one. Words before a bad one have already been applied when the exception is
// thrown. An empty list leaves the preferences as they are.
void CCliCommands::ApplyUnits(const std::string& units, CUserPreferences& prefs) {
  if (units.empty()) return;
  std::size_t begin = 0;
  // The `<=` lets a trailing comma yield one last, empty word, which is looked up like the others.
  // For "a,b" `begin` goes 0, 2, 4 and the loop ends.
  while (begin <= units.size()) {
    std::size_t end = units.find(',', begin);
    // The last word has no comma after it. Left at npos, `end + 1` would wrap to 0 and the loop
    // would start over.
    if (end == std::string::npos) end = units.size();
    const CString word = CString::FromUtf8(units.substr(begin, end - begin)).Trimmed();
    begin = end + 1;
    // Each lookup answers with an empty string or 0 when it doesn't know the word; the first match
    // in the order below decides which preference is set.
    const CString form = CFuelUnits::FindEconomyForm(word);
    const double km = CFuelUnits::KilometresPerUnit(word);
    const double litres = CFuelUnits::LitresPerUnit(word);
    if (!form.IsEmpty()) {
      prefs.SetEconomyUnits(form);
    } else if (km != 0) {
      // One kilometre per unit means kilometres; every other known distance unit is taken as
      // miles.
      prefs.SetDistanceUnits(km == 1.0 ? "Kilometers" : "Miles");
    } else if (litres != 0) {
      // The comparison is exact, so it relies on LitresPerUnit returning this very constant for US
      // gallons. A known volume that is neither this nor a litre is set as imperial gallons.
      prefs.SetVolumeUnits(litres == 1.0                              ? "Liters"
                           : litres == CFuelUnits::kLitresPerUsGallon ? "Gallons"
                                                                      : "Imperial Gallons");
    } else if (CFuelUnits::IsEnergy(word)) {
      // Energy shares the volume preference, as the quantity that is filled up.
      prefs.SetVolumeUnits("kWh");
    } else {
      throw CCliError(CCliError::usage,
                      "--units: not a unit or a way of showing the economy: " + word.ToUtf8());
    }
  }
}

void CCliCommands::Summary(const std::string& file, const std::string& units, std::ostream& out) {
  CUserPreferences check;
  ApplyUnits(units, check);  // a mistyped unit is reported before the file is read
  CMotlogord* const log = &CProfileInput::OpenForRun(file);
  // Texts gets only the log, so the chosen units reach it through the log's own preferences.
  ApplyUnits(units, *log->GetPrefs());
  // The name is the user's text; keep it on its one line.
  bool name = true;
  for (const CString& line : CSummaryPanel::Texts(*log)) {
    out << (name ? CValueText::Printable(line) : line.ToUtf8()) << '\n';
    name = false;
  }
}

namespace {
// Builds the JSON object of one period. The ordered type keeps the keys in the order they are set
// here, and a year of 0, the period over all records, gets no "year" key.
nlohmann::ordered_json StatsPeriod(const CLogStatistics::Period& period,
                                   const CUserPreferences& prefs) {
  nlohmann::ordered_json j;
  if (period.year != 0) j["year"] = period.year;
  // An empty log has no first or last record.
  j["first"] = nullptr;
  j["last"] = nullptr;
  // The dates are filled in only when the period has days; otherwise both keys stay in place as
  // null.
  if (period.days != 0) {
    j["first"] = CValueText::IsoDate(period.first);
    j["last"] = CValueText::IsoDate(period.last);
  }
  j["months"] = period.months;
  for (const CLogStatistics::Row& row : CLogStatistics::Rows()) {
    const double value = CLogStatistics::Shown(row, period, prefs);
    // JSON has no way to write NaN or infinity, so a value that can't be computed becomes null and
    // its key remains.
    if (!std::isfinite(value)) {
      j[row.key] = nullptr;
    } else if (row.unit == CLogStatistics::Unit::count) {
      // Converted to an integer so that a count is written as 12 and not 12.0.
      j[row.key] = static_cast<long long>(value);
    } else {
      // A sum of floats as its float writes it (345.6, not 345.599609375).
      j[row.key] = std::stod(CValueText::Number(value));
    }
  }
  return j;
}
}  // namespace

// Writes the same periods and rows either as JSON or as an aligned table. The table is gathered as
// text first because the column widths are known only once every cell is.
void CCliCommands::Stats(const std::string& file, bool json, std::ostream& out) {
  const auto log = CProfileInput::Open(file);
  const CLogStatistics statistics(*log);
  const CUserPreferences& prefs = *log->GetPrefs();
  std::vector<const CLogStatistics::Period*> periods;
  for (const CLogStatistics::Period& year : statistics.Years()) periods.push_back(&year);
  // The period over all records goes last, which makes it the rightmost column.
  periods.push_back(&statistics.All());
  if (json) {
    nlohmann::ordered_json j;
    j["units"] = CLogTree::Units(prefs);
    j["years"] = nlohmann::ordered_json::array();
    for (const CLogStatistics::Period& year : statistics.Years()) {
      j["years"].push_back(StatsPeriod(year, prefs));
    }
    j["all"] = StatsPeriod(statistics.All(), prefs);
    out << j.dump(2) << '\n';
    return;
  }
  // A table: the labels, then a column per year and one over all, each as
  // wide as its widest text.
  std::vector<std::vector<std::string>> lines;
  // The corner above the labels is an empty cell. Every line then has one cell more than there are
  // periods, which the indexing of `widths` below needs.
  lines.push_back({""});
  for (const CLogStatistics::Period* period : periods) {
    lines[0].push_back(period->year == 0 ? std::string("All") : std::to_string(period->year));
  }
  for (const CLogStatistics::Row& row : CLogStatistics::Rows()) {
    std::vector<std::string> line{CValueText::Printable(CLogStatistics::Label(row, prefs))};
    for (const CLogStatistics::Period* period : periods) {
      line.push_back(CLogStatistics::Text(row, *period, prefs, false).ToUtf8());
    }
    lines.push_back(std::move(line));
  }
  // Widths in characters, not bytes (an en dash, a euro sign).
  const auto width = [](const std::string& utf8) {
    std::size_t n = 0;
    // Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx). A euro sign is
    // three bytes, two of them continuations, so it counts as 1.
    for (const char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
  };
  std::vector<std::size_t> widths(lines[0].size(), 0);
  for (const auto& line : lines) {
    for (std::size_t c = 0; c < line.size(); ++c) widths[c] = std::max(widths[c], width(line[c]));
  }
  for (const auto& line : lines) {
    // Labels are padded on the right and values on the left, so numbers line up at their ends. No
    // subtraction can go below zero, as each width is the maximum of its column.
    std::string text = line[0] + std::string(widths[0] - width(line[0]), ' ');
    for (std::size_t c = 1; c < line.size(); ++c) {
      text += "  " + std::string(widths[c] - width(line[c]), ' ') + line[c];
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out << text << '\n';
  }
}

void CCliCommands::Due(const std::string& file, std::ostream& out) {
  CMotlogord* const log = &CProfileInput::OpenForRun(file);
  COverdueChecker checker(log);
  // Has to run before the indexes are read, since it is what finds them.
  checker.FindOverdue();
  for (int index : checker.GetOverdueIndexes()) {
    const auto* service = dynamic_cast<const CMaintenanceRecord*>(log->GetRecord(index));
    if (service == nullptr) continue;  // only service records are ever marked
    out << index << '\t' << CValueText::IsoDate(service->GetDate()) << '\t'
        << CValueText::Printable(service->GetItem()) << '\t'
        << CValueText::Float(service->GetNextOdometer()) << '\n';
  }
}

// One loop serves both forms: text lines go out as they are made, while JSON entries are collected
// and written once at the end.
void CCliCommands::Upcoming(const std::string& file, bool json, std::ostream& out) {
  CMotlogord* const log = &CProfileInput::OpenForRun(file);
  const auto list = CServiceList::Build(*log, CTime::GetCurrentTime());
  nlohmann::ordered_json services = nlohmann::ordered_json::array();
  for (const CServiceDue& due : list) {
    // The cast is unchecked and relies on the list holding only the indexes of service records.
    const auto* service = static_cast<const CMaintenanceRecord*>(log->GetRecord(due.index));
    if (json) {
      nlohmann::ordered_json entry;
      entry["urgency"] = CServiceList::UrgencyName(due.urgency);
      entry["index"] = due.index;
      entry["date"] = CValueText::IsoDate(service->GetDate());
      entry["item"] = service->GetItem().ToUtf8();
      entry["dueByDate"] = due.dueByDate;
      entry["dueByDistance"] = due.dueByDistance;
      // A default-constructed value is JSON null, so an entry has the same keys whether or not a
      // service has a due date, an odometer limit or a projection. Wrapping the other branch gives
      // both sides of the `?:` one type.
      entry["nextDate"] = due.hasDate ? nlohmann::ordered_json(CValueText::IsoDate(due.nextDate))
                                      : nlohmann::ordered_json();
      entry["daysLeft"] =
          due.hasDate ? nlohmann::ordered_json(due.daysLeft) : nlohmann::ordered_json();
      entry["nextOdometer"] =
          due.hasOdometer ? nlohmann::ordered_json(due.nextOdometer) : nlohmann::ordered_json();
      entry["distanceLeft"] =
          due.hasOdometer ? nlohmann::ordered_json(due.distanceLeft) : nlohmann::ordered_json();
      entry["projectedDate"] = due.hasProjection
                                   ? nlohmann::ordered_json(CValueText::IsoDate(due.projectedDate))
                                   : nlohmann::ordered_json();
      services.push_back(std::move(entry));
      continue;
    }
    // Both arguments are evaluated before the call, so the text is formatted even when a dash
    // replaces it. The dash keeps the number of tab-separated columns constant.
    const auto orDash = [](bool has, const std::string& text) { return has ? text : "-"; };
    out << CServiceList::UrgencyName(due.urgency) << '\t' << due.index << '\t'
        << CValueText::IsoDate(service->GetDate()) << '\t'
        << CValueText::Printable(service->GetItem()) << '\t'
        << orDash(due.hasDate, CValueText::IsoDate(due.nextDate)) << '\t'
        << orDash(due.hasOdometer, CValueText::Float(due.nextOdometer)) << '\t'
        << orDash(due.hasOdometer, CValueText::Float(due.distanceLeft)) << '\t'
        << orDash(due.hasDate, std::to_string(due.daysLeft)) << '\t'
        << orDash(due.hasProjection, CValueText::IsoDate(due.projectedDate)) << '\n';
  }
  // With no services this still writes an object with an empty array, whereas the text form writes
  // nothing.
  if (json) {
    nlohmann::ordered_json root;
    root["services"] = std::move(services);
    // The item is the user's text; with `replace`, bytes that are not valid UTF-8 become
    // replacement characters where the default handler would throw.
    out << root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  }
}

void CCliCommands::Expenses(const std::string& file, const ExpenseChoice& choice,
                            std::ostream& out) {
  CMotlogord* const log = &CProfileInput::OpenForRun(file);
  // Without a given end the report runs to now. The end is settled first because CorrectFrom
  // checks the start, by default the purchase date, against it.
  const CTime to = choice.to.value_or(CTime::GetCurrentTime());
  const CTime from =
      CExpenseReport::CorrectFrom(choice.from.value_or(log->GetProfile()->GetPurchaseDate()), to);
  // The report's CR LF line ends belong to the dialog's edit control; a
  // terminal and the tools that read a pipe want LF.
  const std::string report =
      CExpenseReport::Build(*log, choice.kind, choice.summary, choice.layout, from, to).ToUtf8();
  // Drops a CR only when an LF follows: "a\r\nb\rc" becomes "a\nb\rc", and a CR at the very end
  // stays.
  for (std::size_t i = 0; i < report.size(); ++i) {
    if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n') continue;
    out << report[i];
  }
}

void CCliCommands::Csv(const std::string& file, int kind, std::ostream& out) {
  CMotlogord* const log = &CProfileInput::OpenForRun(file);
  CLogExport::WriteCsv(*log, kind, out);
}

void CCliCommands::Html(const std::string& file, const std::string& out, const CString& guideUrl) {
  CMotlogord* const log = &CProfileInput::OpenForRun(file);
  std::string error;
  // A "-" stands for standard output; anything else is taken as a path and exported to that file.
  if (out == "-") {
    CFile output;
    // Works on a duplicate, so that closing `output` leaves the process's own standard output
    // open.
    const int fd = ::dup(STDOUT_FILENO);
    if (fd < 0) throw CCliError(CCliError::badFile, "cannot write to standard output");
    output.Attach(fd, "standard output");
    try {
      CTextFile text(output);
      CHtmlReport::WritePage(text, *log, guideUrl);
      // Closed inside the `try` so that a CFileException raised on closing is reported like one
      // from writing.
      output.Close();
    } catch (const CFileException& e) {
      throw CCliError(CCliError::badFile, e.what());
    }
    return;
  }
  if (!CHtmlReport::Export(CFile::FromNativePath(out), *log, &error, guideUrl)) {
    throw CCliError(CCliError::badFile, error);
  }
}
