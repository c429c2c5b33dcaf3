/*
 * Makes up a car's history from a seeded random generator and keeps one finished log per size for
 * callers that share it. GenerateLog moves through time and distance together: each pass of its
 * loop adds a service when one is due and a fill-up otherwise. The draws share one generator, so
 * adding, removing or reordering one changes what follows it for the same seed. SharedLog calls it
 * with default options apart from the size.
 */
#include "LogGenerator.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"

namespace {
constexpr std::uint32_t kDay = 86400u;
constexpr std::uint32_t kLastDate = 4102444800u;  // 2100-01-01

const std::array<const char*, 6> kConditions = {
    "City", "Highway", "City & highway", "Winter tyres", "Towing", "Mountain roads"};
const std::array<const char*, 7> kItems = {"Oil Change",  "Tyre Rotation", "Brake Pads",
                                           "Air Filter",  "Inspection",    "Coolant Flush",
                                           "Wiper Blades"};
const std::array<const char*, 4> kShops = {"Joe's Garage", "Quick Lube", "Dealer service",
                                           "Own work"};
const std::array<const char*, 4> kNotes = {"Synthetic 5W-30 & new filter",
                                           "Receipt in the glovebox",
                                           "Noise from the front left <check again>",
                                           "Paid by card\r\nasked for the old parts"};
}  // namespace

std::unique_ptr<CMotlogord> GenerateLog(const LogGeneratorOptions& options) {
  std::mt19937 random(options.seed);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  auto log = std::make_unique<CMotlogord>();
  CCarProfile* profile = log->GetProfile();
  profile->InitNew();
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
  // With the default start there are 3155716800 seconds to fill: 1000 records keep the five days,
  // a million are about 3156 seconds apart. An empty log skips the division.
  const double step = std::min(5.0 * kDay, count > 0 ? span / count : 0.0);
  float odometer = 12;
  float price = 1.05f;
  float nextService = 5000;
  double date = options.firstDate;
  for (int i = 0; i < count; ++i) {
    date += step * (0.5 + unit(random));
    // Each gap is between half a step and one and a half, so the sum can overshoot; min holds it
    // at kLastDate.
    const CTime when(static_cast<std::uint32_t>(std::min(date, span + options.firstDate)));
    if (odometer >= nextService) {
      auto service = std::make_unique<CMaintenanceRecord>();
      service->InitNew();
      service->SetDate(when);
      service->SetOdometer(odometer);
      service->SetItem(kItems[random() % kItems.size()]);
      service->SetShop(kShops[random() % kShops.size()]);
      service->SetPartsCost(static_cast<float>(20 + random() % 200));
      service->SetLaborCost(static_cast<float>(random() % 150));
      service->SetCost(service->GetPartsCost() + service->GetLaborCost());
      service->SetWarrantyLength(static_cast<int>(random() % 24));
      service->SetNextOdometer(odometer + 5000);
      // Even from kLastDate, 180 days more is 4117996800, which still fits 32 bits.
      service->SetNextServiceDate(CTime(when.GetTime() + 180 * kDay));
      if (random() % 4 == 0) service->SetNote(kNotes[random() % kNotes.size()]);
      log->AddRecord(std::move(service));
      // A service uses up one record but no distance, so the next fill-up starts at this same
      // reading.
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
    const float quantity = distance / (11.0f + 6.0f * unit(random));
    fill->SetQuantity(quantity);
    // A random walk: the price moves by at most 0.01 a fill-up and is held between 0.6 and 2.5.
    price = std::clamp(price + 0.02f * (unit(random) - 0.5f), 0.6f, 2.5f);
    fill->SetCost(quantity * price);
    fill->SetConditions(kConditions[random() % kConditions.size()]);
    if (random() % 10 == 0) fill->SetNote(kNotes[random() % kNotes.size()]);
    if (random() % 200 == 0) fill->SetStartUnknown(TRUE);
    fill->ComputeEconomy();
    log->AddRecord(std::move(fill));
  }
  log->Invalidate();
  return log;
}

CMotlogord& SharedLog(int records) {
  static std::map<int, std::unique_ptr<CMotlogord>> logs;
  // A size not seen before gets a null pointer here, which is the sign to generate it. The map is
  // static, so the returned reference stays valid across later calls.
  std::unique_ptr<CMotlogord>& log = logs[records];
  if (!log) {
    LogGeneratorOptions options;
    options.records = records;
    log = GenerateLog(options);
    // Called for its effect, not its result: the figures are worked out now and not inside the
    // first benchmark that asks for them.
    log->GetEconomy();
  }
  return *log;
}
