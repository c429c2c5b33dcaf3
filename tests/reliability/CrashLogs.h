// The two versions of a profile and of the history file that the crash test
// saves in turn: large enough that a kill often lands inside a save, and of
// different sizes, so that a file cut short or mixed is seen at once.
#pragma once

#include <memory>

#include "CHistoryLists.h"
#include "CMotlogord.h"
#include "CTime.h"
#include "TestRecords.h"

// REQUIRES: the current time is overridden (CTime::OverrideCurrentTime), so
// that a new profile's dates are the same in every process.
inline std::unique_ptr<CMotlogord> CrashLog(int version, int records = 0) {
  auto log = std::make_unique<CMotlogord>();
  log->GetProfile()->InitNew();
  log->GetProfile()->SetPurchaseDate(CTime(2001, 1, 1, 12, 0, 0));
  log->GetProfile()->SetName(version == 0 ? "Roadster" : "Van");
  if (records == 0) records = version == 0 ? 500 : 600;
  for (int i = 0; i < records; ++i) {
    const CTime date(2002 + i / 360, 1 + (i / 30) % 12, 1 + i % 28, 12, 0, 0);
    auto fill = Fill(date, 1000.0f + 10.0f * i, 30.0f + version, 10.0f, 990.0f + 10.0f * i,
                     version == 0 ? "City" : "Highway");
    log->AddRecord(std::move(fill));
  }
  log->GetMaxOdometer();
  return log;
}

inline constexpr DWORD kCrashNow = 0x40430298u;  // 2004-03-01 09:30:00 UTC

inline CHistoryLists CrashHistory(int version) {
  CHistoryLists lists;
  lists.AddDefaultEntries();
  for (int i = 0; i < (version == 0 ? 200 : 250); ++i) {
    lists.AddEntry(CString::Format("Garage %c %d", version == 0 ? 'A' : 'B', i), 1034);
  }
  return lists;
}
