// CMainFrame: the program's main window with its command bar. It handles no
// command itself; it passes commands on to the document's views. It opens
// where and as large as it was last closed, and its caption names the
// profile and its car. Its docks come back as they were left.
#pragma once

#include <vector>

#include "CCeCommandBar.h"
#include "CFrameWnd.h"

class QRect;
class QSize;

class CMainFrame : public CFrameWnd {
  MOTLOG_DECLARE_DYNCREATE(CMainFrame)

 public:
  CMainFrame();

  // Builds the command bar: menu bar 128, no adornments, button strip 128,
  // the seven tooltip texts. -1 when any of it fails. Then gives the window
  // its last size and place, or the first window's size.
  int OnCreate() override;
  // Offers the command to the document's views other than the active one
  // first, then routes it the usual way.
  BOOL OnCmdMsg(UINT nID, CmdCall call = CmdCall::run) override;
  // Remembers the window's size and place and its docks', then asks as the
  // base does.
  BOOL OnClose() override;
  // "Roadster (2001 Acme Roadster) - Motlog".
  void OnUpdateFrameTitle() override;

  CCeCommandBar& GetCommandBar() { return m_wndCommandBar; }

  // The first window on a screen whose free area is `screen`: about
  // 900 x 650 on a 1920 x 1080 screen, never more than most of the screen.
  static QSize GetFirstWindowSize(const QRect& screen);
  // Where the window's size and place are kept.
  static constexpr const char* kPlacementSection = "Window";
  static constexpr const char* kPlacementKey = "Geometry";
  // And where its docks are (the service list): area, width, floating, shown.
  static constexpr const char* kStateKey = "State";

 private:
  void PlaceWindow();

  CCeCommandBar m_wndCommandBar;
  // Entry 0 stays empty; entries 1 to 7 are the tooltip texts.
  std::vector<CString> m_pszToolTips;
};
