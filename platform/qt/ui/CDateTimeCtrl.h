// CDateTimeCtrl: a date picker. It shows the date in the order and with the
// separator of the program's own short date (as the tree and the reports
// show dates, by the locale items) and keeps the time of day of the value it
// was given. A picker may also be allowed to show no date at all.
#pragma once

#include "CString.h"
#include "CTime.h"
#include "CWnd.h"

class CDateTimeCtrl : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CDateTimeCtrl)

 public:
  // Shows the local date of `time`.
  void SetTime(CTime time);
  // The shown date at the time of day of the last SetTime (midnight before
  // any), in local time.
  CTime GetTime() const;

  // From now on the picker can show `text` in place of a date: Delete or
  // Backspace clears the date, and typing or opening the calendar (which
  // starts at today) gives it one again.
  void AllowNoDate(const CString& text);
  // Shows no date. REQUIRES: AllowNoDate.
  void SetNoDate();
  // FALSE while the picker shows no date.
  BOOL HasDate() const;

 private:
  int m_nHour = 0;
  int m_nMinute = 0;
  int m_nSecond = 0;
};
