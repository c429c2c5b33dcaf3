// CChangeHistory: the changes of this run that Edit, Undo and Redo step
// through. Each is the open profile as it stood before and after it (its
// file's bytes, which file, and the calendar items of its service visits);
// a step puts one of them back and runs the view's after-change routine.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "CLogSnapshot.h"
#include "WinTypes.h"

class CLogUndoHistory;
class CMotlogord;
class CMotlogView;
class CProfileFiles;
class CReminders;

class CChangeHistory {
 public:
  CChangeHistory(CMotlogView& view, CProfileFiles& files, CReminders& reminders);
  ~CChangeHistory();
  CChangeHistory(const CChangeHistory&) = delete;
  CChangeHistory& operator=(const CChangeHistory&) = delete;

  // The profile as it stands now, with the calendar items of its service
  // visits and of `oids`.
  CLogSnapshot TakeSnapshot(const std::set<DWORD>& oids = {});
  // A change named `what` (translated when shown), from `before` to now, put
  // on the history; nothing when it changed nothing.
  void RecordChange(const char* what, CLogSnapshot before);
  void Undo();
  void Redo();
  BOOL CanUndo() const;
  BOOL CanRedo() const;
  // Another profile is open: the changes of the last one cannot be undone.
  void Forget();

 private:
  void PutBack(const CLogSnapshot& snapshot);
  // The snapshot with `saved` as its profile's bytes, or with bytes made now,
  // and the calendar items of `items` (the log's service visits') and `oids`.
  CLogSnapshot Snapshot(std::shared_ptr<const std::vector<BYTE>> saved,
                        const std::set<DWORD>& items, const std::set<DWORD>& oids);

  CMotlogView& m_view;
  CProfileFiles& m_files;
  CReminders& m_reminders;
  // The profile's bytes at the end of the last step, the log they are of
  // and its change stamp then: the next step starts from them while the
  // log has not changed since.
  std::shared_ptr<const std::vector<BYTE>> m_lastAfter;
  std::set<DWORD> m_lastAfterItems;  // the calendar items its visits carry
  const CMotlogord* m_pLastAfterLog = nullptr;
  std::uint64_t m_nLastAfterStamp = 0;
  // The last hundred steps, within 64 MiB of snapshots.
  std::unique_ptr<CLogUndoHistory> m_pUndoHistory;
};
