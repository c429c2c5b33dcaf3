// A saved item changed in place in its file: the texts and the day the
// program set, over the component as it stands, with everything the user
// or another program gave it kept.
#include <chrono>

#include "CCalendarFileText.h"
#include "CCalendarItem.h"
#include "ICalParts.h"

using namespace CalendarParts;

namespace {

// The day number of a calendar date (days since 1970-01-01).
long long DayNumber(int year, int month, int day) {
  using namespace std::chrono;
  return sys_days{std::chrono::year{year} / static_cast<unsigned>(month) /
                  static_cast<unsigned>(day)}
      .time_since_epoch()
      .count();
}

void SetText(icalcomponent* item, icalproperty_kind kind, const CString& text) {
  while (icalproperty* p = icalcomponent_get_first_property(item, kind)) {
    icalcomponent_remove_property(item, p);
    icalproperty_free(p);
  }
  icalproperty* p = icalproperty_new(kind);
  icalproperty_set_value(p, icalvalue_new_text(ToICalText(text).c_str()));
  icalcomponent_add_property(item, p);
}

void SetUtc(icalcomponent* item, icalproperty_kind kind, CTime when) {
  while (icalproperty* p = icalcomponent_get_first_property(item, kind)) {
    icalcomponent_remove_property(item, p);
    icalproperty_free(p);
  }
  icalproperty* p = icalproperty_new(kind);
  icalproperty_set_value(p, icalvalue_new_datetime(UtcTime(when)));
  icalcomponent_add_property(item, p);
}

void SetDate(icalproperty* p, icalproperty_kind kind, icaltimetype t) {
  if (kind == ICAL_DTSTART_PROPERTY) icalproperty_set_dtstart(p, t);
  if (kind == ICAL_DTEND_PROPERTY) icalproperty_set_dtend(p, t);
  if (kind == ICAL_DUE_PROPERTY) icalproperty_set_due(p, t);
}

// Moves the item's date `kind` (with its DTEND) to the local day of `day`,
// keeping its time of day as its owner sees it: a date stays a date, a
// time in a zone (or floating) keeps its clock time, a time in UTC keeps
// its local clock time. A missing date becomes that day.
void MoveToDay(icalcomponent* item, icalproperty_kind kind, CTime day) {
  const tm target = day.GetLocalTm();
  const long long targetDay = DayNumber(target.tm_year + 1900, target.tm_mon + 1, target.tm_mday);
  icalproperty* p = icalcomponent_get_first_property(item, kind);
  const char* tzid = nullptr;
  icaltimetype t = DateOf(item, kind, &tzid);
  if (p == nullptr || icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) {
    if (p != nullptr) {
      icalcomponent_remove_property(item, p);
      icalproperty_free(p);
    }
    p = icalproperty_new(kind);
    SetDate(p, kind, LocalDate(day));
    icalcomponent_add_property(item, p);
    return;
  }
  int days = 0;
  long long seconds = 0;  // for times in UTC
  if (icaltime_is_utc(t) && !t.is_date) {
    CTime moment;
    ToCTime(item, t, tzid, moment);
    const tm local = moment.GetLocalTm();
    days = static_cast<int>(targetDay -
                            DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
    const CTime moved(target.tm_year + 1900, target.tm_mon + 1, target.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
    seconds = static_cast<long long>(moved.GetTime()) - static_cast<long long>(moment.GetTime());
  } else {
    days = static_cast<int>(targetDay - DayNumber(t.year, t.month, t.day));
  }
  if (days == 0) return;
  const auto shift = [&](icalproperty* prop, icalproperty_kind k, icaltimetype value) {
    if (icaltime_is_utc(value) && !value.is_date) {
      value = icaltime_from_timet_with_zone(static_cast<time_t>(icaltime_as_timet(value) + seconds),
                                            0, icaltimezone_get_utc_timezone());
    } else {
      icaltime_adjust(&value, days, 0, 0, 0);
    }
    SetDate(prop, k, value);
  };
  shift(p, kind, t);
  if (kind != ICAL_DTSTART_PROPERTY) return;
  if (icalproperty* end = icalcomponent_get_first_property(item, ICAL_DTEND_PROPERTY)) {
    const char* endZone = nullptr;
    const icaltimetype value = DateOf(item, ICAL_DTEND_PROPERTY, &endZone);
    if (!icaltime_is_null_time(value)) shift(end, ICAL_DTEND_PROPERTY, value);
  }
}

// After the item moved: its reminders that count from it and would now lie
// before `now` are brought up to `now`.
void KeepRemindersAhead(icalcomponent* item, CTime now) {
  const bool task = icalcomponent_isa(item) == ICAL_VTODO_COMPONENT;
  for (icalcomponent* a = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT);
       a != nullptr; a = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT)) {
    icalproperty* trigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
    if (trigger == nullptr) continue;
    const icaltriggertype when = icalproperty_get_trigger(trigger);
    if (!icaltime_is_null_time(when.time) || icaldurationtype_is_bad_duration(when.duration)) {
      continue;
    }
    icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
    const bool fromEnd =
        related != nullptr && icalparameter_get_related(related) == ICAL_RELATED_END;
    CTime moment;
    const bool known =
        task ? ReadDate(item, fromEnd ? ICAL_DUE_PROPERTY : ICAL_DTSTART_PROPERTY, moment)
             : (fromEnd ? ReadEnd(item, moment) : ReadDate(item, ICAL_DTSTART_PROPERTY, moment));
    if (!known) continue;
    const int offset = icaldurationtype_as_int(when.duration);
    if (static_cast<long long>(moment.GetTime()) + offset >=
        static_cast<long long>(now.GetTime())) {
      continue;
    }
    const icaltriggertype ahead = ReminderTrigger(offset, moment, now);
    icalproperty_set_trigger(trigger, ahead);
    if (!icaltime_is_null_time(ahead.time)) {
      // A moment of its own no longer counts from the item.
      icalproperty_remove_parameter_by_kind(trigger, ICAL_RELATED_PARAMETER);
    }
  }
}

}  // namespace

std::optional<std::string> CCalendarItem::UpdatedICalendar(const std::string& text,
                                                           CTime stamp) const {
  const DWORD oid = m_oid;
  ComponentPtr root = Parse(text);
  if (!root || oid == 0) return std::nullopt;
  icalcomponent* item =
      MasterOf(root.get(), [oid](const char* uid) { return OidFromUid(uid) == oid; });
  if (item == nullptr) return std::nullopt;
  if (m_bSubjectSet) SetText(item, ICAL_SUMMARY_PROPERTY, m_strSubject);
  if (m_bBodySet) SetText(item, ICAL_DESCRIPTION_PROPERTY, m_strBody);
  if (m_bLocationSet && m_bHasLocation) SetText(item, ICAL_LOCATION_PROPERTY, m_strLocation);
  if (m_bDaySet) {
    MoveToDay(item, m_nKind == ITEM_TASK ? ICAL_DUE_PROPERTY : ICAL_DTSTART_PROPERTY,
              m_nKind == ITEM_TASK ? m_timeDue : m_timeStart);
    KeepRemindersAhead(item, stamp);
  }
  int sequence = 0;
  if (icalproperty* p = icalcomponent_get_first_property(item, ICAL_SEQUENCE_PROPERTY)) {
    sequence = icalproperty_get_sequence(p);
    icalcomponent_remove_property(item, p);
    icalproperty_free(p);
  }
  icalcomponent_add_property(item, icalproperty_new_sequence(sequence < 0 ? 1 : sequence + 1));
  SetUtc(item, ICAL_LASTMODIFIED_PROPERTY, stamp);
  SetUtc(item, ICAL_DTSTAMP_PROPERTY, stamp);
  // The file's other lines stay as they were where the component can be
  // cut out; otherwise libical writes the whole file.
  if (std::optional<std::string> spliced = CCalendarFileText::Replace(text, oid, Written(item))) {
    return spliced;
  }
  return Written(root.get());
}
