// CMainFrame: the program's main window with its command bar. It handles no
// command itself; it passes commands on to the document's views.
#pragma once

#include <vector>

#include "CCeCommandBar.h"
#include "CFrameWnd.h"

class CMainFrame : public CFrameWnd {
  MOTLOG_DECLARE_DYNCREATE(CMainFrame)

 public:
  CMainFrame();

  // Builds the command bar: menu bar 128, no adornments, button strip 128,
  // the seven tooltip texts. -1 when any of it fails.
  int OnCreate() override;
  // Offers the command to the document's views other than the active one
  // first, then routes it the usual way.
  BOOL OnCmdMsg(UINT nID, CmdCall call = CmdCall::run) override;

  CCeCommandBar& GetCommandBar() { return m_wndCommandBar; }

 private:
  CCeCommandBar m_wndCommandBar;
  // Entry 0 stays empty; entries 1 to 7 are the tooltip texts.
  std::vector<CString> m_pszToolTips;
};
