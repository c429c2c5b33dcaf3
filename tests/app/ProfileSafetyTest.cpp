// Nothing the user keeps is lost or silently changed: a profile never takes
// another profile's file unasked, the remembered entries never shrink, an
// unreadable last profile is reported, and two copies of the program (or a
// program that changes the file on disk) never write over each other.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QLockFile>
#include <QMainWindow>
#include <QStatusBar>

#include "AppFixture.h"
#include "CFuelRecordDlg.h"
#include "CProfileGuard.h"

namespace {
using Fuel = CFuelRecordDlg;

class ProfileSafetyTest : public AppFixture {
 protected:
  void StartWithRoadster() {
    StartWithTheSample();
    ASSERT_EQ(Doc()->GetTitle(), CString("Roadster"));
  }
  // Adds a fill-up through its dialog, ending at `odometer`.
  void AddFillUp(float odometer) {
    driver.OnNextDialog([odometer](CDialogDriver& d) {
      d.SetText(Fuel::IDC_CURRENT_ODOMETER, CString::Format("%g", odometer));
      d.SetText(Fuel::IDC_QUANTITY, "10");
      d.SetText(Fuel::IDC_FUEL_COST, "20");
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_ADD_FUEL_RECORD);
  }
  // What another program does: adds a fill-up ending at `odometer` to the file.
  static void AddFillUpToFile(const CString& path, float odometer) {
    auto log = CProfileFile::Read(path, nullptr, nullptr);
    ASSERT_NE(log, nullptr);
    auto fill = std::make_unique<CFuelMileageRecord>();
    fill->SetDate(CTime(2004, 1, 1, 12, 0, 0));
    fill->SetOdometer(odometer);
    log->AddRecord(std::move(fill));
    ASSERT_TRUE(CProfileFile::Write(path, *log, nullptr));
  }
  // The odometer readings of the file's records, in file order.
  static std::vector<float> Odometers(const CString& path) {
    auto log = CProfileFile::Read(path, nullptr, nullptr);
    std::vector<float> readings;
    if (log == nullptr) return readings;
    for (int i = 0; i < log->GetRecordCount(); ++i)
      readings.push_back(log->GetRecord(i)->GetOdometer());
    return readings;
  }
  static CString Question(const char* name) {
    return CString::Format("A car profile named %s already exists. Replace it?", name);
  }
};

// The three ways a profile could land on another profile's file; each asks
// first, and No keeps the car profile dialog open on the name.
enum class Landing { newProfile, rename, firstRunWithLostSettings };

class ReplaceOtherProfileTest : public ProfileSafetyTest,
                                public ::testing::WithParamInterface<Landing> {};

TEST_P(ReplaceOtherProfileTest, AsksFirstAndNoKeepsTheDialogOpenOnTheName) {
  const CString other = docs + "/Van.cmr";
  if (GetParam() == Landing::firstRunWithLostSettings) {
    // Restored documents, no settings: the offer to open one is declined.
    WriteSampleProfile(other, "Van");
    driver.AnswerNextMessage(IDNO);
  } else {
    StartWithRoadster();
    WriteSampleProfile(other, "Van");
  }
  const std::vector<BYTE> before = Bytes(other);
  BOOL closedOnNo = TRUE;
  CString focusedText;
  driver.OnNextDialog([&](CDialogDriver& d) {
    d.SetText(IDC_PROFILE_NAME, "Van");
    driver.AnswerNextMessage(IDNO);
    closedOnNo = d.PressOK();
    d.SetText(IDC_PROFILE_NAME, "Van Two");
    EXPECT_TRUE(d.PressOK());
  });
  if (GetParam() == Landing::firstRunWithLostSettings) {
    driver.PressCancelOnNextDialog();  // preferences
    Start();
  } else {
    if (GetParam() == Landing::newProfile) driver.PressCancelOnNextDialog();  // the units
    Command(GetParam() == Landing::newProfile ? ID_FILE_NEW_PROFILE : ID_FILE_EDIT_PROFILE);
  }
  EXPECT_FALSE(closedOnNo);
  ASSERT_FALSE(driver.Messages().empty());
  EXPECT_EQ(driver.Messages().back(), Question("Van"));
  EXPECT_EQ(Bytes(other), before);
  EXPECT_EQ(Setting("ProfileName"), CString("Van Two"));
  EXPECT_TRUE(CFile::Exists(docs + "/Van Two.cmr"));
  EXPECT_TRUE(driver.Unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(Landings, ReplaceOtherProfileTest,
                         ::testing::Values(Landing::newProfile, Landing::rename,
                                           Landing::firstRunWithLostSettings),
                         [](const auto& info) {
                           switch (info.param) {
                             case Landing::newProfile:
                               return "NewProfile";
                             case Landing::rename:
                               return "Rename";
                             default:
                               return "FirstRunWithLostSettings";
                           }
                         });

TEST_F(ProfileSafetyTest, YesReplacesTheOtherProfileAndTheOwnFileNeedsNoQuestion) {
  StartWithRoadster();
  WriteSampleProfile(docs + "/Van.cmr", "Van");
  // The profile's own name asks nothing.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_CAR_MAKE, "Zenith");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_TRUE(driver.Messages().empty());
  // Deleting a record first tells the two files apart.
  Tree().SelectItem(RecordItem(0));
  driver.AnswerNextMessage(IDYES);  // the question before a record goes
  Command(ID_EDIT_DELETE_RECORD);
  ASSERT_EQ(driver.Messages().size(), 1u);
  driver.OnNextDialog([this](CDialogDriver& d) {
    d.SetText(IDC_PROFILE_NAME, "Van");
    driver.AnswerNextMessage(IDYES);
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(driver.Messages().back(), Question("Van"));
  EXPECT_EQ(Odometers(docs + "/Van.cmr").size(), 1u);  // it held two
}

TEST_F(ProfileSafetyTest, FirstRunOffersTheProfilesAlreadyInTheDocumentsFolder) {
  WriteSampleProfile(docs + "/Roadster.cmr", "Roadster");
  driver.AnswerNextMessage(IDYES);
  driver.AnswerNextFileDialog(docs + "/Roadster.cmr");
  driver.PressOKOnNextDialog();  // preferences
  Start();
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_GE(driver.Messages()[0].Find(CString("already holds car profiles (Roadster)")), 0);
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  EXPECT_EQ(driver.FileDialogs()[0].folder, docs);
  EXPECT_EQ(driver.Dialogs(), std::vector<UINT>{IDD_PREFERENCES});
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster"));
  EXPECT_EQ(store.GetProfileInt("Motlog", "RunOnce", 0), 1);
  EXPECT_EQ(Odometers(docs + "/Roadster.cmr"), (std::vector<float>{1300, 1400}));
}

// The remembered entries survive every start that makes a new profile.
TEST_F(ProfileSafetyTest, TheHistoryFileIsReadBeforeAnyStartCanSaveIt) {
  for (const bool firstRun : {true, false}) {
    SCOPED_TRACE(firstRun ? "first run" : "missing last profile");
    store.Clear();
    if (!firstRun) LastProfileIs(docs, "Gone");
    CHistoryLists lists;
    lists.AddEntry("Joe's Garage", HISTORY_SHOPS);
    lists.AddEntry("Mountain Pass", HISTORY_CONDITIONS);
    ASSERT_TRUE(CProfileFile::WriteHistory(CMotlogDoc::GetHistoryFilePath(), lists, nullptr));
    driver.PressCancelOnNextDialog();                // car profile
    if (firstRun) driver.PressCancelOnNextDialog();  // preferences
    Start();
    CHistoryLists saved;
    ASSERT_EQ(CProfileFile::ReadHistory(CMotlogDoc::GetHistoryFilePath(), saved, nullptr),
              CProfileFile::Status::ok);
    EXPECT_EQ(saved.GetList(HISTORY_SHOPS)->GetSize(), 1);
    EXPECT_EQ(saved.GetList(HISTORY_CONDITIONS)->GetAt(0), CString("Mountain Pass"));
    EXPECT_EQ(saved.GetList(HISTORY_ITEMS)->GetSize(), 18);  // the defaults were added
    app.reset();
  }
}

TEST_F(ProfileSafetyTest, EntriesAnotherCopySavedAreKeptByTheNextSave) {
  CHistoryLists theirs;
  theirs.AddDefaultEntries();
  ASSERT_TRUE(CProfileFile::WriteHistory(CMotlogDoc::GetHistoryFilePath(), theirs, nullptr));
  StartWithRoadster();
  // The other copy remembers a shop after this copy read the file.
  theirs.AddEntry("Their Garage", HISTORY_SHOPS);
  ASSERT_TRUE(CProfileFile::WriteHistory(CMotlogDoc::GetHistoryFilePath(), theirs, nullptr));
  AddFillUp(1600);
  CHistoryLists saved;
  ASSERT_EQ(CProfileFile::ReadHistory(CMotlogDoc::GetHistoryFilePath(), saved, nullptr),
            CProfileFile::Status::ok);
  const CStringArray& shops = *saved.GetList(HISTORY_SHOPS);
  bool kept = false;
  for (int i = 0; i < shops.GetSize(); ++i) kept = kept || shops[i] == CString("Their Garage");
  EXPECT_TRUE(kept);
}

TEST_F(ProfileSafetyTest, AnUnreadableLastProfileIsReportedWithItsReason) {
  // A folder where the profile should be: it cannot be read.
  ASSERT_TRUE(QDir().mkpath(ToQString(docs + "/Van.cmr")));
  LastProfileIs(docs, "Van");
  driver.PressCancelOnNextDialog();
  Start();
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0], "Unable to open " + docs + "/Van.cmr\nIs a directory");
  EXPECT_EQ(driver.Dialogs(), std::vector<UINT>{IDD_CAR_PROFILE});
  EXPECT_TRUE(QFileInfo(ToQString(docs + "/Van.cmr")).isDir());
}

// Two copies of the program. The test plays the other copy: it holds the
// lock of the profile, writes the settings and changes the file.
TEST_F(ProfileSafetyTest, AProfileOpenInAnotherCopyOpensReadOnlyUntilThatCopyLetsItGo) {
  const CString path = docs + "/Roadster.cmr";
  WriteSampleProfile(path, "Roadster");
  auto other = std::make_unique<QLockFile>(ToQString(CProfileGuard::LockFilePath(path)));
  ASSERT_TRUE(other->tryLock(0));
  LastProfileIs(docs, "Roadster");
  Start();
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].Left(
                int(CString(path + " is open in another copy of Motlog (process ").GetLength())),
            path + " is open in another copy of Motlog (process ");
  EXPECT_TRUE(view->IsReadOnly());
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  // The caption tells this copy's window from the other's.
  const auto caption = [this] { return Frame()->GetWidget()->windowTitle().toStdString(); };
  EXPECT_EQ(caption(), "Roadster (2001 Acme Roadster) [read-only] - Motlog");

  // Every command that would change it says why it cannot; no dialog opens.
  const std::vector<BYTE> before = Bytes(path);
  Tree().SelectItem(RecordItem(0));
  for (UINT command : {ID_ADD_FUEL_RECORD, ID_ADD_MAINTENANCE_RECORD, ID_EDIT_EDIT_RECORD,
                       ID_EDIT_DELETE_RECORD, ID_FILE_EDIT_PROFILE, ID_TOOLS_PREFERENCES}) {
    const std::size_t messages = driver.Messages().size();
    Command(command);
    ASSERT_EQ(driver.Messages().size(), messages + 1) << command;
    EXPECT_GE(driver.Messages().back().Find(CString("shown here read-only")), 0) << command;
  }
  EXPECT_TRUE(driver.Dialogs().empty());
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(Log()->GetRecordCount(), 2);

  // The other copy saves a fill-up and closes: the next change here takes
  // the profile over, reads the other copy's fill-up and adds its own.
  AddFillUpToFile(path, 1500);
  other.reset();
  AddFillUp(1600);
  EXPECT_FALSE(view->IsReadOnly());
  EXPECT_EQ(caption(), "Roadster (2001 Acme Roadster) - Motlog");
  EXPECT_GE(driver.Messages().back().Find(CString("was changed by another program")), 0);
  EXPECT_EQ(Odometers(path), (std::vector<float>{1300, 1400, 1500, 1600}));
  EXPECT_FALSE(Doc()->IsModified());
}

// A window that opened its profile read-only tells what is due in its status
// bar as a writable window does, also after the user took longer to read
// the message than the notice of the opening lasts.
TEST_F(ProfileSafetyTest, AReadOnlyWindowTellsWhatIsDueOnceItsMessageIsRead) {
  // The sample's oil change was due on 2003-10-20.
  CTime::OverrideCurrentTime(CTime(2004, 1, 1, 9, 30, 0).GetTime());
  const CString path = docs + "/Roadster.cmr";
  WriteSampleProfile(path, "Roadster");
  QLockFile other(ToQString(CProfileGuard::LockFilePath(path)));
  ASSERT_TRUE(other.tryLock(0));
  LastProfileIs(docs, "Roadster");
  QStatusBar* status = nullptr;
  driver.OnNextMessage([&] {
    status = qobject_cast<QMainWindow*>(Frame()->GetWidget())->statusBar();
    status->clearMessage();  // as the notice's time runs out
  });
  Start();
  CTime::OverrideCurrentTime(std::nullopt);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_TRUE(view->IsReadOnly());
  ASSERT_NE(status, nullptr);
  // The line a writable window shows.
  EXPECT_EQ(status->currentMessage(),
            ToQString(Motlog::Tr("%n services are due now (Tools, Service List)", nullptr, 1)));
}

TEST_F(ProfileSafetyTest, EachCopySavesToTheFileItOpenedWhateverTheSettingsSay) {
  StartWithRoadster();
  WriteSampleProfile(docs + "/Van.cmr", "Van");
  const std::vector<BYTE> van = Bytes(docs + "/Van.cmr");
  // Another copy opens Van and records it as the last profile.
  store.WriteProfileString("Motlog", "ProfileName", "Van");
  store.WriteProfileString("Motlog", "FilePath", FromQString(home.filePath("elsewhere")));
  AddFillUp(1600);
  EXPECT_EQ(Bytes(docs + "/Van.cmr"), van);
  EXPECT_EQ(Odometers(docs + "/Roadster.cmr"), (std::vector<float>{1300, 1400, 1600}));
  // The other copy cannot take this copy's profile over: its lock is held.
  CString holder;
  EXPECT_TRUE(CProfileGuard::IsLockedElsewhere(docs + "/Roadster.cmr", &holder));
  EXPECT_EQ(holder.Left(8), CString("process "));
  app.reset();
  EXPECT_FALSE(CProfileGuard::IsLockedElsewhere(docs + "/Roadster.cmr", nullptr));
}

TEST_F(ProfileSafetyTest, SaveAsNeverWritesOverAProfileAnotherCopyHolds) {
  StartWithRoadster();
  const CString van = docs + "/Van.cmr";
  WriteSampleProfile(van, "Van");
  const std::vector<BYTE> before = Bytes(van);
  QLockFile other(ToQString(CProfileGuard::LockFilePath(van)));
  ASSERT_TRUE(other.tryLock(0));
  driver.AnswerNextFileDialog(van);
  driver.AnswerNextMessage(IDYES);  // replace the file that exists
  Command(ID_FILE_SAVE_AS);
  ASSERT_FALSE(driver.Messages().empty());
  EXPECT_EQ(driver.Messages().back().Left(
                int(CString("Unable to save " + van + "\nIt is open in another copy").GetLength())),
            "Unable to save " + van + "\nIt is open in another copy");
  EXPECT_EQ(Bytes(van), before);
  // Onto the profile's own file: what it holds then is this copy's, and
  // the next change asks nothing.
  driver.AnswerNextFileDialog(docs + "/Roadster.cmr");
  driver.AnswerNextMessage(IDYES);
  Command(ID_FILE_SAVE_AS);
  const std::size_t messages = driver.Messages().size();
  AddFillUp(1600);
  EXPECT_EQ(driver.Messages().size(), messages);
  EXPECT_EQ(Odometers(docs + "/Roadster.cmr").size(), 3u);
}

TEST_F(ProfileSafetyTest, ALockLeftByAProcessThatEndedIsTakenOver) {
  const CString path = docs + "/Roadster.cmr";
  WriteSampleProfile(path, "Roadster");
  // A lock as a copy that was killed leaves it: its process is gone.
  const QString lockPath = ToQString(CProfileGuard::LockFilePath(path));
  QByteArray contents;
  {
    QLockFile mine(lockPath);
    ASSERT_TRUE(mine.tryLock(0));
    QFile file(lockPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    contents = file.readAll();
  }
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  contents = QByteArray::number(child) + contents.mid(contents.indexOf('\n'));
  QFile stale(lockPath);
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.write(contents);
  stale.close();

  LastProfileIs(docs, "Roadster");
  Start();
  EXPECT_TRUE(driver.Messages().empty());
  EXPECT_FALSE(view->IsReadOnly());
  AddFillUp(1600);
  EXPECT_EQ(Odometers(path).size(), 3u);
}

TEST_F(ProfileSafetyTest, AFileChangedOnDiskBetweenTwoSavesIsReadAgainBeforeTheNextChange) {
  StartWithRoadster();
  const CString path = docs + "/Roadster.cmr";
  AddFillUp(1600);
  // A sync tool brings another machine's fill-up.
  AddFillUpToFile(path, 1500);
  AddFillUp(1700);
  EXPECT_EQ(Odometers(path), (std::vector<float>{1300, 1400, 1500, 1600, 1700}));
  EXPECT_EQ(Log()->GetRecordCount(), 5);
  // Touching the file without changing it asks nothing.
  const std::size_t messages = driver.Messages().size();
  QFile touched(ToQString(path));
  ASSERT_TRUE(touched.open(QIODevice::ReadWrite));
  ASSERT_TRUE(touched.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
  touched.close();
  AddFillUp(1800);
  EXPECT_EQ(driver.Messages().size(), messages);
  EXPECT_EQ(Odometers(path).size(), 6u);
}

// The file changes while a dialog is open: the save asks.
class ChangedDuringADialogTest : public ProfileSafetyTest,
                                 public ::testing::WithParamInterface<int> {};

TEST_P(ChangedDuringADialogTest, TheSaveAsksAndNothingIsLost) {
  StartWithRoadster();
  const CString path = docs + "/Roadster.cmr";
  const CString copy = docs + "/Roadster (copy).cmr";
  const int answer = GetParam();
  driver.OnNextDialog([&](CDialogDriver& d) {
    AddFillUpToFile(path, 1500);
    d.SetText(Fuel::IDC_CURRENT_ODOMETER, "1600");
    d.SetText(Fuel::IDC_QUANTITY, "10");
    driver.AnswerNextMessage(answer);
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_FUEL_RECORD);
  ASSERT_FALSE(driver.Messages().empty());
  EXPECT_EQ(driver.Messages().back().Left(
                int(CString(path + " was changed by another program after").GetLength())),
            path + " was changed by another program after");
  const std::vector<float> theirs{1300, 1400, 1500};
  const std::vector<float> ours{1300, 1400, 1600};
  if (answer == IDYES) {
    EXPECT_EQ(Odometers(path), ours);
    EXPECT_FALSE(Doc()->IsModified());
  } else if (answer == IDNO) {
    // Theirs stays and is shown; ours is kept beside it.
    EXPECT_EQ(Odometers(path), theirs);
    EXPECT_EQ(Odometers(copy), ours);
    EXPECT_EQ(Log()->GetRecordCount(), 3);
    EXPECT_FLOAT_EQ(Log()->GetRecord(2)->GetOdometer(), 1500);
    EXPECT_FALSE(Doc()->IsModified());
  } else {
    EXPECT_EQ(Odometers(path), theirs);
    EXPECT_FALSE(CFile::Exists(copy));
    EXPECT_TRUE(Doc()->IsModified());
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedDuringADialogTest,
                         ::testing::Values(IDYES, IDNO, IDCANCEL), [](const auto& info) {
                           return info.param == IDYES  ? "Replace"
                                  : info.param == IDNO ? "ReadAgainKeepingACopy"
                                                       : "SaveNothing";
                         });
// Settings that hold values but refuse every write, as a read-only
// Motlog.conf does.
class ReadOnlySettings : public CMemorySettingsStore {
 public:
  bool WriteProfileString(const CString&, const CString&, const CString&) override { return false; }
  bool WriteProfileInt(const CString&, const CString&, int) override { return false; }
  SettingsAccess GetAccess() override {
    SettingsAccess access;
    access.exists = true;
    access.writable = false;
    access.location = "/home/user/.config/Quorvati/Motlog.conf";
    access.reason = "the file is read-only";
    return access;
  }
};

TEST_F(ProfileSafetyTest, SettingsThatCannotBeSavedAreToldOnceAndNeverMakeAFirstRun) {
  WriteSampleProfile(docs + "/Roadster.cmr", "Roadster");
  for (const bool lastProfileKnown : {true, false}) {
    SCOPED_TRACE(lastProfileKnown ? "settings name the last profile" : "settings lack RunOnce");
    ReadOnlySettings settings;
    if (lastProfileKnown) {
      settings.CMemorySettingsStore::WriteProfileInt("Motlog", "RunOnce", 1);
      settings.CMemorySettingsStore::WriteProfileString("Motlog", "FilePath", docs);
      settings.CMemorySettingsStore::WriteProfileString("Motlog", "ProfileName", "Roadster");
    } else {
      // Not a first run: the profiles of the documents folder are offered.
      driver.AnswerNextMessage(IDOK);  // the settings
      driver.AnswerNextMessage(IDYES);
      driver.AnswerNextFileDialog(docs + "/Roadster.cmr");
    }
    SetSettingsStore(&settings);
    const std::size_t messages = driver.Messages().size();
    const std::size_t dialogs = driver.Dialogs().size();
    Start();
    ASSERT_GT(driver.Messages().size(), messages);
    EXPECT_EQ(driver.Messages()[messages],
              CString("Motlog cannot save its settings to "
                      "/home/user/.config/Quorvati/Motlog.conf:\nthe file is read-only.\n\nThe "
                      "last profile, its folder and the preferences will not be remembered at "
                      "the next start."));
    EXPECT_EQ(driver.Dialogs().size(), dialogs);  // no first-run dialogs
    EXPECT_EQ(Log()->GetRecordCount(), 2);
    // Changes that write settings do not tell it again.
    const std::size_t told = driver.Messages().size();
    driver.PressOKOnNextDialog();
    Command(ID_FILE_EDIT_PROFILE);
    driver.PressOKOnNextDialog();
    Command(ID_TOOLS_PREFERENCES);
    EXPECT_EQ(driver.Messages().size(), told);
    EXPECT_EQ(Odometers(docs + "/Roadster.cmr").size(), 2u);
    app.reset();
    SetSettingsStore(&store);
  }
  EXPECT_TRUE(driver.Unexpected().empty());
}
}  // namespace
