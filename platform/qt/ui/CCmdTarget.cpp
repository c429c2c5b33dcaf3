#include "CCmdTarget.h"

MOTLOG_IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

BOOL CCmdTarget::OnCmdMsg(UINT nID, CmdCall call) {
  const auto it = m_commands.find(nID);
  if (it == m_commands.end()) return FALSE;
  const auto state = m_states.find(nID);
  // A command that is not offered now is handled here all the same: it
  // does nothing, and goes no further.
  if (state != m_states.end() && !state->second()) return call == CmdCall::run;
  if (call == CmdCall::run) {
    // The handler may replace its own table entry; run a copy.
    const std::function<void()> handler = it->second;
    handler();
  }
  return TRUE;
}
