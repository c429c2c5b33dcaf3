// CTime: an unsigned 32-bit count of seconds since 1970-01-01 00:00:00 UTC.
// Calendar fields are taken in local time through the process time zone.
#pragma once

#include <ctime>
#include <optional>

#include "Types.h"

class CTime {
 public:
  CTime() = default;
  explicit CTime(DWORD seconds) : m_time(seconds) {}
  // Local calendar fields (month 1..12). Out-of-range values are normalised
  // as mktime does; a moment outside the 32-bit range is clamped to it.
  CTime(int year, int month, int day, int hour, int minute, int second);

  static CTime GetCurrentTime();
  // Makes GetCurrentTime return a fixed moment (tests, reproducible output);
  // std::nullopt restores the system clock.
  static void OverrideCurrentTime(std::optional<DWORD> seconds);

  DWORD GetTime() const { return m_time; }
  struct tm GetLocalTm() const;
  struct tm GetGmtTm() const;
  int GetYear() const { return GetLocalTm().tm_year + 1900; }
  int GetMonth() const { return GetLocalTm().tm_mon + 1; }
  int GetDay() const { return GetLocalTm().tm_mday; }
  int GetHour() const { return GetLocalTm().tm_hour; }
  int GetMinute() const { return GetLocalTm().tm_min; }
  int GetSecond() const { return GetLocalTm().tm_sec; }

  friend bool operator==(CTime a, CTime b) { return a.m_time == b.m_time; }
  friend bool operator!=(CTime a, CTime b) { return a.m_time != b.m_time; }
  friend bool operator<(CTime a, CTime b) { return a.m_time < b.m_time; }
  friend bool operator>(CTime a, CTime b) { return a.m_time > b.m_time; }
  friend bool operator<=(CTime a, CTime b) { return a.m_time <= b.m_time; }
  friend bool operator>=(CTime a, CTime b) { return a.m_time >= b.m_time; }

 private:
  DWORD m_time = 0;
};
