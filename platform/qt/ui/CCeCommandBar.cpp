/*
 * Builds the menus and the button strip from resource tables, around actions that belong to the
 * frame. Create must come first: it makes the two Qt bars, which the other methods look up again
 * by type, and stores the frame that supplies the actions. Without those bars, loading menus or
 * buttons returns FALSE and the two listing methods return empty lists.
 */
#include "CCeCommandBar.h"

#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QVBoxLayout>

#include "CFrameWnd.h"
#include "CResources.h"
#include "CWinApp.h"
#include "PictureIcon.h"
#include "QtString.h"
#include "internal/Mnemonics.h"

MOTLOG_IMPLEMENT_DYNAMIC(CCeCommandBar, CWnd)

namespace {
QMenuBar* MenuBarOf(const CWnd* bar) {
  return bar->GetWidget() != nullptr ? bar->GetWidget()->findChild<QMenuBar*>() : nullptr;
}
QToolBar* ToolBarOf(const CWnd* bar) {
  return bar->GetWidget() != nullptr ? bar->GetWidget()->findChild<QToolBar*>() : nullptr;
}

// A drop-down whose only item is ID_FILE_MRU_FILE1 lists the recent files,
// afresh each time its menu opens: "&1 Roadster", the path as its tip.
void FillRecentFiles(QMenu* recent, CFrameWnd* frame) {
  // A list that has become shorter would otherwise keep entries from the last filling.
  recent->clear();
  CWinApp* app = AfxGetApp();
  const std::vector<CString> paths =
      app != nullptr ? app->GetRecentFileList().GetExisting() : std::vector<CString>();
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const QFileInfo file(ToQString(paths[i]));
    // Only the last suffix is dropped: "Roadster.v2.cmr" gives "Roadster.v2".
    QString name = file.completeBaseName();
    // Two profiles of one name are told apart by their folders.
    for (std::size_t j = 0; j < paths.size(); ++j) {
      if (j != i && QFileInfo(ToQString(paths[j])).completeBaseName() == name) {
        // With /a/Roadster.cmr and /b/Roadster.cmr the entries read "Roadster (/a)" and "Roadster
        // (/b)".
        name += QStringLiteral(" (") + file.absolutePath() + QLatin1Char(')');
        break;
      }
    }
    QAction* action = frame->GetCommandAction(ID_FILE_MRU_FILE1 + UINT(i));
    // Doubled so that Qt shows the character: "R&D" becomes "R&&D". This comes before the "&1"
    // prefix is added, whose single '&' must stay an access key.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
    action->setToolTip(file.absoluteFilePath());
    action->setStatusTip(file.absoluteFilePath());
    recent->addAction(action);
  }
  recent->menuAction()->setEnabled(!paths.empty());
}

// Fills `menu`, calling itself for nested popups. The first loop collects texts under the same
// condition by which the second uses them up, so `n` stays in step: Open, separator, Exit give two
// texts, and Exit takes marked[1]. A change to one loop needs the same change in the other.
void AddItems(QMenu* menu, const std::vector<CMenuItem>& items, CFrameWnd* frame) {
  // Each menu gives its items access keys of their own.
  QStringList texts;
  for (const CMenuItem& item : items) {
    if (!item.popup.empty() || item.nID != 0) texts.push_back(QString::fromUtf8(item.text));
  }
  const QStringList marked = WithMnemonics(texts);
  qsizetype n = 0;
  for (const CMenuItem& item : items) {
    if (item.popup.size() == 1 && item.popup.front().nID == ID_FILE_MRU_FILE1) {
      QMenu* recent = menu->addMenu(marked[n++]);
      // Tied to the parent menu's opening, not the submenu's own: a submenu disabled for an empty
      // list cannot be opened, so it could never refill itself.
      QObject::connect(menu, &QMenu::aboutToShow, recent,
                       [recent, frame] { FillRecentFiles(recent, frame); });
      FillRecentFiles(recent, frame);
    } else if (!item.popup.empty()) {
      AddItems(menu->addMenu(marked[n++]), item.popup, frame);
    } else if (item.nID == 0) {
      menu->addSeparator();
    } else {
      QAction* action = frame->GetCommandAction(item.nID);
      action->setText(marked[n++]);
      menu->addAction(action);
    }
  }
}
}  // namespace

BOOL CCeCommandBar::Create(CFrameWnd* pFrame, DWORD, UINT nID) {
  auto* window = qobject_cast<QMainWindow*>(pFrame->GetWidget());
  if (window == nullptr) return FALSE;
  auto* bar = new QWidget(window);
  auto* layout = new QVBoxLayout(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* menus = new QMenuBar(bar);
  // Keeps the menus inside the window, above the strip, on desktops that would move them to a
  // global menu bar.
  menus->setNativeMenuBar(false);
  layout->addWidget(menus);
  auto* buttons = new QToolBar(bar);
  buttons->setIconSize(QSize(16, 16));
  buttons->setMovable(false);
  // Each button says what it does beside its picture.
  buttons->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  buttons->hide();  // until buttons are loaded
  layout->addWidget(buttons);
  // The main window takes ownership of the bar and, with it, of both child bars.
  window->setMenuWidget(bar);
  AttachWidget(bar, pFrame, nID);
  m_pFrame = pFrame;
  return TRUE;
}

BOOL CCeCommandBar::InsertMenuBar(UINT nID) {
  const auto* entries = CResources::FindMenuBar(nID);
  QMenuBar* menus = MenuBarOf(this);
  if (entries == nullptr || menus == nullptr) return FALSE;
  QStringList labels;
  for (const CMenuBarEntry& entry : *entries) {
    labels.push_back(ToQString(entry.nLabelString != 0 ? CResources::LoadString(entry.nLabelString)
                                                       : CString(entry.menu.text)));
  }
  // Alt and the first letter opens a menu: File, Edit, Add..., Tools.
  labels = WithMnemonics(labels);
  qsizetype n = 0;
  for (const CMenuBarEntry& entry : *entries) {
    QMenu* menu = menus->addMenu(labels[n++]);
    AddItems(menu, entry.menu.popup, m_pFrame);
    CFrameWnd* frame = m_pFrame;
    // Connected after AddItems because Qt calls slots in the order of connection: recent files
    // held directly in this menu are listed first, then their states are updated.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [frame] { frame->UpdateCommandStates(); });
  }
  return TRUE;
}

BOOL CCeCommandBar::AddAdornments(DWORD) { return TRUE; }

BOOL CCeCommandBar::LoadToolBar(UINT nID) {
  const auto* buttons = CResources::FindToolBar(nID);
  QToolBar* strip = ToolBarOf(this);
  if (buttons == nullptr || strip == nullptr) return FALSE;
  for (const CToolBarButton& button : *buttons) {
    QAction* action = m_pFrame->GetCommandAction(button.nID);
    // A button without a picture shows its command's name instead: no
    // button of the strip is a blank square.
    if (action->icon().isNull() && button.nPicture != 0) {
      // An icon the action already has is kept, since the action is shared with the menus.
      action->setIcon(PictureIcon(button.nPicture));
    }
    // The string holds two parts around a line feed: "Opens a profile\nOpen" gives the tooltip
    // "Open". CButton uses the part before it. Without a line feed the action's tooltip stays as
    // it was.
    const CString prompt = CResources::LoadString(button.nID);
    const int newline = prompt.Find(u'\n');
    const CString name = newline >= 0 ? prompt.Mid(newline + 1) : CString();
    if (!name.IsEmpty()) action->setToolTip(ToQString(name));
    strip->addAction(action);
  }
  strip->show();
  // The strip has no moment of opening, as a menu has, to refresh its states, so they are set now.
  m_pFrame->UpdateCommandStates();
  return TRUE;
}

std::vector<CString> CCeCommandBar::GetMenuTitles() const {
  std::vector<CString> titles;
  if (QMenuBar* menus = MenuBarOf(this)) {
    for (QAction* action : menus->actions()) {
      titles.push_back(FromQString(WithoutMnemonic(action->text())));
    }
  }
  return titles;
}

// Relies on each action carrying its command number as its data; an action without one would be
// listed as 0.
std::vector<UINT> CCeCommandBar::GetButtonCommands() const {
  std::vector<UINT> ids;
  if (QToolBar* strip = ToolBarOf(this)) {
    for (QAction* action : strip->actions()) ids.push_back(action->data().toUInt());
  }
  return ids;
}
