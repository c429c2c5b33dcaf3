// CWinApp: the application object. The program derives one, creates it
// once, and the layer's AfxWinMain runs it: InitInstance, the event loop,
// ExitInstance. It carries the settings store, the document template and
// the application's own command table.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "CCmdTarget.h"
#include "CRecentFileList.h"
#include "CString.h"
#include "Settings.h"
#include "StdCommands.h"

class CCommandLineInfo;
class CFrameWnd;
class CSingleDocTemplate;

class CWinApp : public CCmdTarget {
  MOTLOG_DECLARE_DYNAMIC(CWinApp)

 public:
  // An empty name is taken from the first document template's window title.
  explicit CWinApp(const CString& appName = CString());
  ~CWinApp() override;

  // TRUE to run the event loop, FALSE to end the program.
  virtual BOOL InitInstance();
  // Closes the windows and releases the documents; the program's override
  // calls the base. Returns the exit code.
  virtual int ExitInstance();
  // The event loop, until the main window has closed; then ExitInstance.
  int Run();

  // Opens the per-user settings store under `company` and the application's
  // name, through the factory set with SetSettingsFactory. Without a factory
  // the store installed with SetSettingsStore stays in use.
  void SetRegistryKey(const CString& company);
  const CString& GetRegistryKey() const { return m_strRegistryKey; }
  using SettingsFactory =
      std::function<std::unique_ptr<ISettingsStore>(const CString& company, const CString& app)>;
  static void SetSettingsFactory(SettingsFactory factory);
  // Accepted and ignored: the recent files are the list below, whatever
  // the count.
  void LoadStdProfileSettings(UINT nMaxMRU = 4);
  // The files opened last (up to 8, settings section "Recent File List"),
  // which a menu item of ID_FILE_MRU_FILE1 in a drop-down menu offers.
  CRecentFileList& GetRecentFileList() { return m_recentFiles; }
  void AddToRecentFileList(const CString& path) { m_recentFiles.Add(path); }

  CString GetProfileString(const CString& section, const CString& key,
                           const CString& defaultValue = CString());
  int GetProfileInt(const CString& section, const CString& key, int defaultValue);
  BOOL WriteProfileString(const CString& section, const CString& key, const CString& value);
  BOOL WriteProfileInt(const CString& section, const CString& key, int value);
  // A write above failed. The base does nothing; the program tells the user.
  virtual void OnSettingsNotSaved() {}
  // Whether the settings store cannot be read or written; the program tells
  // the user so once per run. The base finds nothing wrong.
  virtual BOOL CheckSettingsStore() { return FALSE; }

  // Takes ownership. One template: the program is a single-document program.
  void AddDocTemplate(CSingleDocTemplate* pTemplate);
  CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }

  // The arguments after the program's name (Qt's own options removed).
  void SetArguments(std::vector<CString> args) { m_args = std::move(args); }
  void ParseCommandLine(CCommandLineInfo& info);
  // FileNew: the new-document action; FileOpen: opens the named file. FALSE
  // when that failed.
  BOOL ProcessShellCommand(CCommandLineInfo& info);
  // The new-document action: the first time it makes the document, the
  // main frame and the view; then the document's OnNewDocument.
  void OnFileNew();
  // Closes the main frame (which asks about unsaved changes first).
  void OnAppExit();

  const CString& GetAppName() const { return m_strAppName; }
  CFrameWnd* m_pMainWnd = nullptr;

 private:
  CString m_strAppName;
  CString m_strRegistryKey;
  std::unique_ptr<ISettingsStore> m_pStore;
  std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
  std::vector<CString> m_args;
  static_assert(int(ID_FILE_MRU_COUNT) == CRecentFileList::kProfilesSize);
  CRecentFileList m_recentFiles{CRecentFileList::kProfilesSection,
                                CRecentFileList::kProfilesSize};
};

// The application object, or null before one exists.
CWinApp* AfxGetApp();
// Its name; "Motlog" style titles of messages. Empty without an application.
CString AfxGetAppName();
// Runs the application object: makes the Qt application, InitInstance, the
// event loop, ExitInstance. Returns the program's exit code.
int AfxWinMain(int argc, char** argv);
