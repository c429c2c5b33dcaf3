/*
 * Turns a Fuelio export into fill-ups and maintenance entries. Read goes through the text once,
 * sorting its rows into named sections, each with its header and the positions of its data rows.
 * Only then does it interpret them: the vehicle first, for the unit codes and date pattern, then
 * the log, then the categories that the costs refer to. Finished entries go straight to the sink,
 * and a row that fails becomes a problem in the CImportFile while reading goes on. A file without
 * a usable log throws CImportError.
 */
#include "CFuelioReader.h"

#include <map>

#include "CRowReader.h"

namespace {
// The section a row heads ("Vehicle" for "## Vehicle"), empty for any other row.
std::string SectionOf(const CCsvRow& row) {
  if (row.fields.empty()) return std::string();
  const std::string first(row.Field(0));
  if (first.rfind("##", 0) != 0) return std::string();
  // Empty fields after the heading are allowed, as a spreadsheet pads short rows with separators.
  // Any text there makes it an ordinary row.
  for (std::size_t i = 1; i < row.fields.size(); ++i) {
    if (!row.Field(static_cast<int>(i)).empty()) return std::string();
  }
  std::string name = first.substr(2);
  while (!name.empty() && name.front() == ' ') name.erase(0, 1);
  // In lower case, so Read looks the sections up as "log" or "costcategories". A bare "##" gives
  // an empty name and so is no heading.
  return CImportValues::Lower(name);
}

struct Section {
  CCsvRow header;
  bool haveHeader = false;
  CCsvRows rows;
};

// Any other code, an empty one included, is unknown, which leaves the choice to the log's header
// in Decide.
DistanceUnit DistanceFromCode(std::string_view code) {
  if (code == "0") return DistanceUnit::kilometers;
  if (code == "1") return DistanceUnit::miles;
  return DistanceUnit::unknown;
}

DistanceUnit DistanceFromHeader(std::string_view header) {
  const std::string h = CImportValues::Lower(header);
  if (h.find("(km)") != std::string::npos) return DistanceUnit::kilometers;
  if (h.find("(mi)") != std::string::npos) return DistanceUnit::miles;
  return DistanceUnit::unknown;
}

VolumeUnit VolumeFromCode(std::string_view code) {
  if (code == "0") return VolumeUnit::liters;
  if (code == "1") return VolumeUnit::usGallons;
  if (code == "2") return VolumeUnit::imperialGallons;
  return VolumeUnit::unknown;
}

VolumeUnit VolumeFromHeader(std::string_view header) {
  const std::string h = CImportValues::Lower(header);
  if (h.find("litre") != std::string::npos || h.find("liter") != std::string::npos) {
    return VolumeUnit::liters;
  }
  // Asked before "gallon", because a header for imperial gallons may hold both words; a gallon
  // with no such mark is taken as US.
  if (h.find("imp") != std::string::npos) return VolumeUnit::imperialGallons;
  if (h.find("gallon") != std::string::npos) return VolumeUnit::usGallons;
  return VolumeUnit::unknown;
}

// The unit the log's column header names, else the vehicle's code; a
// disagreement is told, and the header, which stands over the numbers, wins.
template <typename Unit>
Unit Decide(Unit fromCode, Unit fromHeader, const char* what, CImportFile& file) {
  if (fromCode != Unit::unknown && fromHeader != Unit::unknown && fromCode != fromHeader) {
    file.problems.push_back(
        {0,
         {MOTLOG_TEXT("Motlog",
                      "the vehicle's %1 code says %2, but the log's column says %3: the numbers "
                      "are taken as %3"),
          {what, CMessageText::Value(CImportValues::UnitName(fromCode).ToUtf8()),
           CMessageText::Value(CImportValues::UnitName(fromHeader).ToUtf8())}},
         true});
  }
  return fromHeader != Unit::unknown ? fromHeader : fromCode;
}

// "yyyy-MM-dd", "dd.MM.yyyy", "MM/dd/yyyy": the order of the pattern's parts.
DateOrder OrderOfPattern(std::string_view pattern) {
  // Only the first letter decides, so "MM/dd/yyyy" is month first. An empty or odd pattern stays
  // automatic, and the order is then settled from the rows and options.
  const std::string p = CImportValues::Lower(pattern);
  if (p.rfind("y", 0) == 0) return DateOrder::yearMonthDay;
  if (p.rfind("d", 0) == 0) return DateOrder::dayMonthYear;
  if (p.rfind("m", 0) == 0) return DateOrder::monthDayYear;
  return DateOrder::automatic;
}

void ReadVehicle(const Section& s, CImportFile& file, std::string& distCode, std::string& fuelCode,
                 DateOrder& order) {
  // Leaves the codes empty and the order automatic, as Read set them up. Only the first data row
  // is used, whatever follows it.
  if (!s.haveHeader || s.rows.empty()) return;
  const std::vector<std::string_view>& h = s.header.fields;
  const CCsvRow& row = s.rows.front();
  const CRowReader r(row);
  file.vehicle.name = r.Text(CImportValues::Column(h, {"Name"}));
  file.vehicle.make = r.Text(CImportValues::Column(h, {"Make"}));
  file.vehicle.model = r.Text(CImportValues::Column(h, {"Model"}));
  file.vehicle.vin = r.Text(CImportValues::Column(h, {"VIN"}));
  const std::optional<double> year =
      CImportValues::Number(row.Field(CImportValues::Column(h, {"Year"})));
  // The range check comes before the cast, so that a stray number outside 1900 to 2200 leaves the
  // year unset.
  if (year && *year >= 1900 && *year <= 2200) file.vehicle.year = static_cast<int>(*year);
  distCode = row.Field(CImportValues::Column(h, {"DistUnit"}));
  fuelCode = row.Field(CImportValues::Column(h, {"FuelUnit"}));
  order = OrderOfPattern(row.Field(CImportValues::Column(h, {"ImportCSVDateFormat"})));
}

void ReadLog(const Section& s, DateOrder order, const CImportOptions& options, CImportFile& file,
             CImportSink& sink) {
  const std::vector<std::string_view>& h = s.header.fields;
  const int date = CImportValues::Column(h, {"Data", "Date"});
  const int odometer = CImportValues::ColumnStartingWith(h, "Odo");
  // The bracket is part of the search, so that a column such as "FuelType" is not taken for the
  // quantity.
  const int fuel = CImportValues::ColumnStartingWith(h, "Fuel (");
  // No fill-up can be made without these three, so the whole import stops here, whereas ReadCosts
  // merely leaves its section out.
  if (date < 0 || odometer < 0 || fuel < 0) {
    throw CImportError(
        {MOTLOG_TEXT("Motlog",
                     "The log of this Fuelio file has no date, odometer or fuel column (line %1)."),
         {CMessageText::Value(s.header.line)}});
  }
  const int full = CImportValues::Column(h, {"Full"});
  const int price = CImportValues::ColumnStartingWith(h, "Price");
  const int volumePrice = CImportValues::Column(h, {"VolumePrice"});
  const int city = CImportValues::ColumnStartingWith(h, "City");
  const int notes = CImportValues::ColumnStartingWith(h, "Notes");
  const int missed = CImportValues::Column(h, {"Missed"});
  // The vehicle's own pattern comes first. `order` is a copy, so what is settled here does not
  // reach ReadCosts, which judges by its own rows.
  if (order == DateOrder::automatic) {
    order = DateOrderOf(s.rows, date, options, DateOrder::dayMonthYear);
  }
  const char decimal = DecimalOf(s.rows, options);
  CLocalTimes times;
  for (const CCsvRow& row : s.rows) {
    // The row reader remembers a failure, so the entry is filled to its end and judged once, at
    // r.Failed().
    CRowReader r(row, decimal, &times);
    CImportEntry e;
    e.line = row.line;
    e.kind = RECORD_FUEL;
    e.date = r.Date(date, order);
    e.odometer = r.Number(odometer, MOTLOG_TEXT("Motlog", "odometer"), 0, kMaxOdometer);
    e.quantity = r.Number(fuel, MOTLOG_TEXT("Motlog", "fuel quantity"), 0, kMaxQuantity);
    // Read before the price because it feeds the fallback below: 40 litres at 1.10 cost 44.00 when
    // the row has no price of its own.
    const double unitPrice =
        r.Number(volumePrice, MOTLOG_TEXT("Motlog", "price per unit"), 0, kMaxAmount, 0.0);
    e.cost = r.Number(price, MOTLOG_TEXT("Motlog", "price"), -kMaxAmount, kMaxAmount,
                      unitPrice * e.quantity);
    // Full is the opposite of partial, so without that column the entry's default is kept rather
    // than the reverse of a flag that no row has.
    if (full >= 0) e.partial = !r.Flag(full, MOTLOG_TEXT("Motlog", "Full value"));
    if (missed >= 0) e.missed = r.Flag(missed, MOTLOG_TEXT("Motlog", "Missed value"));
    e.note = r.Text(notes);
    AppendNote(e.note, "City", r.Text(city));
    if (r.Failed()) {
      // The last value marks the lost row as a fill-up; ReadCosts reports its failures without it.
      file.problems.push_back({row.line, r.Reason(), false, true});
    } else {
      sink.Add(file, std::move(e));
    }
  }
}

void ReadCosts(const Section& s, const std::map<std::string, CString, std::less<>>& categories,
               DateOrder order, const CImportOptions& options, CImportFile& file,
               CImportSink& sink) {
  const std::vector<std::string_view>& h = s.header.fields;
  const int title = CImportValues::Column(h, {"CostTitle"});
  const int date = CImportValues::Column(h, {"Date", "Data"});
  const int cost = CImportValues::Column(h, {"Cost"});
  // One problem stands for the whole section, and the fill-ups already handed to the sink are
  // kept.
  if (date < 0 || cost < 0) {
    file.problems.push_back(
        {s.header.line, MOTLOG_TEXT("Motlog", "the costs have no date or cost column: left out")});
    return;
  }
  const int odometer = CImportValues::Column(h, {"Odo"});
  const int type = CImportValues::Column(h, {"CostTypeID"});
  const int notes = CImportValues::Column(h, {"Notes"});
  const int templ = CImportValues::Column(h, {"isTemplate"});
  const int income = CImportValues::Column(h, {"isIncome"});
  const int remindOdo = CImportValues::Column(h, {"RemindOdo"});
  const int remindDate = CImportValues::Column(h, {"RemindDate"});
  if (order == DateOrder::automatic) {
    order = DateOrderOf(s.rows, date, options, DateOrder::dayMonthYear);
  }
  const char decimal = DecimalOf(s.rows, options);
  CLocalTimes times;
  for (const CCsvRow& row : s.rows) {
    CRowReader r(row, decimal, &times);
    // Templates and incomes are passed over before their other cells are read, so that those
    // cannot raise a failure. A flag that cannot be read counts as not set, and the row is kept.
    if (templ >= 0 && CImportValues::Flag(row.Field(templ)).value_or(false)) {
      file.problems.push_back(
          {row.line, MOTLOG_TEXT("Motlog", "a reminder template, not a cost: left out")});
      continue;
    }
    if (income >= 0 && CImportValues::Flag(row.Field(income)).value_or(false)) {
      file.problems.push_back({row.line, MOTLOG_TEXT("Motlog", "an income, not a cost: left out")});
      continue;
    }
    CImportEntry e;
    e.line = row.line;
    e.kind = RECORD_MAINTENANCE;
    e.date = r.Date(date, order);
    e.odometer = r.Number(odometer, MOTLOG_TEXT("Motlog", "odometer"), 0, kMaxOdometer, 0.0);
    e.cost = r.Number(cost, MOTLOG_TEXT("Motlog", "cost"), -kMaxAmount, kMaxAmount);
    e.item = r.Text(title, kMaxShortText);
    // The reminder, when the cost has one: 0 and a date before the cost's
    // own (Fuelio writes 2011-01-01) mean none.
    e.nextOdometer =
        r.Number(remindOdo, MOTLOG_TEXT("Motlog", "reminder odometer"), 0, kMaxOdometer, 0.0);
    // Read past `r` on purpose of the check below: an unreadable reminder date gives no reminder
    // and does not fail the cost.
    const std::optional<CTime> next = CImportValues::Date(row.Field(remindDate), order, &times);
    if (next && *next > e.date) e.nextDate = *next;
    e.note = r.Text(notes);
    const auto category = categories.find(row.Field(type));
    // A cost whose category id is not in the table is still imported, just without the note.
    if (category != categories.end()) AppendNote(e.note, "Category", category->second);
    if (r.Failed()) {
      file.problems.push_back({row.line, r.Reason()});
    } else {
      sink.Add(file, std::move(e));
    }
  }
}
}  // namespace

bool CFuelioReader::Recognises(std::string_view text) {
  // The separator is guessed because a heading may be padded with it. The first row that is not
  // blank decides alone.
  CCsvReader reader(text, CCsvReader::GuessSeparator(text));
  CCsvRow row;
  while (reader.Next(row)) {
    if (row.IsBlank()) continue;
    return !SectionOf(row).empty();
  }
  return false;
}

CImportFile CFuelioReader::Read(std::string_view text, const CImportOptions& options,
                                CImportSink& sink) {
  if (!Recognises(text)) {
    throw CImportError(MOTLOG_TEXT(
        "Motlog",
        "The file is not a Fuelio export: it does not begin with a section such as \"## "
        "Vehicle\"."));
  }
  CImportFile file;
  file.format = "Fuelio";
  std::map<std::string, Section> sections;
  Section* current = nullptr;
  CCsvReader reader(text, SeparatorOf(text, options));
  CCsvRow row;
  // The position is taken before each Next, so it is the start of the row just read. It stands in
  // the loop's header so that `continue` renews it too.
  for (CCsvReader::Position at = reader.Tell(); reader.Next(row); at = reader.Tell()) {
    // An unclosed quote has taken the rest of the text with it, so this is the last row and the
    // sections read so far are still used.
    if (!row.error.IsEmpty()) {
      file.problems.push_back({row.line, row.error});
      continue;
    }
    if (row.IsBlank()) continue;
    const std::string name = SectionOf(row);
    if (!name.empty()) {
      // A section named twice keeps its first rows.
      current = sections.count(name) ? nullptr : &sections[name];
      // After a repeated heading `current` is null, and rows are dropped until the next new one.
      // The pointer stays valid as sections are added, because map nodes do not move.
      if (current != nullptr) current->rows = CCsvRows(text, reader.Separator());
      continue;
    }
    if (current == nullptr) continue;
    if (!current->haveHeader) {
      // Moving the row carries its joined texts along, so the header's views stay valid while
      // `row` is filled again.
      current->header = std::move(row);
      current->haveHeader = true;
    } else {
      current->rows.Add(at);
    }
  }
  const auto log = sections.find("log");
  if (log == sections.end() || !log->second.haveHeader) {
    throw CImportError(
        MOTLOG_TEXT("Motlog", "This Fuelio file has no \"## Log\" section of fill-ups."));
  }

  std::string distCode, fuelCode;
  DateOrder order = DateOrder::automatic;
  if (const auto v = sections.find("vehicle"); v != sections.end()) {
    ReadVehicle(v->second, file, distCode, fuelCode, order);
  }
  const std::vector<std::string_view>& logHeader = log->second.header.fields;
  const int odo = CImportValues::ColumnStartingWith(logHeader, "Odo");
  const int fuel = CImportValues::ColumnStartingWith(logHeader, "Fuel (");
  // An absent column is no error yet: ReadLog looks for the same two and throws.
  const std::string_view odoHeader = odo >= 0 ? logHeader[static_cast<std::size_t>(odo)] : "";
  const std::string_view fuelHeader = fuel >= 0 ? logHeader[static_cast<std::size_t>(fuel)] : "";
  // The units are set before any entry is added, since the sink receives `file` along with each
  // one.
  file.distance = Decide(DistanceFromCode(distCode), DistanceFromHeader(odoHeader),
                         MOTLOG_TEXT("Motlog", "DistUnit"), file);
  file.volume = Decide(VolumeFromCode(fuelCode), VolumeFromHeader(fuelHeader),
                       MOTLOG_TEXT("Motlog", "FuelUnit"), file);
  ReadLog(log->second, order, options, file, sink);

  std::map<std::string, CString, std::less<>> categories;
  if (const auto c = sections.find("costcategories"); c != sections.end()) {
    const std::vector<std::string_view>& h = c->second.header.fields;
    const int id = CImportValues::Column(h, {"CostTypeID"});
    const int name = CImportValues::Column(h, {"Name"});
    for (const CCsvRow& r : c->second.rows) {
      // An id listed twice keeps its last name.
      categories[std::string(r.Field(id))] = CImportValues::Text(r.Field(name));
    }
  }
  // Read after the categories wherever the two sections stand in the file.
  if (const auto c = sections.find("costs"); c != sections.end() && c->second.haveHeader) {
    ReadCosts(c->second, categories, order, options, file, sink);
  }
  return file;
}
