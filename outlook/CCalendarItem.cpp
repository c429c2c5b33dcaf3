#include "CCalendarItem.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "CCalendarStore.h"

namespace {

constexpr const char* kUidPrefix = "motlog-";
constexpr const char* kProductId = "-//Quorvati//Motlog//EN";
// Calendars nest items at most as XROOT > VCALENDAR > item.
constexpr int kMaxDepth = 3;

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentFree>;

// libical drops CR from text values, so the program's CR LF (and a lone CR)
// travel as the LF that iCalendar writes as a line break. Every other control
// character (C0 but the tab, DEL, C1) is one that iCalendar text must not
// hold: it is left out.
std::string ToICalText(const CString& text) {
  std::u16string out;
  const std::u16string& in = text.str();
  for (std::size_t i = 0; i < in.size(); ++i) {
    const char16_t c = in[i];
    if (c == u'\r') {
      out += u'\n';
      if (i + 1 < in.size() && in[i + 1] == u'\n') ++i;
    } else if (c == u'\n' || c == u'\t' || (c >= 0x20 && c < 0x7F) || c > 0x9F) {
      out += c;
    }
  }
  return CString(out).ToUtf8();
}

CString FromICalText(const char* text) {
  CString out = CString::FromUtf8(text != nullptr ? text : "");
  out.Replace(u"\n", u"\r\n");
  return out;
}

icaltimetype UtcTime(CTime time) {
  return icaltime_from_timet_with_zone(static_cast<time_t>(time.GetTime()), 0,
                                       icaltimezone_get_utc_timezone());
}

// The local day of `time` as an iCalendar date.
icaltimetype LocalDate(CTime time) {
  const tm local = time.GetLocalTm();
  icaltimetype date = icaltime_null_date();
  date.year = local.tm_year + 1900;
  date.month = local.tm_mon + 1;
  date.day = local.tm_mday;
  return date;
}

CTime ClampedTime(long long seconds) {
  return CTime(static_cast<DWORD>(seconds < 0              ? 0
                                  : seconds > 0xFFFFFFFFll ? 0xFFFFFFFFll
                                                           : seconds));
}

// A VTIMEZONE that libical can expand in bounded time. libical works out
// every change of offset from each observance's start on, so a rule that
// recurs more than a few times a year, or from the distant past, would make
// reading one date take minutes and gigabytes. The zones that calendar
// programs write change at most a few times a year in one month each
// (Outlook starts them in 1601).
bool IsPlainZone(icalcomponent* vtimezone) {
  constexpr int kMaxObservances = 64;
  constexpr int kMaxDates = 1000;
  constexpr int kFirstYear = 1600;
  int observances = 0;
  int dates = 0;
  for (icalcomponent* o = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT);
       o != nullptr; o = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT)) {
    const icalcomponent_kind kind = icalcomponent_isa(o);
    if (kind != ICAL_XSTANDARD_COMPONENT && kind != ICAL_XDAYLIGHT_COMPONENT) continue;
    if (++observances > kMaxObservances) return false;
    const icaltimetype start = icalcomponent_get_dtstart(o);
    if (icaltime_is_null_time(start) || start.year < kFirstYear) return false;
    for (icalproperty* p = icalcomponent_get_first_property(o, ICAL_ANY_PROPERTY); p != nullptr;
         p = icalcomponent_get_next_property(o, ICAL_ANY_PROPERTY)) {
      const icalproperty_kind pk = icalproperty_isa(p);
      if (pk == ICAL_RDATE_PROPERTY && ++dates > kMaxDates) return false;
      if (pk != ICAL_RRULE_PROPERTY) continue;
      const icalrecurrencetype rule = icalproperty_get_rrule(p);
      const auto count = [](const short* list, int size) {
        int n = 0;
        while (n < size && list[n] != ICAL_RECURRENCE_ARRAY_MAX) ++n;
        return n;
      };
      if (rule.freq != ICAL_YEARLY_RECURRENCE || count(rule.by_second, ICAL_BY_SECOND_SIZE) != 0 ||
          count(rule.by_minute, ICAL_BY_MINUTE_SIZE) != 0 ||
          count(rule.by_hour, ICAL_BY_HOUR_SIZE) != 0 ||
          count(rule.by_year_day, ICAL_BY_YEARDAY_SIZE) != 0 ||
          count(rule.by_week_no, ICAL_BY_WEEKNO_SIZE) != 0 ||
          count(rule.by_month, ICAL_BY_MONTH_SIZE) != 1 ||
          count(rule.by_day, ICAL_BY_DAY_SIZE) > 1 ||
          count(rule.by_month_day, ICAL_BY_MONTHDAY_SIZE) > 7) {
        return false;
      }
    }
  }
  return observances > 0;
}

// The VTIMEZONE named `tzid` in the calendar that holds `item`, when there
// is one and every zone of that name is plain.
icaltimezone* FileZone(icalcomponent* item, const char* tzid) {
  icalcomponent* calendar = icalcomponent_get_parent(item);
  if (calendar == nullptr) return nullptr;
  bool found = false;
  for (icalcomponent* z = icalcomponent_get_first_component(calendar, ICAL_VTIMEZONE_COMPONENT);
       z != nullptr; z = icalcomponent_get_next_component(calendar, ICAL_VTIMEZONE_COMPONENT)) {
    icalproperty* id = icalcomponent_get_first_property(z, ICAL_TZID_PROPERTY);
    const char* name = id != nullptr ? icalproperty_get_tzid(id) : nullptr;
    if (name == nullptr || std::strcmp(name, tzid) != 0) continue;
    if (!IsPlainZone(z)) return nullptr;
    found = true;
  }
  return found ? icalcomponent_get_timezone(calendar, tzid) : nullptr;
}

// The system's zone that `tzid` names: "America/New_York", or the same
// behind a prefix as some programs write it ("/mozilla.org/20050126_1/",
// "/freeassociation.sourceforge.net/Tzfile/").
icaltimezone* SystemZone(const char* tzid) {
  const std::string name = tzid;
  if (name.empty() || name.size() > 128 || name.find("..") != std::string::npos) return nullptr;
  for (const char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '-' &&
        c != '+' && c != '.') {
      return nullptr;
    }
  }
  if (name[0] != '/') return icaltimezone_get_builtin_timezone(name.c_str());
  for (std::size_t at = name.find('/'); at != std::string::npos; at = name.find('/', at + 1)) {
    if (at + 1 >= name.size()) break;
    if (icaltimezone* zone = icaltimezone_get_builtin_timezone(name.c_str() + at + 1)) return zone;
  }
  return nullptr;
}

// `t`, a date of `item` whose property carries `tzid` (or none), as a moment:
// UTC times exactly, times with a known zone in that zone, floating times,
// times in an unknown zone and dates in local time (a date at its midnight).
bool ToCTime(icalcomponent* item, icaltimetype t, const char* tzid, CTime& out) {
  if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) return false;
  if (t.is_date) {
    out = CTime(t.year, t.month, t.day, 0, 0, 0);
    return true;
  }
  icaltimezone* zone = icaltime_is_utc(t) ? icaltimezone_get_utc_timezone() : nullptr;
  if (zone == nullptr && tzid != nullptr) {
    zone = FileZone(item, tzid);
    if (zone == nullptr) zone = SystemZone(tzid);
  }
  if (zone == nullptr) {
    out = CTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
    return true;
  }
  t.zone = nullptr;  // the wall-clock fields, read in `zone`
  out = ClampedTime(icaltime_as_timet_with_zone(t, zone));
  return true;
}

const char* TzidOf(icalproperty* p) {
  icalparameter* param = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER);
  return param != nullptr ? icalparameter_get_tzid(param) : nullptr;
}

// The value of the item's date property `kind`; null time when there is none.
icaltimetype DateOf(icalcomponent* item, icalproperty_kind kind, const char** tzid) {
  icalproperty* p = icalcomponent_get_first_property(item, kind);
  *tzid = nullptr;
  if (p == nullptr) return icaltime_null_time();
  *tzid = TzidOf(p);
  switch (kind) {
    case ICAL_DTSTART_PROPERTY:
      return icalproperty_get_dtstart(p);
    case ICAL_DTEND_PROPERTY:
      return icalproperty_get_dtend(p);
    case ICAL_DUE_PROPERTY:
      return icalproperty_get_due(p);
    default:
      return icaltime_null_time();
  }
}

bool ReadDate(icalcomponent* item, icalproperty_kind kind, CTime& out) {
  const char* tzid = nullptr;
  const icaltimetype t = DateOf(item, kind, &tzid);
  return ToCTime(item, t, tzid, out);
}

bool IsItemComponent(icalcomponent* c) {
  const icalcomponent_kind kind = icalcomponent_isa(c);
  return kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT;
}

// Calls `visit` for every appointment and task in the tree under `c`.
void ForEachItem(icalcomponent* c, int depth, const std::function<void(icalcomponent*)>& visit) {
  if (IsItemComponent(c)) {
    visit(c);
    return;
  }
  if (depth >= kMaxDepth) return;
  for (icalcomponent* child = icalcomponent_get_first_component(c, ICAL_ANY_COMPONENT);
       child != nullptr; child = icalcomponent_get_next_component(c, ICAL_ANY_COMPONENT)) {
    ForEachItem(child, depth + 1, visit);
  }
}

ComponentPtr Parse(const std::string& text) {
  // Outside input must never end the program: libical's errors stay errors.
  icalerror_set_errors_are_fatal(0);
  return ComponentPtr(icalparser_parse_string(text.c_str()));
}

// The appointment's last moment (all-day: the start of its last day): its
// DTEND, else its start plus its DURATION.
bool ReadEnd(icalcomponent* event, CTime& end) {
  const char* startZone = nullptr;
  const icaltimetype start = DateOf(event, ICAL_DTSTART_PROPERTY, &startZone);
  const char* zone = nullptr;
  icaltimetype last = DateOf(event, ICAL_DTEND_PROPERTY, &zone);
  if (icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY) == nullptr) {
    icalproperty* length = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY);
    if (length == nullptr || icaltime_is_null_time(start)) return false;
    const icaldurationtype duration = icalproperty_get_duration(length);
    if (icaldurationtype_is_bad_duration(duration)) return false;
    last = icaltime_add(start, duration);
    zone = startZone;
  }
  if (icaltime_is_null_time(last)) return false;
  if (last.is_date) {
    // An all-day end is exclusive: the appointment's last day is the day before.
    icaltime_adjust(&last, -1, 0, 0, 0);
    if (!icaltime_is_null_time(start) && icaltime_compare_date_only(last, start) < 0) last = start;
  }
  return ToCTime(event, last, zone, end);
}

// The lead of the item's first display alarm with a relative trigger.
bool ReadReminder(icalcomponent* item, int& minutes) {
  for (icalcomponent* a = icalcomponent_get_first_component(item, ICAL_VALARM_COMPONENT);
       a != nullptr; a = icalcomponent_get_next_component(item, ICAL_VALARM_COMPONENT)) {
    icalproperty* action = icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY);
    icalproperty* trigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
    if (action == nullptr || trigger == nullptr ||
        icalproperty_get_action(action) != ICAL_ACTION_DISPLAY) {
      continue;
    }
    const icaltriggertype when = icalproperty_get_trigger(trigger);
    if (!icaltime_is_null_time(when.time) || icaldurationtype_is_bad_duration(when.duration)) {
      continue;
    }
    // Before the item: a negative duration; one after it counts as none before.
    const long long before = -static_cast<long long>(icaldurationtype_as_int(when.duration)) / 60;
    minutes = static_cast<int>(std::clamp(before, 0ll, 0x7FFFFFFFll));
    return true;
  }
  return false;
}

}  // namespace

void CCalendarItem::SetLocation(const CString& location) {
  m_strLocation = location;
  m_bHasLocation = true;
}

void CCalendarItem::SetStart(CTime start) {
  m_timeStart = start;
  m_bHasStart = true;
}

void CCalendarItem::SetDueDate(CTime due) {
  m_timeDue = due;
  m_bHasDue = true;
  m_bDueIsDay = false;
}

void CCalendarItem::SetDueDay(CTime day) {
  const tm local = day.GetLocalTm();
  m_timeDue = CTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0);
  m_bHasDue = true;
  m_bDueIsDay = true;
}

void CCalendarItem::SetReminder(int minutesBefore) {
  m_nReminderMinutes = minutesBefore < 0 ? 0 : minutesBefore;
}

bool CCalendarItem::GetReminder(int& minutesBefore) const {
  if (m_nReminderMinutes < 0) return false;
  minutesBefore = m_nReminderMinutes;
  return true;
}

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

bool CCalendarItem::Save() { return m_pStore != nullptr && m_pStore->SaveItem(*this); }

bool CCalendarItem::Delete() { return m_pStore != nullptr && m_pStore->DeleteItem(*this); }

std::string CCalendarItem::ToICalendar(DWORD oid, CTime stamp) const {
  ComponentPtr calendar(icalcomponent_new_vcalendar());
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(kProductId));
  icalcomponent* item =
      icalcomponent_new(m_nKind == ITEM_TASK ? ICAL_VTODO_COMPONENT : ICAL_VEVENT_COMPONENT);
  icalcomponent_add_property(item, icalproperty_new_uid(UidFromOid(oid).c_str()));
  icalcomponent_add_property(item, icalproperty_new_dtstamp(UtcTime(stamp)));
  icalcomponent_add_property(item, icalproperty_new_summary(ToICalText(m_strSubject).c_str()));
  // A length of none: without one, clients take an hour, and an appointment
  // late in the evening would reach into the next day.
  if (m_nKind == ITEM_APPOINTMENT && m_bHasStart) {
    icalcomponent_add_property(item, icalproperty_new_dtstart(UtcTime(m_timeStart)));
    icalcomponent_add_property(item, icalproperty_new_duration(icaldurationtype_from_int(0)));
  }
  if (m_nKind == ITEM_TASK && m_bHasDue) {
    icalcomponent_add_property(
        item, icalproperty_new_due(m_bDueIsDay ? LocalDate(m_timeDue) : UtcTime(m_timeDue)));
  }
  icalcomponent_add_property(item, icalproperty_new_description(ToICalText(m_strBody).c_str()));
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
    icaltriggertype when{};
    when.time = icaltime_null_time();
    // At most a year, so that the seconds fit libical's int.
    when.duration = icaldurationtype_from_int(-std::min(m_nReminderMinutes, 525600) * 60);
    icalproperty* trigger = icalproperty_new_trigger(when);
    // A task's alarm counts from its due date.
    if (m_nKind == ITEM_TASK) {
      icalproperty_add_parameter(trigger, icalparameter_new_related(ICAL_RELATED_END));
    }
    icalcomponent_add_property(alarm, trigger);
    icalcomponent_add_property(alarm,
                               icalproperty_new_description(ToICalText(m_strSubject).c_str()));
    icalcomponent_add_component(item, alarm);
  }
  icalcomponent_add_component(calendar.get(), item);
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string result = text != nullptr ? text : "";
  icalmemory_free_buffer(text);
  return result;
}

std::unique_ptr<CCalendarItem> CCalendarItem::FromICalendar(CCalendarStore* pStore,
                                                            const std::string& text, DWORD oid) {
  ComponentPtr root = Parse(text);
  if (!root || oid == 0) return nullptr;
  // A recurring item's exceptions share its UID; the master is the item.
  icalcomponent* found = nullptr;
  bool foundMaster = false;
  ForEachItem(root.get(), 0, [&](icalcomponent* c) {
    if (foundMaster || OidFromUid(icalcomponent_get_uid(c)) != oid) return;
    foundMaster = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY) == nullptr;
    if (found == nullptr || foundMaster) found = c;
  });
  if (found == nullptr) return nullptr;

  const bool task = icalcomponent_isa(found) == ICAL_VTODO_COMPONENT;
  std::unique_ptr<CCalendarItem> item(
      new CCalendarItem(pStore, task ? ITEM_TASK : ITEM_APPOINTMENT));
  item->m_oid = oid;
  item->m_strSubject = FromICalText(icalcomponent_get_summary(found));
  item->m_strBody = FromICalText(icalcomponent_get_description(found));
  if (icalcomponent_get_first_property(found, ICAL_LOCATION_PROPERTY) != nullptr) {
    item->SetLocation(FromICalText(icalcomponent_get_location(found)));
  }
  // libical splits a list of categories into one property per value.
  for (icalproperty* p = icalcomponent_get_first_property(found, ICAL_CATEGORIES_PROPERTY);
       p != nullptr; p = icalcomponent_get_next_property(found, ICAL_CATEGORIES_PROPERTY)) {
    if (!item->m_strCategories.IsEmpty()) item->m_strCategories += u',';
    item->m_strCategories += FromICalText(icalproperty_get_categories(p));
  }
  if (task) {
    item->m_bHasDue = ReadDate(found, ICAL_DUE_PROPERTY, item->m_timeDue);
    const char* zone = nullptr;
    item->m_bDueIsDay = item->m_bHasDue && DateOf(found, ICAL_DUE_PROPERTY, &zone).is_date;
  } else {
    item->m_bHasStart = ReadDate(found, ICAL_DTSTART_PROPERTY, item->m_timeStart);
    item->m_bHasEnd = ReadEnd(found, item->m_timeEnd);
  }
  int minutes = 0;
  if (ReadReminder(found, minutes)) item->m_nReminderMinutes = minutes;
  return item;
}

std::vector<DWORD> CCalendarItem::OidsInICalendar(const std::string& text) {
  std::vector<DWORD> oids;
  ComponentPtr root = Parse(text);
  if (!root) return oids;
  ForEachItem(root.get(), 0, [&](icalcomponent* c) {
    if (const DWORD oid = OidFromUid(icalcomponent_get_uid(c)); oid != 0) oids.push_back(oid);
  });
  return oids;
}

std::string CCalendarItem::UidFromOid(DWORD oid) { return kUidPrefix + std::to_string(oid); }

DWORD CCalendarItem::OidFromUid(const char* uid) {
  if (uid == nullptr) return 0;
  const std::string text = uid;
  const std::string prefix = kUidPrefix;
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
  if (text[prefix.size()] == '0' || value > 0xFFFFFFFFull) return 0;
  return static_cast<DWORD>(value);
}
