// Feeds arbitrary bytes to the readers of other trackers' export files
// (FuzzImportReader in FuzzTargets.h).
#include <cstddef>
#include <cstdint>

#define MOTLOG_FUZZ_IMPORT
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CMemorySettingsStore settings;
  SetSettingsStore(&settings);
  FuzzImportReader(data, size);
  return 0;
}
