// CDateTimeCtrl: a date field (DateField). It shows the date in the order
// and with the separator of the program's own short date (as the tree and
// the reports show dates, by the locale items), reads a date typed whole,
// and keeps the time of day of the value it was given. A field may also be
// allowed to hold no date at all.
#pragma once

#include "CString.h"
#include "CTime.h"
#include "CWnd.h"

class DateField;

class CDateTimeCtrl : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CDateTimeCtrl)

 public:
  // Shows the local date of `time`.
  void SetTime(CTime time);
  // The date the field's text names (the last one it read while the text
  // names none) at the time of day of the last SetTime (midnight before
  // any), in local time.
  CTime GetTime() const;

  // From now on the field can be left empty for no date, and shows `text`
  // while it is; typing a date or picking one from the calendar (which
  // starts at today) gives it one again.
  void AllowNoDate(const CString& text);
  // Shows no date. REQUIRES: AllowNoDate.
  void SetNoDate();
  // FALSE while the field holds no date.
  BOOL HasDate() const;
  // Why the field's text cannot be taken, naming the field, such as
  // "Date: "15.13.2023" is not a date. ..."; empty when it can.
  CString GetRefusal() const;

 private:
  DateField* Field() const;

  int m_nHour = 0;
  int m_nMinute = 0;
  int m_nSecond = 0;
};
