// Saves that fail in the running program: each step of the file layer fails
// in turn while a change saves the profile and the history file, and while
// Export HTML writes a page. The user is told why, nothing on disk changes,
// the profile stays marked as changed, and the next save goes through.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "AppFixture.h"
#include "CFileFaults.h"

namespace {
struct Fault {
  const char* name;
  FileStep step;
  int error;
};
const Fault kFaults[] = {
    {"open", FileStep::open, EACCES},
    {"write", FileStep::write, ENOSPC},
    {"short write, then a full disk", FileStep::shortWrite, ENOSPC},
    {"fsync", FileStep::fsync, EIO},
    {"close", FileStep::close, EIO},
    {"rename", FileStep::rename, EXDEV},
    {"folder sync", FileStep::folderSync, EIO},
};

// Makes the `nth` call of the fault's step fail (a short write is followed
// by a failing write).
void Arm(const Fault& f, int nth) {
  CFileFaults::Clear();
  CFileFaults::FailAt(f.step, nth, f.error);
  if (f.step == FileStep::shortWrite) CFileFaults::FailAt(FileStep::write, nth + 1, f.error);
}

class SaveFaultsTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    StartWithTheSample();
    Change();  // the history file and the calendar folders now exist
    ASSERT_TRUE(driver.Messages().empty());
  }
  void TearDown() override {
    CFileFaults::Clear();
    AppFixture::TearDown();
  }
  // A confirmed change, which the after-change routine saves.
  void Change() {
    driver.PressOKOnNextDialog();
    Command(ID_TOOLS_PREFERENCES);
  }
  bool NoTemporaryFiles() const {
    for (const QString& name : QDir(ToQString(docs)).entryList(QDir::Files | QDir::Hidden)) {
      if (CAtomicFile::IsTempName(name.toStdString())) return false;
    }
    return true;
  }
};

TEST_F(SaveFaultsTest, AFailedProfileSaveSaysWhyKeepsTheFlagAndTheNextSaveWorks) {
  const CString path = docs + "/Roadster.cmr";
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.name);
    const std::vector<BYTE> before = Bytes(path);
    Log()->GetProfile()->SetDealership(CString::FromUtf8(f.name));  // what the save carries
    const std::size_t shown = driver.Messages().size();
    Arm(f, 1);
    Change();
    CFileFaults::Clear();
    ASSERT_EQ(driver.Messages().size(), shown + 1);
    EXPECT_EQ(driver.Messages().back(),
              "Unable to save " + path + "\n" + CString::FromUtf8(std::strerror(f.error)));
    EXPECT_TRUE(Doc()->IsModified());
    if (f.step != FileStep::folderSync) {
      EXPECT_EQ(Bytes(path), before);
    }
    EXPECT_TRUE(NoTemporaryFiles());

    Change();
    EXPECT_EQ(driver.Messages().size(), shown + 1);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(CProfileFile::Read(path, nullptr, nullptr)->GetProfile()->GetDealership(),
              CString::FromUtf8(f.name));
  }
}

// Save (Ctrl+S) after a failed save tries the profile's own file again; it
// never asks for another file.
TEST_F(SaveFaultsTest, SaveAfterAFailedSaveRetriesTheProfilesOwnFile) {
  const CString path = docs + "/Roadster.cmr";
  Log()->GetProfile()->SetDealership("Hilltop Motors");
  Arm(kFaults[1], 1);  // a full disk
  Change();
  CFileFaults::Clear();
  ASSERT_EQ(driver.Messages().size(), 1u);
  ASSERT_TRUE(Doc()->IsModified());
  Command(ID_FILE_SAVE);
  EXPECT_TRUE(driver.FileDialogs().empty());
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_EQ(CProfileFile::Read(path, nullptr, nullptr)->GetProfile()->GetDealership(),
            CString("Hilltop Motors"));
  EXPECT_EQ(driver.Messages().size(), 1u);
  EXPECT_TRUE(driver.Unexpected().empty());
}

// A failed history save says why, once; the profile is saved, the old
// history file stays, and the next save writes it.
TEST_F(SaveFaultsTest, AFailedHistorySaveSaysWhyKeepsTheOldFileAndTheNextSaveWritesIt) {
  const CString history = CMotlogDoc::GetHistoryFilePath();
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.name);
    const std::vector<BYTE> before = Bytes(history);
    const CString entry = CString::FromUtf8(f.name);
    Doc()->GetHistoryLists()->AddEntry(entry, 1034);
    const std::size_t shown = driver.Messages().size();
    Arm(f, 2);  // the profile's own save takes the first call of each step
    Change();
    CFileFaults::Clear();
    ASSERT_EQ(driver.Messages().size(), shown + 1);
    EXPECT_EQ(driver.Messages().back(),
              "Unable to save " + history + "\n" + CString::FromUtf8(std::strerror(f.error)));
    EXPECT_FALSE(Doc()->IsModified());
    if (f.step != FileStep::folderSync) {
      EXPECT_EQ(Bytes(history), before);
    }
    EXPECT_TRUE(NoTemporaryFiles());

    Change();
    EXPECT_EQ(driver.Messages().size(), shown + 1);
    CHistoryLists saved;
    ASSERT_EQ(CProfileFile::ReadHistory(history, saved, nullptr), CProfileFile::Status::ok);
    const std::vector<CString>& shops = saved.GetList(1034)->Items();
    EXPECT_NE(std::find(shops.begin(), shops.end(), entry), shops.end());
  }
  // A history file that fails at every save is told once, not at every change.
  const std::size_t shown = driver.Messages().size();
  for (int i = 0; i < 2; ++i) {
    Doc()->GetHistoryLists()->AddEntry(CString::Format("Shop %d", i), 1034);
    CFileFaults::Clear();
    CFileFaults::FailAt(FileStep::open, 2, EACCES);
    Change();
  }
  CFileFaults::Clear();
  EXPECT_EQ(driver.Messages().size(), shown + 1);
}

// A page whose file cannot be made or written says why. The older page
// stays, the browser is not opened, and the next export writes the page.
TEST_F(SaveFaultsTest, AFailedExportKeepsTheOldPageAndTheNextExportWorks) {
  const CString page = docs + "/Roadster.htm";
  ASSERT_TRUE(CAtomicFile::WriteAll(page, std::vector<BYTE>{'o', 'l', 'd'}));
  for (const Fault& f : kFaults) {
    SCOPED_TRACE(f.name);
    const std::size_t shown = driver.Messages().size();
    const std::size_t opened = driver.OpenedUrls().size();
    const std::vector<BYTE> before = Bytes(page);
    driver.AnswerNextFileDialog(page);
    driver.AnswerNextMessage(IDYES);  // replace the older page
    Arm(f, 1);
    Command(ID_FILE_EXPORT_HTML);
    CFileFaults::Clear();
    ASSERT_EQ(driver.Messages().size(), shown + 2);  // the question, then why
    EXPECT_EQ(driver.Messages().back(),
              "Unable to save " + page + "\n" + CString::FromUtf8(std::strerror(f.error)));
    EXPECT_EQ(driver.OpenedUrls().size(), opened);
    if (f.step != FileStep::folderSync) {
      EXPECT_EQ(Bytes(page), before);
    }
    EXPECT_TRUE(NoTemporaryFiles());

    // Removed, so that the next export asks nothing.
    ASSERT_EQ(::unlink(CFile::NativePath(page).c_str()), 0);
    driver.AnswerNextFileDialog(page);
    Command(ID_FILE_EXPORT_HTML);
    EXPECT_EQ(driver.OpenedUrls().size(), opened + 1);
    ASSERT_GT(Bytes(page).size(), 2u);
    EXPECT_EQ(Bytes(page)[2], '<');
  }
  EXPECT_TRUE(driver.Unexpected().empty());
}
// A change, or Save As, that would write a profile larger than the program
// opens is refused with the reason before anything is replaced; the change
// stays and is saved once it fits. (The limit is lowered here; it is 256 MiB.)
TEST_F(SaveFaultsTest, ASaveTooLargeToOpenAgainIsRefusedWithTheReason) {
  const CString profile = docs + "/Roadster.cmr";
  const std::vector<BYTE> before = Bytes(profile);
  CProfileFile::OverrideMaxFileBytes(before.size() - 1);
  const CString reason = "\nThe file would be too large to open again";
  Change();
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0], "Unable to save " + profile + reason);
  EXPECT_TRUE(Doc()->IsModified());
  EXPECT_EQ(Bytes(profile), before);
  const CString copy = FromQString(home.filePath("Copy.cmr"));
  driver.AnswerNextFileDialog(copy);
  Command(ID_FILE_SAVE_AS);
  ASSERT_EQ(driver.Messages().size(), 2u);
  EXPECT_EQ(driver.Messages()[1], "Unable to save " + copy + reason);
  EXPECT_FALSE(CFile::Exists(copy));
  EXPECT_TRUE(NoTemporaryFiles());

  CProfileFile::OverrideMaxFileBytes(std::nullopt);
  Change();
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_EQ(driver.Messages().size(), 2u);
  EXPECT_TRUE(driver.Unexpected().empty());
}
}  // namespace
