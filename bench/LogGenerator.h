// Realistic car logs of any length, for benchmarks and for trying the
// program with years of records: fill-ups every few days with varying
// distances, quantities and prices, and service visits every few thousand
// distance units with their next service. The same seed gives the same log.
#pragma once

#include <cstdint>
#include <memory>

#include "CMotlogord.h"

struct LogGeneratorOptions {
  int records = 1000;
  std::uint32_t seed = 1;
  // First record's date; the records are spread so that the last one still
  // fits the 32-bit date (a million records share days).
  std::uint32_t firstDate = 946728000u;  // 2000-01-01 12:00:00 UTC
};

std::unique_ptr<CMotlogord> GenerateLog(const LogGeneratorOptions& options);

// The log of `records` records with the default options, generated once per
// size for the whole run and kept, its figures up to date as an opened
// profile has them. For benchmarks that only read the log.
CMotlogord& SharedLog(int records);
