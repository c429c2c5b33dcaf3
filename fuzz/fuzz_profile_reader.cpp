// Feeds arbitrary bytes to the profile file reader: it must either return a
// log or throw CArchiveException, never crash, hang or over-allocate.
#include <cstddef>
#include <cstdint>

#include "CArchive.h"
#include "CProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto log = CProfileFile::Load(std::span<const BYTE>(data, size));
    log->GetMaxOdometer();
    for (int i = 0; i < log->GetRecordCount(); ++i) log->GetRecord(i)->FormatRow();
    CProfileFile::Store(*log);
  } catch (const CArchiveException&) {
  }
  return 0;
}
