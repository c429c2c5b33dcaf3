// Turns the entries of an export file into records of a car log and files
// them into the log.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "CImportTypes.h"
#include "CMotlogord.h"

struct CImportOutcome {
  int added = 0;
  int skipped = 0;  // duplicates of records the log already held
  // The fill-ups whose odometer is below their start once merged, so that
  // their tank gives no economy: by their index among the records handed to
  // Merge, and by date for fill-ups the log held before.
  std::vector<int> backwards;
  std::vector<CTime> backwardsHeld;
};

// Makes the records of a file's entries, in the car's units (MakeRecords).
class CImportRecordMaker {
 public:
  CImportRecordMaker(const CImportFile& file, const CUserPreferences& prefs);
  std::unique_ptr<CRecordBase> Make(const CImportEntry& entry) const;
  // A distance or volume of the file in the car's unit.
  float Distance(double value) const;
  float Volume(double value) const;

 private:
  CString m_fileDistance, m_fileVolume, m_carDistance, m_carVolume;
  bool m_startsGiven;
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

  // How a merge treats the start odometers that the records bring.
  enum class Starts {
    fromLog,     // each takes the odometer of the fill-up before it
    asRecorded,  // each keeps its own (Motlog's own CSV states them)
  };

  // Files every record by date with the log's own rule, leaving out each one
  // that duplicates a record already in the log (or one added before it):
  // the same kind, local day, odometer and cost, whatever the time of day.
  // Then every fill-up that is new, or follows a new one, starts at the
  // odometer of the fill-up before it, for records old and new alike: the
  // merged log has the figures of the same records imported at once. A
  // fill-up whose start is unknown of its own (a missed one) stays unknown.
  // A new fill-up with no fill-up before it gets an unknown start at its own
  // odometer; such a start, which says only that nothing came before, takes
  // the odometer of a fill-up merged in before it later. The figures are
  // left stale.
  static CImportOutcome Merge(CMotlogord& log, std::vector<std::unique_ptr<CRecordBase>> records,
                              Starts starts = Starts::fromLog);
  // What Merge would do, without changing the log or the records.
  static CImportOutcome Preview(const CMotlogord& log,
                                const std::vector<std::unique_ptr<CRecordBase>>& records,
                                Starts starts = Starts::fromLog);

  // How many of `records` Merge would leave out as duplicates.
  static int CountDuplicates(const CMotlogord& log,
                             const std::vector<std::unique_ptr<CRecordBase>>& records);

  // Adds to the file's problems, in line order, what the user should know
  // of the import `outcome` of its records into a car in `prefs`: the units
  // its numbers are taken in when the file does not state both (those it
  // states, else the car's), and the fill-ups whose tank runs backwards.
  static void Tell(CImportFile& file, const CImportOutcome& outcome, const CUserPreferences& prefs);
  static void Tell(CImportRecords& read, const CImportOutcome& outcome,
                   const CUserPreferences& prefs);

  // The car of a new profile made from the file: its name (or `fallbackName`),
  // make, model, year and VIN, bought on the date of its first record.
  static void DescribeNewCar(CMotlogord& log, const CImportFile& file, const CString& fallbackName);
  static void DescribeNewCar(CMotlogord& log, const CImportRecords& read,
                             const CString& fallbackName);
};
