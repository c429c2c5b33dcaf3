// Car logs of any length, for benchmarks and for trying the program with
// years of records. The same options give the same log.
//
// The realistic shape (the default) is what a driver's log looks like: one
// car with its dates ending on the end date (today unless given), a full
// tank every few days (about 500 km of distance, the quantity the car's
// consumption gives, pump prices that drift over the years), a service
// visit every few months (oil changes, inspections, tyres, brakes, with
// their shops, costs, warranty and next service), now and then a top-up
// that does not fill the tank and a missed fill-up whose start is unknown.
// One car keeps at most kRecordsPerCar records (about twenty years); a
// longer log is the log of a fleet of pool cars kept in one profile, each
// car with its own odometer, so that every odometer stays far below what the
// record dialogs accept (10,000,000) and every date lies in the past. A
// top-up is always followed by its own car's next full tank, so the tank
// spans of the fleet are those of each car.
//
// The legacy shape is the older generator's, kept for comparison with
// earlier figures: records five days apart from 2000 on, squeezed so that
// the last one fits the 32-bit date (most of a long log lies in the future,
// up to 2100), and odometers that grow without end.
#pragma once

#include <cstdint>
#include <memory>

#include "CMotlogord.h"

enum class LogShape { realistic, legacy };

struct LogGeneratorOptions {
  int records = 1000;
  std::uint32_t seed = 1;
  LogShape shape = LogShape::realistic;
  // The day of the last records (seconds since 1970, UTC); 0 is today.
  std::uint32_t endDate = 0;
  // Legacy shape: the first record's date.
  std::uint32_t firstDate = 946728000u;  // 2000-01-01 12:00:00 UTC
};

// Records one car keeps in the realistic shape; a longer log is a fleet of
// as many cars as it takes.
constexpr int kRecordsPerCar = 1200;

std::unique_ptr<CMotlogord> GenerateLog(const LogGeneratorOptions& options);

// The number of cars of a realistic log of `records` records.
int CarsOf(int records);

// The log of `records` records with the default options, generated once per
// size for the whole run and kept, its figures up to date as an opened
// profile has them. For benchmarks that only read the log.
CMotlogord& SharedLog(int records);
