/*
 * Reads both kinds of Fuelly export into one CImportFile. Read loads the table, lets Recognise
 * pick the layout from the header and hands the rows to ReadClassic or ReadApp. Both go through
 * the rows in file order and carry the odometer of the last accepted fill-up along, because a row
 * may state a distance instead of an odometer. Rows that fail go to the file's problems, and an
 * unknown header throws CImportError.
 */
#include "CFuellyReader.h"

#include "CRowReader.h"

namespace {
using V = CImportValues;

bool Has(const std::vector<std::string>& h, std::string_view name) {
  return V::Column(h, {name}) >= 0;
}

// The odometer of a row: its own, or the previous fill-up's plus the
// distance the row states when it gives only that.
double Odometer(CRowReader& r, int odometer, int miles, double previous, bool havePrevious) {
  // A row with neither odometer nor miles takes this path too, so that a complaint names the
  // odometer. With only miles given, 310 after a fill-up at 12000 makes 12310.
  if (!r.Raw(odometer).empty() || miles < 0 || r.Raw(miles).empty()) {
    return r.Number(odometer, MOTLOG_TEXT("Motlog", "odometer"), 0, kMaxOdometer);
  }
  const double distance = r.Number(miles, MOTLOG_TEXT("Motlog", "distance"), 0, kMaxOdometer);
  if (!havePrevious) {
    // Fail marks the row, and the callers then drop it, so the sum returned below is not used in
    // that case.
    r.Fail(
        MOTLOG_TEXT("Motlog", "no odometer, and no fill-up before it to count the distance from"));
  }
  return previous + distance;
}

void ReadClassic(const CCsvTable& t, CImportFile& file) {
  const std::vector<std::string>& h = t.header.fields;
  const int name = V::Column(h, {"car_name"});
  const int model = V::Column(h, {"model"});
  const int odometer = V::Column(h, {"odometer"});
  const int miles = V::Column(h, {"miles"});
  const int gallons = V::Column(h, {"gallons"});
  const int price = V::Column(h, {"price"});
  const int city = V::Column(h, {"city_percentage"});
  const int date = V::Column(h, {"fuelup_date"});
  const int tags = V::Column(h, {"tags"});
  const int notes = V::Column(h, {"notes"});
  const int missed = V::Column(h, {"missed_fuelup"});
  const int partial = V::Column(h, {"partial_fuelup"});
  const int brand = V::Column(h, {"brand"});
  // One order is guessed from the whole date column, so all rows are read alike.
  const DateOrder order = V::GuessDateOrder(ColumnTexts(t.rows, date), DateOrder::monthDayYear);
  double previous = 0;
  bool havePrevious = false;
  for (const CCsvRow& row : t.rows) {
    CRowReader r(row);
    // Name and model come from the same row, the first that yields a name, even if that row is
    // rejected further down.
    if (file.vehicle.name.IsEmpty()) {
      file.vehicle.name = r.Text(name);
      file.vehicle.model = r.Text(model);
    }
    CImportEntry e;
    e.line = row.line;
    e.kind = RECORD_FUEL;
    e.date = r.Date(date, order, MOTLOG_TEXT("Motlog", "fuel-up date"));
    e.odometer = Odometer(r, odometer, miles, previous, havePrevious);
    e.quantity = r.Number(gallons, MOTLOG_TEXT("Motlog", "gallons"), 0, kMaxQuantity);
    // The price is per gallon, so the quantity must be read first: 3.50 for 10 gallons gives a
    // cost of 35.
    e.cost = r.Number(price, MOTLOG_TEXT("Motlog", "price"), 0, kMaxAmount, 0.0) * e.quantity;
    e.missed = r.Flag(missed, MOTLOG_TEXT("Motlog", "missed_fuelup value"));
    e.partial = r.Flag(partial, MOTLOG_TEXT("Motlog", "partial_fuelup value"));
    // Read outside the row reader, so a bad percentage does not fail the row; a value outside 0 to
    // 100 is ignored.
    const std::optional<double> percent = V::Number(r.Raw(city));
    if (percent && *percent >= 0 && *percent <= 100) {
      e.conditions = CString::Format("City %g%%", *percent);
    }
    e.note = r.Text(notes);
    AppendNote(e.note, "Tags", r.Text(tags));
    AppendNote(e.note, "Brand", r.Text(brand));
    if (r.Failed()) {
      file.problems.push_back({row.line, r.Reason()});
      continue;
    }
    // Set after the failure check, so the odometer of a rejected row never becomes the base of the
    // next distance.
    previous = e.odometer;
    havePrevious = true;
    file.entries.push_back(std::move(e));
  }
}

bool IsFuelType(const std::string& type) {
  const std::string t = V::Lower(type);
  // An empty type counts as a fuel-up. Otherwise part of the word is enough, in either case: "Gas"
  // and "Fuel Up" both match.
  return t.empty() || t.find("fuel") != std::string::npos || t.find("gas") != std::string::npos ||
         t.find("fill") != std::string::npos;
}

void ReadApp(const CCsvTable& t, CImportFile& file) {
  const std::vector<std::string>& h = t.header.fields;
  const int type = V::Column(h, {"Type"});
  const int date = V::Column(h, {"Date"});
  const int time = V::Column(h, {"Time"});
  const int vehicle = V::Column(h, {"Vehicle"});
  const int odometer = V::Column(h, {"Odometer"});
  const int miles = V::Column(h, {"Miles", "Trip"});
  const int filled = V::Column(h, {"Filled Up"});
  const int price = V::Column(h, {"Price"});
  const int gallons = V::Column(h, {"Gallons"});
  const int total = V::Column(h, {"Total Cost"});
  const int missed = V::Column(h, {"Missed Fill-up", "Missed Fuel-up", "Missed"});
  const int notes = V::Column(h, {"Notes", "Note"});
  const int tags = V::Column(h, {"Tags"});
  const int services = V::Column(h, {"Services", "Service"});
  const int location = V::Column(h, {"Location", "Station"});
  const DateOrder order = V::GuessDateOrder(ColumnTexts(t.rows, date), DateOrder::monthDayYear);
  double previous = 0;
  bool havePrevious = false;
  for (const CCsvRow& row : t.rows) {
    CRowReader r(row);
    if (file.vehicle.name.IsEmpty()) file.vehicle.name = r.Text(vehicle);
    CImportEntry e;
    e.line = row.line;
    // The kind decides which columns are read below: a fuel-up needs an odometer or a distance,
    // while a service visit may do without both.
    const bool fuel = IsFuelType(r.Raw(type));
    e.kind = fuel ? RECORD_FUEL : RECORD_MAINTENANCE;
    // The time of day has a column of its own.
    std::string when = r.Raw(date);
    // Date and time are joined so that one parse sees both: 5/3/2024 and 08:15 become "5/3/2024
    // 08:15". A time without a date is not used.
    if (!when.empty() && !r.Raw(time).empty()) when += " " + r.Raw(time);
    e.date = r.DateOf(when, order);
    e.note = r.Text(notes);
    AppendNote(e.note, "Tags", r.Text(tags));
    AppendNote(e.note, "Location", r.Text(location));
    if (fuel) {
      e.odometer = Odometer(r, odometer, miles, previous, havePrevious);
      e.quantity = r.Number(gallons, MOTLOG_TEXT("Motlog", "gallons"), 0, kMaxQuantity);
      const double unit = r.Number(price, MOTLOG_TEXT("Motlog", "price"), 0, kMaxAmount, 0.0);
      // The price per gallon times the quantity is the fallback for the total: 3.20 for 10 gallons
      // gives 32.
      e.cost = r.Number(total, MOTLOG_TEXT("Motlog", "total cost"), -kMaxAmount, kMaxAmount,
                        unit * e.quantity);
      // Filled Up says the tank was full, the opposite of partial.
      if (filled >= 0) e.partial = !r.Flag(filled, MOTLOG_TEXT("Motlog", "Filled Up value"));
      e.missed = r.Flag(missed, MOTLOG_TEXT("Motlog", "missed value"));
    } else {
      e.odometer = r.Number(odometer, MOTLOG_TEXT("Motlog", "odometer"), 0, kMaxOdometer, 0.0);
      e.cost = r.Number(total, MOTLOG_TEXT("Motlog", "total cost"), -kMaxAmount, kMaxAmount, 0.0);
      e.item = r.Text(services, kMaxShortText);
      // A visit that names no service is called by its type, so the entry still says what it was.
      if (e.item.IsEmpty()) e.item = r.Text(type, kMaxShortText);
    }
    if (r.Failed()) {
      file.problems.push_back({row.line, r.Reason()});
      continue;
    }
    // Service visits do not move the base for distances; their odometer may be the fallback 0,
    // which would make the next derived reading far too low.
    if (fuel) {
      previous = e.odometer;
      havePrevious = true;
    }
    file.entries.push_back(std::move(e));
  }
}
}  // namespace

CFuellyReader::Kind CFuellyReader::Recognise(const std::vector<std::string>& h) {
  // The order of the columns does not matter. A header that fits both layouts is taken as classic.
  if (Has(h, "car_name") && Has(h, "fuelup_date") && Has(h, "gallons")) return classic;
  if (Has(h, "Type") && Has(h, "MPG") && Has(h, "Date") && Has(h, "Filled Up") &&
      Has(h, "Gallons")) {
    return app;
  }
  return none;
}

CImportFile CFuellyReader::Read(std::string_view text) {
  CImportFile file;
  file.format = "Fuelly";
  // The units are fixed by the format and not read from the rows.
  file.distance = DistanceUnit::miles;
  file.volume = VolumeUnit::usGallons;
  const CCsvTable table = ReadTable(text, ',', file.problems);
  switch (Recognise(table.header.fields)) {
    case classic:
      ReadClassic(table, file);
      break;
    case app:
      ReadApp(table, file);
      break;
    case none:
      // Thrown before any row is interpreted, so an unknown layout yields no partial result.
      throw CImportError(MOTLOG_TEXT(
          "Motlog",
          "The file is not a Fuelly export: its first line names neither the classic columns "
          "(car_name, ..., gallons, price, fuelup_date ...) nor the app's (Type, MPG, Date, "
          "Time, Vehicle, Odometer, Filled Up, Price, Gallons, Total Cost ...)."));
  }
  return file;
}
