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

#include "CString.h"
#include "CTime.h"
#include "Types.h"

class CCalendarStore;
class CLocaleFormatter;
class CMaintenanceRecord;
class CMotlogord;

class CServiceScheduler {
 public:
  // None of the three is owned; each must outlive the scheduler. A null store
  // means there is no calendar: records are handled as usual, no item is made.
  // The reminders' lead is read from the settings store here.
  CServiceScheduler(CMotlogord* pLog, const CLocaleFormatter* pFormatter, CCalendarStore* pStore);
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

  // Places an appointment on the record's next-service date and stores its
  // identifier as the record's appointment identifier. True when it was made.
  bool ScheduleServiceAppointment(CMaintenanceRecord* pRecord);
  // Places a task due today (a date, the local day) and stores its identifier
  // as the record's task identifier. True when it was made.
  bool ScheduleServiceTask(CMaintenanceRecord* pRecord);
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

  CMotlogord* m_pLog;
  const CLocaleFormatter* m_pFormatter;
  CCalendarStore* m_pStore;
  int m_nReminderMinutes;
};
