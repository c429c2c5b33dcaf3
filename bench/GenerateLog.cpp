// motlog-genlog [--shape=realistic|legacy] [--end=YYYY-MM-DD] RECORDS OUT.cmr [SEED]:
// writes a profile of RECORDS records, to try the program and the tool with
// long logs. The realistic shape (the default) ends the day before the end
// date, today unless given; a log longer than one car keeps is a fleet of
// pool cars in one profile (see LogGenerator.h).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "CProfileFile.h"
#include "LogGenerator.h"

namespace {
int Usage() {
  std::fprintf(stderr,
               "Usage: motlog-genlog [--shape=realistic|legacy] [--end=YYYY-MM-DD] RECORDS "
               "OUT.cmr [SEED]\n");
  return 1;
}

// The day YYYY-MM-DD as seconds since 1970 (UTC); 0 when it is not one.
std::uint32_t DayOf(const char* text) {
  int year = 0, month = 0, day = 0;
  char rest = 0;
  if (std::sscanf(text, "%4d-%2d-%2d%c", &year, &month, &day, &rest) != 3) return 0;
  if (year < 1971 || year > 2105 || month < 1 || month > 12 || day < 1 || day > 31) return 0;
  // Days since 1970 of a proleptic Gregorian date.
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const long days = era * 146097L + doe - 719468L;
  return static_cast<std::uint32_t>(days * 86400L);
}
}  // namespace

int main(int argc, char** argv) {
  LogGeneratorOptions options;
  std::vector<const char*> args;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--shape=legacy") == 0) {
      options.shape = LogShape::legacy;
    } else if (std::strcmp(argv[i], "--shape=realistic") == 0) {
      options.shape = LogShape::realistic;
    } else if (std::strncmp(argv[i], "--end=", 6) == 0) {
      options.endDate = DayOf(argv[i] + 6);
      if (options.endDate == 0) {
        std::fprintf(stderr, "motlog-genlog: not a date: %s\n", argv[i] + 6);
        return 1;
      }
    } else if (argv[i][0] == '-' && argv[i][1] == '-') {
      return Usage();
    } else {
      args.push_back(argv[i]);
    }
  }
  if (args.size() < 2 || args.size() > 3) return Usage();
  char* end = nullptr;
  const long records = std::strtol(args[0], &end, 10);
  if (*end != '\0' || records < 0 || records > 10000000) {
    std::fprintf(stderr, "motlog-genlog: not a number of records: %s\n", args[0]);
    return 1;
  }
  options.records = static_cast<int>(records);
  if (args.size() == 3) options.seed = static_cast<std::uint32_t>(std::strtoul(args[2], nullptr, 10));
  auto log = GenerateLog(options);
  std::string error;
  if (!CProfileFile::Write(CString::FromUtf8(args[1]), *log, &error)) {
    std::fprintf(stderr, "motlog-genlog: %s\n", error.c_str());
    return 2;
  }
  std::printf("%d records, %d car%s\n", log->GetRecordCount(),
              options.shape == LogShape::legacy ? 1 : CarsOf(options.records),
              options.shape == LogShape::legacy || CarsOf(options.records) == 1 ? "" : "s");
  return 0;
}
