/*
 * Collects, reads and puts back the calendar items of a snapshot, and measures and compares whole
 * snapshots. ItemsOf gives the identifiers, ReadCalendar makes one map entry for each, and
 * RestoreCalendar later writes or removes items by those entries alone.
 */
#include "CLogSnapshot.h"

#include "CCalendarStore.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"

std::set<DWORD> CLogSnapshot::ItemsOf(const CMotlogord& log) {
  std::set<DWORD> oids;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase* record = log.GetRecord(i);
    if (record == nullptr || record->GetType() != RECORD_MAINTENANCE) continue;
    const auto* service = static_cast<const CMaintenanceRecord*>(record);
    for (DWORD oid : {service->GetAppointmentOid(), service->GetTaskOid()}) {
      // Zero means no item; an identifier met twice is kept once.
      if (oid != 0) oids.insert(oid);
    }
  }
  return oids;
}

void CLogSnapshot::ReadCalendar(CCalendarStore* store, const std::set<DWORD>& oids) {
  const bool open = store != nullptr && store->Open();
  for (DWORD oid : oids) {
    CCalendarItemFile file;
    if (open && store->GetItemFile(oid, &file.nKind, &file.text)) {
      calendar[oid] = file;
    } else {
      // The empty entry is needed: RestoreCalendar visits only identifiers in the map, so without
      // it an item made after the snapshot would survive an undo.
      calendar[oid] = std::nullopt;
    }
  }
  if (open) store->Close();
}

void CLogSnapshot::RestoreCalendar(CCalendarStore* store) const {
  if (store == nullptr || calendar.empty() || !store->Open()) return;
  for (const auto& [oid, file] : calendar) {
    if (file) {
      store->PutItemFile(file->nKind, oid, file->text);
    } else {
      store->RemoveItemFile(oid);
    }
  }
  store->Close();
}

std::size_t CLogSnapshot::BytesHeld() const {
  std::size_t bytes = profile ? profile->size() : 0;
  for (const auto& entry : calendar) bytes += entry.second ? entry.second->text.size() : 0;
  return bytes;
}

bool operator==(const CLogSnapshot& a, const CLogSnapshot& b) {
  static const std::vector<BYTE> none;
  // Shared bytes match by pointer without being compared; a null profile equals an empty one.
  const bool sameProfile =
      a.profile == b.profile || (a.profile ? *a.profile : none) == (b.profile ? *b.profile : none);
  return sameProfile && a.strPath == b.strPath && a.strName == b.strName &&
         a.calendar == b.calendar;
}
