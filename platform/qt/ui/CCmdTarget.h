// CCmdTarget: an object with a command table, command number -> handler.
// Menus, buttons and shortcuts raise command numbers; OnCmdMsg offers a
// number to a target, which runs its handler or passes the number on.
#pragma once

#include <functional>
#include <map>

#include "UiRuntime.h"
#include "WinTypes.h"

// Whether OnCmdMsg runs the handler or only asks whether one exists (the
// frame enables a menu item or button exactly when some target handles it).
enum class CmdCall { run, probe };

class CCmdTarget : public CObject {
  MOTLOG_DECLARE_DYNAMIC(CCmdTarget)

 public:
  CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // TRUE when this target (or one it passes the command to) handles `nID`;
  // with CmdCall::run the handler has run. The base looks in the own table.
  virtual BOOL OnCmdMsg(UINT nID, CmdCall call = CmdCall::run);

 protected:
  // Adds `handler` to the command table; a later entry for the same number
  // replaces the earlier one.
  template <typename T>
  void MapCommand(UINT nID, void (T::*handler)()) {
    T* self = static_cast<T*>(this);
    m_commands[nID] = [self, handler] { (self->*handler)(); };
  }
  void MapCommand(UINT nID, std::function<void()> handler) { m_commands[nID] = std::move(handler); }
  // The command `nID` is offered (its menu item and keys enabled) only while
  // `isEnabled` says so; without it, whenever the command has a handler.
  void MapCommandState(UINT nID, std::function<BOOL()> isEnabled) {
    m_states[nID] = std::move(isEnabled);
  }
  BOOL HasOwnCommand(UINT nID) const { return m_commands.count(nID) != 0; }

 private:
  std::map<UINT, std::function<void()>> m_commands;
  std::map<UINT, std::function<BOOL()>> m_states;
};
