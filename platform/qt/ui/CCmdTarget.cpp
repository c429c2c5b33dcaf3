#include "CCmdTarget.h"

MOTLOG_IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

BOOL CCmdTarget::OnCmdMsg(UINT nID, CmdCall call) {
  const auto it = m_commands.find(nID);
  if (it == m_commands.end()) return FALSE;
  if (call == CmdCall::run) {
    // The handler may replace its own table entry; run a copy.
    const std::function<void()> handler = it->second;
    handler();
  }
  return TRUE;
}
