// Profile files: Open and its settings, renaming, Save As as a copy, a
// failed save and the question that follows, damaged files.
#include <sys/stat.h>

#include <QTest>

#include "AppFixture.h"

namespace {
class ProfileFilesTest : public AppFixture {
 protected:
  // A running program whose open profile is docs/Roadster.cmr.
  void StartWithRoadster() {
    StartWithTheSample();
    ASSERT_EQ(Doc()->GetTitle(), CString("Roadster"));
  }
  // A change that the after-change routine saves: the preferences, confirmed.
  void ConfirmPreferences() {
    driver.PressOKOnNextDialog();
    Command(ID_TOOLS_PREFERENCES);
  }
};

TEST_F(ProfileFilesTest, OpenTakesNameAndFolderFromTheFile) {
  StartWithRoadster();
  const CString cars = FromQString(home.filePath("Cars"));
  ASSERT_TRUE(QDir().mkpath(ToQString(cars)));
  WriteSampleProfile(cars + "/Van.cmr", "Something Else");
  driver.AnswerNextFileDialog(cars + "/Van.cmr");
  Command(ID_FILE_OPEN_PROFILE);
  EXPECT_EQ(Setting("ProfileName"), CString("Van"));
  EXPECT_EQ(Setting("FilePath"), cars);
  EXPECT_EQ(Doc()->GetTitle(), CString("Van"));
  EXPECT_EQ(Log()->GetProfile()->GetName(), CString("Van"));
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_TRUE(driver.Dialogs().empty());  // nothing unsaved: no question

  // Cancelling the file dialog changes nothing.
  driver.AnswerNextFileDialog(CString());
  Command(ID_FILE_OPEN_PROFILE);
  EXPECT_EQ(Setting("ProfileName"), CString("Van"));

  // A file in the root folder records an empty folder, naming the same file.
  view->SetProfileFile("/Van.cmr", "Van");
  EXPECT_EQ(Setting("FilePath"), CString(""));
  EXPECT_EQ(view->GetProfileFilePath(), CString("/Van.cmr"));
}

TEST_F(ProfileFilesTest, OpenOfADamagedFileNamesItAndKeepsTheOpenProfile) {
  StartWithRoadster();
  const CString damaged = FromQString(home.filePath("Broken.cmr"));
  std::vector<BYTE> bytes = Bytes(docs + "/Roadster.cmr");
  bytes.resize(bytes.size() / 2);
  ASSERT_TRUE(CAtomicFile::WriteAll(damaged, bytes));
  driver.AnswerNextFileDialog(damaged);
  Command(ID_FILE_OPEN_PROFILE);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].Left(14), CString("Unable to open"));
  EXPECT_GE(driver.Messages()[0].Find(damaged), 0);
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster"));
  EXPECT_EQ(Log()->GetRecordCount(), 2);

  driver.AnswerNextFileDialog(FromQString(home.filePath("Missing.cmr")));
  Command(ID_FILE_OPEN_PROFILE);
  EXPECT_EQ(driver.Messages().back(),
            "Unable to open " + FromQString(home.filePath("Missing.cmr")));
}

TEST_F(ProfileFilesTest, RenamingSavesUnderTheNewNameAndKeepsTheOldFile) {
  StartWithRoadster();
  const std::vector<BYTE> before = Bytes(docs + "/Roadster.cmr");
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_PROFILE_NAME, "Roadster2");
    d.PressOK();
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_TRUE(CFile::Exists(docs + "/Roadster2.cmr"));
  EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), before);
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster2"));
}

TEST_F(ProfileFilesTest, SpacesAroundANameAreDroppedAndMakeNoSecondFile) {
  StartWithRoadster();
  const std::vector<BYTE> before = Bytes(docs + "/Roadster.cmr");
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_PROFILE_NAME, " Roadster\t ");
    d.SetText(IDC_CAR_MAKE, "Zenith");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(Log()->GetProfile()->GetName(), CString("Roadster"));
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster"));
  EXPECT_EQ(QDir(ToQString(docs)).entryList({QStringLiteral("*.cmr")}, QDir::Files),
            QStringList{QStringLiteral("Roadster.cmr")});
  EXPECT_NE(Bytes(docs + "/Roadster.cmr"), before);  // the change went to the profile's file

  // A name of spaces only is no name.
  BOOL closed = TRUE;
  driver.OnNextDialog([&](CDialogDriver& d) {
    d.SetText(IDC_PROFILE_NAME, "   ");
    closed = d.PressOK();
    d.PressCancel();
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_FALSE(closed);
  EXPECT_EQ(Log()->GetProfile()->GetName(), CString("Roadster"));
}

TEST_F(ProfileFilesTest, SaveAsWritesACopyAndLaterSavesGoToTheProfile) {
  StartWithRoadster();
  const CString copy = FromQString(home.filePath("Copy"));
  driver.AnswerNextFileDialog(copy);  // the extension is added
  Command(ID_FILE_SAVE_AS);
  ASSERT_TRUE(CFile::Exists(copy + ".cmr"));
  auto read = CProfileFile::Read(copy + ".cmr", nullptr, nullptr);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->GetRecordCount(), 2);
  const std::vector<BYTE> copyBytes = Bytes(copy + ".cmr");
  ASSERT_EQ(driver.FileDialogs().size(), 1u);
  EXPECT_EQ(driver.FileDialogs()[0].defaultExt, CString("cmr"));
  // The window still names the profile that is open, not the copy.
  EXPECT_EQ(Doc()->GetTitle(), CString("Roadster"));
  EXPECT_TRUE(Frame()->GetWidget()->windowTitle().startsWith(QStringLiteral("Roadster ")))
      << Frame()->GetWidget()->windowTitle().toStdString();

  // The next change goes to the profile's own file.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_CAR_MAKE, "Zenith");
    d.PressOK();
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(Bytes(copy + ".cmr"), copyBytes);
  EXPECT_NE(Bytes(docs + "/Roadster.cmr"), copyBytes);
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster"));
  EXPECT_EQ(Doc()->GetTitle(), CString("Roadster"));
}

TEST_F(ProfileFilesTest, FailedSaveReportsKeepsTheFlagAndAsksBeforeNew) {
  StartWithRoadster();
  // The profile's folder is gone (a file has taken its name): no save can
  // be made there.
  ASSERT_TRUE(QDir(ToQString(docs)).removeRecursively());
  ASSERT_TRUE(CAtomicFile::WriteAll(docs, {0x00}));
  ConfirmPreferences();
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].Left(int(CString("Unable to save " + docs).GetLength())),
            "Unable to save " + docs);
  EXPECT_GE(driver.Messages()[0].Find(CString("/Roadster.cmr")), 0);
  EXPECT_TRUE(Doc()->IsModified());

  // New asks first; OK tries the same file again, which fails again: the
  // changes are kept and New goes no further.
  driver.PressOKOnNextDialog();  // the question
  Command(ID_FILE_NEW_PROFILE);
  EXPECT_EQ(driver.Dialogs(), (std::vector<UINT>{IDD_PREFERENCES, IDD_SAVE_CHANGES}));
  EXPECT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_TRUE(Doc()->IsModified());
  // Don't Save goes on without saving; Cancel on the new car's details
  // then keeps the profile as it is, its changes still unsaved.
  driver.PressCancelOnNextDialog();
  driver.PressCancelOnNextDialog();
  Command(ID_FILE_NEW_PROFILE);
  EXPECT_EQ(driver.Dialogs().size(), 4u);
  EXPECT_EQ(driver.Dialogs()[2], IDD_SAVE_CHANGES);
  EXPECT_EQ(driver.Dialogs()[3], IDD_CAR_PROFILE);
  EXPECT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_TRUE(Doc()->IsModified());
}

// Esc on the new car's details cancels the New: the open profile stays,
// with its records, its name and its file. A New that goes on never
// writes over the previous profile.
TEST_F(ProfileFilesTest, NewProfileNeverWritesOverThePreviousProfile) {
  StartWithRoadster();
  const std::vector<BYTE> before = Bytes(docs + "/Roadster.cmr");
  const unsigned shown = view->GetTree().GetCount();
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetTemplateID(), UINT(IDD_CAR_PROFILE));
    QTest::keyClick(d.GetWidget(), Qt::Key_Escape);
    EXPECT_FALSE(d.IsOpen());
  });
  Command(ID_FILE_NEW_PROFILE);
  EXPECT_EQ(view->GetTree().GetCount(), shown);
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(Doc()->GetTitle(), CString("Roadster"));
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster"));
  EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), before);
  EXPECT_FALSE(CFile::Exists(docs + "/Untitled.cmr"));

  driver.PressOKOnNextDialog();  // the new car, named "Untitled"
  driver.PressOKOnNextDialog();  // its units
  Command(ID_FILE_NEW_PROFILE);
  EXPECT_EQ(view->GetTree().GetCount(), 1u);  // the old records are gone from the tree too
  EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), before);
  EXPECT_EQ(Setting("ProfileName"), CString("Untitled"));
  EXPECT_TRUE(CFile::Exists(docs + "/Untitled.cmr"));
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(ProfileFilesTest, CarProfileDialogRangesAndNames) {
  StartWithRoadster();
  struct Case {
    int control;
    const char* typed;
    bool accepted;
  };
  const std::string longest(251, 'a');
  const std::string tooLong = longest + "a";
  std::string accented;
  for (int i = 0; i < 126; ++i) accented += "\xC3\xA9";
  const Case cases[] = {
      {IDC_CAR_YEAR, "1800", true},
      {IDC_CAR_YEAR, "3000", true},
      {IDC_CAR_YEAR, "1799", false},
      {IDC_CAR_YEAR, "3001", false},
      {IDC_CAR_YEAR, "", false},
      {IDC_ORIGINAL_ODOMETER, "100000001", true},
      {IDC_ORIGINAL_ODOMETER, "100000008", false},
      {IDC_PROFILE_NAME, "", false},
      {IDC_PROFILE_NAME, "..", false},
      {IDC_PROFILE_NAME, "a/b", false},
      // "NAME.cmr" must fit in one file name of 255 bytes.
      {IDC_PROFILE_NAME, longest.c_str(), true},
      {IDC_PROFILE_NAME, tooLong.c_str(), false},
      {IDC_PROFILE_NAME, accented.c_str(), false},  // 126 letters, 252 bytes
  };
  for (const Case& c : cases) {
    BOOL closed = FALSE;
    driver.OnNextDialog([&](CDialogDriver& d) {
      d.SetText(c.control, c.typed);
      closed = d.PressOK();
      if (!closed) d.PressCancel();
    });
    Command(ID_FILE_EDIT_PROFILE);
    EXPECT_EQ(closed != FALSE, c.accepted) << c.typed;
  }
  EXPECT_FLOAT_EQ(Log()->GetProfile()->GetOriginalOdometer(), 100000000);
  EXPECT_TRUE(CFile::Exists(docs + "/" + longest.c_str() + ".cmr"));  // and its save fits
  // The year field takes digits only.
  CString shown;
  driver.OnNextDialog([&](CDialogDriver& d) {
    d.SetText(IDC_CAR_YEAR, "-19.5");
    shown = d.GetText(IDC_CAR_YEAR);
    d.PressCancel();
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(shown, CString(""));
  // Clearing the year is refused with the request for a number.
  ASSERT_GE(driver.Messages().size(), 3u);
  EXPECT_EQ(driver.Messages()[2], CString("Please type a number in this field."));
}

TEST_F(ProfileFilesTest, OriginalOdometerSeedsAnEmptyLog) {
  LastProfileIs(docs, "Gone");
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_PROFILE_NAME, "Fresh");
    d.SetText(IDC_ORIGINAL_ODOMETER, "45000");
    d.PressOK();
  });
  Start();
  EXPECT_FLOAT_EQ(Log()->GetMaxOdometer(), 45000);
  // With records in the log the original odometer changes nothing.
  WriteSampleProfile(docs + "/Roadster.cmr", "Roadster");
  driver.AnswerNextFileDialog(docs + "/Roadster.cmr");
  Command(ID_FILE_OPEN_PROFILE);
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_ORIGINAL_ODOMETER, "99000");
    d.PressOK();
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_FLOAT_EQ(Log()->GetMaxOdometer(), 1300);
}
}  // namespace

namespace {
ino_t FileNumber(const CString& path) {
  struct stat info {};
  return ::stat(path.ToUtf8().c_str(), &info) == 0 ? info.st_ino : 0;
}
}  // namespace

// Every save leaves the shared history file holding every remembered
// entry; one that already does is not written again.
TEST_F(ProfileFilesTest, TheHistoryFileIsWrittenOnlyWhenItLacksAnEntry) {
  StartWithRoadster();
  const CString history = CMotlogDoc::GetHistoryFilePath();
  ConfirmPreferences();
  const ino_t written = FileNumber(history);
  ASSERT_NE(written, ino_t(0));
  const std::vector<BYTE> bytes = Bytes(history);
  ConfirmPreferences();
  EXPECT_EQ(FileNumber(history), written);
  EXPECT_EQ(Bytes(history), bytes);

  Doc()->GetHistoryLists()->AddEntry("Hilltop Motors", HISTORY_SHOPS);
  ConfirmPreferences();
  EXPECT_NE(FileNumber(history), written);
  CHistoryLists saved;
  ASSERT_EQ(CProfileFile::ReadHistory(history, saved, nullptr), CProfileFile::Status::ok);
  EXPECT_EQ(saved.GetList(HISTORY_SHOPS)->Items().back(), CString("Hilltop Motors"));
  EXPECT_EQ(saved, *Doc()->GetHistoryLists());
}

// A history file that is there but cannot be read is named once, left alone
// and not written over; once it is gone, the next save writes a new one.
TEST_F(ProfileFilesTest, AHistoryFileThatCannotBeReadIsNamedOnceAndLeftAlone) {
  const CString history = CMotlogDoc::GetHistoryFilePath();
  ASSERT_TRUE(QDir().mkpath(ToQString(history)));  // a folder in its place
  StartWithRoadster();
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0].Left(history.GetLength() + 16),
            "Unable to open " + history + "\n");
  EXPECT_GT(driver.Messages()[0].GetLength(), history.GetLength() + 16);
  ConfirmPreferences();
  ConfirmPreferences();
  EXPECT_EQ(driver.Messages().size(), 1u);
  EXPECT_TRUE(QFileInfo(ToQString(history)).isDir());

  ASSERT_TRUE(QDir(ToQString(history)).removeRecursively());
  driver.AnswerNextFileDialog(docs + "/Roadster.cmr");
  Command(ID_FILE_OPEN_PROFILE);
  Doc()->GetHistoryLists()->AddEntry("Hilltop Motors", HISTORY_SHOPS);
  ConfirmPreferences();
  CHistoryLists saved;
  ASSERT_EQ(CProfileFile::ReadHistory(history, saved, nullptr), CProfileFile::Status::ok);
  EXPECT_EQ(saved.GetList(HISTORY_SHOPS)->Items().back(), CString("Hilltop Motors"));
  EXPECT_EQ(driver.Messages().size(), 1u);
}
