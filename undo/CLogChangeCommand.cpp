/*
 * Hands one of two stored snapshots to a callback, with a flag telling whether the change
 * currently stands.
 */
#include "CLogChangeCommand.h"

#include <utility>

CLogChangeCommand::CLogChangeCommand(const QString& text, CLogSnapshot before, CLogSnapshot after,
                                     Apply apply)
    : QUndoCommand(text),
      m_before(std::move(before)),
      m_after(std::move(after)),
      m_apply(std::move(apply)) {}

void CLogChangeCommand::undo() {
  // Cleared so that the next redo applies its snapshot.
  m_bDone = false;
  m_apply(m_before);
}

void CLogChangeCommand::redo() {
  if (m_bDone) return;
  m_bDone = true;
  m_apply(m_after);
}
