// Turns the entries of an export file into records of a car log and files
// them into the log.
#pragma once

#include <memory>
#include <vector>

#include "CImportTypes.h"
#include "CMotlogord.h"

struct CImportOutcome {
  int added = 0;
  int skipped = 0;  // exact duplicates of records the log already held
};

class CImportMerge {
 public:
  // The entries as records, in the car's units (the distance and volume
  // units of `prefs`, converted as CFuelUnits does; no conversion where
  // either side's unit is unknown or they measure different things),
  // with the money as the file states it. Fill-ups carry the partial bit;
  // service visits have their next service where the file says (else on
  // their own date, at no odometer) and neither appointment nor task.
  // Start odometers are set by Merge.
  static std::vector<std::unique_ptr<CRecordBase>> MakeRecords(const CImportFile& file,
                                                               const CUserPreferences& prefs);

  // Files every record by date with the log's own rule, leaving out each one
  // whose kind, date, odometer and cost equal those of a record already in
  // the log (or one added before it). Each added fill-up's start odometer is
  // the odometer of the fill-up before it in the log; the start is unknown
  // when the file says a fill-up before it was missed, or when no fill-up
  // comes before it. The figures are left stale.
  static CImportOutcome Merge(CMotlogord& log, std::vector<std::unique_ptr<CRecordBase>> records);

  // How many of `records` Merge would leave out as duplicates.
  static int CountDuplicates(const CMotlogord& log,
                             const std::vector<std::unique_ptr<CRecordBase>>& records);

  // The car of a new profile made from the file: its name (or `fallbackName`),
  // make, model, year and VIN, bought on the date of its first record.
  static void DescribeNewCar(CMotlogord& log, const CImportFile& file, const CString& fallbackName);
};
