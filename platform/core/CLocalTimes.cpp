#include "CLocalTimes.h"

#include <algorithm>

namespace {
constexpr long long kDay = 86400;
// The longest step between two moments the zone is asked about.
constexpr long long kStep = 2 * kDay;
// A local time this far from any change of the offset names one moment:
// more than the widest jump of an offset (a day, Samoa's of 2011) apart.
constexpr long long kMargin = 2 * kDay;
// The span grows towards a moment at most this far from it; a moment
// farther away starts a span of its own.
constexpr long long kFar = 16 * kDay;

long long FloorDiv(long long a, long long b) { return a / b - (a % b < 0 ? 1 : 0); }

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long long DaysFromCivil(long long year, long long month, long long day) {
  year -= month <= 2;
  const long long era = FloorDiv(year, 400);
  const long long yoe = year - era * 400;
  const long long doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long days, int& year, int& month, int& day) {
  days += 719468;
  const long long era = FloorDiv(days, 146097);
  const long long doe = days - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

DWORD Clamp(long long t) {
  if (t < 0) return 0;
  if (t > 0xFFFFFFFFLL) return 0xFFFFFFFFu;
  return static_cast<DWORD>(t);
}
}  // namespace

long CLocalTimes::Ask(long long t) {
  const time_t moment = static_cast<time_t>(t);
  struct tm fields {};
  localtime_r(&moment, &fields);
  return fields.tm_gmtoff;
}

bool CLocalTimes::Reach(Span& span, long long t) {
  while (span.to < t) {
    const long long next = span.to + kStep;
    if (Ask(next) != span.offset) return false;
    span.to = next;
  }
  while (span.from > t) {
    const long long next = span.from - kStep;
    if (Ask(next) != span.offset) return false;
    span.from = next;
  }
  return true;
}

bool CLocalTimes::Spans(long long a, long long b, long offset) {
  if (m_span.from <= m_span.to && m_span.offset == offset && a <= m_span.to + kFar &&
      b >= m_span.from - kFar) {
    Span grown = m_span;
    if (Reach(grown, a) && Reach(grown, b)) {
      m_span = grown;
      return true;
    }
  }
  Span seed{a, a, Ask(a)};
  if (seed.offset != offset || !Reach(seed, b)) return false;
  m_span = seed;
  return true;
}

long CLocalTimes::OffsetAt(long long t) {
  if (m_span.Holds(t)) return m_span.offset;
  const long offset = Ask(t);
  // Asked at both ends of a short step: the span grows to `t`.
  if (m_span.from <= m_span.to && m_span.offset == offset && t > m_span.to &&
      t - m_span.to <= kStep) {
    m_span.to = t;
  } else if (m_span.from <= m_span.to && m_span.offset == offset && t < m_span.from &&
             m_span.from - t <= kStep) {
    m_span.from = t;
  } else {
    m_span = Span{t, t, offset};
  }
  return offset;
}

CTime CLocalTimes::Moment(int year, int month, int day, int hour, int minute, int second) {
  // Out-of-range fields carry over as mktime carries them.
  const long long months = static_cast<long long>(month) - 1;
  const long long local =
      (DaysFromCivil(year + FloorDiv(months, 12), months - FloorDiv(months, 12) * 12 + 1, 1) +
       day - 1) * kDay +
      hour * 3600LL + minute * 60LL + second;
  const Call call{year, month, day, hour, minute, second};
  long offset = m_span.from <= m_span.to ? m_span.offset : Ask(local);
  for (int guess = 0; guess < 2; ++guess) {
    const long long t = local - offset;
    if (Spans(t - kMargin, t + kMargin, offset)) {
      m_previous = call;
      m_havePrevious = true;
      m_previousAsked = false;
      return CTime(Clamp(t));
    }
    offset = Ask(t);
  }
  // Near a change of the offset, mktime itself. It reads a time that the
  // change repeats by the offset of its own previous call, which one by one
  // would have been the previous time of this run: that call is made again.
  if (m_havePrevious && !m_previousAsked) {
    CTime(m_previous.year, m_previous.month, m_previous.day, m_previous.hour, m_previous.minute,
          m_previous.second);
  }
  m_previous = call;
  m_havePrevious = true;
  m_previousAsked = true;
  return CTime(year, month, day, hour, minute, second);
}

CLocalTimes::Fields CLocalTimes::FieldsOf(CTime time) {
  const long long t = time.GetTime();
  const long long local = t + OffsetAt(t);
  const long long days = FloorDiv(local, kDay);
  const long long seconds = local - days * kDay;
  Fields f;
  CivilFromDays(days, f.year, f.month, f.day);
  f.hour = static_cast<int>(seconds / 3600);
  f.minute = static_cast<int>(seconds / 60 % 60);
  f.second = static_cast<int>(seconds % 60);
  return f;
}
