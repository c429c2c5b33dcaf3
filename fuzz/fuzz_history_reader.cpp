// Feeds arbitrary bytes to the history file reader.
#include <cstddef>
#include <cstdint>

#include "CArchive.h"
#include "CHistoryLists.h"
#include "CProfileFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    CArchive ar(std::span<const BYTE>(data, size));
    CHistoryLists lists;
    lists.Serialize(ar);
    lists.AddDefaultEntries();
    CProfileFile::StoreHistory(lists);
  } catch (const CArchiveException&) {
  }
  return 0;
}
