// Local calendar dates turned into moments and moments into local dates,
// many of them in one run (an import, a merge), exactly as CTime's calendar
// constructor (mktime) and GetLocalTm (localtime_r) do, but with the process
// time zone asked a few times per change of its offset instead of once or
// more per date: mktime reads the zone again on every call.
//
// The zone is asked for its offset at moments at most two days apart, and
// an offset seen at both ends of such a step is taken to hold between them:
// no zone has changed its offset and back within a week since 1970. A
// local time within two days of a change is left to mktime itself, so that
// times skipped or repeated by the change read as mktime reads them one by
// one.
// Made for one run: a change of the zone (TZ) during its life is not seen.
#pragma once

#include "CTime.h"

class CLocalTimes {
 public:
  // The moment CTime(year, month, day, hour, minute, second) names.
  CTime Moment(int year, int month, int day, int hour, int minute, int second);

  // The local calendar fields of a moment, as GetLocalTm gives them.
  struct Fields {
    int year = 0, month = 0, day = 0;  // month 1..12
    int hour = 0, minute = 0, second = 0;
  };
  Fields FieldsOf(CTime time);

  // The local day of a moment as one number: year * 10000 + month * 100 + day.
  int DayOf(CTime time) {
    const Fields f = FieldsOf(time);
    return f.year * 10000 + f.month * 100 + f.day;
  }

 private:
  // Moments from `from` to `to` (seconds since 1970, UTC) whose offset from
  // UTC is `offset`, asked of the zone at both ends and in steps between.
  struct Span {
    long long from = 0, to = -1;
    long offset = 0;
    bool Holds(long long t) const { return from <= t && t <= to; }
  };
  // The zone's offset at `t`, asked of the zone.
  static long Ask(long long t);
  // The offset at `t`: from the span when it holds `t`, else asked.
  long OffsetAt(long long t);
  // True when every moment from `a` to `b` has `offset`; extends the span.
  bool Spans(long long a, long long b, long offset);
  // Extends the span to `t` in steps; false at a change of the offset.
  bool Reach(Span& span, long long t);

  Span m_span;
  // The fields of the previous Moment, and whether mktime read them.
  struct Call {
    int year, month, day, hour, minute, second;
  };
  Call m_previous{};
  bool m_havePrevious = false;
  bool m_previousAsked = false;
};
