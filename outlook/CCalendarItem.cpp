/*
 * Holds an appointment or task in memory and converts it to and from iCalendar text. Saving and
 * deleting are passed to the store, with the identifier deciding between a new item and an update.
 * The identifier travels in the file as a prefixed UID, and FromICalendar and OidsInICalendar
 * recognise the program's items by it alone. Dates are kept as a moment plus a flag for whole
 * days, and that flag decides whether a date or a UTC time is written. Setters also mark some
 * fields as changed, and reading a file clears those marks.
 */
#include "CCalendarItem.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "CCalendarStore.h"

#include "ICalParts.h"

using namespace CalendarParts;

namespace {

// Written by UidFromOid and demanded by OidFromUid. With another prefix, items in existing files
// would no longer be recognised.
constexpr const char* kUidPrefix = "motlog-";
constexpr const char* kProductId = "-//Quorvati//Motlog//EN";

CTime LocalMidnight(CTime time) {
  // Goes through the local calendar date, since cutting the moment to a multiple of 24 hours would
  // give midnight in UTC. tm counts years from 1900 and months from 0, hence the additions.
  const tm local = time.GetLocalTm();
  return CTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0);
}

}  // namespace

void CCalendarItem::SetLocation(const CString& location) {
  m_strLocation = location;
  m_bHasLocation = true;
  m_bLocationSet = true;
}

// Setting a time makes the start a moment again, even after SetStartDay.
void CCalendarItem::SetStart(CTime start) {
  m_timeStart = start;
  m_bHasStart = true;
  m_bStartIsDay = false;
}

void CCalendarItem::SetStartDay(CTime day) {
  m_timeStart = LocalMidnight(day);
  m_bHasStart = true;
  m_bStartIsDay = true;
  m_bDaySet = true;
}

void CCalendarItem::SetDueDate(CTime due) {
  m_timeDue = due;
  m_bHasDue = true;
  m_bDueIsDay = false;
}

void CCalendarItem::SetDueDay(CTime day) {
  m_timeDue = LocalMidnight(day);
  m_bHasDue = true;
  m_bDueIsDay = true;
  m_bDaySet = true;
}

void CCalendarItem::SetReminder(int minutesBefore) {
  // A negative value in the field means no reminder, so a negative argument becomes 0, a reminder
  // at the moment itself, and cannot switch the reminder off.
  m_nReminderMinutes = minutesBefore < 0 ? 0 : minutesBefore;
}

bool CCalendarItem::GetReminder(int& minutesBefore) const {
  if (m_nReminderMinutes < 0) return false;
  minutesBefore = m_nReminderMinutes;
  return true;
}

// An appointment with a start but no end is taken to end when it starts. A task has no end, and
// `end` is left untouched whenever the result is false.
bool CCalendarItem::GetEnd(CTime& end) const {
  if (m_nKind != ITEM_APPOINTMENT) return false;
  if (m_bHasEnd) {
    end = m_timeEnd;
    return true;
  }
  if (!m_bHasStart) return false;
  end = m_timeStart;
  return true;
}

bool CCalendarItem::Save() {
  if (m_pStore == nullptr) return false;
  // Identifier 0 marks an item that has not been stored yet.
  return m_oid != 0 ? m_pStore->UpdateItem(*this) : m_pStore->SaveItem(*this);
}

bool CCalendarItem::Delete() { return m_pStore != nullptr && m_pStore->DeleteItem(*this); }

// The UID comes from the `oid` argument and not from m_oid, so an item can be written before it
// carries its identifier.
std::string CCalendarItem::ToICalendar(DWORD oid, CTime stamp) const {
  ComponentPtr calendar(icalcomponent_new_vcalendar());
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
  // A raw pointer that nothing frees until it is added to the calendar at the end, which then owns
  // it. A return in between would leak it.
  icalcomponent* item =
      icalcomponent_new(m_nKind == ITEM_TASK ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT);
  icalcomponent_add_property(item, icalproperty_new_uid(UidFromOid(oid).c_str()));
  icalcomponent_add_property(item, icalproperty_new_dtstamp(UtcTime(stamp)));
  icalcomponent_add_property(item, icalproperty_new_created(UtcTime(stamp)));
  icalcomponent_add_property(item, icalproperty_new_lastmodified(UtcTime(stamp)));
  icalcomponent_add_property(item, icalproperty_new_sequence(0));
  icalcomponent_add_property(item, icalproperty_new_summary(ToICalText(m_strSubject).c_str()));
  CTime moment;  // what the reminder counts back from
  bool timed = false;
  if (m_nKind == ITEM_APPOINTMENT && m_bHasStart) {
    if (m_bStartIsDay) {
      // A day, the same date in every zone; its end is the next day.
      icaltimetype end = LocalDate(m_timeStart);
      // DTEND is exclusive: a day of 31 March is written with the end 1 April, and icaltime_adjust
      // carries over the month.
      icaltime_adjust(&end, 1, 0, 0, 0);
      icalcomponent_add_property(item, icalproperty_new_dtstart(LocalDate(m_timeStart)));
      icalcomponent_add_property(item, icalproperty_new_dtend(end));
    } else {
      // A length of none: without one, clients take an hour, and an
      // appointment late in the evening would reach into the next day.
      icalcomponent_add_property(item, icalproperty_new_dtstart(UtcTime(m_timeStart)));
      icalcomponent_add_property(item, icalproperty_new_duration(icaldurationtype_from_int(0)));
    }
    moment = m_timeStart;
    timed = true;
  }
  if (m_nKind == ITEM_TASK && m_bHasDue) {
    icalcomponent_add_property(
        item, icalproperty_new_due(m_bDueIsDay ? LocalDate(m_timeDue) : UtcTime(m_timeDue)));
    moment = m_timeDue;
    timed = true;
  }
  icalcomponent_add_property(item, icalproperty_new_description(ToICalText(m_strBody).c_str()));
  // Decided by the flag and not by the text, so a location set to empty is still written and reads
  // back as present.
  if (m_bHasLocation) {
    icalcomponent_add_property(item, icalproperty_new_location(ToICalText(m_strLocation).c_str()));
  }
  if (!m_strCategories.IsEmpty()) {
    icalcomponent_add_property(item,
                               icalproperty_new_categories(ToICalText(m_strCategories).c_str()));
  }
  if (m_nReminderMinutes >= 0) {
    icalcomponent* alarm = icalcomponent_new_valarm();
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // At most a year, so that the seconds fit libical's int.
    const int lead = std::min(m_nReminderMinutes, 525600) * 60;
    // The offset is negative because it counts back: 30 minutes become -1800 seconds. An item
    // without a date passes no moment to count from.
    icalproperty* trigger = icalproperty_new_trigger(
        ReminderTrigger(-lead, timed ? std::optional<CTime>(moment) : std::nullopt, stamp));
    // A task's alarm counts from its due date.
    if (m_nKind == ITEM_TASK && icaltime_is_null_time(icalproperty_get_trigger(trigger).time)) {
      icalproperty_add_parameter(trigger, icalparameter_new_related(ICAL_RELATED_END));
    }
    icalcomponent_add_property(alarm, trigger);
    icalcomponent_add_property(alarm,
                               icalproperty_new_description(ToICalText(m_strSubject).c_str()));
    icalcomponent_add_component(item, alarm);
  }
  icalcomponent_add_component(calendar.get(), item);
  return Written(calendar.get());
}

std::unique_ptr<CCalendarItem> CCalendarItem::FromICalendar(CCalendarStore* pStore,
                                                            const std::string& text, DWORD oid) {
  ComponentPtr root = Parse(text);
  if (!root || oid == 0) return nullptr;
  icalcomponent* found =
      MasterOf(root.get(), [oid](const char* uid) { return OidFromUid(uid) == oid; });
  // A text that holds the identifier nowhere gives null, as does one that does not parse.
  if (found == nullptr) return nullptr;

  const bool task = icalcomponent_isa(found) == ICAL_VTODO_COMPONENT;
  std::unique_ptr<CCalendarItem> item(
      new CCalendarItem(pStore, task ? ITEM_TASK : ITEM_APPOINTMENT));
  item->m_oid = oid;
  item->m_strSubject = FromICalText(icalcomponent_get_summary(found));
  item->m_strBody = FromICalText(icalcomponent_get_description(found));
  // Asks for the property itself, since an empty location and a missing one would otherwise look
  // the same.
  if (icalcomponent_get_first_property(found, ICAL_LOCATION_PROPERTY) != nullptr) {
    item->SetLocation(FromICalText(icalcomponent_get_location(found)));
  }
  // libical splits a list of categories into one property per value.
  for (icalproperty* p = icalcomponent_get_first_property(found, ICAL_CATEGORIES_PROPERTY);
       p != nullptr; p = icalcomponent_get_next_property(found, ICAL_CATEGORIES_PROPERTY)) {
    // Joins the values again with commas, so "Car" and "Service" become "Car,Service".
    if (!item->m_strCategories.IsEmpty()) item->m_strCategories += u',';
    item->m_strCategories += FromICalText(icalproperty_get_categories(p));
  }
  const char* zone = nullptr;
  if (task) {
    item->m_bHasDue = ReadDate(found, ICAL_DUE_PROPERTY, item->m_timeDue);
    item->m_bDueIsDay = item->m_bHasDue && DateOf(found, ICAL_DUE_PROPERTY, &zone).is_date;
    const icalproperty_status status = icalcomponent_get_status(found);
    // A cancelled task counts as completed, and so does one that has a COMPLETED date whatever its
    // status says.
    item->m_bCompleted =
        status == ICAL_STATUS_COMPLETED || status == ICAL_STATUS_CANCELLED ||
        icalcomponent_get_first_property(found, ICAL_COMPLETED_PROPERTY) != nullptr;
  } else {
    item->m_bHasStart = ReadDate(found, ICAL_DTSTART_PROPERTY, item->m_timeStart);
    item->m_bStartIsDay = item->m_bHasStart && DateOf(found, ICAL_DTSTART_PROPERTY, &zone).is_date;
    item->m_bHasEnd = ReadEnd(found, item->m_timeEnd);
  }
  if (icalproperty* p = icalcomponent_get_first_property(found, ICAL_SEQUENCE_PROPERTY)) {
    item->m_nSequence = icalproperty_get_sequence(p);
  }
  int minutes = 0;
  // Without a readable reminder the field keeps its initial value.
  if (ReadReminder(found, minutes)) item->m_nReminderMinutes = minutes;
  // What it holds now is what was read: nothing is set yet.
  item->m_bSubjectSet = item->m_bBodySet = item->m_bLocationSet = item->m_bDaySet = false;
  return item;
}

std::vector<DWORD> CCalendarItem::OidsInICalendar(const std::string& text) {
  std::vector<DWORD> oids;
  ComponentPtr root = Parse(text);
  if (!root) return oids;
  ForEachItem(root.get(), 0, [&](icalcomponent* c) {
    // Foreign items give 0 and are skipped. Duplicates are not removed: an identifier shared by
    // several visited components is listed once for each.
    if (const DWORD oid = OidFromUid(icalcomponent_get_uid(c)); oid != 0) oids.push_back(oid);
  });
  return oids;
}

std::string CCalendarItem::UidFromOid(DWORD oid) { return kUidPrefix + std::to_string(oid); }

DWORD CCalendarItem::OidFromUid(const char* uid) {
  if (uid == nullptr) return 0;
  const std::string text = uid;
  const std::string prefix = kUidPrefix;
  // At least one digit must follow the prefix, which makes the look at the first digit below
  // valid. Ten digits are enough for 4294967295, the largest DWORD, and cannot overflow `value`.
  if (text.size() <= prefix.size() || text.size() > prefix.size() + 10 ||
      text.compare(0, prefix.size(), prefix) != 0) {
    return 0;
  }
  // Canonical decimal only: digits, no sign, no leading zero.
  unsigned long long value = 0;
  for (std::size_t i = prefix.size(); i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
  }
  // Each identifier has exactly one accepted spelling: "motlog-42" gives 42, while "motlog-042",
  // "motlog-0" and "motlog-4294967296" give 0.
  if (text[prefix.size()] == '0' || value > 0xFFFFFFFFull) return 0;
  return static_cast<DWORD>(value);
}
