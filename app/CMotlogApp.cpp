#include "CMotlogApp.h"

#include "CAboutDlg.h"
#include "CCommandLineInfo.h"
#include "CFrameWnd.h"
#include "CMainFrame.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CSingleDocTemplate.h"
#include "Resource.h"

CMotlogApp::CMotlogApp() { MapCommand(ID_APP_ABOUT, &CMotlogApp::OnAppAbout); }

BOOL CMotlogApp::InitInstance() {
  SetRegistryKey("Quorvati");
  LoadStdProfileSettings(0);
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMotlogDoc),
                                        RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CMotlogView)));
  CCommandLineInfo cmdInfo;
  ParseCommandLine(cmdInfo);
  // A profile named on the command line is opened by the view's start-up
  // routine, as Open Car Profile opens it; the document starts new.
  const CString startupFile =
      cmdInfo.m_nShellCommand == CCommandLineInfo::FileOpen ? cmdInfo.m_strFileName : CString();
  cmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
  if (!ProcessShellCommand(cmdInfo)) return FALSE;
  if (auto* view = dynamic_cast<CMotlogView*>(m_pMainWnd->GetActiveView())) {
    view->SetStartupFile(startupFile);
  }
  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  return TRUE;
}

void CMotlogApp::OnAppAbout() {
  CAboutDlg aboutDlg;
  aboutDlg.DoModal();
}
