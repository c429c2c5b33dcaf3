// What each fuzz target does with one input, shared with the test that runs
// every input a fuzzer once stumbled on (tests/data/fuzz). Each must return
// normally for any bytes: no crash, no hang, no report of the sanitizers.
// Each says whether its reader took the input (true) or refused it (false),
// which the test compares with what tests/data/README.md says of the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "CArchive.h"
#include "CHistoryLists.h"
#include "CProfileFile.h"

// The profile file reader: a log or CArchiveException, then everything the
// program does with a log it has read. What it saves reads back to a log
// that saves the same bytes again. True: the bytes are a log.
inline bool FuzzProfileReader(const std::uint8_t* data, std::size_t size) {
  std::vector<BYTE> saved;
  try {
    auto log = CProfileFile::Load(std::span<const BYTE>(data, size));
    log->GetMaxOdometer();
    for (int i = 0; i < log->GetRecordCount(); ++i) log->GetRecord(i)->FormatRow();
    saved = CProfileFile::Store(*log);
  } catch (const CArchiveException&) {
    return false;
  }
  auto again = CProfileFile::Load(saved);  // throws only when saving broke the file
  again->GetMaxOdometer();
  if (CProfileFile::Store(*again) != saved) __builtin_trap();
  return true;
}

// The history file reader. True: the bytes are a history file.
inline bool FuzzHistoryReader(const std::uint8_t* data, std::size_t size) {
  try {
    CArchive ar(std::span<const BYTE>(data, size));
    CHistoryLists lists;
    lists.Serialize(ar);
    lists.AddDefaultEntries();
    CProfileFile::StoreHistory(lists);
    return true;
  } catch (const CArchiveException&) {
    return false;
  }
}

#ifdef MOTLOG_FUZZ_CALENDAR
#include "CCalendarFileText.h"
#include "CCalendarItem.h"

// The calendar item reader, the cutting of an item out of a file it shares
// and its change in place there: text another program wrote into the store. The first few
// identifiers it names are looked up (each a whole parse): more would only
// repeat the same parse. True: an item was read.
inline bool FuzzCalendarItem(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  int lookups = 0;
  bool read = false;
  for (DWORD oid : CCalendarItem::OidsInICalendar(text)) {
    if (++lookups > 4) break;
    CCalendarFileText::Remove(text, oid);
    CCalendarFileText::Alone(text, oid);
    if (auto item = CCalendarItem::FromICalendar(nullptr, text, oid)) {
      item->ToICalendar(oid, CTime(0));
      CTime end;
      item->GetEnd(end);
      // The program's own change of the item in its place, over the file.
      const CTime day(0x40000000u);
      item->SetBody(u"x");
      if (item->GetKind() == ITEM_TASK) {
        item->SetDueDay(day);
      } else {
        item->SetStartDay(day);
      }
      item->UpdatedICalendar(text, day);
      read = true;
    }
  }
  return read;
}
#endif

#ifdef MOTLOG_FUZZ_IMPORT
#include <cstring>
#include <string_view>
#include <type_traits>

#include "CImportFormat.h"
#include "CImportMerge.h"
#include "CRecordFields.h"
#include "Settings.h"

// The same value, a number bit for bit.
template <typename A, typename B>
bool FuzzSameValue(const A& a, const B& b) {
  if constexpr (!std::is_same_v<A, B>) {
    return false;
  } else if constexpr (std::is_same_v<A, float>) {
    return std::memcmp(&a, &b, sizeof a) == 0;
  } else {
    return a == b;
  }
}

// The same value in every field of two records.
inline bool FuzzSameRecord(const CRecordBase& a, const CRecordBase& b) {
  if (a.GetType() != b.GetType()) return false;
  bool same = true;
  for (const CRecordField& field : CRecordFields::Of(a.GetType())) {
    field.VisitValue(a, [&](auto value) {
      field.VisitValue(b, [&](auto other) { same &= FuzzSameValue(value, other); });
    });
  }
  return same;
}

// The readers of other trackers' export files, as each format and as a
// generic CSV through the mapping its header suggests, and the merge of what
// they read into a car log twice (the second merge adds nothing). The records
// made as the rows are read are those made of the entries, with the same
// problems. True: the reading found a record.
inline bool FuzzImportRead(std::string_view text, ImportFormat format,
                           const CColumnMapping& mapping) {
  try {
    const CImportFile file = CImportFormat::Read(text, format, mapping);
    CMotlogord log;
    log.GetPrefs()->SetDistanceUnits("Kilometers");
    log.GetPrefs()->SetVolumeUnits("Imperial Gallons");
    const CImportRecords read = CImportFormat::ReadRecords(
        text, format, mapping,
        [&](const CImportFile&) -> const CUserPreferences& { return *log.GetPrefs(); });
    const auto made = CImportMerge::MakeRecords(file, *log.GetPrefs());
    if (read.records.size() != made.size() || read.lines.size() != made.size() ||
        read.file.problems.size() != file.problems.size() || read.file.format != file.format) {
      __builtin_trap();
    }
    for (std::size_t i = 0; i < made.size(); ++i) {
      if (!FuzzSameRecord(*read.records[i], *made[i]) || read.lines[i] != file.entries[i].line) {
        __builtin_trap();
      }
    }
    for (std::size_t i = 0; i < file.problems.size(); ++i) {
      const CImportProblem &a = read.file.problems[i], &b = file.problems[i];
      if (a.line != b.line || a.notice != b.notice || a.fillUp != b.fillUp ||
          a.reason.English() != b.reason.English()) {
        __builtin_trap();
      }
    }
    const auto starts =
        file.startsGiven ? CImportMerge::Starts::asRecorded : CImportMerge::Starts::fromLog;
    const auto preview =
        CImportMerge::Preview(log, CImportMerge::MakeRecords(file, *log.GetPrefs()), starts);
    const auto first =
        CImportMerge::Merge(log, CImportMerge::MakeRecords(file, *log.GetPrefs()), starts);
    if (preview.added != first.added) __builtin_trap();
    if (CImportMerge::Merge(log, CImportMerge::MakeRecords(file, *log.GetPrefs()), starts).added !=
        0) {
      __builtin_trap();
    }
    log.GetMaxOdometer();
    if (log.GetCostPerDistance() < 0) __builtin_trap();
    return !file.entries.empty();
  } catch (const CImportError&) {
    return false;
  }
}

// REQUIRES: a settings store (the preferences of the logs go there). True:
// some reading found a record.
inline bool FuzzImportReader(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  bool read = false;
  for (ImportFormat format : {ImportFormat::fuelio, ImportFormat::lubeLogger, ImportFormat::fuelly,
                              ImportFormat::motlog}) {
    read |= FuzzImportRead(text, format, CColumnMapping());
  }
  CColumnMapping mapping = CGenericCsvReader::Suggest(text);
  if (mapping.date < 0) mapping.date = 0;
  read |= FuzzImportRead(text, ImportFormat::generic, mapping);
  mapping.decimal = ',';
  mapping.header = false;
  mapping.dateOrder = DateOrder::dayMonthYear;
  read |= FuzzImportRead(text, ImportFormat::generic, mapping);
  CGenericCsvReader::Preview(text, mapping.separator, 5);
  CImportFormat::TableText(text);
  return read;
}
#endif
