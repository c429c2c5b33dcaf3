/*
 * Turns CSV text of no fixed layout into import entries, with a mapping that says which column
 * holds which field. One table links field names to the mapping's members, so listing the fields,
 * looking up a column by name and checking a mapping against a file all use the same names. A
 * mapping can be guessed from a header row and a sample of the rows below it. Reading then checks
 * the mapping, settles how dates and numbers are written, and passes each good row to the sink,
 * while bad rows become problems of the file.
 */
#include "CGenericCsvReader.h"

#include <algorithm>
#include <utility>

#include "CCsvReader.h"
#include "CRecordFields.h"
#include "CRowReader.h"

namespace {
using V = CImportValues;

// Matches a word anywhere in the lowercased text, so "Fill-up" counts through "fill". An empty
// cell matches nothing and so means a service visit.
bool IsFuelKind(std::string_view text) {
  const std::string t = V::Lower(text);
  for (const char* word : {"fuel", "fill", "refuel", "gas", "petrol", "diesel"}) {
    if (t.find(word) != std::string::npos) return true;
  }
  return false;
}
// The kind column is the mapping's own: it tells fill-ups from service
// visits and is no field of either. It comes after the cost.
constexpr int kKindOrder = 5;

// Pairs a field name with a member of the mapping. A field that Fields() lists but this table
// lacks gets null from ColumnOf, so the two must be kept in step.
struct Column {
  const char* field;
  int CColumnMapping::*column;
};
// Where the mapping keeps the column of each field.
constexpr Column kColumns[] = {
    {"date", &CColumnMapping::date},         {"odometer", &CColumnMapping::odometer},
    {"quantity", &CColumnMapping::quantity}, {"cost", &CColumnMapping::cost},
    {"kind", &CColumnMapping::kind},         {"item", &CColumnMapping::item},
    {"shop", &CColumnMapping::shop},         {"note", &CColumnMapping::note}};

// The mapped fields of the kinds' field tables, once each, and the kind
// column, in the mapping's order.
std::vector<CColumnMapping::Field> MappedFields() {
  std::vector<std::pair<int, CColumnMapping::Field>> fields{
      {kKindOrder, {MOTLOG_TEXT("Motlog", "kind"), MOTLOG_TEXT("Motlog", "Kind:")}}};
  for (const DWORD kind : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    for (const CRecordField& field : CRecordFields::Of(kind)) {
      // An order of 0 keeps a field out of the mapping. Shared fields are taken from the fuel
      // table alone, or they would be listed twice.
      if (field.importOrder == 0 || (kind != RECORD_FUEL && field.shared)) continue;
      fields.push_back({field.importOrder, {field.name, field.label}});
    }
  }
  std::stable_sort(fields.begin(), fields.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<CColumnMapping::Field> ordered;
  for (const auto& field : fields) ordered.push_back(field.second);
  return ordered;
}
}  // namespace

const std::vector<CColumnMapping::Field>& CColumnMapping::Fields() {
  static const std::vector<Field> fields = MappedFields();
  return fields;
}

const std::vector<std::string>& CColumnMapping::FieldNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const Field& field : Fields()) list.emplace_back(field.name);
    return list;
  }();
  return names;
}

int* CColumnMapping::ColumnOf(const std::string& name) {
  for (const Column& c : kColumns) {
    if (name == c.field) return &(this->*c.column);
  }
  return nullptr;
}

int CColumnMapping::ColumnOf(const std::string& name) const {
  // The cast lets both overloads share one lookup; the column is only read. An unknown name and an
  // unmapped field both give -1.
  const int* column = const_cast<CColumnMapping*>(this)->ColumnOf(name);
  return column != nullptr ? *column : -1;
}

CColumnMapping CGenericCsvReader::Suggest(std::string_view text) {
  CColumnMapping m;
  m.separator = CCsvReader::GuessSeparator(text);
  CCsvReader reader(text, m.separator);
  CCsvRow row;
  // Stops at the first row with content, which leaves the reader just past the header for the
  // sampling below.
  while (reader.Next(row) && row.IsBlank()) {
  }
  const std::vector<std::string_view>& h = row.fields;
  m.date = V::Column(h, {"date", "data", "fuelup_date"});
  m.odometer = V::Column(h, {"odometer", "odo", "mileage", "km", "miles"});
  m.quantity = V::Column(h, {"quantity", "volume", "litres", "liters", "gallons", "fuel"});
  m.cost = V::Column(h, {"cost", "total", "total cost", "price", "amount"});
  m.kind = V::Column(h, {"kind", "type"});
  m.item = V::Column(h, {"item", "description", "service", "title"});
  m.shop = V::Column(h, {"shop", "station", "vendor", "garage"});
  m.note = V::Column(h, {"note", "notes", "comment", "comments"});
  CCsvRows rows(text, m.separator, false);
  // The position is taken before each Next, so it marks where that row starts. At most 200 rows
  // are sampled: a decimal mark first seen later has no say.
  for (CCsvReader::Position at = reader.Tell(); rows.size() < 200 && reader.Next(row);
       at = reader.Tell()) {
    rows.Add(at);
  }
  m.decimal = DecimalOf(rows, CImportOptions());
  return m;
}

std::vector<std::vector<std::string>> CGenericCsvReader::Preview(std::string_view text,
                                                                 char separator, int count) {
  std::vector<std::vector<std::string>> rows;
  CCsvReader reader(text, separator);
  CCsvRow row;
  // Blank rows are skipped without counting towards `count`.
  while (static_cast<int>(rows.size()) < count && reader.Next(row)) {
    if (row.IsBlank()) continue;
    rows.push_back(row.Texts());
  }
  return rows;
}

CImportFile CGenericCsvReader::Read(std::string_view text, const CColumnMapping& m,
                                    CImportSink& sink) {
  if (m.date < 0) {
    throw CImportError(MOTLOG_TEXT("Motlog", "Choose the column that holds the dates."));
  }
  CImportFile file;
  file.format = "CSV";
  // The units must be set before the first Add: a sink that makes records picks the car from this
  // file on the first entry.
  file.distance = m.distance;
  file.volume = m.volume;
  const char separator = SeparatorOf(text, m);
  CCsvTable table;
  if (m.header) {
    table = ReadTable(text, separator, file.problems);
  } else {
    table.rows = CCsvRows(text, separator);
    CCsvReader reader(text, separator);
    CCsvRow row;
    for (CCsvReader::Position at = reader.Tell(); reader.Next(row); at = reader.Tell()) {
      if (!row.error.IsEmpty()) {
        file.problems.push_back({row.line, row.error});
      } else if (!row.IsBlank()) {
        table.rows.Add(at);
      }
    }
  }
  // Without a header the first row sets the width. With no rows it is 0, so even the date column
  // is refused.
  const std::size_t width = m.header ? table.header.fields.size()
                                     : (table.rows.empty() ? 0 : table.rows.front().fields.size());
  for (const CColumnMapping::Field& field : CColumnMapping::Fields()) {
    const int column = m.ColumnOf(field.name);
    // Indexes count from 0 but the message from 1: in a file of five columns, index 5 is refused
    // as column 6.
    if (column >= 0 && static_cast<std::size_t>(column) >= width) {
      throw CImportError({MOTLOG_TEXT("Motlog", "The file has no column %1 for the %2."),
                          {CMessageText::Value(column + 1), field.name}});
    }
  }
  // Date order and decimal mark are settled on the whole table first, so every row is read the
  // same way.
  const DateOrder order = DateOrderOf(table.rows, m.date, m, DateOrder::dayMonthYear);
  const char decimal = DecimalOf(table.rows, m);
  CLocalTimes times;
  for (const CCsvRow& row : table.rows) {
    CRowReader r(row, decimal, &times);
    CImportEntry e;
    e.line = row.line;
    e.date = r.Date(m.date, order);
    e.odometer = r.Number(m.odometer, MOTLOG_TEXT("Motlog", "odometer"), 0, kMaxOdometer, 0.0);
    e.cost = r.Number(m.cost, MOTLOG_TEXT("Motlog", "cost"), -kMaxAmount, kMaxAmount, 0.0);
    e.quantity = r.Number(m.quantity, MOTLOG_TEXT("Motlog", "quantity"), 0, kMaxQuantity, 0.0);
    // A mapped kind column decides alone: "Oil change" with a quantity of 4 is a service visit,
    // and its quantity is cleared below. Without one, a quantity of 38.5 makes a fill-up and 0 a
    // service visit.
    const bool fuel = m.kind >= 0 ? IsFuelKind(r.Raw(m.kind)) : e.quantity > 0;
    e.kind = fuel ? RECORD_FUEL : RECORD_MAINTENANCE;
    e.note = r.Text(m.note);
    if (!fuel) {
      e.quantity = 0;
      e.item = r.Text(m.item, kMaxShortText);
      e.shop = r.Text(m.shop, kMaxShortText);
    }
    // Checked once after all the fields, so a row is added whole or left out whole. The fill-up
    // flag lets the later steps give the next fill-up an unknown start.
    if (r.Failed()) {
      // A quantity that cannot be read still says the row was a fill-up.
      file.problems.push_back(
          {row.line, r.Reason(), false, m.kind >= 0 ? fuel : !r.Raw(m.quantity).empty()});
    } else {
      sink.Add(file, std::move(e));
    }
  }
  return file;
}
