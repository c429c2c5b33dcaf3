// CCeCommandBar: the frame's command bar, a menu bar of drop-down menus
// above a strip of picture buttons. Its menu items and buttons are the
// frame's command actions, so they run through the frame's routing and are
// enabled exactly when a target handles them.
#pragma once

#include <vector>

#include "CWnd.h"
#include "WindowStyles.h"

class CFrameWnd;

class CCeCommandBar : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CCeCommandBar)

 public:
  // Places the bar at the top of `pFrame`.
  BOOL Create(CFrameWnd* pFrame, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP,
              UINT nID = 59392);
  // Adds the drop-down menus of menu bar resource `nID`; FALSE when the
  // resource does not exist.
  BOOL InsertMenuBar(UINT nID);
  // Close and OK buttons on the command bar; a desktop window has its own.
  BOOL AddAdornments(DWORD dwFlags = 0);
  // Appends the buttons of button strip resource `nID`; FALSE when the
  // resource does not exist. Each button's tooltip is its command's name in
  // the string table (the text after the line feed).
  BOOL LoadToolBar(UINT nID);
  // The bar's tooltip list, kept as given.
  void SetToolTips(const std::vector<CString>& texts) { m_toolTips = texts; }
  const std::vector<CString>& GetToolTips() const { return m_toolTips; }
  void SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle; }
  DWORD GetBarStyle() const { return m_dwBarStyle; }

  // What the bar shows, in order: the menu titles and the buttons' commands.
  std::vector<CString> GetMenuTitles() const;
  std::vector<UINT> GetButtonCommands() const;

 private:
  CFrameWnd* m_pFrame = nullptr;
  std::vector<CString> m_toolTips;
  DWORD m_dwBarStyle = 0;
};
