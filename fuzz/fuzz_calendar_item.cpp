// Feeds arbitrary text to the calendar item reader: a file another program
// wrote into the store must never crash the program.
#define MOTLOG_FUZZ_CALENDAR
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCalendarItem(data, size);
  return 0;
}
