// Saves cut off by a power cut. A kill proves less than it seems: the
// system's cache outlives the process, so a save that forgot to sync its
// file or its folder still passes the crash test. Here the file layer
// records what was synced (CFileFaults), the power goes off at one step of a
// run of saves, and the disk comes back as a machine would find it: every
// byte not synced and every change of a folder not synced since is gone.
// The power goes off at every step in turn; each time, the profile and the
// history file read back as the content before or after the save that was
// cut off, and every save that said it was done is there.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "CFile.h"
#include "CFileFaults.h"
#include "CProfileFile.h"
#include "CrashLogs.h"
#include "Settings.h"
#include "TempFolder.h"

namespace {
namespace fs = std::filesystem;

constexpr int kSaves = 4;

std::vector<BYTE> Bytes(const std::string& path) {
  std::vector<BYTE> bytes;
  CFile::ReadAll(CFile::FromNativePath(path), bytes, nullptr);
  return bytes;
}

CHistoryLists History(int version) {
  CHistoryLists lists;
  lists.AddDefaultEntries();
  for (int i = 0; i < 40 + 30 * version; ++i) {
    lists.AddEntry(CString::Format("Garage %d-%d", version, i), 1034);
  }
  return lists;
}

// Which version of a file a run of saves wrote last, and which one it was
// writing when the power went off (0: none).
struct Outcome {
  int done = 0;
  int cut = 0;
};

// The version of `file` found after the power came back: the one done or
// the one cut off, never anything else.
void ExpectDoneOrCut(const std::string& file, const std::vector<std::vector<BYTE>>& versions,
                     const Outcome& outcome) {
  const std::vector<BYTE> found = Bytes(file);
  int version = -1;
  for (std::size_t v = 0; v < versions.size(); ++v) {
    if (found == versions[v]) version = static_cast<int>(v);
  }
  if (version == outcome.done || (outcome.cut != 0 && version == outcome.cut)) return;
  ADD_FAILURE() << file << " holds "
                << (version < 0 ? "neither version (" + std::to_string(found.size()) + " bytes)"
                                : "version " + std::to_string(version))
                << " after the power cut; the last save done wrote version " << outcome.done
                << (outcome.cut != 0 ? ", the one cut off version " + std::to_string(outcome.cut)
                                     : std::string(", none was cut off"));
}
}  // namespace

TEST(PowerCut, SavesCutAtEveryStepLeaveTheOldOrTheNewFilesAndEverySaveDone) {
  CMemorySettingsStore settings;
  SetSettingsStore(&settings);
  CTime::OverrideCurrentTime(kCrashNow);
  // Versions of different sizes; one profile spans several writes.
  std::vector<std::unique_ptr<CMotlogord>> logs;
  std::vector<CHistoryLists> lists;
  std::vector<std::vector<BYTE>> profiles, histories;
  for (int v = 0; v <= kSaves; ++v) {
    logs.push_back(CrashLog(v % 2, v == 2 ? 20000 : 300 + 100 * v));
    lists.push_back(History(v));
    profiles.push_back(CProfileFile::Store(*logs.back()));
    histories.push_back(CProfileFile::StoreHistory(lists.back()));
  }
  ASSERT_GT(profiles[2].size(), std::size_t{1} << 20);
  const std::string folder = MakeTempFolder("motlog-power");
  const std::string scratch = MakeTempFolder("motlog-power-kept");
  const std::string profile = folder + "/Van.cmr";
  const std::string history = folder + "/motlog.crd";
  const auto reset = [&] {
    fs::remove_all(folder);
    fs::create_directory(folder);
    ASSERT_TRUE(CAtomicFile::WriteAll(CFile::FromNativePath(profile), profiles[0]));
    ASSERT_TRUE(CAtomicFile::WriteAll(CFile::FromNativePath(history), histories[0]));
  };
  // Saves the versions in turn, as the program saves after every change.
  const auto run = [&](Outcome& p, Outcome& h) {
    for (int v = 1; v <= kSaves; ++v) {
      if (CProfileFile::Write(CFile::FromNativePath(profile), *logs[v], nullptr)) {
        p.done = v;
      } else if (p.cut == 0) {
        p.cut = v;
      }
      if (CProfileFile::WriteHistory(CFile::FromNativePath(history), lists[v], nullptr)) {
        h.done = v;
      } else if (h.cut == 0) {
        h.cut = v;
      }
    }
  };

  // The power goes off only after every save is done: all of them are kept.
  reset();
  CFileFaults::RecordForPowerCut(scratch);
  Outcome p, h;
  run(p, h);
  const int steps = CFileFaults::StepsRecorded();
  std::string error;
  ASSERT_TRUE(CFileFaults::RestorePower(&error)) << error;
  ASSERT_EQ(p.done, kSaves);
  ASSERT_EQ(h.done, kSaves);
  ExpectDoneOrCut(profile, profiles, p);
  ExpectDoneOrCut(history, histories, h);
  ASSERT_GT(steps, 2 * kSaves);  // the steps were counted

  int cuts = 0;
  for (int cut = 1; cut <= steps && !HasFailure(); ++cut, ++cuts) {
    SCOPED_TRACE("power cut at step " + std::to_string(cut) + " of " + std::to_string(steps));
    reset();
    CFileFaults::RecordForPowerCut(scratch);
    CFileFaults::CutPowerAt(cut);
    Outcome profileSaves, historySaves;
    run(profileSaves, historySaves);
    ASSERT_TRUE(CFileFaults::RestorePower(&error)) << error;
    ExpectDoneOrCut(profile, profiles, profileSaves);
    ExpectDoneOrCut(history, histories, historySaves);
    EXPECT_NE(CProfileFile::Read(CFile::FromNativePath(profile), nullptr, &error), nullptr)
        << error;
    CHistoryLists read;
    EXPECT_EQ(CProfileFile::ReadHistory(CFile::FromNativePath(history), read, &error),
              CProfileFile::Status::ok)
        << error;
    EXPECT_TRUE(fs::is_empty(scratch));
  }
  std::cout << cuts << " power cuts, one at each of the " << steps << " steps of " << kSaves
            << " saves of two files\n";
  CFileFaults::Clear();
  SetSettingsStore(nullptr);
  CTime::OverrideCurrentTime(std::nullopt);
  fs::remove_all(folder);
  fs::remove_all(scratch);
}
