// Feeds arbitrary bytes to the profile file reader: it must either return a
// log or throw CArchiveException, never crash, hang or over-allocate.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzProfileReader(data, size);
  return 0;
}
