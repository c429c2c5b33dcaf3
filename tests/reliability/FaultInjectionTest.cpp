// Each step of a save fails in turn (opening the temporary file, a write, a
// short write followed by a full disk, the sync, the close, the rename, the
// sync of the folder) while a profile, the history file, a page and a
// calendar item are written: the old files stay as they were, the failure
// is reported with the file's name and the reason, nothing is left behind,
// and the same save succeeds once the fault is gone.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CCalendarItem.h"
#include "CCalendarStore.h"
#include "CFile.h"
#include "CFileFaults.h"
#include "CHistoryLists.h"
#include "CHtmlReport.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "Settings.h"
#include "TempFolder.h"
#include "TestRecords.h"

namespace {
namespace fs = std::filesystem;
using Snapshot = std::map<std::string, std::string>;

// Every file under `dir`: its size and a hash of its bytes.
Snapshot Take(const std::string& dir) {
  Snapshot files;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::vector<std::uint8_t> bytes;
    CFile::ReadAll(CFile::FromNativePath(e.path().string()), bytes, nullptr);
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    files[fs::relative(e.path(), dir).string()] =
        std::to_string(bytes.size()) + " bytes, " + std::to_string(hash);
  }
  return files;
}

struct Fault {
  const char* name;
  FileStep step;
  int error;
  bool fails;  // a short write alone is taken up by the next write
};
const Fault kFaults[] = {
    {"open", FileStep::open, EACCES, true},
    {"write", FileStep::write, ENOSPC, true},
    {"short write, then a full disk", FileStep::shortWrite, ENOSPC, true},
    {"short write alone", FileStep::shortWrite, 0, false},
    {"fsync", FileStep::fsync, EIO, true},
    {"close", FileStep::close, EIO, true},
    {"rename", FileStep::rename, EXDEV, true},
    {"folder sync", FileStep::folderSync, EIO, true},
};

void Arm(const Fault& f) {
  CFileFaults::Clear();
  CFileFaults::FailAt(f.step, 1, f.error);
  if (f.step == FileStep::shortWrite && f.fails) CFileFaults::FailAt(FileStep::write, 2, f.error);
}

// A writer of one kind of file, in its two versions.
struct Writer {
  const char* name;
  std::string file;  // the file replaced, relative to the folder; empty: a new item
  std::function<bool(int version, std::string* error)> write;
};

class FaultInjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = MakeTempFolder("motlog-faults");
    m_settings.WriteProfileString("Motlog", "CalendarFolder",
                                  CString::FromUtf8(m_dir + "/calendar"));
    SetSettingsStore(&m_settings);
    ASSERT_TRUE(m_store.Open());
  }
  void TearDown() override {
    CFileFaults::Clear();
    SetSettingsStore(nullptr);
    std::error_code ec;
    fs::remove_all(m_dir, ec);
  }

  CString Path(const std::string& name) const { return CString::FromUtf8(m_dir + "/" + name); }

  CMotlogord& Log(int version) {
    m_log.GetProfile()->InitNew();
    m_log.GetProfile()->SetName(CString::Format("Version %d", version));
    if (m_log.GetRecordCount() == 0) m_log.AddRecord(Fill(CTime(2003, 3, 5, 12, 0, 0), 1300, 30));
    return m_log;
  }

  std::vector<Writer> Writers() {
    return {
        {"profile", "Van.cmr",
         [this](int v, std::string* e) { return CProfileFile::Write(Path("Van.cmr"), Log(v), e); }},
        {"history", "motlog.crd",
         [this](int v, std::string* e) {
           CHistoryLists lists;
           lists.AddDefaultEntries();
           lists.AddEntry(CString::Format("Shop %d", v), 1034);
           return CProfileFile::WriteHistory(Path("motlog.crd"), lists, e);
         }},
        {"page", "Van.htm",
         [this](int v, std::string* e) { return CHtmlReport::Export(Path("Van.htm"), Log(v), e); }},
        {"calendar item", "",
         [this](int v, std::string*) {
           // Each item is a new file: before it, the store holds no items.
           if (v == 1) {
             for (const auto& e : fs::directory_iterator(m_dir + "/calendar/appointments")) {
               if (e.path().extension() == ".ics") fs::remove(e.path());
             }
             return true;
           }
           auto item = m_store.CreateItem(ITEM_APPOINTMENT);
           item->SetSubject(CString::Format("Service %d", v));
           item->SetStart(CTime(2004, 6, 20, 17, 0, 0));
           return item->Save();
         }},
    };
  }

  std::string m_dir;
  CMemorySettingsStore m_settings;
  CCalendarStore m_store;
  CMotlogord m_log;
};

TEST_F(FaultInjectionTest, EachFailingStepKeepsTheOldFileAndSaysWhy) {
  for (const Writer& w : Writers()) {
    for (const Fault& f : kFaults) {
      SCOPED_TRACE(std::string(w.name) + ", " + f.name);
      CFileFaults::Clear();
      ASSERT_TRUE(w.write(1, nullptr));
      const Snapshot before = Take(m_dir);

      Arm(f);
      std::string error;
      const bool saved = w.write(2, &error);
      CFileFaults::Clear();
      const Snapshot after = Take(m_dir);
      if (!f.fails) {
        EXPECT_TRUE(saved) << error;
        EXPECT_NE(after, before);
        continue;
      }
      EXPECT_FALSE(saved);
      if (!w.file.empty()) {
        const std::string path = m_dir + "/" + w.file;
        const std::string verb =
            f.step == FileStep::rename ? "cannot replace " :
            f.step == FileStep::folderSync ? "cannot sync the folder of " : "cannot write ";
        EXPECT_EQ(error, verb + path + ": " + std::strerror(f.error));
      }
      if (f.step == FileStep::folderSync && !w.file.empty()) {
        // The new file is in place; only its lasting through a crash is in doubt.
        Snapshot expected = before;
        expected[w.file] = after.at(w.file);
        EXPECT_EQ(after, expected);
        EXPECT_NE(after.at(w.file), before.at(w.file));
      } else {
        EXPECT_EQ(after, before);  // the old file as it was, no temporary file
      }

      // The fault gone, the same save goes through.
      ASSERT_TRUE(w.write(2, &error)) << error;
      EXPECT_NE(Take(m_dir), before);
    }
  }
}

}  // namespace
