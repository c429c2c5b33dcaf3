// CReminders: the record view's hand-off to the calendar. It keeps the
// calendar and task store that the services' appointments and tasks go to,
// and gives the scheduler that places, changes and removes them for the
// open log, with dates and amounts as the view shows them and texts in the
// window's language.
#pragma once

#include "CCalendarStore.h"
#include "CLocaleFormatter.h"
#include "CServiceScheduler.h"

class CMotlogord;

class CReminders {
 public:
  explicit CReminders(const CLocaleFormatter& formatter) : m_formatter(formatter) {}
  CReminders(const CReminders&) = delete;
  CReminders& operator=(const CReminders&) = delete;

  // The scheduler of `log`'s reminders in this view's calendar.
  // REQUIRES: `log` is not null and outlives the scheduler.
  CServiceScheduler For(CMotlogord* log);
  // The store itself, for what undo keeps of the items.
  CCalendarStore& GetCalendar() { return m_calendar; }

 private:
  const CLocaleFormatter& m_formatter;
  CCalendarStore m_calendar;
};
