// Motlog's own CSV (File, Export, CSV... and motlog-cli csv), read back
// whole: the columns "index" and "type" and then every field the CSV writer
// writes for each kind of record, found by their names in the kinds' field
// tables (CRecordFields). Each field that a record can be given is read:
// partial and missed fill-ups, start odometers, labour and parts, the next
// service and its reminder; the economy, which the program derives, is not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CImportValues.h"

class CMotlogCsvReader {
 public:
  // True for the header the CSV writer writes: index, type, date, ...
  static bool Recognises(const std::vector<std::string_view>& header);
  // The numbers are in the units `options` give, else the car's own; the
  // start odometers are the file's. Throws CImportError when the text is
  // not Motlog's CSV.
  // The entries go to `sink` as they are read; the file returned has none.
  static CImportFile Read(std::string_view text, const CImportOptions& options, CImportSink& sink);
};
