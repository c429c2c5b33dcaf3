// A whole program in a test: the application object, a private HOME with
// its documents folder, settings in memory, and the scripted driver that
// answers every dialog.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

#include "../ui/UiTestSupport.h"
#include "CDC.h"
#include "CFile.h"
#include "CFrameWnd.h"
#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogApp.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CProfileFile.h"
#include "CQtLocaleSource.h"
#include "CScriptedUiDriver.h"
#include "DocumentsFolder.h"
#include "Locale.h"
#include "MotlogResources.h"
#include "QtString.h"
#include "Resource.h"
#include "Settings.h"
#include "Translation.h"

// A desktop in `locale` ("de_DE") while it lives: its numbers, dates and
// amounts (the C library's and Qt's) and its language, or with
// `Language::english` the program in English on that desktop; then the
// suite's own again (US English, the C locale), its language installed anew.
class DesktopLocale {
 public:
  enum class Language { ofTheLocale, english };
  explicit DesktopLocale(const char* locale, Language language = Language::ofTheLocale) {
    const std::string name = std::string(locale) + ".UTF-8";
    setenv("LC_ALL", name.c_str(), 1);
    m_source = std::make_unique<CQtLocaleSource>();
    SetLocaleSource(m_source.get());
    SetUserLanguageLocale(language == Language::english ? "C" : locale);
    InstallUserLanguage();
  }
  ~DesktopLocale() {
    SetLocaleSource(nullptr);
    SetUserLanguageLocale(CString());
    InstallUserLanguage();
    setenv("LC_ALL", "C", 1);
  }
  DesktopLocale(const DesktopLocale&) = delete;
  DesktopLocale& operator=(const DesktopLocale&) = delete;

 private:
  std::unique_ptr<CQtLocaleSource> m_source;
};

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    RegisterMotlogResources();
    ASSERT_TRUE(home.isValid());
    setenv("HOME", home.path().toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8().constData(), 1);
    setenv("XDG_DATA_HOME", home.filePath("data").toUtf8().constData(), 1);
    SetSettingsStore(&store);
    SetLocaleSource(nullptr);
    docs = GetDefaultDocumentsFolder();
  }
  void TearDown() override {
    app.reset();
    SetSettingsStore(nullptr);
  }

  // Starts the program and lets its first pass (the start-up routine) run.
  void Start() {
    app = std::make_unique<CMotlogApp>();
    ASSERT_TRUE(app->InitInstance());
    view = dynamic_cast<CMotlogView*>(app->m_pMainWnd->GetActiveView());
    ASSERT_NE(view, nullptr);
    Settle();
  }
  // Starts the program on the sample profile, the last one opened.
  void StartWithTheSample() {
    WriteSampleProfile(docs + "/Roadster.cmr", "Roadster");
    LastProfileIs(docs, "Roadster");
    Start();
  }
  // Runs every queued pass of the view.
  void Settle() {
    for (int i = 0; i < 20 && view->IsPassPending(); ++i) QCoreApplication::processEvents();
  }
  CMotlogDoc* Doc() const { return view->GetDocument(); }
  CMotlogord* Log() const { return Doc()->GetCarLog(); }
  CFrameWnd* Frame() const { return app->m_pMainWnd; }
  CString Setting(const char* key) { return store.GetProfileString("Motlog", key, "<none>"); }
  void Command(UINT nID) {
    Frame()->SendCommand(nID);
    Settle();
  }

  // Settings of a later run whose last profile is `folder`/`name`.cmr.
  void LastProfileIs(const CString& folder, const CString& name) {
    store.WriteProfileInt("Motlog", "RunOnce", 1);
    store.WriteProfileString("Motlog", "FilePath", folder);
    store.WriteProfileString("Motlog", "ProfileName", name);
  }

  // The record view's tree: the texts under `parent`, the n-th record item
  // under the car (in the order shown), and the texts the summary panel draws.
  CRecordTreeCtrl& Tree() { return view->GetTree(); }
  std::vector<CString> Children(HTREEITEM parent) {
    std::vector<CString> texts;
    for (HTREEITEM h = Tree().GetChildItem(parent); h != nullptr;
         h = Tree().GetNextSiblingItem(h)) {
      texts.push_back(Tree().GetItemText(h));
    }
    return texts;
  }
  HTREEITEM RecordItem(int n) {
    HTREEITEM h = Tree().GetChildItem(Tree().GetRootItem());
    while (n-- > 0 && h != nullptr) h = Tree().GetNextSiblingItem(h);
    return h;
  }
  std::vector<CString> PanelTexts() {
    CDC dc;
    view->OnDraw(&dc);
    std::vector<CString> texts;
    for (const CDrawnText& t : dc.GetDrawnTexts()) texts.push_back(t.text);
    return texts;
  }

  static std::vector<BYTE> Bytes(const CString& path) {
    std::vector<BYTE> bytes;
    CFile::ReadAll(path, bytes, nullptr);
    return bytes;
  }

  // A profile file with a fill-up and a service visit, whose stored name is
  // `storedName`.
  static void WriteSampleProfile(const CString& path, const CString& storedName) {
    CMotlogord log;
    log.GetProfile()->InitNew();
    log.GetProfile()->SetName(storedName);
    log.GetProfile()->SetYear(2001);
    log.GetProfile()->SetMake("Acme");
    log.GetProfile()->SetModel("Roadster");
    log.GetPrefs()->LoadFromSettings();
    auto fill = std::make_unique<CFuelMileageRecord>();
    fill->SetDate(CTime(2003, 3, 5, 12, 0, 0));
    fill->SetStartOdometer(1000);
    fill->SetOdometer(1300);
    fill->SetQuantity(10);
    fill->SetCost(30);
    fill->SetConditions("City");
    fill->ComputeEconomy();
    log.AddRecord(std::move(fill));
    auto service = std::make_unique<CMaintenanceRecord>();
    service->SetDate(CTime(2003, 4, 20, 12, 0, 0));
    service->SetNextServiceDate(CTime(2003, 10, 20, 12, 0, 0));
    service->SetOdometer(1400);
    service->SetNextOdometer(4400);
    service->SetCost(60);
    service->SetPartsCost(40);
    service->SetLaborCost(20);
    service->SetItem("Oil Change");
    service->SetShop("Corner Garage");
    service->SetWarrantyLength(12);
    log.AddRecord(std::move(service));
    ASSERT_TRUE(CProfileFile::Write(path, log, nullptr));
  }

  QTemporaryDir home;
  CMemorySettingsStore store;
  CScriptedUiDriver driver;
  std::unique_ptr<CMotlogApp> app;
  CMotlogView* view = nullptr;
  CString docs;
};

// An AppFixture on the desktop of its parameter's `locale` ("de_DE"), as
// DesktopLocale makes it while each test runs; an empty locale: the suite's
// own.
template <typename Desktop>
class DesktopAppFixture : public AppFixture, public ::testing::WithParamInterface<Desktop> {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    const char* locale = this->GetParam().locale;
    if (*locale != '\0') m_locale = std::make_unique<DesktopLocale>(locale);
  }
  void TearDown() override {
    AppFixture::TearDown();
    m_locale.reset();
  }

 private:
  std::unique_ptr<DesktopLocale> m_locale;
};

