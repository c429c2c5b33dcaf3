// CCalendarItem: one appointment (VEVENT) or task (VTODO) of the calendar
// store, the way the program sees it: a few text properties and a date, made
// by CCalendarStore::CreateItem or read back by CCalendarStore::GetItemFromOid.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CString.h"
#include "CTime.h"
#include "Types.h"

class CCalendarStore;

// Item kinds, numbered as the program has always asked for them.
enum : int {
  ITEM_APPOINTMENT = 1,
  ITEM_TASK = 3,
};

class CCalendarItem {
 public:
  CCalendarItem(const CCalendarItem&) = delete;
  CCalendarItem& operator=(const CCalendarItem&) = delete;

  int GetKind() const { return m_nKind; }
  // The identifier of a saved item, never 0; 0 while the item is not saved.
  DWORD GetOid() const { return m_oid; }

  // Texts take the program's CR LF line breaks; they are written as
  // iCalendar line breaks and given back with CR LF. Other control
  // characters, which iCalendar text may not hold, are left out.
  void SetSubject(const CString& subject) {
    m_strSubject = subject;
    m_bSubjectSet = true;
  }
  CString GetSubject() const { return m_strSubject; }
  void SetBody(const CString& body) {
    m_strBody = body;
    m_bBodySet = true;
  }
  CString GetBody() const { return m_strBody; }
  // Appointments only. An item whose location was never set has none.
  void SetLocation(const CString& location);
  CString GetLocation() const { return m_strLocation; }
  bool HasLocation() const { return m_bHasLocation; }
  void SetCategories(const CString& categories) { m_strCategories = categories; }
  CString GetCategories() const { return m_strCategories; }
  // The appointment's start, written in UTC with a length of none, so that
  // it ends when it starts. Read back in the zone the file gives it.
  void SetStart(CTime start);
  CTime GetStart() const { return m_timeStart; }
  // The appointment is the local day of `day`: a new one is written as an
  // all-day event on that date. A saved one moves to that date, keeping its
  // time of day (or its being all day) and its length.
  void SetStartDay(CTime day);
  // The appointment is written as dates, not times (a whole day or days).
  bool IsAllDay() const { return m_bStartIsDay; }
  // The task's due moment, written in UTC.
  void SetDueDate(CTime due);
  // The task is due on the local day of `day`, written as a date; read back
  // as that day's local midnight. A saved task moves to that day, keeping a
  // time of day the user gave it.
  void SetDueDay(CTime day);
  CTime GetDueDate() const { return m_timeDue; }
  // A task that its owner marked done (or cancelled) in a client.
  bool IsCompleted() const { return m_bCompleted; }
  // How often the item was changed since it was made (its SEQUENCE).
  int GetSequence() const { return m_nSequence; }

  // A reminder (a display alarm) `minutesBefore` minutes before the
  // appointment's start or the task's due date, for a new item. A reminder
  // never lies before the item is made: a lead that would reach back past
  // that moment is cut to it. REQUIRES: 0 <= minutesBefore.
  void SetReminder(int minutesBefore);
  // The lead of the item's first display alarm that is set relative to the
  // item; false when it has none.
  bool GetReminder(int& minutesBefore) const;

  // REQUIRES: an appointment. Its end: the end the file gives (DTEND, or the
  // start plus DURATION), else its start. For an all-day appointment, the
  // start of its last day. False when the item has no readable start or end.
  // Every date is read in its own zone: UTC, the zone its TZID names (the
  // file's VTIMEZONE, else the system's zone of that name), or local time.
  bool GetEnd(CTime& end) const;

  // Writes a new item into its collection and gives it its identifier.
  // False, with the identifier still 0, when the store is not open or the
  // file cannot be written. An item read from the store is changed in place
  // in its file: only what was set since it was read (the texts, the day)
  // is written, over what the file holds, with its SEQUENCE one higher and
  // LAST-MODIFIED and DTSTAMP now; everything else of it (a status, a
  // time the user chose, the user's own properties and alarms) and the
  // file's other components stay as they were. False when the file cannot
  // be read or written, or no longer holds the item.
  bool Save();
  // Removes the item from the store: its file, or, when the file also holds
  // other components (another program's event in the same file), the item's
  // part of it, the file rewritten atomically with the rest kept as it was.
  // False when it is not in the store or the file cannot be changed.
  bool Delete();

  // The item as an iCalendar object (a VCALENDAR holding one component),
  // identified by `oid`, made (stamped, created, last changed) at `stamp`.
  std::string ToICalendar(DWORD oid, CTime stamp) const;
  // `text`, an .ics file that holds the item, with the changes set since the
  // item was read applied to its component, stamped `stamp`; nothing when
  // the file does not hold the item.
  std::optional<std::string> UpdatedICalendar(const std::string& text, CTime stamp) const;
  // The appointment or task that `text` holds under the identifier `oid`;
  // null when the text does not parse or holds no such item. `text` is
  // outside input: anything another program wrote is read without harm.
  static std::unique_ptr<CCalendarItem> FromICalendar(CCalendarStore* pStore,
                                                      const std::string& text, DWORD oid);
  // The identifiers of the program's items in `text` (none when it does not parse).
  static std::vector<DWORD> OidsInICalendar(const std::string& text);

  // The UID that carries an identifier, and back: 0 for any UID that is not
  // exactly one of ours.
  static std::string UidFromOid(DWORD oid);
  static DWORD OidFromUid(const char* uid);

 private:
  friend class CCalendarStore;
  CCalendarItem(CCalendarStore* pStore, int nKind) : m_pStore(pStore), m_nKind(nKind) {}

  CCalendarStore* m_pStore;  // not owned; outlives the item
  int m_nKind;
  DWORD m_oid = 0;
  CString m_strPath;  // the item's file once it is in the store
  CString m_strSubject;
  CString m_strBody;
  CString m_strLocation;
  bool m_bHasLocation = false;
  CString m_strCategories;
  CTime m_timeStart;
  bool m_bHasStart = false;
  bool m_bStartIsDay = false;
  bool m_bCompleted = false;
  int m_nSequence = 0;
  // What was set since the item was read from the store.
  bool m_bSubjectSet = false;
  bool m_bBodySet = false;
  bool m_bLocationSet = false;
  bool m_bDaySet = false;
  CTime m_timeDue;
  bool m_bHasDue = false;
  bool m_bDueIsDay = false;
  int m_nReminderMinutes = -1;  // none
  bool m_bHasEnd = false;
  CTime m_timeEnd;
};
