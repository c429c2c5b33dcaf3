/*
 * Combines a Qt date field with a time of day kept in members, since the widget supplies only the
 * date.
 */
#include "CDateTimeCtrl.h"

#include <QDateTimeEdit>

MOTLOG_IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

void CDateTimeCtrl::SetTime(CTime time) {
  const struct tm local = time.GetLocalTm();
  m_nHour = local.tm_hour;
  m_nMinute = local.tm_min;
  m_nSecond = local.tm_sec;
  if (auto* edit = qobject_cast<QDateTimeEdit*>(GetWidget())) {
    // struct tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    edit->setDate(QDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
  }
}

CTime CDateTimeCtrl::GetTime() const {
  auto* edit = qobject_cast<QDateTimeEdit*>(GetWidget());
  if (edit == nullptr) return CTime();
  const QDate d = edit->date();
  return CTime(d.year(), d.month(), d.day(), m_nHour, m_nMinute, m_nSecond);
}
