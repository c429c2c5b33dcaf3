/*
 * Makes records from import entries, drops duplicates, files the rest in the log and joins the new
 * fill-ups to their neighbours. Make converts units and lays an entry's listed field values over
 * its plain members; Merge then compares the records with the log, hands the new ones over to it
 * and walks the fill-ups to set starts and economies. Preview runs that same Merge on reduced
 * copies. An outcome names records by their position in the vector given to Merge, and Tell turns
 * those positions into file lines, so the order must hold from making to telling.
 */
#include "CImportMerge.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

#include "CFuelMileageRecord.h"
#include "CFuelUnits.h"
#include "CImportValues.h"
#include "CLocalTimes.h"
#include "CMaintenanceRecord.h"
#include "CRecordFields.h"

namespace {
// Kind, local day, odometer and cost.
using Key = std::tuple<DWORD, int, std::uint32_t, std::uint32_t>;

// The bit pattern gives the sort in Duplicates a strict order for any float, even NaN, which `<`
// on floats does not. It also means that amounts match only when exactly equal: no tolerance is
// applied.
std::uint32_t Bits(float value) {
  if (value == 0) value = 0;  // -0 and 0 are the same amount
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// Both sides are compared as stored, so the new records must already be in the car's units, as
// Make leaves them. The time of day is dropped by DayOf.
Key KeyOf(const CRecordBase& r, CLocalTimes& times) {
  return {r.GetType(), times.DayOf(r.GetDate()), Bits(r.GetOdometer()), Bits(r.GetCost())};
}

// Which of `records` duplicate a record of `log` or one before them: the
// keys of both in one list, sorted, each key's first a record of the log
// (all of its new ones duplicates) or the first new one (the rest
// duplicates). Twenty bytes a record, where a hash of the keys takes three
// times as much.
std::vector<bool> Duplicates(const CMotlogord& log,
                             const std::vector<std::unique_ptr<CRecordBase>>& records,
                             CLocalTimes& times) {
  struct Keyed {
    Key key;
    std::uint32_t order;  // 0: a record of the log; else its index in `records` + 1
    bool operator<(const Keyed& other) const {
      return key != other.key ? key < other.key : order < other.order;
    }
  };
  std::vector<Keyed> keys;
  keys.reserve(static_cast<std::size_t>(log.GetRecordCount()) + records.size());
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    keys.push_back({KeyOf(*log.GetRecord(i), times), 0});
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    keys.push_back({KeyOf(*records[i], times), static_cast<std::uint32_t>(i + 1)});
  }
  // With a log holding A and records A, B, B the sorted list is (A,0), (A,1), (B,2), (B,3):
  // records 0 and 2 are marked, and the first B stays. `order` breaks ties so that the log's
  // record leads its key, then the earliest new one.
  std::sort(keys.begin(), keys.end());
  std::vector<bool> duplicate(records.size(), false);
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const bool first = k == 0 || keys[k - 1].key != keys[k].key;
    // Order 0 has no slot in `duplicate`: two equal records already in the log are passed over,
    // and only new ones can be marked.
    if (!first && keys[k].order > 0) duplicate[keys[k].order - 1] = true;
  }
  return duplicate;
}

// An unknown start that says only that no fill-up came before: the start is
// the fill-up's own odometer.
bool StartsNowhere(const CFuelMileageRecord& fuel) {
  return fuel.IsStartUnknown() && fuel.GetStartOdometer() == fuel.GetOdometer();
}

// Sets the field of `v` in `record`, its distances and volumes converted.
template <typename Distance, typename Volume>
void Apply(const CImportValue& v, CRecordBase& record, const Distance& distance,
           const Volume& volume) {
  // `f.value` decides which member of `v` is read. A field without a setter for its kind is
  // skipped silently, leaving the record as it was.
  const CRecordField& f = *v.field;
  switch (f.value) {
    case CFieldValue::text:
      if (f.setText) f.setText(record, v.text);
      return;
    case CFieldValue::number:
      if (f.setNumber) {
        // Only fields marked as distance or volume are converted; other numbers, such as money,
        // are just narrowed to float.
        f.setNumber(record, f.unit == CFieldUnit::distance ? distance(v.number)
                            : f.unit == CFieldUnit::volume ? volume(v.number)
                                                           : static_cast<float>(v.number));
      }
      return;
    case CFieldValue::integer:
      if (f.setInteger) f.setInteger(record, v.integer);
      return;
    case CFieldValue::flag:
      if (f.setFlag) f.setFlag(record, v.flag);
      return;
    case CFieldValue::date:
      if (f.setDate) f.setDate(record, v.date);
      return;
  }
}

// A copy of what the merge reads of a record.
std::unique_ptr<CRecordBase> Sketch(const CRecordBase& record) {
  // Any further field that Merge or Duplicates comes to read must be copied here too, or Preview
  // will part from the real merge. Creating the copy by the record's own type is what lets the
  // fuel cast below hold.
  std::unique_ptr<CRecordBase> copy = CMotlogord::CreateRecord(static_cast<int>(record.GetType()));
  copy->SetDate(record.GetDate());
  copy->SetOdometer(record.GetOdometer());
  copy->SetCost(record.GetCost());
  if (const auto* fuel = dynamic_cast<const CFuelMileageRecord*>(&record)) {
    auto* to = static_cast<CFuelMileageRecord*>(copy.get());
    to->SetQuantity(fuel->GetQuantity());
    to->SetStartOdometer(fuel->GetStartOdometer());
    to->SetStartUnknown(fuel->IsStartUnknown());
    to->SetPartialFill(fuel->IsPartialFill());
  }
  return copy;
}
}  // namespace

// The unit names are taken once, here: the file's units must be known before the maker is built,
// and later changes to `file` or `prefs` do not reach it.
CImportRecordMaker::CImportRecordMaker(const CImportFile& file, const CUserPreferences& prefs)
    : m_fileDistance(CImportValues::UnitName(file.distance)),
      m_fileVolume(CImportValues::UnitName(file.volume)),
      m_carDistance(prefs.GetDistanceUnits()),
      m_carVolume(prefs.GetVolumeUnits()),
      m_startsGiven(file.startsGiven) {}

// A number whose units cannot be converted (unknown, or fuel into a car
// that counts kWh) stays as the file states it.
float CImportRecordMaker::Distance(double value) const {
  CFuelUnits::ConvertDistance(value, m_fileDistance, m_carDistance, &value);
  return static_cast<float>(value);
}

float CImportRecordMaker::Volume(double value) const {
  CFuelUnits::ConvertVolume(value, m_fileVolume, m_carVolume, &value);
  return static_cast<float>(value);
}

// Any kind other than RECORD_FUEL is treated as a service visit. The members are set first, the
// shared fields next and the listed values last.
std::unique_ptr<CRecordBase> CImportRecordMaker::Make(const CImportEntry& e) const {
  const auto distance = [this](double value) { return Distance(value); };
  const auto volume = [this](double value) { return Volume(value); };
  const float odometer = distance(e.odometer);
  std::unique_ptr<CRecordBase> record = CMotlogord::CreateRecord(static_cast<int>(e.kind));
  if (e.kind == RECORD_FUEL) {
    auto* fuel = static_cast<CFuelMileageRecord*>(record.get());
    // InitNew runs before the setters so that what the entry states replaces the starting values,
    // not the other way round.
    fuel->InitNew();
    fuel->SetQuantity(volume(e.quantity));
    fuel->SetPartialFill(e.partial ? TRUE : FALSE);
    fuel->SetStartUnknown(e.missed ? TRUE : FALSE);
    fuel->SetConditions(e.conditions);
    // Without given starts `e.start` is just its default 0, which would read as a tank begun at
    // odometer 0; Merge supplies the start instead.
    if (m_startsGiven) fuel->SetStartOdometer(distance(e.start));
  } else {
    auto* service = static_cast<CMaintenanceRecord*>(record.get());
    service->InitNew();
    service->SetItem(e.item);
    service->SetShop(e.shop);
    service->SetNextServiceDate(e.nextDate.GetTime() != 0 ? e.nextDate : e.date);
    service->SetNextOdometer(distance(e.nextOdometer));
    if (e.splitCost) {
      service->SetLaborCost(static_cast<float>(e.labor));
      service->SetPartsCost(static_cast<float>(e.parts));
    } else {
      // The total is known, not how it splits: it is all parts.
      service->SetPartsCost(static_cast<float>(e.cost));
    }
    service->SetWarrantyLength(e.warranty);
    service->SetTaskRequested(e.reminder ? TRUE : FALSE);
  }
  record->SetDate(e.date);
  record->SetOdometer(odometer);
  record->SetCost(static_cast<float>(e.cost));
  record->SetNote(e.note);
  record->SetOverdue(FALSE);
  // Last on purpose: a listed value overrides what was set above, for instance the odometer or the
  // parts cost.
  for (const CImportValue& v : e.values) Apply(v, *record, distance, volume);
  return record;
}

std::vector<std::unique_ptr<CRecordBase>> CImportMerge::MakeRecords(const CImportFile& file,
                                                                    const CUserPreferences& prefs) {
  const CImportRecordMaker maker(file, prefs);
  std::vector<std::unique_ptr<CRecordBase>> records;
  records.reserve(file.entries.size());
  // Record i comes from entry i, with none left out; Tell relies on this to find the line of a
  // record.
  for (const CImportEntry& e : file.entries) records.push_back(maker.Make(e));
  return records;
}

// Consumes `records`: duplicates are destroyed and the rest go to the log. The fill-up walk takes
// the one before in the log's order as the previous tank.
CImportOutcome CImportMerge::Merge(CMotlogord& log,
                                   std::vector<std::unique_ptr<CRecordBase>> records,
                                   Starts starts) {
  CImportOutcome outcome;
  CLocalTimes times;
  // Must run before the new records are filed, or each of them would find itself in the log.
  const std::vector<bool> duplicate = Duplicates(log, records, times);
  // The new records, by their index in `records`, sorted to be found.
  std::vector<std::pair<const CRecordBase*, int>> added;
  added.reserve(records.size());
  std::vector<std::unique_ptr<CRecordBase>> fresh;
  fresh.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (duplicate[i]) {
      ++outcome.skipped;
      continue;
    }
    // The raw pointer is taken before the move and still names the same object afterwards, since
    // moving a unique_ptr does not move what it owns.
    added.emplace_back(records[i].get(), static_cast<int>(i));
    fresh.push_back(std::move(records[i]));
    ++outcome.added;
  }
  std::vector<std::unique_ptr<CRecordBase>>().swap(records);  // the duplicates go now
  const auto byRecord = [](const auto& a, const auto& b) {
    // std::less orders pointers to unrelated objects reliably; the built-in `<` does not promise
    // to.
    return std::less<const CRecordBase*>()(a.first, b.first);
  };
  std::sort(added.begin(), added.end(), byRecord);
  // Returns a pointer because 0 is a valid index; null means the log held the record before. The 0
  // in the search pair is ignored by `byRecord`. `added` must stay unchanged while these pointers
  // are in use.
  const auto newIndex = [&](const CRecordBase* record) -> const int* {
    const auto it =
        std::lower_bound(added.begin(), added.end(), std::make_pair(record, 0), byRecord);
    return it != added.end() && it->first == record ? &it->second : nullptr;
  };
  log.AddRecords(std::move(fresh));
  const CFuelMileageRecord* previous = nullptr;
  bool previousIsNew = false;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    auto* fuel = dynamic_cast<CFuelMileageRecord*>(log.GetRecord(i));
    if (fuel == nullptr) continue;
    const int* isNew = newIndex(fuel);
    // Only tanks the import touches are reset. With held fill-ups at 1000, 2000 and 2500, a new
    // one at 1500 starts at 1000 and the one at 2000 now starts at 1500; the one at 2500 is left
    // alone.
    if (isNew != nullptr || previousIsNew) {
      if (previous == nullptr) {
        // The first fill-up of the log: a new one has nothing to start from.
        if (isNew != nullptr && !(starts == Starts::asRecorded && !fuel->IsStartUnknown())) {
          // Start equal to odometer is the mark StartsNowhere looks for, so a later import can
          // fill the start in. A missed fill-up skips this line and does not get that mark here.
          if (!fuel->IsStartUnknown()) fuel->SetStartOdometer(fuel->GetOdometer());
          fuel->SetStartUnknown(TRUE);
        }
      } else if (isNew != nullptr && starts == Starts::asRecorded) {
        // Its own start, as the file states it.
      } else if (!fuel->IsStartUnknown() || StartsNowhere(*fuel)) {
        // A held first fill-up at 1000 with unknown start 1000 gets the known start 600 once a
        // fill-up at 600 is merged before it. Held ones take this path under asRecorded too.
        fuel->SetStartOdometer(previous->GetOdometer());
        fuel->SetStartUnknown(FALSE);
      } else if (isNew != nullptr) {
        fuel->SetStartOdometer(previous->GetOdometer());  // after a missed one: still unknown
      }
      fuel->ComputeEconomy();
    }
    // Checked for untouched fill-ups as well, so a held one that already ran backwards is reported
    // again. An equal odometer does not count.
    if (!fuel->IsStartUnknown() && fuel->GetOdometer() < fuel->GetStartOdometer()) {
      if (isNew != nullptr) {
        outcome.backwards.push_back(*isNew);
      } else {
        outcome.backwardsHeld.push_back(fuel->GetDate());
      }
    }
    previous = fuel;
    previousIsNew = isNew != nullptr;
  }
  // The walk met them in log order; sorting returns them to the order of `records`.
  std::sort(outcome.backwards.begin(), outcome.backwards.end());
  return outcome;
}

CImportOutcome CImportMerge::Preview(const CMotlogord& log,
                                     const std::vector<std::unique_ptr<CRecordBase>>& records,
                                     Starts starts) {
  CMotlogord copy;
  // Both sides are sketched in their own order, so the indexes in the outcome fit the caller's
  // `records`.
  for (int i = 0; i < log.GetRecordCount(); ++i) copy.AddRecord(Sketch(*log.GetRecord(i)));
  std::vector<std::unique_ptr<CRecordBase>> sketches;
  sketches.reserve(records.size());
  for (const std::unique_ptr<CRecordBase>& record : records) sketches.push_back(Sketch(*record));
  return Merge(copy, std::move(sketches), starts);
}

int CImportMerge::CountDuplicates(const CMotlogord& log,
                                  const std::vector<std::unique_ptr<CRecordBase>>& records) {
  CLocalTimes times;
  // The same test Merge applies, so the count equals its `skipped` as long as the log and the
  // records do not change in between.
  const std::vector<bool> duplicate = Duplicates(log, records, times);
  return static_cast<int>(std::count(duplicate.begin(), duplicate.end(), true));
}

namespace {
// The car of the file, bought on `first`; no date when the file has no records.
void DescribeCar(CMotlogord& log, const CImportFile& file, const CString& fallbackName,
                 std::optional<CTime> first) {
  CCarProfile* car = log.GetProfile();
  // A name of blanks alone counts as none; otherwise it is stored untrimmed.
  car->SetName(file.vehicle.name.Trimmed().IsEmpty() ? fallbackName : file.vehicle.name);
  car->SetMake(file.vehicle.make);
  car->SetModel(file.vehicle.model);
  car->SetVIN(file.vehicle.vin);
  if (file.vehicle.year != 0) car->SetYear(static_cast<float>(file.vehicle.year));
  if (first) car->SetPurchaseDate(*first);
}

// The first of the dates, null for none.
template <typename Items, typename DateOf>
std::optional<CTime> FirstDate(const Items& items, DateOf dateOf) {
  // Guards `front()` below, which needs at least one item.
  if (items.empty()) return std::nullopt;
  CTime first = dateOf(items.front());
  // Looks at every item, since the file need not list its rows oldest first.
  for (const auto& item : items) first = std::min(first, dateOf(item));
  return first;
}
}  // namespace

void CImportMerge::DescribeNewCar(CMotlogord& log, const CImportFile& file,
                                  const CString& fallbackName) {
  DescribeCar(log, file, fallbackName,
              FirstDate(file.entries, [](const CImportEntry& e) { return e.date; }));
}

// Takes the dates from the records, as `read.file` holds no entries. Call it before the records
// are moved into Merge, or no purchase date is found.
void CImportMerge::DescribeNewCar(CMotlogord& log, const CImportRecords& read,
                                  const CString& fallbackName) {
  DescribeCar(log, read.file, fallbackName,
              FirstDate(read.records, [](const auto& r) { return r->GetDate(); }));
}

namespace {
// Tell, with the file line of each record.
template <typename LineOf>
void TellOf(CImportFile& file, const CImportOutcome& outcome, const CUserPreferences& prefs,
            LineOf lineOf) {
  // One unknown unit is enough for the notice, which then names both: a file in kilometers without
  // a volume unit shows kilometers and the car's volume unit.
  if (file.distance == DistanceUnit::unknown || file.volume == VolumeUnit::unknown) {
    const CString distance = file.distance != DistanceUnit::unknown
                                 ? CImportValues::UnitName(file.distance)
                                 : prefs.GetDistanceUnits();
    const CString volume = file.volume != VolumeUnit::unknown ? CImportValues::UnitName(file.volume)
                                                              : prefs.GetVolumeUnits();
    file.problems.push_back(
        {0,
         {MOTLOG_TEXT("Motlog",
                      "the file does not say its units: its distances are taken as %1 and its "
                      "volumes as %2"),
          {CMessageText::Value(distance.ToUtf8()), CMessageText::Value(volume.ToUtf8())}},
         true});
  }
  // `backwardsHeld` is not told here: those fill-ups have no line in this file.
  for (int i : outcome.backwards) {
    file.problems.push_back({lineOf(static_cast<std::size_t>(i)),
                             MOTLOG_TEXT("Motlog",
                                         "the odometer is below the start of its tank (the "
                                         "fill-up before it): the tank gives no economy"),
                             true});
  }
  std::stable_sort(
      file.problems.begin(), file.problems.end(),
      [](const CImportProblem& a, const CImportProblem& b) { return a.line < b.line; });
}
}  // namespace

// `outcome` must come from the records of all of `file.entries`, in order. Each call appends its
// notices anew, so call it once per import.
void CImportMerge::Tell(CImportFile& file, const CImportOutcome& outcome,
                        const CUserPreferences& prefs) {
  TellOf(file, outcome, prefs, [&](std::size_t i) { return file.entries[i].line; });
}

void CImportMerge::Tell(CImportRecords& read, const CImportOutcome& outcome,
                        const CUserPreferences& prefs) {
  // `lines` stays behind when the records are moved into Merge, so this works after the merge.
  TellOf(read.file, outcome, prefs, [&](std::size_t i) { return read.lines[i]; });
}
