// Feeds arbitrary bytes to the history file reader.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzHistoryReader(data, size);
  return 0;
}
