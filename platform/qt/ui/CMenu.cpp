/*
 * Collects items in a list and builds a QMenu from them only when the menu is shown; if a UI
 * driver is set, it gets the list instead. Both ways yield one command number, with 0 for no
 * choice. CreatePopupMenu has to come first, or nothing can be added.
 */
#include "CMenu.h"

#include <QAction>
#include <QMenu>
#include <QPoint>

#include "CWnd.h"
#include "QtString.h"
#include "internal/Mnemonics.h"

BOOL CMenu::CreatePopupMenu() {
  m_items.clear();
  m_bCreated = TRUE;
  return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, const CString& text) {
  if (!m_bCreated) return FALSE;
  m_items.push_back({(nFlags & MF_SEPARATOR) != 0 ? 0u : nIDNewItem, text});
  return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT, int x, int y, CWnd* pWnd) {
  if (!m_bCreated || m_items.empty()) return FALSE;
  UINT chosen = 0;
  if (IUiDriver* driver = GetUiDriver()) {
    chosen = driver->OnPopupMenu(m_items);
  } else {
    QMenu menu(pWnd != nullptr ? pWnd->GetWidget() : nullptr);
    QStringList texts;
    for (const CPopupMenuItem& item : m_items) {
      if (item.nID != 0) texts.push_back(ToQString(item.text));
    }
    const QStringList marked = WithMnemonics(texts);
    // Counts only the items with text, since `marked` has no entry for separators: in Open,
    // separator, Close, the third item takes marked[1].
    qsizetype n = 0;
    for (const CPopupMenuItem& item : m_items) {
      if (item.nID == 0) {
        menu.addSeparator();
      } else {
        menu.addAction(marked[n++])->setData(item.nID);
      }
    }
    if (QAction* action = menu.exec(QPoint(x, y))) chosen = action->data().toUInt();
  }
  if (chosen == 0) return FALSE;
  if (pWnd != nullptr) pWnd->OnCommand(chosen, BN_CLICKED);
  return TRUE;
}

BOOL CMenu::DestroyMenu() {
  m_items.clear();
  m_bCreated = FALSE;
  return TRUE;
}
