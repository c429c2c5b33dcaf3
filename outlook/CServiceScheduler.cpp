/*
 * Turns the service visits of a car log into calendar items and takes those items back. Each
 * scheduling or removing call opens the store through a scoped connection, works on one item and
 * lets the scope close the store. Scheduling fills a new item from the record, the car's profile
 * and the preferences, saves it and only then writes its identifier into the record; removing
 * finds the item again by that identifier. CheckDueServices drives the automatic path: the checker
 * marks records, and CreateTasksForDueServices uses up the marks and tries to make a task for
 * each.
 */
#include "CServiceScheduler.h"

#include <algorithm>
#include <memory>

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
  // A null store and a failed Open both leave the pointer null, so the destructor closes only what
  // this object opened. Test the connection before using ->, which returns null in that state.
  explicit CConnection(CCalendarStore* pStore)
      : m_pStore(pStore != nullptr && pStore->Open() ? pStore : nullptr) {}
  // A copy would close the same store a second time.
  CConnection(const CConnection&) = delete;
  CConnection& operator=(const CConnection&) = delete;
  ~CConnection() {
    if (m_pStore != nullptr) m_pStore->Close();
  }
  CCalendarStore* operator->() const { return m_pStore; }
  explicit operator bool() const { return m_pStore != nullptr; }

 private:
  CCalendarStore* m_pStore;
};

// Compares calendar dates, not elapsed time: 23:50 and 00:10 the next morning are different days
// though only 20 minutes apart.
bool SameLocalDay(CTime a, CTime b) {
  const tm ta = a.GetLocalTm();
  const tm tb = b.GetLocalTm();
  return ta.tm_year == tb.tm_year && ta.tm_mon == tb.tm_mon && ta.tm_mday == tb.tm_mday;
}

}  // namespace

CServiceScheduler::CServiceScheduler(CMotlogord* pLog, const CLocaleFormatter* pFormatter,
                                     CCalendarStore* pStore)
    : m_pLog(pLog),
      m_pFormatter(pFormatter),
      m_pStore(pStore),
      m_nReminderMinutes(ReadReminderMinutes()) {}

void CServiceScheduler::SetReminderMinutes(int minutes) {
  m_nReminderMinutes = std::clamp(minutes, 0, kMaxReminderMinutes);
}

int CServiceScheduler::ReadReminderMinutes() {
  const int minutes =
      GetSettingsStore().GetProfileInt(kPrefsSection, kReminderKey, kDefaultReminderMinutes);
  // A stored value outside the range is dropped, not clamped: -5 gives 1440 here, while
  // SetReminderMinutes(-5) gives 0.
  return minutes >= 0 && minutes <= kMaxReminderMinutes ? minutes : kDefaultReminderMinutes;
}

// Changes the setting only; a scheduler that already exists keeps its lead until
// SetReminderMinutes is called.
bool CServiceScheduler::WriteReminderMinutes(int minutes) {
  return GetSettingsStore().WriteProfileInt(kPrefsSection, kReminderKey,
                                            std::clamp(minutes, 0, kMaxReminderMinutes));
}

CString CServiceScheduler::BuildSubject(const CMaintenanceRecord& record) const {
  const CCarProfile* profile = m_pLog->GetProfile();
  return profile->GetMake() + " " + profile->GetModel() + ": " + record.GetItem();
}

CString CServiceScheduler::BuildNote(const CMaintenanceRecord& record) const {
  return CString("Motlog scheduled service item. \r\n") + record.GetNote() +
         CString::Format("\r\nLast %s service:\r\n %s %.1f %s", record.GetItem(),
                         m_pFormatter->FormatDate(record.GetDate()), record.GetOdometer(),
                         m_pLog->GetPrefs()->GetDistanceUnits());
}

bool CServiceScheduler::ScheduleServiceAppointment(CMaintenanceRecord* pRecord) {
  if (pRecord == nullptr) return false;
  CConnection store(m_pStore);
  if (!store) return false;
  const CTime start = pRecord->GetNextServiceDate();
  const CString subject = BuildSubject(*pRecord);
  // The item is declared after the connection, so it is destroyed before the store closes.
  std::unique_ptr<CCalendarItem> appointment = store->CreateItem(ITEM_APPOINTMENT);
  if (!appointment) return false;
  appointment->SetSubject(subject);
  const CString note = BuildNote(*pRecord);
  appointment->SetStart(start);
  appointment->SetBody(note);
  if (!pRecord->GetShop().IsEmpty()) {
    appointment->SetLocation("Last service: " + pRecord->GetShop());
  }
  appointment->SetCategories(kCategory);
  appointment->SetReminder(m_nReminderMinutes);
  if (!appointment->Save()) return false;
  pRecord->SetAppointmentOid(appointment->GetOid());
  return true;
}

// Does not consult the record's present task identifier: a second call makes another task, and the
// record then names the newer one.
bool CServiceScheduler::ScheduleServiceTask(CMaintenanceRecord* pRecord) {
  if (pRecord == nullptr) return false;
  CConnection store(m_pStore);
  if (!store) return false;
  const CTime due = CTime::GetCurrentTime();
  const CString subject = BuildSubject(*pRecord);
  std::unique_ptr<CCalendarItem> task = store->CreateItem(ITEM_TASK);
  if (!task) return false;
  task->SetSubject(subject);
  CString note = BuildNote(*pRecord);
  task->SetDueDay(due);
  if (!pRecord->GetShop().IsEmpty()) note += "\r\nLast service: " + pRecord->GetShop();
  task->SetBody(note);
  task->SetCategories(kCategory);
  task->SetReminder(m_nReminderMinutes);
  if (!task->Save()) return false;
  pRecord->SetTaskOid(task->GetOid());
  return true;
}

bool CServiceScheduler::RemoveServiceAppointment(CMaintenanceRecord* pRecord, CTime date) {
  if (pRecord == nullptr) return false;
  CConnection store(m_pStore);
  if (!store) return false;
  std::unique_ptr<CCalendarItem> item = store->GetItemFromOid(pRecord->GetAppointmentOid());
  // The identifier may name a task after a sync tool mixed the collections.
  if (!item || item->GetKind() != ITEM_APPOINTMENT) return false;
  CTime end;
  // An item that yields no end is kept, since its day cannot be compared.
  if (!item->GetEnd(end) || !SameLocalDay(date, end)) return false;
  return item->Delete();
}

bool CServiceScheduler::RemoveServiceTask(CMaintenanceRecord* pRecord) {
  if (pRecord == nullptr) return false;
  CConnection store(m_pStore);
  if (!store) return false;
  std::unique_ptr<CCalendarItem> item = store->GetItemFromOid(pRecord->GetTaskOid());
  if (!item || item->GetKind() != ITEM_TASK) return false;
  return item->Delete();
}

int CServiceScheduler::CreateTasksForDueServices() {
  int made = 0;
  for (int i = 0; i < m_pLog->GetRecordCount(); ++i) {
    CRecordBase* record = m_pLog->GetRecord(i);
    // The type test comes first and is what makes the cast below valid.
    if (record->GetType() != RECORD_MAINTENANCE || !record->IsOverdue()) continue;
    auto* service = static_cast<CMaintenanceRecord*>(record);
    // The mark goes before the attempt, so a failed save is not tried again by the next call: with
    // three marked records and one failure the result is 2 and no mark remains.
    service->SetOverdue(FALSE);
    if (ScheduleServiceTask(service)) ++made;
    service->SetTaskRequested(FALSE);
  }
  return made;
}

int CServiceScheduler::CheckDueServices() {
  COverdueChecker checker(m_pLog);
  const int due = checker.FindOverdue();
  if (due > 0) CreateTasksForDueServices();
  // Counts the records found, not the tasks made: without a calendar, two due records still give
  // 2.
  return due;
}
