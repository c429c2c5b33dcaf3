// CLogSnapshot: what a change of the open profile touches, as it stood at
// one moment: the profile's file bytes, which file they belong to, and the
// calendar items (appointments and tasks) of its service visits. Undo puts
// a snapshot back.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CString.h"
#include "Types.h"

class CCalendarStore;
class CMotlogord;

struct CCalendarItemFile {
  int nKind = 0;
  std::string text;
  friend bool operator==(const CCalendarItemFile&, const CCalendarItemFile&) = default;
};

struct CLogSnapshot {
  // Never changed once taken, so that steps of the undo history whose bytes
  // are the same hold one copy of them; null when there was no profile.
  std::shared_ptr<const std::vector<BYTE>> profile;
  CString strPath;  // the profile's file
  CString strName;  // the profile's name, as the settings keep it
  // The items by identifier; an identifier without an item maps to nothing.
  std::map<DWORD, std::optional<CCalendarItemFile>> calendar;

  // The appointment and task identifiers the log's service visits carry.
  static std::set<DWORD> ItemsOf(const CMotlogord& log);
  // Reads the items `oids` from `store` (which it opens and closes) into
  // `calendar`; with no store, every item counts as missing.
  void ReadCalendar(CCalendarStore* store, const std::set<DWORD>& oids);
  // Puts every item of `calendar` back as it was: written again, or removed
  // where it was missing. Failures are quiet, as every calendar change is.
  void RestoreCalendar(CCalendarStore* store) const;

  // The memory the snapshot holds in its profile bytes and calendar items,
  // counting shared profile bytes too.
  std::size_t BytesHeld() const;

  // The same moment: the same bytes, whether they are one copy or two.
  friend bool operator==(const CLogSnapshot& a, const CLogSnapshot& b);
};
