#include "CServiceList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"

namespace {
constexpr std::int64_t kDaySeconds = 86400;

// Days since 1970-01-01 of the local calendar date of `time`, so that "today"
// and "tomorrow" follow the user's zone, not UTC.
std::int64_t LocalDay(CTime time) {
  const struct tm t = time.GetLocalTm();
  std::int64_t y = t.tm_year + 1900;
  const unsigned m = static_cast<unsigned>(t.tm_mon + 1);
  const unsigned d = static_cast<unsigned>(t.tm_mday);
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The item as the list groups visits, into `key`: blanks around it and
// letter case aside.
void ItemKey(std::u16string_view item, std::u16string& key) {
  const auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
  while (!item.empty() && blank(item.back())) item.remove_suffix(1);
  while (!item.empty() && blank(item.front())) item.remove_prefix(1);
  key.assign(item);
  for (char16_t& c : key) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
}

// The moment a service is expected: the earlier of its date and its
// projected date; the largest value when it has neither.
std::int64_t ExpectedAt(const CServiceDue& due) {
  std::int64_t at = std::numeric_limits<std::int64_t>::max();
  if (due.hasDate) at = due.nextDate.GetTime();
  if (due.hasProjection) at = std::min<std::int64_t>(at, due.projectedDate.GetTime());
  return at;
}
}  // namespace

bool CServiceList::DailyDistance(const CMotlogord& log, CTime now, double* perDay,
                                 CTime* lastFill) {
  const std::int64_t end = now.GetTime();
  const std::int64_t start = end - kPaceDays * kDaySeconds;
  bool any = false;
  std::int64_t first = 0, last = 0;
  float lowest = 0, highest = 0;
  // In date order the window's fill-ups are the last ones up to `now`: the
  // walk from the end stops before the window, in any other order it goes
  // through the whole log. The figures do not depend on the order.
  const bool ordered = log.IsDateOrdered();
  for (int i = log.GetRecordCount() - 1; i >= 0; --i) {
    const CRecordBase* record = log.GetRecord(i);
    const std::int64_t date = record->GetDate().GetTime();
    if (ordered && date <= start) break;
    if (record->GetType() != RECORD_FUEL) continue;
    if (date <= start || date > end) continue;
    const float odometer = record->GetOdometer();
    if (!any) {
      first = last = date;
      lowest = highest = odometer;
      any = true;
      continue;
    }
    first = std::min(first, date);
    last = std::max(last, date);
    lowest = std::min(lowest, odometer);
    highest = std::max(highest, odometer);
  }
  if (!any || last - first < kDaySeconds || highest <= lowest) return false;
  *perDay =
      (static_cast<double>(highest) - lowest) / (static_cast<double>(last - first) / kDaySeconds);
  if (lastFill != nullptr) *lastFill = CTime(static_cast<DWORD>(last));
  return true;
}

std::vector<CServiceDue> CServiceList::Build(CMotlogord& log, CTime now, int margin) {
  // The latest visit of each item; records come in date order, and a later
  // index wins among visits of the same moment. A log names its items in a
  // few spellings, each many times: each spelling is grouped once.
  std::map<std::u16string, int, std::less<>> latest;
  std::unordered_map<std::u16string_view, int*> bySpelling;
  std::u16string key;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase* record = log.GetRecord(i);
    if (record->GetType() != RECORD_MAINTENANCE) continue;
    const auto* service = static_cast<const CMaintenanceRecord*>(record);
    const std::u16string_view spelling = service->GetItemView();
    auto known = bySpelling.find(spelling);
    if (known == bySpelling.end()) {
      ItemKey(spelling, key);
      const auto [it, added] = latest.try_emplace(key, i);
      known = bySpelling.emplace(spelling, &it->second).first;
      if (added) continue;
    }
    int& index = *known->second;
    if (!(service->GetDate() < log.GetRecord(index)->GetDate())) index = i;
  }

  const float odometer = log.GetMaxOdometer();
  const std::int64_t today = LocalDay(now);
  double perDay = 0;
  CTime paceEnd;
  const bool pace = DailyDistance(log, now, &perDay, &paceEnd);
  std::vector<CServiceDue> list;
  for (const auto& [key, index] : latest) {
    const auto* service = static_cast<const CMaintenanceRecord*>(log.GetRecord(index));
    CServiceDue due;
    due.index = index;
    due.nextDate = service->GetNextServiceDate();
    due.nextOdometer = service->GetNextOdometer();
    due.hasDate = service->HasNextServiceDate() != FALSE;
    due.hasOdometer = due.nextOdometer > service->GetOdometer();
    if (!due.hasDate && !due.hasOdometer) continue;
    bool isNow = false, isSoon = false;
    if (due.hasDate) {
      due.daysLeft = static_cast<int>(LocalDay(due.nextDate) - today);
      if (due.daysLeft <= 0)
        isNow = true;
      else if (due.daysLeft <= kSoonDays)
        isSoon = true;
      due.dueByDate = due.daysLeft <= kSoonDays;
    }
    if (due.hasOdometer) {
      due.distanceLeft = due.nextOdometer - odometer;
      const bool reached = odometer >= due.nextOdometer;
      const bool within = odometer + static_cast<float>(margin) > due.nextOdometer;
      if (reached)
        isNow = true;
      else if (within)
        isSoon = true;
      due.dueByDistance = within;
      if (!reached && pace) {
        // From the last fill-up of the pace window, at the pace.
        const double at = static_cast<double>(paceEnd.GetTime()) +
                          static_cast<double>(due.distanceLeft) / perDay * kDaySeconds;
        if (at < 4294967295.0) {
          due.hasProjection = true;
          due.projectedDate = CTime(static_cast<DWORD>(std::llround(at)));
        }
      }
    }
    due.urgency = isNow ? CServiceDue::dueNow : isSoon ? CServiceDue::dueSoon : CServiceDue::later;
    list.push_back(due);
  }
  std::sort(list.begin(), list.end(), Before);
  return list;
}

bool CServiceList::Before(const CServiceDue& a, const CServiceDue& b) {
  if (a.urgency != b.urgency) return a.urgency < b.urgency;
  const std::int64_t ea = ExpectedAt(a), eb = ExpectedAt(b);
  if (ea != eb) return ea < eb;
  const float da = a.hasOdometer ? a.distanceLeft : std::numeric_limits<float>::max();
  const float db = b.hasOdometer ? b.distanceLeft : std::numeric_limits<float>::max();
  if (da != db) return da < db;
  return a.index < b.index;
}

const char* CServiceList::UrgencyName(CServiceDue::Urgency urgency) {
  switch (urgency) {
    case CServiceDue::dueNow:
      return "due now";
    case CServiceDue::dueSoon:
      return "due soon";
    case CServiceDue::later:
      break;
  }
  return "later";
}
