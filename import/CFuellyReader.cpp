/*
 * Reads both kinds of Fuelly export, which Recognise tells apart by their column names.
 * ReadClassic and ReadApp make one entry per row, report the rows that fail and pass the others to
 * Add, which sends them to the sink and notes each fill-up. A fill-up that gives only a distance
 * goes out with odometer 0. CountTrips corrects those after the last row, addressing the entries
 * by the count Add keeps, so every entry must pass through Add.
 */
#include "CFuellyReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "CRowReader.h"

namespace {
using V = CImportValues;

bool Has(const std::vector<std::string_view>& h, std::string_view name) {
  return V::Column(h, {name}) >= 0;
}

// The fill-ups of the file in its order, by their index among its entries,
// with their odometers and, for those that give only the distance since
// the fill-up before, that distance (else NaN).
struct Fill {
  std::uint32_t entry;
  double odometer;
  double trip;
};
using Fills = std::vector<Fill>;

// The odometer of a row, or, when it gives only the distance since the
// fill-up before, 0 with that distance in `trip`: the odometers are counted
// in date order once every row is read (CountTrips).
double Odometer(CRowReader& r, int odometer, int miles, std::optional<double>& trip) {
  trip.reset();
  // An odometer in the row wins over a distance. With neither, the odometer is the one asked for,
  // so that a complaint names it.
  if (!r.Raw(odometer).empty() || miles < 0 || r.Raw(miles).empty()) {
    return r.Number(odometer, MOTLOG_TEXT("Motlog", "odometer"), 0, kMaxOdometer);
  }
  trip = r.Number(miles, MOTLOG_TEXT("Motlog", "distance"), 0, kMaxOdometer);
  return 0;
}

// Hands the entry on, keeping what CountTrips needs of a fill-up.
void Add(CImportFile& file, CImportEntry&& e, const std::optional<double>& trip, Fills& fills,
         std::size_t& count, CImportSink& sink) {
  if (e.kind == RECORD_FUEL) {
    // The odometer is taken before the entry is moved away below.
    fills.push_back({static_cast<std::uint32_t>(count), e.odometer,
                     trip.value_or(std::numeric_limits<double>::quiet_NaN())});
  }
  // Services count too, as they take a place in the sink: a fill-up, a service and a fill-up give
  // the fills the entries 0 and 2.
  ++count;
  sink.Add(file, std::move(e));
}

// Each fill-up with a trip is the odometer before it plus its distance: the
// odometer of the fill-up before it by date, or `start` before the first.
void CountTrips(Fills& fills, double start, CImportSink& sink) {
  const auto isTrip = [](const Fill& f) { return !std::isnan(f.trip); };
  if (std::none_of(fills.begin(), fills.end(), isTrip)) return;
  // The file may list the newest first, so the fills are put in date order; the stable sort keeps
  // the file's order within one date.
  std::stable_sort(fills.begin(), fills.end(), [&](const Fill& a, const Fill& b) {
    return sink.DateOf(a.entry) < sink.DateOf(b.entry);
  });
  // From a start of 1000, trips of 300 and 250 give 1300 and 1550. A fill-up with an odometer of
  // its own is left alone and becomes the base for the next trip.
  double odometer = start;
  for (Fill& f : fills) {
    if (isTrip(f)) {
      // Capped at the limit the readers set for an odometer, as a sum of valid trips could pass
      // it.
      f.odometer = std::min(odometer + f.trip, kMaxOdometer);
      sink.SetOdometer(f.entry, f.odometer);
    }
    odometer = f.odometer;
  }
}

void ReadClassic(const CCsvTable& t, const CImportOptions& options, CImportFile& file,
                 CImportSink& sink) {
  const std::vector<std::string_view>& h = t.header.fields;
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
  // Month first is the default here, where the Fuelio reader takes day first.
  const DateOrder order = DateOrderOf(t.rows, date, options, DateOrder::monthDayYear);
  const char decimal = DecimalOf(t.rows, options);
  CLocalTimes times;
  Fills fills;
  std::size_t count = 0;
  for (const CCsvRow& row : t.rows) {
    CRowReader r(row, decimal, &times);
    // Looked for row by row until one has a name; the model is taken from that same row.
    if (file.vehicle.name.IsEmpty()) {
      file.vehicle.name = r.Text(name);
      file.vehicle.model = r.Text(model);
    }
    CImportEntry e;
    e.line = row.line;
    e.kind = RECORD_FUEL;
    e.date = r.Date(date, order, MOTLOG_TEXT("Motlog", "fuel-up date"));
    std::optional<double> trip;
    e.odometer = Odometer(r, odometer, miles, trip);
    e.quantity = r.Number(gallons, MOTLOG_TEXT("Motlog", "gallons"), 0, kMaxQuantity);
    // The price is per gallon, so the quantity must be read first: 10 gallons at 3.00 cost 30.00.
    e.cost = r.Number(price, MOTLOG_TEXT("Motlog", "price"), 0, kMaxAmount, 0.0) * e.quantity;
    e.missed = r.Flag(missed, MOTLOG_TEXT("Motlog", "missed_fuelup value"));
    e.partial = r.Flag(partial, MOTLOG_TEXT("Motlog", "partial_fuelup value"));
    // Read without `r`, so a bad percentage does not fail the row. One outside 0 to 100 is
    // dropped, and 55 becomes "City 55%".
    const std::optional<double> percent = V::Number(r.Raw(city), decimal);
    if (percent && *percent >= 0 && *percent <= 100) {
      e.conditions = CString::Format("City %g%%", *percent);
    }
    e.note = r.Text(notes);
    AppendNote(e.note, "Tags", r.Text(tags));
    AppendNote(e.note, "Brand", r.Text(brand));
    if (r.Failed()) {
      file.problems.push_back({row.line, r.Reason(), false, true});
      // A failed row is not counted either, because it never takes a place in the sink.
      continue;
    }
    Add(file, std::move(e), trip, fills, count, sink);
  }
  CountTrips(fills, options.startOdometer, sink);
}

bool IsFuelType(std::string_view type) {
  const std::string t = V::Lower(type);
  // An empty type counts as a fill-up, and so does any that contains one of these words, such as
  // "Gas" or "Fill-up". The rest become maintenance.
  return t.empty() || t.find("fuel") != std::string::npos || t.find("gas") != std::string::npos ||
         t.find("fill") != std::string::npos;
}

void ReadApp(const CCsvTable& t, const CImportOptions& options, CImportFile& file,
             CImportSink& sink) {
  const std::vector<std::string_view>& h = t.header.fields;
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
  const DateOrder order = DateOrderOf(t.rows, date, options, DateOrder::monthDayYear);
  const char decimal = DecimalOf(t.rows, options);
  CLocalTimes times;
  Fills fills;
  std::size_t count = 0;
  for (const CCsvRow& row : t.rows) {
    CRowReader r(row, decimal, &times);
    if (file.vehicle.name.IsEmpty()) file.vehicle.name = r.Text(vehicle);
    CImportEntry e;
    e.line = row.line;
    const bool fuel = IsFuelType(r.Raw(type));
    e.kind = fuel ? RECORD_FUEL : RECORD_MAINTENANCE;
    // The time of day has a column of its own.
    std::string when(r.Raw(date));
    // Date and time are joined with a space and read as one, so "2024-03-05" and "08:30" become
    // "2024-03-05 08:30". Without a date the time is ignored.
    if (!when.empty() && !r.Raw(time).empty()) (when += ' ') += r.Raw(time);
    e.date = r.DateOf(when, order);
    e.note = r.Text(notes);
    AppendNote(e.note, "Tags", r.Text(tags));
    AppendNote(e.note, "Location", r.Text(location));
    std::optional<double> trip;
    if (fuel) {
      e.odometer = Odometer(r, odometer, miles, trip);
      e.quantity = r.Number(gallons, MOTLOG_TEXT("Motlog", "gallons"), 0, kMaxQuantity);
      const double unit = r.Number(price, MOTLOG_TEXT("Motlog", "price"), 0, kMaxAmount, 0.0);
      // The total paid wins; the unit price times the quantity is only its fallback, so 10 gallons
      // at 3.50 count as 35.00 when no total is given.
      e.cost = r.Number(total, MOTLOG_TEXT("Motlog", "total cost"), -kMaxAmount, kMaxAmount,
                        unit * e.quantity);
      // A filled tank is the opposite of a partial fill-up, hence the reversal.
      if (filled >= 0) e.partial = !r.Flag(filled, MOTLOG_TEXT("Motlog", "Filled Up value"));
      e.missed = r.Flag(missed, MOTLOG_TEXT("Motlog", "missed value"));
    } else {
      // A service may lack an odometer or a cost and then has 0, while a fill-up must have its
      // odometer or distance.
      e.odometer = r.Number(odometer, MOTLOG_TEXT("Motlog", "odometer"), 0, kMaxOdometer, 0.0);
      e.cost = r.Number(total, MOTLOG_TEXT("Motlog", "total cost"), -kMaxAmount, kMaxAmount, 0.0);
      e.item = r.Text(services, kMaxShortText);
      // With no service named, the row's type serves as the item.
      if (e.item.IsEmpty()) e.item = r.Text(type, kMaxShortText);
    }
    if (r.Failed()) {
      file.problems.push_back({row.line, r.Reason(), false, fuel});
      continue;
    }
    Add(file, std::move(e), trip, fills, count, sink);
  }
  // Runs after the loop because a later row can hold an earlier date.
  CountTrips(fills, options.startOdometer, sink);
}
}  // namespace

CFuellyReader::Kind CFuellyReader::Recognise(const std::vector<std::string_view>& h) {
  // The odometer is not asked for, since a distance column can take its place.
  if (Has(h, "car_name") && Has(h, "fuelup_date") && Has(h, "gallons")) return classic;
  if (Has(h, "Type") && Has(h, "MPG") && Has(h, "Date") && Has(h, "Filled Up") &&
      Has(h, "Gallons")) {
    return app;
  }
  return none;
}

CImportFile CFuellyReader::Read(std::string_view text, const CImportOptions& options,
                                CImportSink& sink) {
  CImportFile file;
  file.format = "Fuelly";
  // The headers say miles and gallons whatever the account's units are.
  file.distance = options.distance;
  file.volume = options.volume;
  // Damage found while the table is split goes into the same problem list as the rows that fail
  // later.
  const CCsvTable table = ReadTable(text, SeparatorOf(text, options), file.problems);
  switch (Recognise(table.header.fields)) {
    case classic:
      ReadClassic(table, options, file, sink);
      break;
    case app:
      ReadApp(table, options, file, sink);
      break;
    case none:
      throw CImportError(MOTLOG_TEXT(
          "Motlog",
          "The file is not a Fuelly export: its first line names neither the classic columns "
          "(car_name, ..., gallons, price, fuelup_date ...) nor the app's (Type, MPG, Date, "
          "Time, Vehicle, Odometer, Filled Up, Price, Gallons, Total Cost ...)."));
  }
  return file;
}
