#include "ICalParts.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace CalendarParts {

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
static bool IsPlainZone(icalcomponent* vtimezone) {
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
static icaltimezone* FileZone(icalcomponent* item, const char* tzid) {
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
static icaltimezone* SystemZone(const char* tzid) {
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

static bool IsItemComponent(icalcomponent* c) {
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

std::string Written(icalcomponent* c) {
  char* text = icalcomponent_as_ical_string_r(c);
  std::string result = text != nullptr ? text : "";
  icalmemory_free_buffer(text);
  return result;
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

icalcomponent* MasterOf(icalcomponent* root, const std::function<bool(const char* uid)>& isOurs) {
  icalcomponent* found = nullptr;
  bool foundMaster = false;
  ForEachItem(root, 0, [&](icalcomponent* c) {
    if (foundMaster || !isOurs(icalcomponent_get_uid(c))) return;
    foundMaster = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY) == nullptr;
    if (found == nullptr || foundMaster) found = c;
  });
  return found;
}

icaltriggertype ReminderTrigger(int offset, std::optional<CTime> moment, CTime made) {
  icaltriggertype when{};
  when.time = icaltime_null_time();
  const long long at = moment ? static_cast<long long>(moment->GetTime()) + offset : -1;
  const long long now = made.GetTime();
  if (moment && at >= now) {
    when.duration = icaldurationtype_from_int(offset);
  } else if (moment && static_cast<long long>(moment->GetTime()) >= now) {
    // In whole minutes, so that the reminder is not before `made`.
    const long long minutes = (static_cast<long long>(moment->GetTime()) - now) / 60;
    when.duration = icaldurationtype_from_int(-static_cast<int>(minutes * 60));
  } else {
    when.time = UtcTime(made);
    when.duration = icaldurationtype_null_duration();
  }
  return when;
}

}  // namespace CalendarParts
