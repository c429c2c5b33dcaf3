// The undo history's bounds: the steps it keeps, the bytes its snapshots may
// hold, and one copy of the profile for a step's start and the last one's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "CLogUndoHistory.h"

namespace {
// The profile after `n` changes: `size` bytes, all of them `n`.
CLogSnapshot State(int n, std::size_t size = 100) {
  CLogSnapshot snapshot;
  snapshot.profile = std::make_shared<const std::vector<BYTE>>(size, BYTE(n));
  return snapshot;
}

// Pushes changes 1 to `changes`, each taken fresh as the view takes them
// (its "before" a copy of its own), and returns the states undo puts back,
// newest first, until there is nothing more to undo.
std::vector<int> UndoneAfter(CLogUndoHistory& history, int changes, std::size_t size = 100) {
  std::vector<int> putBack;
  for (int n = 1; n <= changes; ++n) {
    history.Push(std::make_unique<CLogChangeCommand>(
        "change", State(n - 1, size), State(n, size),
        [&putBack](const CLogSnapshot& s) { putBack.push_back(int(s.profile->front())); }));
  }
  while (history.CanUndo()) history.Undo();
  return putBack;
}
}  // namespace

TEST(UndoHistoryTest, KeepsTheNewestStepsUpToItsLimit) {
  CLogUndoHistory history(3);
  EXPECT_EQ(UndoneAfter(history, 5), (std::vector<int>{4, 3, 2}));
}

TEST(UndoHistoryTest, DropsTheOldestStepsBeyondItsBytesButAlwaysKeepsTheLast) {
  struct Case {
    std::size_t maxBytes;
    std::size_t size;
    std::vector<int> undone;
  };
  // Four steps sharing their copies hold five copies of `size` bytes.
  for (const Case& c :
       {Case{1000, 100, {3, 2, 1, 0}}, Case{350, 100, {3, 2}}, Case{50, 100, {3}}}) {
    CLogUndoHistory history(100, c.maxBytes);
    EXPECT_EQ(UndoneAfter(history, 4, c.size), c.undone) << c.maxBytes;
    EXPECT_LE(history.GetBytesHeld(), std::max(c.maxBytes, 2 * c.size)) << c.maxBytes;
  }
}

TEST(UndoHistoryTest, AStepsStartSharesTheLastStepsEnd) {
  CLogUndoHistory history;
  UndoneAfter(history, 10, 1000);
  EXPECT_EQ(history.GetProfileCopyCount(), 11);
  EXPECT_EQ(history.GetBytesHeld(), 11u * 1000u);
}
