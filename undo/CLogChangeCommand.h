// CLogChangeCommand: one confirmed change of the open profile (a record
// added, edited or deleted, the car's details edited) on the undo stack.
// Undo puts the snapshot from before the change back, redo the one from
// after it; the view does the putting back, through its after-change
// routine, so the file, the tree, the tasks and the appointments follow.
#pragma once

#include <QUndoCommand>

#include <functional>

#include "CLogSnapshot.h"

class CLogChangeCommand : public QUndoCommand {
 public:
  using Apply = std::function<void(const CLogSnapshot&)>;

  // The change has been made already: the first redo, when the stack takes
  // the command, does nothing.
  CLogChangeCommand(const QString& text, CLogSnapshot before, CLogSnapshot after, Apply apply);

  void undo() override;
  void redo() override;

  // The history shares one copy of bytes that two steps hold alike.
  CLogSnapshot& Before() { return m_before; }
  const CLogSnapshot& Before() const { return m_before; }
  const CLogSnapshot& After() const { return m_after; }

 private:
  CLogSnapshot m_before;
  CLogSnapshot m_after;
  Apply m_apply;
  bool m_bDone = true;
};
