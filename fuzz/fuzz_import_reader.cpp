// Feeds arbitrary bytes to the readers of other trackers' export files, as
// each format and as a generic CSV through the mapping its header suggests,
// and merges what they read into a car log twice.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "CImportFormat.h"
#include "CImportMerge.h"
#include "Settings.h"

namespace {
void ReadAndMerge(std::string_view text, ImportFormat format, const CColumnMapping& mapping) {
  try {
    const CImportFile file = CImportFormat::Read(text, format, mapping);
    CMotlogord log;
    log.GetPrefs()->SetDistanceUnits("Kilometers");
    log.GetPrefs()->SetVolumeUnits("Imperial Gallons");
    CImportMerge::Merge(log, CImportMerge::MakeRecords(file, *log.GetPrefs()));
    CImportMerge::Merge(log, CImportMerge::MakeRecords(file, *log.GetPrefs()));
    log.GetMaxOdometer();
  } catch (const CImportError&) {
  }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static CMemorySettingsStore settings;
  SetSettingsStore(&settings);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (ImportFormat format :
       {ImportFormat::fuelio, ImportFormat::lubeLogger, ImportFormat::fuelly}) {
    ReadAndMerge(text, format, CColumnMapping());
  }
  CColumnMapping mapping = CGenericCsvReader::Suggest(text);
  if (mapping.date < 0) mapping.date = 0;
  ReadAndMerge(text, ImportFormat::generic, mapping);
  mapping.decimal = ',';
  mapping.header = false;
  mapping.dateOrder = DateOrder::dayMonthYear;
  ReadAndMerge(text, ImportFormat::generic, mapping);
  CGenericCsvReader::Preview(text, mapping.separator, 5);
  return 0;
}
