// CLogUndoHistory: the changes of the open profile that Edit, Undo and Redo
// step through. It keeps at most a number of steps and about a number of
// bytes of snapshots, dropping the oldest steps first; the newest step stays
// even when it alone is larger, so that the last change can always be undone.
// A step's "before" shares the bytes of the previous step's "after" when
// they are the same, so the history holds about one copy of the profile per
// step.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "CLogChangeCommand.h"

class CLogUndoHistory {
 public:
  static constexpr int kDefaultSteps = 100;
  static constexpr std::size_t kDefaultBytes = std::size_t(64) << 20;

  explicit CLogUndoHistory(int maxSteps = kDefaultSteps, std::size_t maxBytes = kDefaultBytes);

  // Called after every step pushed, undone, redone or forgotten.
  void SetChanged(std::function<void()> changed);

  // The change has been made already; the steps undone before it go.
  void Push(std::unique_ptr<CLogChangeCommand> command);
  bool CanUndo() const;
  bool CanRedo() const;
  void Undo();
  void Redo();
  void Clear();

  // The steps kept, and what their snapshots hold: each copy of profile
  // bytes counted once however many steps share it.
  int GetStepCount() const;
  std::size_t GetBytesHeld() const;
  int GetProfileCopyCount() const;

 private:
  void DropOldest();
  void Changed() const;
  template <class Visit>
  void ForEachSnapshot(Visit visit) const {
    for (const auto& step : m_steps) {
      visit(step->Before());
      visit(step->After());
    }
  }

  int m_nMaxSteps;
  std::size_t m_nMaxBytes;
  std::vector<std::unique_ptr<CLogChangeCommand>> m_steps;
  int m_nIndex = 0;  // the steps before it are done
  std::function<void()> m_changed;
};
