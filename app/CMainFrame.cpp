#include "CMainFrame.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QMainWindow>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QStatusBar>
#include <QWidget>

#include <algorithm>

#include "CDocument.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CResources.h"
#include "CView.h"
#include "CWinApp.h"
#include "QtString.h"
#include "Resource.h"
#include "ShownText.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

namespace {
constexpr int kFirstWidth = 900;
constexpr int kFirstHeight = 650;
}  // namespace

CMainFrame::CMainFrame() : m_pszToolTips(8) {}

int CMainFrame::OnCreate() {
  if (CFrameWnd::OnCreate() == -1) return -1;
  const UINT tips[] = {IDS_TIP_NEW,  IDS_TIP_FILE,  IDS_TIP_HELP, IDS_TIP_CUT,
                       IDS_TIP_COPY, IDS_TIP_PASTE, IDS_TIP_ABOUT};
  // Text i goes into entry i + 1, cut to 255 characters; the bar is later given the list from
  // entry 1 on.
  for (int i = 0; i < 7; ++i)
    m_pszToolTips[std::size_t(i + 1)] = CResources::LoadString(tips[i]).Left(255);
  if (!m_wndCommandBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)) return -1;
  if (!m_wndCommandBar.InsertMenuBar(IDR_MAINFRAME)) return -1;
  if (!m_wndCommandBar.AddAdornments(0)) return -1;
  if (!m_wndCommandBar.LoadToolBar(IDR_MAINFRAME)) return -1;
  m_wndCommandBar.SetToolTips(std::vector<CString>(m_pszToolTips.begin() + 1, m_pszToolTips.end()));
  // The flags are added to the bar's present style, so those already set stay.
  m_wndCommandBar.SetBarStyle(m_wndCommandBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                              CBRS_SIZE_FIXED);
  // The status line is there from the start, as in any desktop window: the
  // first message (a service due, a command's prompt) then shows in place
  // instead of shrinking the records to make room for it.
  if (auto* window = qobject_cast<QMainWindow*>(GetWidget())) window->statusBar();
  // The desktop's entry for the program names its windows.
  QGuiApplication::setDesktopFileName(QStringLiteral("motlog"));
  PlaceWindow();
  return 0;
}

QSize CMainFrame::GetFirstWindowSize(const QRect& screen) {
  // Each side is capped at nine tenths of the free area: a free area of 800 x 600 gives 720 x 540.
  return QSize(std::min(kFirstWidth, screen.width() * 9 / 10),
               std::min(kFirstHeight, screen.height() * 9 / 10));
}

void CMainFrame::PlaceWindow() {
  CWinApp* app = AfxGetApp();
  const CString saved =
      app != nullptr ? app->GetProfileString(kPlacementSection, kPlacementKey) : CString();
  QWidget* window = GetWidget();
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!SetWindowPlacementText(saved) && window != nullptr && screen != nullptr) {
    const QRect area = screen->availableGeometry();
    window->resize(GetFirstWindowSize(area));
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
  }
  // Then where the docks were, how wide, floating or not, shown or not, in
  // the window of that size; a dock made later finds its place in what is
  // restored here.
  if (auto* main = qobject_cast<QMainWindow*>(window); main != nullptr && app != nullptr) {
    main->restoreState(QByteArray::fromBase64(
        ToQString(app->GetProfileString(kPlacementSection, kStateKey)).toLatin1()));
  }
}

BOOL CMainFrame::OnClose() {
  if (CWinApp* app = AfxGetApp()) {
    app->WriteProfileString(kPlacementSection, kPlacementKey, GetWindowPlacementText());
    if (auto* window = qobject_cast<QMainWindow*>(GetWidget())) {
      app->WriteProfileString(kPlacementSection, kStateKey,
                              FromQString(QString::fromLatin1(window->saveState().toBase64())));
    }
  }
  return CFrameWnd::OnClose();
}

void CMainFrame::OnUpdateFrameTitle() {
  QWidget* window = GetWidget();
  if (window == nullptr) return;
  CString title = AfxGetAppName();
  CDocument* doc = GetActiveDocument();
  const CString name = doc != nullptr ? ShowProfileName(ShownToUser, doc->GetTitle()) : CString();
  if (!name.IsEmpty()) {
    // The car as the tree's first line names it, once it has a make or model.
    CString car;
    if (auto* motlogDoc = dynamic_cast<CMotlogDoc*>(doc);
        motlogDoc != nullptr && motlogDoc->GetCarLog() != nullptr) {
      car = motlogDoc->GetCarLog()->GetProfile()->GetDescription();
    }
    CString shown = car.IsEmpty() || car == name ? name : name + " (" + car + ")";
    // A profile open in another copy: this window is the one that only shows it.
    if (auto* view = dynamic_cast<CMotlogView*>(GetActiveView()); view != nullptr && view->IsReadOnly()) {
      shown += " " + Motlog::Tr("[read-only]");
    }
    title = shown + " - " + title;
  }
  window->setWindowTitle(ToQString(title));
}

BOOL CMainFrame::OnCmdMsg(UINT nID, CmdCall call) {
  if (CDocument* doc = GetActiveDocument()) {
    // The first view that handles the command ends the search. The active view is passed over here
    // and left to the base's routing.
    for (CView* view : doc->GetViews()) {
      if (view != GetActiveView() && view->OnCmdMsg(nID, call)) return TRUE;
    }
  }
  return CFrameWnd::OnCmdMsg(nID, call);
}
