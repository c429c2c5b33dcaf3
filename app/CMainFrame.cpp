#include "CMainFrame.h"

#include "CDocument.h"
#include "CResources.h"
#include "CView.h"
#include "Resource.h"

MOTLOG_IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

CMainFrame::CMainFrame() : m_pszToolTips(8) {}

int CMainFrame::OnCreate() {
  if (CFrameWnd::OnCreate() == -1) return -1;
  const UINT tips[] = {IDS_TIP_NEW,  IDS_TIP_FILE,  IDS_TIP_HELP, IDS_TIP_CUT,
                       IDS_TIP_COPY, IDS_TIP_PASTE, IDS_TIP_ABOUT};
  for (int i = 0; i < 7; ++i)
    m_pszToolTips[std::size_t(i + 1)] = CResources::LoadString(tips[i]).Left(255);
  if (!m_wndCommandBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_TOOLBAR)) return -1;
  if (!m_wndCommandBar.InsertMenuBar(IDR_MAINFRAME)) return -1;
  if (!m_wndCommandBar.AddAdornments(0)) return -1;
  if (!m_wndCommandBar.LoadToolBar(IDR_MAINFRAME)) return -1;
  m_wndCommandBar.SetToolTips(std::vector<CString>(m_pszToolTips.begin() + 1, m_pszToolTips.end()));
  m_wndCommandBar.SetBarStyle(m_wndCommandBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY |
                              CBRS_SIZE_FIXED);
  return 0;
}

BOOL CMainFrame::OnCmdMsg(UINT nID, CmdCall call) {
  if (CDocument* doc = GetActiveDocument()) {
    for (CView* view : doc->GetViews()) {
      if (view != GetActiveView() && view->OnCmdMsg(nID, call)) return TRUE;
    }
  }
  return CFrameWnd::OnCmdMsg(nID, call);
}
