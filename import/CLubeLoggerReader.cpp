/*
 * Reads a CSV table of fuel or service records into entries and hands each good row to the sink.
 * The header alone decides which of the two kinds the whole file is. The date order and decimal
 * mark are settled from all rows before the first one is read, so every row is read the same way.
 * Each row then fills one entry, and the columns without a field of their own go into its note. A
 * row that fails is listed among the file's problems instead of being added, and reading goes on
 * with the next.
 */
#include "CLubeLoggerReader.h"

#include <algorithm>
#include <iterator>

#include "CRowReader.h"

namespace {
using V = CImportValues;

bool Has(const std::vector<std::string_view>& h, std::string_view name) {
  return V::Column(h, {name}) >= 0;
}

// The columns the reader maps to fields; every other column goes into the note.
const char* const kKnown[] = {"date",        "odometer",     "fuelconsumed", "cost",
                              "fueleconomy", "isfilltofull", "missedfuelup", "notes",
                              "tags",        "description"};

// Tags, the extra fields ("extrafield_NAME": "NAME: value") and every other
// column the export has ("Station: value"), into the note.
void AddExtras(const std::vector<std::string_view>& header, const CRowReader& r, int tags,
               CImportEntry& e) {
  // The tags column is in the list of known ones, so the loop below passes over it and the tags
  // are not added twice.
  AppendNote(e.note, "Tags", r.Text(tags));
  const std::string prefix = "extrafield_";
  for (std::size_t i = 0; i < header.size(); ++i) {
    std::string name(header[i]);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(0, 1);
    // The names in `kKnown` are compared with this copy, so they have to be written in small
    // letters.
    const std::string lower = V::Lower(name);
    if (name.empty() ||
        std::find(std::begin(kKnown), std::end(kKnown), lower) != std::end(kKnown)) {
      continue;
    }
    // The prefix is recognised in any case, but the label is cut from `name` to keep its spelling:
    // "ExtraField_Station" gives "Station".
    const std::string label = lower.rfind(prefix, 0) == 0 ? name.substr(prefix.size()) : name;
    AppendNote(e.note, label.c_str(), r.Text(static_cast<int>(i)));
  }
}
}  // namespace

CLubeLoggerReader::Kind CLubeLoggerReader::Recognise(const std::vector<std::string_view>& h) {
  // Fuel is tested first, so a header that has the columns of both kinds is read as fuel.
  if (Has(h, "Date") && Has(h, "Odometer") && Has(h, "FuelConsumed") && Has(h, "IsFillToFull")) {
    return fuel;
  }
  if (Has(h, "Date") && Has(h, "Description") && Has(h, "Cost") && Has(h, "Odometer") &&
      Has(h, "Notes") && Has(h, "Tags")) {
    return service;
  }
  return none;
}

CImportFile CLubeLoggerReader::Read(std::string_view text, const CImportOptions& options,
                                    CImportSink& sink) {
  CImportFile file;
  file.format = "LubeLogger";
  file.distance = options.distance;
  file.volume = options.volume;
  const CCsvTable table = ReadTable(text, SeparatorOf(text, options), file.problems);
  // Refers into `table`, which must stay alive as long as the header is used.
  const std::vector<std::string_view>& h = table.header.fields;
  const Kind kind = Recognise(h);
  // Thrown before the first row is read, so the sink has received nothing from a file that is
  // refused.
  if (kind == none) {
    throw CImportError(
        MOTLOG_TEXT("Motlog",
                    "The file is not a LubeLogger export: its first line names neither the fuel "
                    "columns (Date, Odometer, FuelConsumed, Cost, IsFillToFull ...) nor the "
                    "service columns (Date, Description, Cost, Notes, Odometer, Tags)."));
  }
  // A column the export lacks is -1, and that index is passed on to the row reader. MissedFuelUp,
  // for one, is not required by Recognise.
  const int date = V::Column(h, {"Date"});
  const int odometer = V::Column(h, {"Odometer"});
  const int cost = V::Column(h, {"Cost"});
  const int notes = V::Column(h, {"Notes"});
  const int tags = V::Column(h, {"Tags"});
  const int consumed = V::Column(h, {"FuelConsumed"});
  const int full = V::Column(h, {"IsFillToFull"});
  const int missed = V::Column(h, {"MissedFuelUp"});
  const int description = V::Column(h, {"Description"});
  // Month first is the fallback handed over for dates that do not settle the order.
  const DateOrder order = DateOrderOf(table.rows, date, options, DateOrder::monthDayYear);
  const char decimal = DecimalOf(table.rows, options);
  // One object serves all rows; each row reader gets its address, so it is declared outside the
  // loop.
  CLocalTimes times;
  for (const CCsvRow& row : table.rows) {
    CRowReader r(row, decimal, &times);
    CImportEntry e;
    e.line = row.line;
    e.kind = kind == fuel ? RECORD_FUEL : RECORD_MAINTENANCE;
    e.date = r.Date(date, order);
    e.odometer = r.Number(odometer, MOTLOG_TEXT("Motlog", "odometer"), 0, kMaxOdometer,
                          kind == service ? 0.0 : std::optional<double>());
    e.cost = r.Number(cost, MOTLOG_TEXT("Motlog", "cost"), -kMaxAmount, kMaxAmount, 0.0);
    e.note = r.Text(notes);
    if (kind == fuel) {
      e.quantity = r.Number(consumed, MOTLOG_TEXT("Motlog", "fuel consumed"), 0, kMaxQuantity);
      // The column says that the tank was filled up, while the entry stores the opposite: false
      // here becomes a partial fill.
      e.partial = !r.Flag(full, MOTLOG_TEXT("Motlog", "IsFillToFull value"));
      e.missed = r.Flag(missed, MOTLOG_TEXT("Motlog", "MissedFuelUp value"));
    } else {
      e.item = r.Text(description, kMaxShortText);
    }
    AddExtras(h, r, tags, e);
    // Checked once after all fields, since a failed read is remembered by `r`. The half-filled
    // entry is then dropped.
    if (r.Failed()) {
      file.problems.push_back({row.line, r.Reason(), false, kind == fuel});
    } else {
      sink.Add(file, std::move(e));
    }
  }
  return file;
}
