/*
 * Builds a new scheduler per call, all pointed at this object's one calendar.
 */
#include "CReminders.h"

#include "Translation.h"

CServiceScheduler CReminders::For(CMotlogord* log) {
  return CServiceScheduler(log, &m_formatter, &m_calendar, &ShownToUser);
}
