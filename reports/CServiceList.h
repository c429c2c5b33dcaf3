// CServiceList: the services a car has coming, most urgent first: every
// service item's latest visit that names a next service (a date after the
// visit, or an odometer reading beyond it), with how far off it is and, for
// a reading, the day the car is expected to reach it at its recent pace.
#pragma once

#include <vector>

#include "CTime.h"
#include "COverdueChecker.h"

class CMotlogord;

struct CServiceDue {
  enum Urgency { dueNow = 0, dueSoon = 1, later = 2 };

  int index = -1;  // the service record's index in the log
  Urgency urgency = later;
  bool hasDate = false;      // the visit names a next-service date
  bool hasOdometer = false;  // the visit names a next-service reading
  bool dueByDate = false;      // the date is today or past (dueNow), or within the soon days
  bool dueByDistance = false;  // the reading is reached (dueNow), or within the margin
  CTime nextDate;
  float nextOdometer = 0;
  int daysLeft = 0;          // local calendar days from today to the date; < 0 when past
  float distanceLeft = 0;    // next reading less the car's highest odometer
  bool hasProjection = false;
  CTime projectedDate;       // when the car reaches the next reading at its recent pace,
                             // counted from the last fill-up of the pace window
};

class CServiceList {
 public:
  // How far ahead a service counts as soon: by date, in days.
  static constexpr int kSoonDays = 30;
  // The window of fill-ups whose distance gives the car's daily pace.
  static constexpr int kPaceDays = 90;

  // The list for `log` as of `now`, ordered by urgency (due now, due soon,
  // later); within one urgency by the earlier of the next-service date and
  // the projected date (services without either last), then by distance
  // left and index. A later visit for the same item (the same text, letter
  // case and surrounding blanks aside) replaces an earlier one. Distances
  // count from the log's highest odometer; `margin` is the distance within
  // which a reading is soon (the due check's margin).
  static std::vector<CServiceDue> Build(CMotlogord& log, CTime now,
                                        int margin = OVERDUE_MARGIN);

  // The car's distance per day over the fill-ups dated within the last
  // kPaceDays days up to `now` (the highest less the lowest reading among
  // them, over the days between the first and the last of them), and the
  // date of the last of them, from which projections count; false when
  // fewer than two fill-ups, less than a day apart, or no distance.
  static bool DailyDistance(const CMotlogord& log, CTime now, double* perDay,
                            CTime* lastFill = nullptr);

  // The list's order: true when `a` is more urgent than `b` (see Build).
  static bool Before(const CServiceDue& a, const CServiceDue& b);

  // "due now", "due soon" or "later".
  static const char* UrgencyName(CServiceDue::Urgency urgency);
};
