// Saves killed at random moments: a helper program saves a profile and the
// history file in a loop, as the program does after every change, and is
// killed with SIGKILL again and again. After every kill both files read
// cleanly and hold exactly the content before or after the save that was
// cut off, and the temporary files of killed saves do not pile up.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "CFile.h"
#include "CProfileFile.h"
#include "CrashLogs.h"
#include "Settings.h"
#include "TempFolder.h"

extern char** environ;

namespace {
namespace fs = std::filesystem;

// Starts the saver; returns its process id once its first save begins.
pid_t StartSaver(const std::string& folder, int firstVersion) {
  int ready[2];
  if (::pipe(ready) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, ready[0]);
  const std::string version = std::to_string(firstVersion);
  char* args[] = {const_cast<char*>(MOTLOG_CRASH_SAVER), const_cast<char*>(folder.c_str()),
                  const_cast<char*>(version.c_str()), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, MOTLOG_CRASH_SAVER, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  char byte = 0;
  const bool started = spawned == 0 && ::read(ready[0], &byte, 1) == 1;
  ::close(ready[0]);
  if (spawned == 0 && !started) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
  }
  return started ? pid : -1;
}

int TempFileCount(const std::string& folder) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(folder)) {
    if (CAtomicFile::IsTempName(e.path().filename().string())) ++n;
  }
  return n;
}

std::vector<BYTE> Bytes(const std::string& path) {
  std::vector<BYTE> bytes;
  CFile::ReadAll(CFile::FromNativePath(path), bytes, nullptr);
  return bytes;
}
}  // namespace

TEST(CrashConsistency, SavesKilledAtRandomMomentsLeaveTheOldOrTheNewFiles) {
  CMemorySettingsStore settings;
  SetSettingsStore(&settings);
  CTime::OverrideCurrentTime(kCrashNow);
  std::vector<BYTE> profiles[2], histories[2];
  for (int v = 0; v < 2; ++v) {
    profiles[v] = CProfileFile::Store(*CrashLog(v));
    CHistoryLists lists = CrashHistory(v);
    histories[v] = CProfileFile::StoreHistory(lists);
  }
  const std::string folder = MakeTempFolder("motlog-crash");
  const std::string profile = folder + "/Van.cmr";
  const std::string history = folder + "/motlog.crd";
  ASSERT_TRUE(CAtomicFile::WriteAll(CFile::FromNativePath(profile), profiles[0]));
  ASSERT_TRUE(CAtomicFile::WriteAll(CFile::FromNativePath(history), histories[0]));

  // The kills fall anywhere in the first few saves of each run: the time of
  // one save of both files here, on this machine and build, sets the range.
  const CString scratch = CFile::FromNativePath(folder + "/timing.cmr");
  const auto before = std::chrono::steady_clock::now();
  {
    auto log = CrashLog(1);
    CHistoryLists lists = CrashHistory(1);
    ASSERT_TRUE(CProfileFile::Write(scratch, *log, nullptr));
    ASSERT_TRUE(CProfileFile::WriteHistory(scratch, lists, nullptr));
  }
  const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(
      std::chrono::steady_clock::now() - before);
  fs::remove(folder + "/timing.cmr");

  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<long> delayMicroseconds(0, 3 * saveTime.count() + 100);
  constexpr int kKills = 250;
  int cutInsideASave = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill + 1));
    // Each run starts with the version that is not on disk, so that its
    // first save already changes the files.
    const int first = Bytes(profile) == profiles[0] ? 1 : 0;
    const pid_t pid = StartSaver(folder, first);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << status;

    const std::vector<BYTE> savedProfile = Bytes(profile);
    const std::vector<BYTE> savedHistory = Bytes(history);
    ASSERT_TRUE(savedProfile == profiles[0] || savedProfile == profiles[1]);
    ASSERT_TRUE(savedHistory == histories[0] || savedHistory == histories[1]);
    std::string error;
    ASSERT_NE(CProfileFile::Read(CFile::FromNativePath(profile), nullptr, &error), nullptr) << error;
    CHistoryLists lists;
    ASSERT_EQ(CProfileFile::ReadHistory(CFile::FromNativePath(history), lists, &error),
              CProfileFile::Status::ok)
        << error;
    if (TempFileCount(folder) > 0) ++cutInsideASave;
  }
  // The kills landed inside saves, not only between them; each save cleared
  // away what the killed ones before it had left.
  EXPECT_GE(cutInsideASave, kKills / 20);
  EXPECT_LE(TempFileCount(folder), 2);
  std::cout << kKills << " kills, " << cutInsideASave << " inside a save\n";
  SetSettingsStore(nullptr);
  CTime::OverrideCurrentTime(std::nullopt);
  std::error_code ec;
  fs::remove_all(folder, ec);
}
