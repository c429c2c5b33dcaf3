// Start-up: the first run, reopening the last profile, a missing or
// damaged last profile, and the routine never running twice.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "AppFixture.h"

namespace {
using StartupTest = AppFixture;

TEST_F(StartupTest, FirstRunConfirmedMakesTheProfileAndAsksForPreferences) {
  int dialogsDuringProfile = -1;
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_EQ(d.GetTemplateID(), IDD_CAR_PROFILE);
    // A pass while the routine's own dialog is open must not start it again.
    view->Invalidate();
    QCoreApplication::processEvents();
    dialogsDuringProfile = int(driver.Dialogs().size());
    d.SetText(IDC_PROFILE_NAME, "Roadster");
    EXPECT_TRUE(d.PressOK());
  });
  driver.PressOKOnNextDialog();  // preferences
  Start();
  EXPECT_EQ(dialogsDuringProfile, 1);
  EXPECT_EQ(driver.Dialogs(), (std::vector<UINT>{IDD_CAR_PROFILE, IDD_PREFERENCES}));
  EXPECT_EQ(store.GetProfileInt("Motlog", "RunOnce", 0), 1);
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster"));
  EXPECT_EQ(Setting("FilePath"), docs);
  EXPECT_TRUE(CFile::Exists(docs + "/Roadster.cmr"));
  EXPECT_EQ(store.GetProfileString("MotlogPrefs", "DollarString", ""), CString("$"));
  EXPECT_EQ(Doc()->GetTitle(), CString("Roadster"));
  EXPECT_TRUE(driver.Messages().empty());

  // Later passes do nothing more.
  view->Invalidate();
  Settle();
  EXPECT_EQ(driver.Dialogs().size(), 2u);
}

TEST_F(StartupTest, FirstRunCancelledSavesUntitledWhichTheNextStartReopens) {
  driver.PressCancelOnNextDialog();
  driver.PressCancelOnNextDialog();
  Start();
  EXPECT_TRUE(CFile::Exists(docs + "/Untitled.cmr"));
  EXPECT_EQ(Setting("ProfileName"), CString("Untitled"));

  app.reset();
  Start();
  EXPECT_EQ(driver.Dialogs().size(), 2u);  // no dialog on the second start
  EXPECT_EQ(Doc()->GetTitle(), CString("Untitled"));
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(StartupTest, LaterRunReopensTheLastProfileUnderTheSettingsName) {
  WriteSampleProfile(docs + "/Van.cmr", "Stored Name");
  LastProfileIs(docs, "Van");
  Start();
  EXPECT_TRUE(driver.Dialogs().empty());
  EXPECT_EQ(Log()->GetProfile()->GetName(), CString("Van"));
  EXPECT_EQ(Doc()->GetTitle(), CString("Van"));
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_EQ(view->GetTree().GetItemText(view->GetTree().GetRootItem()),
            CString("2001 Acme Roadster"));
}

TEST_F(StartupTest, MissingLastProfileRunsNewProfileWithoutAMessage) {
  LastProfileIs(docs, "Gone");
  driver.PressCancelOnNextDialog();
  Start();
  EXPECT_EQ(driver.Dialogs(), std::vector<UINT>{IDD_CAR_PROFILE});
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_TRUE(CFile::Exists(docs + "/Untitled.cmr"));
}

TEST_F(StartupTest, DamagedLastProfileIsReportedOnceAndNeverWrittenOver) {
  const CString damaged = docs + "/Van.cmr";
  ASSERT_TRUE(CAtomicFile::WriteAll(damaged, {0xFF, 0xFF, 0x00, 0x00, 0x09}));
  LastProfileIs(docs, "Van");
  BOOL sameNameTaken = TRUE;
  driver.OnNextDialog([&](CDialogDriver& d) {
    d.SetText(IDC_PROFILE_NAME, "Van");  // the same name as the damaged file
    sameNameTaken = d.PressOK();
    d.SetText(IDC_PROFILE_NAME, "Van 2");
    d.PressOK();
  });
  Start();
  EXPECT_FALSE(sameNameTaken);
  ASSERT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(driver.Messages()[0].Left(int(CString("Unable to open " + damaged).GetLength())),
            "Unable to open " + damaged);
  EXPECT_EQ(driver.Messages()[1].Left(34), CString("A car profile named Van exists but"));
  EXPECT_EQ(Bytes(damaged), (std::vector<BYTE>{0xFF, 0xFF, 0x00, 0x00, 0x09}));
  EXPECT_EQ(Setting("ProfileName"), CString("Van 2"));
  EXPECT_TRUE(CFile::Exists(docs + "/Van 2.cmr"));
}

TEST_F(StartupTest, CommandLineFileOpensInsteadOfTheLastProfile) {
  WriteSampleProfile(docs + "/Van.cmr", "Van");
  const CString other = FromQString(home.filePath("Truck.cmr"));
  WriteSampleProfile(other, "Stored");
  LastProfileIs(docs, "Van");
  app = std::make_unique<CMotlogApp>();
  app->SetArguments({other});
  ASSERT_TRUE(app->InitInstance());
  view = dynamic_cast<CMotlogView*>(app->m_pMainWnd->GetActiveView());
  Settle();
  EXPECT_EQ(Setting("ProfileName"), CString("Truck"));
  EXPECT_EQ(Setting("FilePath"), FromQString(home.path()));
  EXPECT_TRUE(driver.Dialogs().empty());
}

TEST_F(StartupTest, AboutBoxShowsTheVersion) {
  LastProfileIs(docs, "Gone");
  driver.PressCancelOnNextDialog();
  Start();
  CString version;
  driver.OnNextDialog([&](CDialogDriver& d) {
    version = d.GetText(IDC_ABOUT_VERSION);
    d.PressOK();
  });
  Command(ID_APP_ABOUT);
  EXPECT_EQ(version, CString("1.0p12"));
  // Help opens the user guide at its contents, in the browser.
  Command(ID_HELP);
  ASSERT_EQ(driver.OpenedUrls().size(), 1u);
  EXPECT_EQ(driver.OpenedUrls()[0].Left(8), CString("file:///"));
  EXPECT_EQ(driver.OpenedUrls()[0].Right(24), CString("user-guide.html#contents"));
}

// Named pipes where the last profile and the history file should be: the
// program starts at once (reading one used to wait for a writer forever),
// says why the profile cannot be opened, and leaves both pipes alone.
TEST_F(StartupTest, NamedPipesForTheLastProfileAndTheHistoryFileDoNotHangTheStart) {
  const CString profile = docs + "/Van.cmr";
  const CString history = CMotlogDoc::GetHistoryFilePath();
  for (const CString& pipe : {profile, history}) {
    ASSERT_EQ(::mkfifo(CFile::NativePath(pipe).c_str(), 0644), 0);
  }
  LastProfileIs(docs, "Van");
  driver.PressCancelOnNextDialog();
  ::alarm(60);  // a hang ends the test program instead of the whole run
  Start();
  ::alarm(0);
  // Each is named, the history file once.
  const std::vector<CString>& shown = driver.Messages();
  for (const CString& pipe : {profile, history}) {
    EXPECT_EQ(std::count(shown.begin(), shown.end(),
                         "Unable to open " + pipe + "\nNot a regular file (a named pipe)"),
              1)
        << pipe.ToUtf8();
  }
  for (const CString& pipe : {profile, history}) {
    struct stat st {};
    ASSERT_EQ(::lstat(CFile::NativePath(pipe).c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << pipe.ToUtf8();
  }
}
}  // namespace
