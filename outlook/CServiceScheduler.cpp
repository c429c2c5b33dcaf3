/*
 * Keeps calendar appointments and tasks in step with the log's maintenance records. A record holds
 * only the identifiers of its items; the texts are built from the record and the car profile, and
 * the items are looked up in the store by identifier when needed. Public operations that touch the
 * store open it through a scoped connection, find or create the item, set its texts and day, and
 * save. The lookup helpers use the store directly, so they need a connection already open in their
 * caller. For due services, the overdue check runs first and the records still marked overdue then
 * get tasks.
 */
#include "CServiceScheduler.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "CCalendarItem.h"
#include "CCalendarStore.h"
#include "CLocaleFormatter.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "COverdueChecker.h"
#include "Settings.h"

namespace {

const char* const kCategory = "Motlog";
const char* const kPrefsSection = "MotlogPrefs";
const char* const kReminderKey = "ReminderMinutes";

// One connection to the store: open for the scope, closed on every path.
class CConnection {
 public:
  // The pointer is kept only when Open succeeds, so null stands both for no store and for a failed
  // open, and the destructor closes only what was opened here.
  explicit CConnection(CCalendarStore* pStore)
      : m_pStore(pStore != nullptr && pStore->Open() ? pStore : nullptr) {}
  CConnection(const CConnection&) = delete;
  CConnection& operator=(const CConnection&) = delete;
  ~CConnection() {
    if (m_pStore != nullptr) m_pStore->Close();
  }
  CCalendarStore* operator->() const { return m_pStore; }
  explicit operator bool() const { return m_pStore != nullptr; }
  // Closes the store before the scope ends.
  void Release() {
    if (m_pStore != nullptr) m_pStore->Close();
    // With the pointer cleared, the destructor cannot close the store again after a later
    // connection has opened it.
    m_pStore = nullptr;
  }

 private:
  CCalendarStore* m_pStore;
};

// Compares calendar dates, not elapsed time: 23:30 and 00:15 the next morning are different days
// though 45 minutes apart.
bool SameLocalDay(CTime a, CTime b) {
  const tm ta = a.GetLocalTm();
  const tm tb = b.GetLocalTm();
  return ta.tm_year == tb.tm_year && ta.tm_mon == tb.tm_mon && ta.tm_mday == tb.tm_mday;
}

}  // namespace

CServiceScheduler::CServiceScheduler(CMotlogord* pLog, const CLocaleFormatter* pFormatter,
                                     CCalendarStore* pStore, TextShown shown)
    : m_pLog(pLog),
      m_pFormatter(pFormatter),
      m_pStore(pStore),
      m_pShown(shown),
      m_nReminderMinutes(ReadReminderMinutes()) {}

// Changes the lead for items this scheduler makes from now on; the stored setting is written
// separately by WriteReminderMinutes.
void CServiceScheduler::SetReminderMinutes(int minutes) {
  m_nReminderMinutes = std::clamp(minutes, 0, kMaxReminderMinutes);
}

int CServiceScheduler::ReadReminderMinutes() {
  const int minutes =
      GetSettingsStore().GetProfileInt(kPrefsSection, kReminderKey, kDefaultReminderMinutes);
  // A stored value out of range gives the default instead of the nearest limit: -5 read here
  // becomes kDefaultReminderMinutes, while -5 passed to SetReminderMinutes becomes 0.
  return minutes >= 0 && minutes <= kMaxReminderMinutes ? minutes : kDefaultReminderMinutes;
}

bool CServiceScheduler::WriteReminderMinutes(int minutes) {
  return GetSettingsStore().WriteProfileInt(kPrefsSection, kReminderKey,
                                            std::clamp(minutes, 0, kMaxReminderMinutes));
}

CString CServiceScheduler::BuildSubject(const CMaintenanceRecord& record) const {
  const CCarProfile* profile = m_pLog->GetProfile();
  return profile->GetMake() + " " + profile->GetModel() + ": " + record.GetItem();
}

CString CServiceScheduler::BuildNote(const CMaintenanceRecord& record) const {
  // The line breaks stay out of the texts the translators see.
  return ShowText(m_pShown, MOTLOG_TEXT("Motlog", "Motlog scheduled service item. ")) + "\r\n" +
         record.GetNote() + "\r\n" +
         CString::Format(ShowText(m_pShown, MOTLOG_TEXT("Motlog", "Last %s service:")),
                         record.GetItem()) +
         CString::Format("\r\n %s %.1f %s", m_pFormatter->FormatDate(record.GetDate()),
                         record.GetOdometer(),
                         ShowText(m_pShown, m_pLog->GetPrefs()->GetDistanceUnits()));
}

void CServiceScheduler::SetTexts(CCalendarItem& item, const CMaintenanceRecord& record) const {
  item.SetSubject(BuildSubject(record));
  CString note = BuildNote(record);
  const CString shop = record.GetShop();
  if (item.GetKind() == ITEM_APPOINTMENT) {
    if (!shop.IsEmpty()) {
      item.SetLocation(ShowText(m_pShown, MOTLOG_TEXT("Motlog", "Last service: ")) + shop);
    }
  } else if (!shop.IsEmpty()) {
    // Only appointments have a location, so a task carries the shop as a last line of its note.
    // This has to come before SetBody, which takes the finished note.
    note += "\r\n" + ShowText(m_pShown, MOTLOG_TEXT("Motlog", "Last service: ")) + shop;
  }
  item.SetBody(note);
}

std::unique_ptr<CCalendarItem> CServiceScheduler::FindItem(DWORD oid, int nKind) {
  std::unique_ptr<CCalendarItem> item = m_pStore->GetItemFromOid(oid);
  // The identifier may name the other kind after a sync tool mixed the collections.
  if (!item || item->GetKind() != nKind) return nullptr;
  return item;
}

// Returns an open item to change in place, or a new unsaved one when the identifier is 0, the item
// is gone or it is completed. `pMade` tells the caller to store the new identifier after saving.
// Category and reminder are set on new items only, so those of an existing item stay as the user
// left them.
std::unique_ptr<CCalendarItem> CServiceScheduler::ItemToWrite(DWORD oid, int nKind, bool* pMade) {
  std::unique_ptr<CCalendarItem> item = FindItem(oid, nKind);
  // A task done is the user's record of it: the new reminder is a new task.
  if (item != nullptr && !item->IsCompleted()) {
    *pMade = false;
    return item;
  }
  *pMade = true;
  item = m_pStore->CreateItem(nKind);
  if (item) {
    item->SetCategories(kCategory);
    item->SetReminder(m_nReminderMinutes);
  }
  return item;
}

bool CServiceScheduler::ScheduleServiceAppointment(CMaintenanceRecord* pRecord) {
  if (pRecord == nullptr || !pRecord->HasNextServiceDate()) return false;
  CConnection store(m_pStore);
  if (!store) return false;
  bool made = false;
  std::unique_ptr<CCalendarItem> appointment =
      ItemToWrite(pRecord->GetAppointmentOid(), ITEM_APPOINTMENT, &made);
  if (!appointment) return false;
  SetTexts(*appointment, *pRecord);
  appointment->SetStartDay(pRecord->GetNextServiceDate());
  if (!appointment->Save()) return false;
  // Save assigns the identifier, so it is read only afterwards; a failed save leaves the record's
  // old identifier in place.
  if (made) pRecord->SetAppointmentOid(appointment->GetOid());
  return true;
}

bool CServiceScheduler::ScheduleServiceTask(CMaintenanceRecord* pRecord) {
  if (pRecord == nullptr) return false;
  CConnection store(m_pStore);
  if (!store) return false;
  bool made = false;
  std::unique_ptr<CCalendarItem> task = ItemToWrite(pRecord->GetTaskOid(), ITEM_TASK, &made);
  if (!task) return false;
  SetTexts(*task, *pRecord);
  // The task is due today, not on the record's service date. An open task from an earlier call
  // moves to today instead of gaining a duplicate.
  task->SetDueDay(CTime::GetCurrentTime());
  if (!task->Save()) return false;
  if (made) pRecord->SetTaskOid(task->GetOid());
  return true;
}

void CServiceScheduler::UpdateServiceItems(CMaintenanceRecord* pRecord, CTime oldNextService,
                                           bool bAppointment) {
  if (pRecord == nullptr) return;
  const bool dayChanged = !SameLocalDay(oldNextService, pRecord->GetNextServiceDate());
  // An appointment is kept or made when the record has a next date, or when it had none before
  // either; a date that was just cleared falls through to removal.
  if (bAppointment && (pRecord->HasNextServiceDate() || !dayChanged)) {
    CConnection store(m_pStore);
    std::unique_ptr<CCalendarItem> appointment =
        store ? FindItem(pRecord->GetAppointmentOid(), ITEM_APPOINTMENT) : nullptr;
    if (appointment != nullptr) {
      SetTexts(*appointment, *pRecord);
      // An unchanged service day is not set again, so an appointment the user moved from the 5th
      // to the 7th stays on the 7th when only the note changes.
      if (dayChanged) appointment->SetStartDay(pRecord->GetNextServiceDate());
      appointment->Save();
    } else if (store) {
      // ScheduleServiceAppointment opens its own connection to the same store, so this one has to
      // end first.
      store.Release();
      ScheduleServiceAppointment(pRecord);
    }
  } else if (pRecord->GetAppointmentOid() != 0) {
    RemoveServiceAppointment(pRecord, oldNextService);
  }
  // Tasks get new texts only: the due day stays, and a missing task is not made again.
  if (pRecord->GetTaskOid() == 0) return;
  CConnection store(m_pStore);
  if (!store) return;
  if (std::unique_ptr<CCalendarItem> task = FindItem(pRecord->GetTaskOid(), ITEM_TASK)) {
    SetTexts(*task, *pRecord);
    task->Save();
  }
}

bool CServiceScheduler::RemoveServiceAppointment(CMaintenanceRecord* pRecord, CTime date) {
  if (pRecord == nullptr) return false;
  CConnection store(m_pStore);
  if (!store) return false;
  std::unique_ptr<CCalendarItem> item = FindItem(pRecord->GetAppointmentOid(), ITEM_APPOINTMENT);
  if (!item) return false;
  CTime end;
  // The item is deleted only if it still ends on the local day the caller expects, which spares
  // one the user moved elsewhere. An all-day item on the 5th passes for the 5th, because GetEnd
  // gives the start of its last day.
  if (!item->GetEnd(end) || !SameLocalDay(date, end)) return false;
  return item->Delete();
}

bool CServiceScheduler::RemoveServiceTask(CMaintenanceRecord* pRecord) {
  if (pRecord == nullptr) return false;
  CConnection store(m_pStore);
  if (!store) return false;
  std::unique_ptr<CCalendarItem> item = FindItem(pRecord->GetTaskOid(), ITEM_TASK);
  if (!item) return false;
  return item->Delete();
}

int CServiceScheduler::UpdateServiceTexts() {
  CConnection store(m_pStore);
  if (!store) return 0;
  int written = 0;
  for (int i = 0; i < m_pLog->GetRecordCount(); ++i) {
    const CRecordBase* record = m_pLog->GetRecord(i);
    if (record->GetType() != RECORD_MAINTENANCE) continue;
    const auto* service = static_cast<const CMaintenanceRecord*>(record);
    for (const auto& [oid, kind] : {std::pair{service->GetAppointmentOid(), int(ITEM_APPOINTMENT)},
                                    std::pair{service->GetTaskOid(), int(ITEM_TASK)}}) {
      std::unique_ptr<CCalendarItem> item = FindItem(oid, kind);
      if (!item) continue;
      const CString subject = item->GetSubject();
      const CString body = item->GetBody();
      const CString location = item->GetLocation();
      SetTexts(*item, *service);
      // Saving raises the item's SEQUENCE and change stamps even for equal texts, so unchanged
      // items are skipped and other calendar programs see no false change.
      if (item->GetSubject() == subject && item->GetBody() == body &&
          item->GetLocation() == location) {
        continue;
      }
      if (item->Save()) ++written;
    }
  }
  return written;
}

int CServiceScheduler::CreateTasksForDueServices() {
  int made = 0;
  for (int i = 0; i < m_pLog->GetRecordCount(); ++i) {
    CRecordBase* record = m_pLog->GetRecord(i);
    if (record->GetType() != RECORD_MAINTENANCE || !record->IsOverdue()) continue;
    auto* service = static_cast<CMaintenanceRecord*>(record);
    // The cleared mark keeps a later pass from handling the same record again.
    service->SetOverdue(FALSE);
    if (ScheduleServiceTask(service)) ++made;
    service->SetTaskRequested(FALSE);
  }
  return made;
}

// Returns the number the checker found, which can differ from the number of tasks made.
int CServiceScheduler::CheckDueServices() {
  COverdueChecker checker(m_pLog);
  const int due = checker.FindOverdue();
  if (due > 0) CreateTasksForDueServices();
  return due;
}
