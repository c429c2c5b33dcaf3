/*
 * Builds the main window and carries commands between Qt and the program. LoadFrame comes first,
 * because the actions belong to its widget. A triggered action calls SendCommand, which passes the
 * number through OnCmdMsg and then refreshes the actions; UpdateCommandStates sends each number
 * down the same path as a probe. Closing arrives as a Qt event and is decided by OnClose.
 */
#include "CFrameWnd.h"

#include <QAction>
#include <QCloseEvent>
#include <QIcon>
#include <QMainWindow>
#include <QPointer>

#include <map>

#include "CDocument.h"
#include "CResources.h"
#include "CView.h"
#include "CWinApp.h"
#include "QtString.h"
#include "ShownText.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

namespace {
class FrameWidget : public QMainWindow {
 public:
  explicit FrameWidget(CFrameWnd* frame) : m_frame(frame) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    if (m_frame->OnClose()) {
      event->accept();
    } else {
      // An ignored close event leaves the window open.
      event->ignore();
    }
  }

 private:
  CFrameWnd* m_frame;
};
}  // namespace

struct CFrameWnd::Impl {
  // The window owns the actions; a QPointer turns null when Qt deletes its action, so no entry
  // dangles.
  std::map<UINT, QPointer<QAction>> actions;
};

CFrameWnd::CFrameWnd() : m_pImpl(std::make_unique<Impl>()) {}

CFrameWnd::~CFrameWnd() {
  // Left to member destruction, the view would go only after DestroyWindow; here it goes while the
  // window still stands.
  m_pView.reset();
  DestroyWindow();
}

BOOL CFrameWnd::PreCreateWindow() { return TRUE; }

int CFrameWnd::OnCreate() { return 0; }

BOOL CFrameWnd::LoadFrame(UINT nIDResource, CDocument* pDocument, const CRuntimeClass* pViewClass) {
  if (!PreCreateWindow()) return FALSE;
  auto* window = new FrameWidget(this);
  // Must precede the shortcuts, since GetCommandAction hangs each action on GetWidget().
  AttachWidget(window, nullptr, 0);
  m_pDocument = pDocument;
  const CString icon = CResources::PicturePath(nIDResource);
  if (!icon.IsEmpty()) window->setWindowIcon(QIcon(ToQString(icon)));
  if (const auto* keys = CResources::FindAccelerators(nIDResource)) {
    // A command listed again takes another key; its menu item shows the first.
    for (const CAccelerator& key : *keys) {
      QAction* action = GetCommandAction(key.nID);
      QList<QKeySequence> shortcuts = action->shortcuts();
      shortcuts << QKeySequence(QString::fromUtf8(key.keys));
      action->setShortcuts(shortcuts);
      action->setShortcutContext(Qt::WindowShortcut);
    }
  }
  if (OnCreate() == -1) return FALSE;
  if (pViewClass != nullptr && pViewClass->m_pfnCreateObject != nullptr) {
    std::unique_ptr<CObject> object = pViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object.get());
    if (view == nullptr) return FALSE;
    // Released only after the cast succeeded, so an object that is no CView is still freed by
    // `object`.
    object.release();
    m_pView.reset(view);
    if (!view->CreateView(this, pDocument)) return FALSE;
    window->setCentralWidget(view->GetWidget());
    // Set last: until CreateView has succeeded, no command is routed to the view.
    m_pActiveView = view;
  }
  UpdateCommandStates();
  OnUpdateFrameTitle();
  return TRUE;
}

CDocument* CFrameWnd::GetActiveDocument() const {
  return m_pActiveView != nullptr ? m_pActiveView->GetDocument() : m_pDocument;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, CmdCall call) {
  // The first target to return TRUE ends the search, so the view can take a command before the
  // frame or application sees it.
  if (m_pActiveView != nullptr && m_pActiveView->OnCmdMsg(nID, call)) return TRUE;
  if (CWnd::OnCmdMsg(nID, call)) return TRUE;
  CWinApp* app = AfxGetApp();
  return app != nullptr && app->OnCmdMsg(nID, call);
}

BOOL CFrameWnd::OnCommand(UINT nID, int nCode) {
  if (nCode != BN_CLICKED) return FALSE;
  SendCommand(nID);
  return TRUE;
}

void CFrameWnd::SendCommand(UINT nID) {
  // The command may close the window and destroy the frame with it; `alive` is a local, so it can
  // be tested without touching members.
  QPointer<QWidget> alive = GetWidget();
  OnCmdMsg(nID, CmdCall::run);
  if (alive) UpdateCommandStates();
}

void CFrameWnd::UpdateCommandStates() {
  for (auto& [id, action] : m_pImpl->actions) {
    if (action) action->setEnabled(OnCmdMsg(id, CmdCall::probe) != FALSE);
  }
}

QAction* CFrameWnd::GetCommandAction(UINT nID) {
  // An empty slot means first use or an action Qt has deleted; both get a new one.
  QPointer<QAction>& slot = m_pImpl->actions[nID];
  if (!slot) {
    auto* action = new QAction(GetWidget());
    action->setData(nID);
    // The shortcut works wherever the focus is in the window, menu or not.
    GetWidget()->addAction(action);
    // With the action as context, the connection ends when the action does.
    QObject::connect(action, &QAction::triggered, action, [this, nID] { SendCommand(nID); });
    const CString prompt = CResources::LoadString(nID);
    // "Opens a file\nOpen" gives the status tip "Opens a file" and the tool tip "Open"; without a
    // line break the whole text is the status tip.
    const int newline = prompt.Find(u'\n');
    action->setStatusTip(ToQString(newline >= 0 ? prompt.Left(newline) : prompt));
    if (newline >= 0) action->setToolTip(ToQString(prompt.Mid(newline + 1)));
    slot = action;
  }
  return slot.data();
}

BOOL CFrameWnd::HasCommandAction(UINT nID) const {
  const auto it = m_pImpl->actions.find(nID);
  return it != m_pImpl->actions.end() && it->second;
}

void CFrameWnd::OnUpdateFrameTitle() {
  QWidget* window = GetWidget();
  if (window == nullptr) return;
  const CString app = AfxGetAppName();
  CDocument* doc = GetActiveDocument();
  const CString title = doc != nullptr ? ShowProfileName(ShownToUser, doc->GetTitle()) : CString();
  // Title "Trip" and name "App" give "Trip - App"; an empty title leaves "App".
  window->setWindowTitle(ToQString(title.IsEmpty() ? app : title + " - " + app));
}

CString CFrameWnd::GetWindowPlacementText() const {
  const QWidget* window = GetWidget();
  if (window == nullptr) return CString();
  // The geometry is binary; Base64 makes it plain ASCII that survives storage as text.
  return FromQString(QString::fromLatin1(window->saveGeometry().toBase64()));
}

BOOL CFrameWnd::SetWindowPlacementText(const CString& saved) {
  QWidget* window = GetWidget();
  if (window == nullptr || saved.IsEmpty()) return FALSE;
  // Qt puts the window back on the screen it was on, and inside that
  // screen's free area, when the screen is still there.
  const QByteArray bytes = QByteArray::fromBase64(ToQString(saved).toLatin1());
  return window->restoreGeometry(bytes) ? TRUE : FALSE;
}

void CFrameWnd::SendClose() {
  // Goes through closeEvent, so OnClose can still refuse.
  if (QWidget* window = GetWidget()) window->close();
}

BOOL CFrameWnd::OnClose() {
  CDocument* doc = GetActiveDocument();
  return doc == nullptr || doc->SaveModified();
}
