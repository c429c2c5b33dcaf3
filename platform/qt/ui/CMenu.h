// CMenu: a pop-up menu of command items. The chosen command is sent to the
// window given to TrackPopupMenu.
#pragma once

#include <vector>

#include "CString.h"
#include "IUiDriver.h"
#include "WinTypes.h"

class CWnd;

enum : UINT { MF_STRING = 0x0000, MF_SEPARATOR = 0x0800 };

class CMenu {
 public:
  BOOL CreatePopupMenu();
  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, const CString& text = CString());
  int GetMenuItemCount() const { return static_cast<int>(m_items.size()); }
  const std::vector<CPopupMenuItem>& GetItems() const { return m_items; }
  // Shows the menu at (x, y) in screen pixels and waits for a choice; the
  // chosen item's command goes to `pWnd` through OnCommand. FALSE when
  // nothing was chosen.
  BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);
  BOOL DestroyMenu();

 private:
  BOOL m_bCreated = FALSE;
  std::vector<CPopupMenuItem> m_items;
};
