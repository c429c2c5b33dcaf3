// Three cars for the Garage's tests, as profile files' bytes: a sedan kept
// in miles, US gallons and dollars, an estate kept in kilometres, litres and
// euros (each with its units in its file), and a damaged copy of the sedan.
// Looked at on 15 June 2024, their figures, worked by hand:
//
// Sedan: fill-ups 10000-10300 on 10 gal for $30.00 (2023-05-10), 10300-10600
// on 12 gal for $36.00 (2023-12-20), 10600-10900 on 10 gal for $33.50
// (2024-03-15); an oil change for $80.00 (2024-02-01, next 13600 or
// 2024-08-01). 900 mi on 32 gal: 28.125 mpg; $179.50 / 900 mi = $0.1994/mi;
// this year $80.00 + $33.50 = $113.50; since 16 June 2023 also $36.00:
// $149.50; the oil change in 47 days or 2700 mi.
//
// Estate: fill-ups 50000-50500 on 40 L for 72.00 EUR (2024-04-01) and
// 50500-51100 on 45 L for 81.00 EUR (2024-05-01), an inspection for 250.00
// EUR (2024-05-20, next 2024-06-30). 1100 km on 85 L: 7.727 L/100 km;
// 403.00 / 1100 km = 0.3664/km; this year and the last twelve months
// 403.00; the inspection in 15 days, soon.
#pragma once

#include <string>
#include <vector>

#include "CCurrencies.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "TestRecords.h"

namespace garage {
inline CTime Noon(int year, int month, int day) { return CTime(year, month, day, 12, 0, 0); }

// The day the tests look at the cars.
inline CTime LookedAt() { return Noon(2024, 6, 15); }

inline std::string Stored(CMotlogord& log) {
  log.GetMaxOdometer();
  const std::vector<BYTE> bytes = CProfileFile::Store(log);
  return std::string(bytes.begin(), bytes.end());
}

// A car in its own units and currency, named after its file.
struct Car {
  const char *name, *make, *model;
  float year;
  const char *distance, *volume, *economy, *currency;
};

inline void Describe(CMotlogord& log, const Car& car) {
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName(car.name);
  log.GetProfile()->SetYear(car.year);
  log.GetProfile()->SetMake(car.make);
  log.GetProfile()->SetModel(car.model);
  log.GetPrefs()->SetDistanceUnits(car.distance);
  log.GetPrefs()->SetVolumeUnits(car.volume);
  log.GetPrefs()->SetEconomyUnits(car.economy);
  log.GetPrefs()->SetCarCurrency(CCurrencies::FindCode(car.currency));
}

inline std::string Sedan() {
  CMotlogord log;
  Describe(log, {"Sedan", "Acme", "Sedan", 2015, "Miles", "Gallons", "mpg", "USD"});
  log.AddRecord(Fill(Noon(2023, 5, 10), 10300, 30, 10, 10000));
  log.AddRecord(Fill(Noon(2023, 12, 20), 10600, 36, 12, 10300));
  auto oil = Service(Noon(2024, 2, 1), 10650, 80, "Oil Change");
  oil->SetNextOdometer(13600);
  oil->SetNextServiceDate(Noon(2024, 8, 1));
  log.AddRecord(std::move(oil));
  log.AddRecord(Fill(Noon(2024, 3, 15), 10900, 33.5f, 10, 10600));
  return Stored(log);
}

inline std::string Estate() {
  CMotlogord log;
  Describe(log, {"Estate", "Bauer", "Kombi", 2020, "Kilometers", "Liters", "L/100 km", "EUR"});
  log.AddRecord(Fill(Noon(2024, 4, 1), 50500, 72, 40, 50000));
  log.AddRecord(Fill(Noon(2024, 5, 1), 51100, 81, 45, 50500));
  auto inspection = Service(Noon(2024, 5, 20), 51000, 250, "Inspection");
  inspection->SetNextServiceDate(Noon(2024, 6, 30));
  log.AddRecord(std::move(inspection));
  return Stored(log);
}

// The sedan cut off in its records.
inline std::string Damaged() { return Sedan().substr(0, 300); }
}  // namespace garage
