// CServiceScheduler: the reminders of a car log's service visits in the
// user's calendar and task list: an appointment on a visit's next-service
// date, and a task once the car comes within the due margin of the visit's
// next-service odometer reading. The record view's operations of the same
// names hand their work to it.
//
// Every operation opens the store for itself and closes it again; nothing is
// kept between calls. No failure is reported to the user or stops the caller:
// a store that cannot be opened, written or read, a missing item, or a file
// that does not parse simply leaves things as they were. A record's
// identifiers change only after its item has been saved, and are never reset
// to 0 here.
//
// Both kinds of item carry a reminder (a display alarm) a lead time before
// the appointment's start or the task's due date: the setting
// "ReminderMinutes" of section "MotlogPrefs", one day when it is not set.
#pragma once

#include <memory>

#include "CString.h"
#include "CTime.h"
#include "ShownText.h"
#include "Types.h"

class CCalendarItem;
class CCalendarStore;
class CLocaleFormatter;
class CMaintenanceRecord;
class CMotlogord;

class CServiceScheduler {
 public:
  // None of the three is owned; each must outlive the scheduler. A null store
  // means there is no calendar: records are handled as usual, no item is made.
  // The reminders' lead is read from the settings store here. The items'
  // texts are written as `shown` shows them (the window's language); null:
  // in English.
  CServiceScheduler(CMotlogord* pLog, const CLocaleFormatter* pFormatter, CCalendarStore* pStore,
                    TextShown shown = nullptr);
  virtual ~CServiceScheduler() = default;

  // The lead of the reminders, in minutes (0 to kMaxReminderMinutes).
  static constexpr int kDefaultReminderMinutes = 24 * 60;
  static constexpr int kMaxReminderMinutes = 365 * 24 * 60;
  int GetReminderMinutes() const { return m_nReminderMinutes; }
  // Values outside the range are taken as the nearest end of it.
  void SetReminderMinutes(int minutes);
  // The setting "ReminderMinutes" of section "MotlogPrefs": the default when
  // it is missing or not a number of minutes in the range.
  static int ReadReminderMinutes();
  // False when the settings store could not write it.
  static bool WriteReminderMinutes(int minutes);

  // Places an appointment on the record's next-service date, a whole day on
  // that local date, and stores its identifier as the record's appointment
  // identifier. The record's appointment, where it is still in the store, is
  // updated in its place instead (never a second one); a visit without a
  // next-service date gets none. True when it was made or updated.
  bool ScheduleServiceAppointment(CMaintenanceRecord* pRecord);
  // Places a task due today (a date, the local day) and stores its identifier
  // as the record's task identifier. The record's task, where it is still in
  // the store and not done, is updated in its place instead, due today. True
  // when it was made or updated.
  bool ScheduleServiceTask(CMaintenanceRecord* pRecord);
  // After the record was changed in the sheet (`oldNextService`: its
  // next-service date before that; `bAppointment`: "Appt?" as confirmed): its appointment, found by
  // its identity wherever it now lies, is updated in place, moved to the
  // new next-service date (at its own time of day) only when that date
  // changed, or made when it is missing; with "Appt?" cleared, or the date
  // cleared, it is removed as RemoveServiceAppointment removes it. Its task
  // stays as it is in the store, done or not, with the item's texts
  // brought up to date.
  void UpdateServiceItems(CMaintenanceRecord* pRecord, CTime oldNextService, bool bAppointment);
  // After the car's details changed: every item of the log's visits that is
  // still in the store gets the texts the visit gives it now, in place, and
  // nothing else of it changes; items whose texts are the same are not
  // written. Returns how many were written.
  int UpdateServiceTexts();
  // Deletes the record's appointment when its end lies on the local day of
  // `date`; an appointment the user moved to another day stays. The record
  // keeps its identifier. True when an appointment was deleted.
  bool RemoveServiceAppointment(CMaintenanceRecord* pRecord, CTime date);
  // Deletes the record's task, whatever its date. The record keeps its
  // identifier. True when a task was deleted.
  bool RemoveServiceTask(CMaintenanceRecord* pRecord);

  // For every service record that carries the overdue mark, in index order:
  // clears the mark, schedules its task and clears its task request (also
  // when the task could not be made). Returns how many tasks were made.
  int CreateTasksForDueServices();
  // Runs the due check over the log and, when it marks any record, creates
  // their tasks. Returns the number of records found due.
  int CheckDueServices();

 private:
  // make + " " + model + ": " + item serviced.
  CString BuildSubject(const CMaintenanceRecord& record) const;
  // The note that describes the visit (its own date and odometer).
  CString BuildNote(const CMaintenanceRecord& record) const;
  // The subject, the note and (with a shop) the location of the record's
  // appointment or task.
  void SetTexts(CCalendarItem& item, const CMaintenanceRecord& record) const;
  // The record's item of `nKind` in the open store; null when it is gone.
  std::unique_ptr<CCalendarItem> FindItem(DWORD oid, int nKind);
  // The item to write for the record: its item `oid` in the open store
  // unless that is gone or done (`*pMade` false), else a new one with the
  // category and the reminder (`*pMade` true; null when it cannot be made).
  std::unique_ptr<CCalendarItem> ItemToWrite(DWORD oid, int nKind, bool* pMade);

  CMotlogord* m_pLog;
  const CLocaleFormatter* m_pFormatter;
  CCalendarStore* m_pStore;
  TextShown m_pShown;
  int m_nReminderMinutes;
};
