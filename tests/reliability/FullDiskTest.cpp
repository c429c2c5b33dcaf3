// A real full disk: a small tmpfs, mounted in a mount namespace of a child
// process (a system that does not let the test do that fails it), filled
// up; then a profile, the history file and a page are saved on it. Each save
// fails with the reason, the old file stays, nothing is left behind, and
// once there is room again the same save goes through.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "CFile.h"
#include "CHtmlReport.h"
#include "CProfileFile.h"
#include "CrashLogs.h"
#include "Settings.h"
#include "TempFolder.h"

namespace {
namespace fs = std::filesystem;
constexpr int kCannotMount = 77;

bool WriteText(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out.flush());
}

// A private mount namespace (and, without root, a user namespace in which
// this user is root) with a 1 MiB tmpfs on `folder`.
bool MountSmallDisk(const std::string& folder) {
  const uid_t uid = ::geteuid();
  const gid_t gid = ::getegid();
  if (uid != 0) {
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    WriteText("/proc/self/setgroups", "deny");
    if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
      return false;
    }
  } else if (::unshare(CLONE_NEWNS) != 0) {
    return false;
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
  return ::mount("motlog-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=1m") == 0;
}

// Fills the disk with `path` until no byte more fits.
void Fill(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const std::vector<char> block(4096, 'x');
  while (::write(fd, block.data(), block.size()) > 0) {
  }
  while (::write(fd, block.data(), 1) > 0) {
  }
  ::close(fd);
}

std::vector<BYTE> Bytes(const std::string& path) {
  std::vector<BYTE> bytes;
  CFile::ReadAll(CFile::FromNativePath(path), bytes, nullptr);
  return bytes;
}

// The saves on the full disk, in the child. Every fault found is one line
// of the text returned; an empty text means none.
std::string SaveOnAFullDisk(const std::string& folder) {
  std::string faults;
  const auto check = [&](bool ok, const std::string& what) {
    if (!ok) faults += what + "\n";
  };
  CMemorySettingsStore settings;
  SetSettingsStore(&settings);
  CTime::OverrideCurrentTime(kCrashNow);
  const auto small = CrashLog(0, 3);
  const auto large = CrashLog(1);
  CHistoryLists few;
  few.AddDefaultEntries();
  CHistoryLists many = CrashHistory(1);

  const std::string profile = folder + "/Van.cmr";
  const std::string history = folder + "/motlog.crd";
  const std::string page = folder + "/Van.htm";
  check(CProfileFile::Write(CFile::FromNativePath(profile), *small, nullptr), "first profile");
  check(CProfileFile::WriteHistory(CFile::FromNativePath(history), few, nullptr), "first history");
  check(CHtmlReport::Export(CFile::FromNativePath(page), *small, nullptr), "first page");
  const std::vector<BYTE> oldProfile = Bytes(profile), oldHistory = Bytes(history),
                          oldPage = Bytes(page);
  Fill(folder + "/filler");

  const struct {
    const char* name;
    std::string path;
    std::vector<BYTE> old;
    std::function<bool(std::string*)> save;
  } saves[] = {
      {"profile", profile, oldProfile,
       [&](std::string* e) { return CProfileFile::Write(CFile::FromNativePath(profile), *large, e); }},
      {"history", history, oldHistory,
       [&](std::string* e) {
         return CProfileFile::WriteHistory(CFile::FromNativePath(history), many, e);
       }},
      {"page", page, oldPage,
       [&](std::string* e) { return CHtmlReport::Export(CFile::FromNativePath(page), *large, e); }},
  };
  for (const auto& s : saves) {
    std::string error;
    const bool saved = s.save(&error);
    check(!saved, std::string(s.name) + ": saved on a full disk");
    check(error == "cannot write " + s.path + ": " + std::strerror(ENOSPC),
          std::string(s.name) + ": error \"" + error + "\"");
    check(Bytes(s.path) == s.old, std::string(s.name) + ": the old file changed");
  }
  for (const auto& e : fs::directory_iterator(folder)) {
    check(!CAtomicFile::IsTempName(e.path().filename().string()),
          "left behind: " + e.path().filename().string());
  }
  ::unlink((folder + "/filler").c_str());
  for (const auto& s : saves) {
    std::string error;
    const bool saved = s.save(&error);
    check(saved, std::string(s.name) + ": with room again: " + error);
    check(Bytes(s.path) != s.old, std::string(s.name) + ": not replaced with room again");
  }
  return faults;
}
}  // namespace

TEST(FullDisk, SavesFailWithTheReasonAndKeepTheOldFiles) {
  const std::string folder = MakeTempFolder("motlog-full");
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(report[0]);
    if (!MountSmallDisk(folder)) ::_exit(kCannotMount);
    const std::string faults = SaveOnAFullDisk(folder);
    const bool written =
        ::write(report[1], faults.data(), faults.size()) == static_cast<ssize_t>(faults.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(report[1]);
  std::string faults;
  char buffer[512];
  for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) faults.append(buffer, n);
  ::close(report[0]);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  fs::remove_all(folder);
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended with status " << status;
  // A test that cannot check fails: CI lets it mount.
  if (WEXITSTATUS(status) == kCannotMount) {
    FAIL() << "This system does not let the test mount a small tmpfs (no root and no user "
              "namespaces): the full disk cannot be tried.";
  }
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(faults, "");
}
