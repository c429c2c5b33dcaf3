/*
 * Starts the program and tells the user about trouble with the settings store. InitInstance sets
 * up the settings, the document template, the first document and the window, in that order.
 * CheckSettingsStore and OnSettingsNotSaved share one flag, so that together they show at most one
 * message per run.
 */
#include "CMotlogApp.h"

#include <QtGlobal>

#include "CAboutDlg.h"
#include "CCommandLineInfo.h"
#include "CFrameWnd.h"
#include "CMainFrame.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CSingleDocTemplate.h"
#include "MessageBox.h"
#include "Resource.h"
#include "Settings.h"
#include "Translation.h"

CMotlogApp::CMotlogApp() { MapCommand(ID_APP_ABOUT, &CMotlogApp::OnAppAbout); }

BOOL CMotlogApp::InitInstance() {
  // The key decides where the settings are kept, so it is set before they are loaded.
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
  // The file name was copied out first; from here on the start is the same with or without a file.
  cmdInfo.m_nShellCommand = CCommandLineInfo::FileNew;
  if (!ProcessShellCommand(cmdInfo)) return FALSE;
  // The view must have the path before the window is shown, since its first paint opens the
  // profile. The path is empty when no file was named.
  if (auto* view = dynamic_cast<CMotlogView*>(m_pMainWnd->GetActiveView())) {
    view->SetStartupFile(startupFile);
  }
  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  return TRUE;
}

BOOL CMotlogApp::CheckSettingsStore() {
  const SettingsAccess access = GetSettingsStore().GetAccess();
  if (access.readable && access.writable) return FALSE;
  if (m_bToldSettings) return TRUE;
  // Set before the message box opens, so that a call arriving while it is up does not open a
  // second one.
  m_bToldSettings = TRUE;
  const CString where =
      access.location.IsEmpty() ? Motlog::Tr("the settings store") : access.location;
  const CString why = Motlog::Tr(access.reason.IsEmpty()
                                     ? CString(QT_TRANSLATE_NOOP("Motlog", "it cannot be written"))
                                     : access.reason);
  // A store that cannot be read gets the second text, whether or not it can be written.
  AfxMessageBox(
      CString::Format(access.readable
                          ? Motlog::Tr("Motlog cannot save its settings to %s:\n%s.\n\n"
                                       "The last profile, its folder and the preferences "
                                       "will not be remembered at the next start.")
                          : Motlog::Tr("Motlog cannot read its settings from %s:\n%s.\n\n"
                                       "The last profile, its folder and the preferences "
                                       "are not known, and changes to them will not be saved."),
                      where, why),
      MB_OK | MB_ICONWARNING);
  return TRUE;
}

void CMotlogApp::OnSettingsNotSaved() {
  if (m_bToldSettings) return;
  // When the check finds a cause, it shows the message and sets the flag itself.
  if (!CheckSettingsStore()) {
    // The store did not know why: say so without a reason of its own.
    m_bToldSettings = TRUE;
    AfxMessageBox(
        Motlog::Tr("Motlog cannot save its settings.\n\nThe last profile, its folder and the "
                   "preferences will not be remembered at the next start."),
        MB_OK | MB_ICONWARNING);
  }
}

void CMotlogApp::OnAppAbout() {
  CAboutDlg aboutDlg;
  aboutDlg.DoModal();
}
