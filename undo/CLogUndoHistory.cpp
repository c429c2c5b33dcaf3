#include "CLogUndoHistory.h"

#include <set>
#include <utility>

CLogUndoHistory::CLogUndoHistory(int maxSteps, std::size_t maxBytes)
    : m_nMaxSteps(maxSteps < 1 ? 1 : maxSteps), m_nMaxBytes(maxBytes) {}

void CLogUndoHistory::SetChanged(std::function<void()> changed) { m_changed = std::move(changed); }

void CLogUndoHistory::Push(std::unique_ptr<CLogChangeCommand> command) {
  m_steps.resize(m_nIndex);
  if (!m_steps.empty()) {
    // The profile as the last step left it is where this one starts, most
    // often byte for byte: one copy does for both.
    const auto& previous = m_steps.back()->After().profile;
    auto& before = command->Before().profile;
    if (previous != nullptr && before != nullptr && previous != before && *previous == *before) {
      before = previous;
    }
  }
  m_steps.push_back(std::move(command));
  m_nIndex = int(m_steps.size());
  DropOldest();
  Changed();
}

void CLogUndoHistory::DropOldest() {
  std::size_t drop = 0;
  if (int(m_steps.size()) > m_nMaxSteps) drop = m_steps.size() - std::size_t(m_nMaxSteps);
  // The bytes are counted again after each step dropped: a copy shared with
  // the next step stays while that step does.
  auto erase = [this](std::size_t n) {
    m_steps.erase(m_steps.begin(), m_steps.begin() + std::ptrdiff_t(n));
    m_nIndex -= int(n);
  };
  erase(drop);
  while (m_steps.size() > 1 && GetBytesHeld() > m_nMaxBytes) erase(1);
}

bool CLogUndoHistory::CanUndo() const { return m_nIndex > 0; }

bool CLogUndoHistory::CanRedo() const { return m_nIndex < int(m_steps.size()); }

// As the stack of the window library does: the step is applied first and
// counted as undone after, so that what runs while it is applied sees it
// still done.
void CLogUndoHistory::Undo() {
  if (!CanUndo()) return;
  m_steps[std::size_t(m_nIndex - 1)]->undo();
  --m_nIndex;
  Changed();
}

void CLogUndoHistory::Redo() {
  if (!CanRedo()) return;
  m_steps[std::size_t(m_nIndex)]->redo();
  ++m_nIndex;
  Changed();
}

void CLogUndoHistory::Clear() {
  if (m_steps.empty()) return;
  m_steps.clear();
  m_nIndex = 0;
  Changed();
}

int CLogUndoHistory::GetStepCount() const { return int(m_steps.size()); }

std::size_t CLogUndoHistory::GetBytesHeld() const {
  std::set<const void*> counted;
  std::size_t bytes = 0;
  ForEachSnapshot([&](const CLogSnapshot& snapshot) {
    bytes += snapshot.BytesHeld();
    // A shared copy is counted once.
    if (snapshot.profile != nullptr && !counted.insert(snapshot.profile.get()).second) {
      bytes -= snapshot.profile->size();
    }
  });
  return bytes;
}

int CLogUndoHistory::GetProfileCopyCount() const {
  std::set<const void*> copies;
  ForEachSnapshot([&](const CLogSnapshot& snapshot) {
    if (snapshot.profile != nullptr) copies.insert(snapshot.profile.get());
  });
  return int(copies.size());
}

void CLogUndoHistory::Changed() const {
  if (m_changed) m_changed();
}
