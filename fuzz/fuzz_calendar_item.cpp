// Feeds arbitrary text to the calendar item reader: a file another program
// wrote into the store must never crash the program.
#include <cstddef>
#include <cstdint>
#include <string>

#include "CCalendarItem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (DWORD oid : CCalendarItem::OidsInICalendar(text)) {
    if (auto item = CCalendarItem::FromICalendar(nullptr, text, oid)) {
      item->ToICalendar(oid, CTime(0));
      CTime end;
      item->GetEnd(end);
    }
  }
  return 0;
}
