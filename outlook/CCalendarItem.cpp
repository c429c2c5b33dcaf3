#include "CCalendarItem.h"

#include <libical/ical.h>

#include <cstdlib>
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
// travel as the LF that iCalendar writes as a line break.
std::string ToICalText(const CString& text) {
  std::u16string out;
  const std::u16string& in = text.str();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == u'\r') {
      out += u'\n';
      if (i + 1 < in.size() && in[i + 1] == u'\n') ++i;
    } else {
      out += in[i];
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

// A date of a file as a moment: UTC and zoned times exactly, floating times
// and dates in local time (a date at its midnight). False for no date.
bool ToCTime(const icaltimetype& t, CTime& out) {
  if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t)) return false;
  if (t.is_date || (!icaltime_is_utc(t) && t.zone == nullptr)) {
    out = t.is_date ? CTime(t.year, t.month, t.day, 0, 0, 0)
                    : CTime(t.year, t.month, t.day, t.hour, t.minute, t.second);
    return true;
  }
  const long long seconds = icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone());
  out = CTime(static_cast<DWORD>(seconds < 0              ? 0
                                 : seconds > 0xFFFFFFFFll ? 0xFFFFFFFFll
                                                          : seconds));
  return true;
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

// The appointment's last moment (all-day: the start of its last day).
bool ReadEnd(icalcomponent* event, CTime& end) {
  icaltimetype last = icalcomponent_get_dtend(event);
  if (icaltime_is_null_time(last)) return false;
  if (last.is_date) {
    // An all-day end is exclusive: the appointment's last day is the day before.
    icaltime_adjust(&last, -1, 0, 0, 0);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (!icaltime_is_null_time(start) && icaltime_compare_date_only(last, start) < 0) last = start;
  }
  return ToCTime(last, end);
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
  // No DTEND: a timed event without one ends at its start.
  if (m_nKind == ITEM_APPOINTMENT && m_bHasStart) {
    icalcomponent_add_property(item, icalproperty_new_dtstart(UtcTime(m_timeStart)));
  }
  if (m_nKind == ITEM_TASK && m_bHasDue) {
    icalcomponent_add_property(item, icalproperty_new_due(UtcTime(m_timeDue)));
  }
  icalcomponent_add_property(item, icalproperty_new_description(ToICalText(m_strBody).c_str()));
  if (m_bHasLocation) {
    icalcomponent_add_property(item, icalproperty_new_location(ToICalText(m_strLocation).c_str()));
  }
  if (!m_strCategories.IsEmpty()) {
    icalcomponent_add_property(item,
                               icalproperty_new_categories(ToICalText(m_strCategories).c_str()));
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
    item->m_bHasDue = ToCTime(icalcomponent_get_due(found), item->m_timeDue);
  } else {
    item->m_bHasStart = ToCTime(icalcomponent_get_dtstart(found), item->m_timeStart);
    item->m_bHasEnd = ReadEnd(found, item->m_timeEnd);
  }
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
