/*
 * Builds a made-up car log in memory from a seed, as input for tools and benchmarks. For the
 * realistic shape, CarEvents simulates each car on its own relative clock, MakeRecord turns the
 * events into dated and priced records, and GenerateRealistic sorts all cars into one timeline
 * before filling the log. The legacy shape walks a single car forward from a first date and adds
 * records as it goes. Everything random comes from seeded generators, so the order of the draws is
 * part of the result. SharedLog keeps one finished log for each record count asked for.
 */
#include "LogGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "CCurrencies.h"
#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"

namespace {
constexpr std::uint32_t kDay = 86400u;
// A mean year, which makes kMonth 30.4375 days; adding months this way does not land on the same
// day of the month.
constexpr double kYear = 365.25 * kDay;
constexpr double kMonth = kYear / 12;
constexpr double kYear2000 = 946684800.0;

// --- The realistic shape ------------------------------------------------

// The texts a driver types, with the characters that need escaping in the
// page, the CSV and the JSON, and letters beyond ASCII.
const std::array<const char*, 10> kConditions = {"",
                                                 "City",
                                                 "Highway",
                                                 "Mixed",
                                                 "Commute",
                                                 "Motorway, 130 km/h",
                                                 "Winter tyres",
                                                 "Towing the caravan",
                                                 "Holiday trip, roof box",
                                                 "Stop & go"};
// How much more or less a tank lasts in those conditions.
const std::array<float, 10> kConditionFactor = {1.0f, 1.15f, 0.92f, 1.0f,  1.05f,
                                                1.08f, 1.1f,  1.35f, 1.12f, 1.25f};
const std::array<const char*, 8> kFillNotes = {"Shell, Hauptstra\u00dfe",
                                               "Aral A7 services",
                                               "Total Access \u2013 paid by card",
                                               "Receipt lost",
                                               "Esso K\u00f6nigsallee",
                                               "Station Total, Lyon-\u00c9cully",
                                               "\"Premium\" 98 octane",
                                               "Tyres checked: 2.4 bar"};
const std::array<const char*, 7> kShops = {"Joe's Garage",   "Autohaus M\u00fcller GmbH",
                                           "Quick Lube",     "Dealer service",
                                           "Own work",       "Garage Dupont & Fils",
                                           "Tyre Centre North"};
const std::array<const char*, 6> kServiceNotes = {
    "Synthetic 5W-30 & new filter",
    "Receipt in the glovebox",
    "Noise from the front left <check again>",
    "Paid by card\r\nasked for the old parts",
    "Labour under warranty, parts paid",
    "Next time ask for the \"long-life\" oil"};

// Amounts are at the price level of the year 2000, where Inflation returns 1; MakeRecord scales
// them to the record's date.
struct Item {
  const char* name;
  float km;      // distance between two services, 0 when only time counts
  int months;    // time between two services
  float partsMin, partsMax, laborMin, laborMax;
  int warranty;  // months
};
// Each row needs a months value above 0: with 0 the item would be due again right after its
// service, and CarEvents would make hardly anything but services.
const std::array<Item, 10> kItems = {{
    {"Oil change", 15000, 12, 35, 75, 25, 50, 0},
    {"Inspection", 30000, 24, 20, 120, 90, 220, 0},
    {"Tyre rotation", 20000, 24, 0, 0, 20, 40, 0},
    {"New tyres", 45000, 60, 280, 620, 40, 80, 24},
    {"Brake pads", 50000, 48, 60, 140, 60, 120, 12},
    {"Air filter", 40000, 36, 15, 35, 10, 20, 0},
    {"Wiper blades", 0, 18, 15, 35, 0, 0, 0},
    {"Battery", 0, 60, 90, 180, 0, 30, 24},
    {"Timing belt", 120000, 96, 180, 400, 250, 500, 12},
    {"Coolant flush", 0, 48, 20, 40, 40, 80, 0},
}};

// In MakeRecord topUp becomes a partial fill and missed a fill whose start odometer is marked
// unknown.
enum class Kind { full, topUp, missed, service };

// One record of a car before its dates are fixed: times count from the
// car's first record.
struct Event {
  Kind kind = Kind::full;
  // Seconds on the car's own clock; GenerateRealistic later moves them to calendar dates.
  double t = 0;
  float odometer = 0;
  float start = 0;
  float quantity = 0;
  int text = 0;  // the conditions, or the item
  // Index into kServiceNotes for a service and kFillNotes for a fill-up; -1 means no note.
  int note = -1;
  int shop = 0;
  float parts = 0;
  float labor = 0;
};

// Rounds to the nearest multiple of step, which must not be 0: Round(47.3, 1) is 47. The result is
// still a float, so steps such as 0.01 are met only approximately.
float Round(float value, float step) { return std::round(value / step) * step; }

// Pump prices drift up over the years, with swings of a few years.
float FuelPrice(double date, float noise) {
  const double years = (date - kYear2000) / kYear;
  // The sine repeats about every 3.7 years. Ten years after 2000 without noise: 0.95 + 0.32 -
  // 0.115 gives about 1.155. The floor of 0.6 catches dates well before 2000.
  const double price = 0.95 + 0.032 * years + 0.12 * std::sin(years * 1.7) + noise;
  return Round(static_cast<float>(std::max(0.6, price)), 0.001f);
}
// Garage prices rise with the years too.
float Inflation(double date) {
  // Grows by 2.5% of the 2000 level a year, without compounding: 1.5 in 2020. The floor of 0.5 is
  // reached in 1980.
  return static_cast<float>(std::max(0.5, 1.0 + 0.025 * (date - kYear2000) / kYear));
}

// The `count` records of one car, times from its first record.
std::vector<Event> CarEvents(std::mt19937& random, int count) {
  // All draws come from the caller's generator in a fixed order, so adding, removing or moving one
  // changes everything that follows for this car.
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  // Uses up one draw even when low equals high, as with items that have no labour cost.
  auto between = [&](float low, float high) { return low + (high - low) * unit(random); };
  const float tank = Round(between(42, 70), 1);
  const float consumption = between(5.2f, 9.0f);  // per 100 distance units
  // About 55 to 123 distance units a day.
  const float perDay = between(20000, 45000) / 365.25f;
  // Most fill-ups are made in the car's everyday driving.
  const int usual = static_cast<int>(random() % 5);
  const int shop = static_cast<int>(random() % kShops.size());
  // Six cars in ten start nearly new, the others as used cars with a higher odometer.
  float odometer = unit(random) < 0.6f ? Round(between(5, 60), 1) : Round(between(15000, 150000), 1);
  // When each item is due next, by distance and by time.
  std::array<float, kItems.size()> dueKm{};
  std::array<double, kItems.size()> dueT{};
  for (std::size_t i = 0; i < kItems.size(); ++i) {
    // The first due point lies 20% to 100% into the interval, so that the items don't all fall due
    // together. An oil change on a car starting at 10 is due between 3010 and 15010. The 1e30 is
    // out of reach, which leaves time-only items to dueT.
    dueKm[i] = kItems[i].km > 0 ? odometer + kItems[i].km * between(0.2f, 1.0f) : 1e30f;
    dueT[i] = kItems[i].months * kMonth * between(0.2f, 1.0f);
  }
  std::vector<Event> events;
  events.reserve(static_cast<std::size_t>(count));
  double t = 0;
  float lastFill = odometer;  // the odometer of the last fill-up
  bool full = false;          // a full tank must follow (after a top-up)
  // Each pass appends exactly one event, a service or a fill-up, so the loop ends with count
  // events and a count of 0 gives an empty list.
  while (static_cast<int>(events.size()) < count) {
    Event e;
    // A service is done on the way once an item is due.
    std::size_t due = kItems.size();
    for (std::size_t i = 0; i < kItems.size(); ++i) {
      // Among several due items the one with the earliest due time wins, even if it was distance
      // that made it due.
      if ((odometer >= dueKm[i] || t >= dueT[i]) && (due == kItems.size() || dueT[i] < dueT[due])) {
        due = i;
      }
    }
    // After a top-up the service waits until the full tank is recorded; the item stays due and is
    // picked up on a later pass.
    if (due < kItems.size() && !full) {
      const double days = between(0.3f, 2.0f);
      t += days * kDay;
      // Moves the odometer but not lastFill, so the next fill-up can count this distance as
      // already driven.
      odometer = Round(odometer + static_cast<float>(days) * perDay * between(0.5f, 1.5f), 1);
      const Item& item = kItems[due];
      e.kind = Kind::service;
      e.t = t;
      e.odometer = odometer;
      e.text = static_cast<int>(due);
      e.shop = unit(random) < 0.8f ? shop : static_cast<int>(random() % kShops.size());
      e.parts = between(item.partsMin, item.partsMax);
      e.labor = between(item.laborMin, item.laborMax);
      if (unit(random) < 0.3f) e.note = static_cast<int>(random() % kServiceNotes.size());
      events.push_back(e);
      // The next interval runs from when the service was done, not from when it was due, so a late
      // service moves the later ones too.
      dueKm[due] = item.km > 0 ? odometer + item.km : 1e30f;
      dueT[due] = t + item.months * kMonth;
      // A second item that is also due gets its own event on the next pass.
      continue;
    }
    const float roll = unit(random);
    // A roll below 0.01 is a missed fill-up, from 0.01 up to 0.035 a top-up, anything else a full
    // tank. After a top-up the roll is ignored, so two top-ups never follow each other.
    e.kind = full || roll >= 0.035f ? Kind::full : roll < 0.01f ? Kind::missed : Kind::topUp;
    e.text = unit(random) < 0.7f ? usual : static_cast<int>(random() % kConditions.size());
    // Fuel per single distance unit. The factor multiplies consumption, so a higher one shortens
    // the distance: 7 per 100 with factor 1.35 and no spread gives 0.0945.
    const float use = consumption * kConditionFactor[static_cast<std::size_t>(e.text)] *
                      between(0.95f, 1.05f) / 100;
    // A top-up takes what the driver had time for; a full tank what the
    // car used since the last one (a missed fill-up drove a tank more).
    const float quantity = e.kind == Kind::topUp ? between(8, 25) : tank * between(0.55f, 0.92f);
    float distance = quantity / use;
    if (e.kind == Kind::missed) distance += tank * between(0.55f, 0.92f) / use;
    // The distance since the services in between already counts.
    const float driven = std::max(0.0f, odometer - lastFill);
    // If 40 litres at 0.08 last 500 and services already took 120, 380 remain. The minimum of 10
    // keeps the odometer rising even when services used up the whole distance.
    const float rest = std::max(distance - driven, 10.0f);
    // With 380 to go at 100 a day this adds 3.8 days; at least 0.2 days pass between events here.
    t += std::max(0.2, static_cast<double>(rest / (perDay * between(0.7f, 1.3f)))) * kDay;
    odometer = Round(odometer + rest, 1);
    e.t = t;
    e.odometer = odometer;
    e.start = lastFill;
    // Worked out again from the rounded odometer, so that quantity and distance agree: 500 at 0.08
    // gives 40. A top-up keeps the amount drawn for it.
    e.quantity = Round(e.kind == Kind::topUp ? quantity : (odometer - lastFill) * use, 0.01f);
    if (unit(random) < 0.05f) e.note = static_cast<int>(random() % kFillNotes.size());
    events.push_back(e);
    lastFill = odometer;
    full = e.kind == Kind::topUp;
  }
  return events;
}

// Prices are set here rather than in CarEvents because they depend on the calendar date, which an
// event does not have. The noise matters only for fill-ups.
std::unique_ptr<CRecordBase> MakeRecord(const Event& e, std::uint32_t date, float priceNoise) {
  const CTime when(date);
  if (e.kind == Kind::service) {
    const Item& item = kItems[static_cast<std::size_t>(e.text)];
    auto service = std::make_unique<CMaintenanceRecord>();
    service->InitNew();
    service->SetDate(when);
    service->SetOdometer(e.odometer);
    service->SetItem(item.name);
    service->SetShop(kShops[static_cast<std::size_t>(e.shop)]);
    const float inflation = Inflation(date);
    // Both parts are rounded before they are summed, so the total matches the amounts shown: 50
    // and 30 in 2020 become 75 and 45, together 120.
    service->SetPartsCost(Round(e.parts * inflation, 0.01f));
    service->SetLaborCost(Round(e.labor * inflation, 0.01f));
    service->SetCost(Round(service->GetPartsCost() + service->GetLaborCost(), 0.01f));
    service->SetWarrantyLength(item.warranty);
    // Rounded up to the next hundred: 12345 + 15000 gives 27400. It is 0 for items that depend on
    // time alone.
    service->SetNextOdometer(item.km > 0 ? std::ceil((e.odometer + item.km) / 100) * 100 : 0);
    service->SetNextServiceDate(CTime(date + static_cast<std::uint32_t>(item.months * kMonth)));
    if (e.note >= 0) service->SetNote(CString::FromUtf8(kServiceNotes[static_cast<std::size_t>(e.note)]));
    return service;
  }
  auto fill = std::make_unique<CFuelMileageRecord>();
  fill->InitNew();
  fill->SetDate(when);
  fill->SetStartOdometer(e.start);
  fill->SetOdometer(e.odometer);
  fill->SetQuantity(e.quantity);
  fill->SetCost(Round(e.quantity * FuelPrice(date, priceNoise), 0.01f));
  fill->SetConditions(kConditions[static_cast<std::size_t>(e.text)]);
  if (e.note >= 0) fill->SetNote(CString::FromUtf8(kFillNotes[static_cast<std::size_t>(e.note)]));
  if (e.kind == Kind::missed) fill->SetStartUnknown(TRUE);
  if (e.kind == Kind::topUp) fill->SetPartialFill(TRUE);
  // Comes after the setters so that it works on the final odometers, quantity and flags.
  fill->ComputeEconomy();
  return fill;
}

void GenerateRealistic(const LogGeneratorOptions& options, CMotlogord& log) {
  const int count = std::max(options.records, 0);
  const int cars = CarsOf(count);
  // Cut down to midnight UTC; an end date of 0 means the current day.
  const std::uint32_t end =
      (options.endDate != 0 ? options.endDate : CTime::GetCurrentTime().GetTime()) / kDay * kDay;
  std::vector<std::pair<std::uint32_t, std::unique_ptr<CRecordBase>>> records;
  records.reserve(static_cast<std::size_t>(count));
  double first = end;
  for (int car = 0; car < cars; ++car) {
    // Each car has its own generator, so the draws of one car don't disturb those of another. The
    // unsigned product may wrap, which is well defined.
    std::mt19937 random(options.seed * 7919u + static_cast<std::uint32_t>(car));
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The first cars take the remainder: 2500 records over 3 cars give 834, 833 and 833.
    const int own = count / cars + (car < count % cars ? 1 : 0);
    const std::vector<Event> events = CarEvents(random, own);
    // An empty log still counts as one car, and events.back() below needs at least one event.
    if (events.empty()) continue;
    // The car's last record falls in the week before the end, in the day.
    const double lastDay = std::floor((end - kDay * (1 + 7 * unit(random))) / kDay) * kDay;
    // A whole number of days, which keeps the day gaps between events. If the last event is on day
    // 900 and must land on day 20000, the shift is 19100 and day 3 becomes 19103.
    const double shift = lastDay - std::floor(events.back().t / kDay) * kDay;
    for (const Event& e : events) {
      const double day = std::floor(e.t / kDay) * kDay + shift;
      // The time of day is drawn anew between 6:30 and 21:30 UTC; a draw of 0.5 gives 14:00. Days
      // that would fall before 1970 are held at its first day, as the date is unsigned.
      const double date = std::max(day, 0.0) + (6.5 + 15 * unit(random)) * 3600;
      first = std::min(first, date);
      const auto when = static_cast<std::uint32_t>(date);
      records.emplace_back(when, MakeRecord(e, when, 0.04f * (unit(random) - 0.5f)));
    }
  }
  // Must run before records.front() is read below and before the records are added. Being stable,
  // it keeps equal dates in car order, so a seed gives the same sequence each time.
  std::stable_sort(records.begin(), records.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  CCarProfile* profile = log.GetProfile();
  profile->SetName(cars == 1 ? "Generated car" : "Pool cars");
  profile->SetMake("Motlog");
  profile->SetModel("Tourer");
  profile->SetYear(static_cast<float>(CTime(static_cast<std::uint32_t>(first)).GetYear()));
  profile->SetDealership("Town Motors");
  profile->SetPurchaseDate(CTime(static_cast<std::uint32_t>(std::max(first - 30.0 * kDay, 0.0))));
  const auto* firstFill =
      records.empty() ? nullptr : dynamic_cast<const CFuelMileageRecord*>(records.front().second.get());
  // Falls back to 0 when the log is empty or its earliest record is a service, which has no start
  // odometer.
  profile->SetOriginalOdometer(firstFill != nullptr ? firstFill->GetStartOdometer() : 0);
  // A European car: kilometres, litres, litres per 100 km and euros.
  CUserPreferences* prefs = log.GetPrefs();
  prefs->SetDistanceUnits("Kilometers");
  prefs->SetVolumeUnits("Liters");
  prefs->SetEconomyUnits("L/100 km");
  prefs->SetCarCurrency(CCurrencies::FindCode("EUR"));
  for (auto& [date, record] : records) log.AddRecord(std::move(record));
}

// --- The legacy shape ---------------------------------------------------

constexpr std::uint32_t kLastDate = 4102444800u;  // 2100-01-01

const std::array<const char*, 6> kLegacyConditions = {
    "City", "Highway", "City & highway", "Winter tyres", "Towing", "Mountain roads"};
const std::array<const char*, 7> kLegacyItems = {"Oil Change",  "Tyre Rotation", "Brake Pads",
                                                 "Air Filter",  "Inspection",    "Coolant Flush",
                                                 "Wiper Blades"};
const std::array<const char*, 4> kLegacyShops = {"Joe's Garage", "Quick Lube", "Dealer service",
                                                 "Own work"};
const std::array<const char*, 4> kLegacyNotes = {"Synthetic 5W-30 & new filter",
                                                 "Receipt in the glovebox",
                                                 "Noise from the front left <check again>",
                                                 "Paid by card\r\nasked for the old parts"};

void GenerateLegacy(const LogGeneratorOptions& options, CMotlogord& log) {
  std::mt19937 random(options.seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  CCarProfile* profile = log.GetProfile();
  profile->SetName("Generated car");
  profile->SetMake("Motlog");
  profile->SetModel("Tourer");
  profile->SetDealership("Town Motors");
  profile->SetOriginalOdometer(12);
  profile->SetPurchaseDate(CTime(options.firstDate - 30 * kDay));

  const int count = std::max(options.records, 0);
  // About five days between records, closer when the log would outlast the
  // 32-bit date.
  const double span = static_cast<double>(kLastDate - options.firstDate);
  // With 29200 days to fill, 10000 records get a step of 2.92 days instead of 5. The test for 0
  // avoids a division by zero.
  const double step = std::min(5.0 * kDay, count > 0 ? span / count : 0.0);
  float odometer = 12;
  float price = 1.05f;
  float nextService = 5000;
  double date = options.firstDate;
  for (int i = 0; i < count; ++i) {
    date += step * (0.5 + unit(random));
    // Steps vary from half to one and a half times the average, so the sum can run past the last
    // date; it is then held there.
    const CTime when(static_cast<std::uint32_t>(std::min(date, span + options.firstDate)));
    // A service takes one of the count records and leaves the odometer alone. One done at 5210
    // puts the next at 10210 or the first record after it.
    if (odometer >= nextService) {
      auto service = std::make_unique<CMaintenanceRecord>();
      service->InitNew();
      service->SetDate(when);
      service->SetOdometer(odometer);
      service->SetItem(kLegacyItems[random() % kLegacyItems.size()]);
      service->SetShop(kLegacyShops[random() % kLegacyShops.size()]);
      service->SetPartsCost(static_cast<float>(20 + random() % 200));
      service->SetLaborCost(static_cast<float>(random() % 150));
      service->SetCost(service->GetPartsCost() + service->GetLaborCost());
      service->SetWarrantyLength(static_cast<int>(random() % 24));
      service->SetNextOdometer(odometer + 5000);
      service->SetNextServiceDate(CTime(when.GetTime() + 180 * kDay));
      if (random() % 4 == 0) service->SetNote(kLegacyNotes[random() % kLegacyNotes.size()]);
      log.AddRecord(std::move(service));
      nextService = odometer + 5000;
      continue;
    }
    auto fill = std::make_unique<CFuelMileageRecord>();
    fill->InitNew();
    fill->SetDate(when);
    fill->SetStartOdometer(odometer);
    const float distance = 250 + 350 * unit(random);
    odometer += distance;
    fill->SetOdometer(odometer);
    // Between 11 and 17 distance units per unit of fuel: 420 at 14 takes 30.
    const float quantity = distance / (11.0f + 6.0f * unit(random));
    fill->SetQuantity(quantity);
    // The price carries over from fill to fill and moves by at most 0.01 each time, within 0.6 and
    // 2.5.
    price = std::clamp(price + 0.02f * (unit(random) - 0.5f), 0.6f, 2.5f);
    fill->SetCost(quantity * price);
    fill->SetConditions(kLegacyConditions[random() % kLegacyConditions.size()]);
    if (random() % 10 == 0) fill->SetNote(kLegacyNotes[random() % kLegacyNotes.size()]);
    if (random() % 200 == 0) fill->SetStartUnknown(TRUE);
    fill->ComputeEconomy();
    log.AddRecord(std::move(fill));
  }
}
}  // namespace

// Rounds up, so one record more than a car keeps makes two cars. It gives at least 1, also for 0
// records, which lets GenerateRealistic divide by it.
int CarsOf(int records) { return records <= kRecordsPerCar ? 1 : (records + kRecordsPerCar - 1) / kRecordsPerCar; }

std::unique_ptr<CMotlogord> GenerateLog(const LogGeneratorOptions& options) {
  auto log = std::make_unique<CMotlogord>();
  log->GetProfile()->InitNew();
  if (options.shape == LogShape::legacy) {
    GenerateLegacy(options, *log);
  } else {
    GenerateRealistic(options, *log);
  }
  log->Invalidate();
  return log;
}

// The first call for a count builds the log with the default options, and later calls return the
// same object. Changes made by one caller are therefore seen by the next; the map owns the log
// until the program ends.
CMotlogord& SharedLog(int records) {
  static std::map<int, std::unique_ptr<CMotlogord>> logs;
  // A new count gets an empty pointer here, which the test below takes as not yet built.
  std::unique_ptr<CMotlogord>& log = logs[records];
  if (!log) {
    LogGeneratorOptions options;
    options.records = records;
    log = GenerateLog(options);
    // Runs only when the log is built, so later calls for the same count don't repeat it.
    log->GetEconomy();
  }
  return *log;
}
