// The pieces of libical that the calendar store's classes share: owning a
// parsed component, the program's texts and times as iCalendar values and
// back, and the walk over a file's appointments and tasks.
#pragma once

#include <libical/ical.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "CString.h"
#include "CTime.h"

namespace CalendarParts {

// Calendars nest items at most as XROOT > VCALENDAR > item.
inline constexpr int kMaxDepth = 3;

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

// `text` parsed; null when it does not parse. Outside input never ends the
// program: libical's errors stay errors.
ComponentPtr Parse(const std::string& text);
// A component as libical writes it.
std::string Written(icalcomponent* c);

// The program's text (CR LF line breaks) as an iCalendar text value, and back.
std::string ToICalText(const CString& text);
CString FromICalText(const char* text);

// `time` in UTC; the local day of `time` as an iCalendar date.
icaltimetype UtcTime(CTime time);
icaltimetype LocalDate(CTime time);
// Seconds since 1970 held in the range of CTime.
CTime ClampedTime(long long seconds);

// `t`, a date of `item` whose property carries `tzid` (or none), as a moment:
// UTC times exactly, times with a known zone in that zone (the file's
// VTIMEZONE, else the system's zone of that name), floating times, times in
// an unknown zone and dates in local time (a date at its midnight).
bool ToCTime(icalcomponent* item, icaltimetype t, const char* tzid, CTime& out);
// The TZID parameter of a date property; null when it has none.
const char* TzidOf(icalproperty* p);
// The value of the item's date property `kind` (DTSTART, DTEND or DUE) and
// its zone; a null time when there is none.
icaltimetype DateOf(icalcomponent* item, icalproperty_kind kind, const char** tzid);
bool ReadDate(icalcomponent* item, icalproperty_kind kind, CTime& out);
// The appointment's last moment (all-day: the start of its last day): its
// DTEND, else its start plus its DURATION.
bool ReadEnd(icalcomponent* event, CTime& end);
// The lead of the item's first display alarm with a relative trigger.
bool ReadReminder(icalcomponent* item, int& minutes);

// Calls `visit` for every appointment and task in the tree under `c`.
void ForEachItem(icalcomponent* c, int depth, const std::function<void(icalcomponent*)>& visit);
// The appointment or task under `root` whose UID `isOurs` accepts: a
// recurring item's exceptions share its UID, and the master is the item.
// Null when there is none.
icalcomponent* MasterOf(icalcomponent* root, const std::function<bool(const char* uid)>& isOurs);

// The trigger of a reminder `offset` seconds from `moment` (negative:
// before it), which never lies before `made`: a lead that reaches back past
// `made` is cut to it, and when `moment` itself is past (or there is none)
// the reminder is at `made`, as a moment in UTC.
icaltriggertype ReminderTrigger(int offset, std::optional<CTime> moment, CTime made);

}  // namespace CalendarParts
