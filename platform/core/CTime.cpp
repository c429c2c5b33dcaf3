/*
 * Converts between calendar fields and seconds held in an unsigned 32-bit value, and reads the
 * current time. A process-wide override, while set, replaces the system clock.
 */
#include "CTime.h"

#include <chrono>

namespace {
std::optional<DWORD>& Override() {
  static std::optional<DWORD> value;
  return value;
}

// Out-of-range times are pinned to the nearest limit instead of wrapping, so the -1 that mktime
// returns on failure becomes 0.
DWORD Clamp(long long t) {
  if (t < 0) return 0;
  if (t > 0xFFFFFFFFLL) return 0xFFFFFFFFu;
  return static_cast<DWORD>(t);
}
}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
  struct tm fields {};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  // A negative value lets mktime work out whether daylight saving applies on that date.
  fields.tm_isdst = -1;
  m_time = Clamp(static_cast<long long>(mktime(&fields)));
}

CTime CTime::GetCurrentTime() {
  if (Override()) return CTime(*Override());
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return CTime(Clamp(std::chrono::duration_cast<std::chrono::seconds>(now).count()));
}

void CTime::OverrideCurrentTime(std::optional<DWORD> seconds) { Override() = seconds; }

struct tm CTime::GetLocalTm() const {
  const time_t t = static_cast<time_t>(m_time);
  struct tm fields {};
  localtime_r(&t, &fields);
  return fields;
}

struct tm CTime::GetGmtTm() const {
  const time_t t = static_cast<time_t>(m_time);
  struct tm fields {};
  gmtime_r(&t, &fields);
  return fields;
}
