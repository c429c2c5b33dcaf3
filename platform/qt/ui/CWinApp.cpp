/*
 * Holds the one current application object and carries it from start-up to exit. The constructor
 * registers the object, so it must exist before AfxWinMain looks it up. AfxWinMain then stores the
 * arguments and calls InitInstance, where a program can parse them and open its document through
 * the template. Profile reads and writes go to whichever settings store is installed at that
 * moment.
 */
#include "CWinApp.h"

#include <QApplication>
#include <QStringList>

#include "CCommandLineInfo.h"
#include "CFrameWnd.h"
#include "CSingleDocTemplate.h"
#include "QtString.h"
#include "StdCommands.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
// A function-local static is initialized on first use, so an application object defined at
// namespace scope can register itself before main, whatever the initialization order.
CWinApp*& CurrentApp() {
  static CWinApp* app = nullptr;
  return app;
}
CWinApp::SettingsFactory& Factory() {
  static CWinApp::SettingsFactory factory;
  return factory;
}
}  // namespace

CWinApp* AfxGetApp() { return CurrentApp(); }

CString AfxGetAppName() { return CurrentApp() != nullptr ? CurrentApp()->GetAppName() : CString(); }

CWinApp::CWinApp(const CString& appName) : m_strAppName(appName) {
  CurrentApp() = this;
  MapCommand(ID_APP_EXIT, &CWinApp::OnAppExit);
}

CWinApp::~CWinApp() {
  m_pDocTemplate.reset();
  // Uninstalls the store only if it is still this object's own; one installed by other code stays.
  // This comes before m_pStore is freed, so no pointer to a dead store remains installed.
  if (m_pStore != nullptr && &GetSettingsStore() == m_pStore.get()) SetSettingsStore(nullptr);
  if (CurrentApp() == this) CurrentApp() = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() {
  m_pMainWnd = nullptr;
  m_pDocTemplate.reset();
  return 0;
}

int CWinApp::Run() {
  QApplication::exec();
  // The event loop's own result is dropped; the exit code is the one ExitInstance returns.
  return ExitInstance();
}

void CWinApp::SetRegistryKey(const CString& company) {
  m_strRegistryKey = company;
  // Without a factory, or when it returns null, the key is still recorded and the current store
  // stays in use.
  if (!Factory()) return;
  std::unique_ptr<ISettingsStore> store = Factory()(company, m_strAppName);
  if (store == nullptr) return;
  m_pStore = std::move(store);
  SetSettingsStore(m_pStore.get());
}

void CWinApp::SetSettingsFactory(SettingsFactory factory) { Factory() = std::move(factory); }

void CWinApp::LoadStdProfileSettings(UINT) {}

CString CWinApp::GetProfileString(const CString& section, const CString& key,
                                  const CString& defaultValue) {
  return GetSettingsStore().GetProfileString(section, key, defaultValue);
}

int CWinApp::GetProfileInt(const CString& section, const CString& key, int defaultValue) {
  return GetSettingsStore().GetProfileInt(section, key, defaultValue);
}

BOOL CWinApp::WriteProfileString(const CString& section, const CString& key, const CString& value) {
  if (GetSettingsStore().WriteProfileString(section, key, value)) return TRUE;
  OnSettingsNotSaved();
  return FALSE;
}

BOOL CWinApp::WriteProfileInt(const CString& section, const CString& key, int value) {
  if (GetSettingsStore().WriteProfileInt(section, key, value)) return TRUE;
  OnSettingsNotSaved();
  return FALSE;
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) {
  m_pDocTemplate.reset(pTemplate);
  // A name given to the constructor wins; only an empty one is filled in from the template.
  if (m_strAppName.IsEmpty()) {
    m_strAppName = pTemplate->GetDocString(CSingleDocTemplate::windowTitle);
  }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info) {
  for (std::size_t i = 0; i < m_args.size(); ++i) {
    const CString& arg = m_args[i];
    const BOOL last = i + 1 == m_args.size();
    // One or two leading dashes are removed: "-a" and "--a" both pass "a" as a flag, while "---a"
    // passes "-a". A lone "-" has length 1 and goes on unchanged as a plain parameter.
    if (arg.GetLength() > 1 && arg[0] == u'-') {
      const int dashes = arg[1] == u'-' ? 2 : 1;
      info.ParseParam(arg.Mid(dashes), TRUE, last);
    } else {
      info.ParseParam(arg, FALSE, last);
    }
  }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info) {
  if (m_pDocTemplate == nullptr) return FALSE;
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      return m_pDocTemplate->OpenDocumentFile(CString()) != nullptr;
    case CCommandLineInfo::FileOpen:
      return m_pDocTemplate->OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing:
      return TRUE;
  }
  return FALSE;
}

void CWinApp::OnFileNew() {
  if (m_pDocTemplate != nullptr) m_pDocTemplate->OpenDocumentFile(CString());
}

void CWinApp::OnAppExit() {
  if (m_pMainWnd != nullptr) m_pMainWnd->SendClose();
}

int AfxWinMain(int argc, char** argv) {
  // Lives on this stack frame, so ExitInstance, called here or by Run, releases the documents
  // while the Qt application still exists.
  QApplication qtApp(argc, argv);
  // The windows speak the user's language where the program has it.
  InstallUserLanguage();
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return 1;
  std::vector<CString> args;
  const QStringList qtArgs = QApplication::arguments();
  for (qsizetype i = 1; i < qtArgs.size(); ++i) args.push_back(FromQString(qtArgs[i]));
  app->SetArguments(std::move(args));
  if (!app->InitInstance()) {
    // Cleans up whatever InitInstance made before it refused; the exit code is 1 whatever
    // ExitInstance returns.
    app->ExitInstance();
    return 1;
  }
  return app->Run();
}
