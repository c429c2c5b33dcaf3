#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>

#include "CFile.h"
#include "TempFolder.h"

namespace {
std::string TempFolder() { return MakeTempFolder("motlog-file"); }
std::string Slurp(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(CFile::ReadAll(CFile::FromNativePath(path), bytes, nullptr));
  return std::string(bytes.begin(), bytes.end());
}
}  // namespace

TEST(AtomicFile, ReplacesOnlyOnCommit) {
  const std::string dir = TempFolder();
  const CString path = CString::FromUtf8(dir + "/a.cmr");
  ASSERT_TRUE(CAtomicFile::WriteAll(path, {'o', 'l', 'd'}));
  {
    CAtomicFile file;
    ASSERT_TRUE(file.Open(path));
    file.File().Write("new", 3);
    // dropped without Commit
  }
  EXPECT_EQ(Slurp(dir + "/a.cmr"), "old");
  ASSERT_TRUE(CAtomicFile::WriteAll(path, {'n', 'e', 'w'}));
  EXPECT_EQ(Slurp(dir + "/a.cmr"), "new");
  // no temporary file is left behind
  EXPECT_EQ(std::system(("test $(ls " + dir + " | wc -l) -eq 1").c_str()), 0);
}

TEST(AtomicFile, MissingFolderFailsWithReason) {
  std::string error;
  EXPECT_FALSE(CAtomicFile::WriteAll("/nonexistent-folder/x.cmr", {'x'}, &error));
  EXPECT_NE(error.find("/nonexistent-folder/x.cmr"), std::string::npos);
}

TEST(FileRead, RefusesFoldersAndOversizedFiles) {
  const std::string dir = TempFolder();
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(CFile::ReadAll(CString::FromUtf8(dir), bytes, &error));
  ASSERT_TRUE(
      CAtomicFile::WriteAll(CString::FromUtf8(dir + "/big"), std::vector<std::uint8_t>(100)));
  EXPECT_FALSE(CFile::ReadAll(CString::FromUtf8(dir + "/big"), bytes, &error, 99));
  EXPECT_NE(error.find("too large"), std::string::npos);
}

namespace {
std::size_t CountEntries(const std::string& dir) {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++n;
  return n;
}
}  // namespace

// A save replaces a regular file that may be written, and nothing else; what
// it refuses stays as it was, and no temporary file is left.
TEST(AtomicFile, RefusesWhatIsNotAWritableRegularFile) {
  const std::string dir = TempFolder();
  ASSERT_EQ(::mkfifo((dir + "/pipe.htm").c_str(), 0644), 0);
  ASSERT_EQ(::mkdir((dir + "/folder.cmr").c_str(), 0755), 0);
  ASSERT_TRUE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/locked.cmr"), {'o', 'l', 'd'}));
  ASSERT_EQ(::chmod((dir + "/locked.cmr").c_str(), 0444), 0);
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {dir + "/pipe.htm", "Not a regular file (a named pipe)"},
      {dir + "/folder.cmr", "Is a directory"},
      {dir + "/locked.cmr", "The file is read-only"},
      {"/dev/null", "Not a regular file (a device)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(CAtomicFile::WriteAll(CString::FromUtf8(c.path), {'n', 'e', 'w'}, &error));
    EXPECT_EQ(error, "cannot replace " + c.path + ": " + c.reason);
    EXPECT_EQ(CFile::ErrorReason(error), c.reason);
  }
  struct stat st {};
  ASSERT_EQ(::lstat((dir + "/pipe.htm").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(::stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(Slurp(dir + "/locked.cmr"), "old");
  EXPECT_EQ(CountEntries(dir), 3u);
}

// Links into a sync folder stay links: the file they end at is replaced.
TEST(AtomicFile, SavesThroughSymbolicLinksToTheirTarget) {
  const std::string dir = TempFolder();
  ASSERT_EQ(::mkdir((dir + "/sync").c_str(), 0755), 0);
  ASSERT_TRUE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/sync/Van.cmr"), {'o', 'l', 'd'}));
  ASSERT_EQ(::symlink("sync/Van.cmr", (dir + "/relative.cmr").c_str()), 0);
  ASSERT_EQ(::symlink((dir + "/relative.cmr").c_str(), (dir + "/chain.cmr").c_str()), 0);
  ASSERT_EQ(::symlink("sync/New.cmr", (dir + "/dangling.cmr").c_str()), 0);
  ASSERT_EQ(::symlink("loop.cmr", (dir + "/loop.cmr").c_str()), 0);

  ASSERT_TRUE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/relative.cmr"), {'o', 'n', 'e'}));
  EXPECT_EQ(Slurp(dir + "/sync/Van.cmr"), "one");
  ASSERT_TRUE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/chain.cmr"), {'t', 'w', 'o'}));
  EXPECT_EQ(Slurp(dir + "/sync/Van.cmr"), "two");
  ASSERT_TRUE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/dangling.cmr"), {'n', 'e', 'w'}));
  EXPECT_EQ(Slurp(dir + "/sync/New.cmr"), "new");
  for (const char* link : {"/relative.cmr", "/chain.cmr", "/dangling.cmr"}) {
    struct stat st {};
    ASSERT_EQ(::lstat((dir + link).c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << link;
  }
  std::string error;
  EXPECT_FALSE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/loop.cmr"), {'x'}, &error));
  EXPECT_NE(error.find("Too many levels of symbolic links"), std::string::npos) << error;
  EXPECT_EQ(CountEntries(dir), 5u);
  EXPECT_EQ(CountEntries(dir + "/sync"), 2u);
}

// A named pipe where a file is expected is refused at once, for reading and
// for writing; before, reading one waited for a writer forever.
TEST(FileOpen, RefusesNamedPipesWithoutWaiting) {
  const std::string dir = TempFolder();
  const std::string pipe = dir + "/motlog.crd";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  ::alarm(20);  // a hang ends the test program instead of the whole run
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_FALSE(CFile::ReadAll(CString::FromUtf8(pipe), bytes, &error));
  EXPECT_EQ(error, "cannot open " + pipe + ": Not a regular file (a named pipe)");
  for (const unsigned mode : {unsigned{CFile::modeRead}, CFile::modeWrite | CFile::modeCreate,
                              unsigned{CFile::modeReadWrite}}) {
    CFile file;
    EXPECT_FALSE(file.Open(CString::FromUtf8(pipe), mode, &error)) << mode;
  }
  CFile device;
  EXPECT_FALSE(device.Open("/dev/zero", CFile::modeRead, &error));
  EXPECT_EQ(CFile::ErrorReason(error), "Not a regular file (a device)");
  ::alarm(0);
}

namespace {
// The names of the temporary files that `count` saves of `target` leave
// when their process ends in the middle of them, as a killed save does: the
// files stay, their locks go with the process.
std::vector<std::string> LeftByEndedSaves(const std::string& dir, const std::string& target,
                                          int count) {
  std::set<std::string> before;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    before.insert(e.path().filename().string());
  }
  const pid_t pid = ::fork();
  if (pid == 0) {
    std::vector<CAtomicFile> files(static_cast<std::size_t>(count));
    for (CAtomicFile& file : files) {
      if (!file.Open(CString::FromUtf8(dir + "/" + target))) ::_exit(1);
      file.File().Write("half", 4);
    }
    ::_exit(0);  // no destructor runs: the temporary files stay
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::vector<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (before.count(name) == 0) left.push_back(name);
  }
  EXPECT_EQ(left.size(), static_cast<std::size_t>(count));
  left.resize(static_cast<std::size_t>(count));
  return left;
}

void MakeOld(const std::string& path) {
  const timespec hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), hourAgo, AT_SYMLINK_NOFOLLOW), 0);
}
}  // namespace

// A save that was killed leaves its temporary file; the next save in that
// folder removes it. Nothing else goes: not the file of a save that is still
// writing (however long ago it last wrote), not a name that only looks like
// ours, not what older versions named their temporary files.
TEST(AtomicFile, NextSaveRemovesOnlyTheTemporaryFilesOfEndedSaves) {
  const std::string dir = TempFolder();
  const std::vector<std::string> ended = LeftByEndedSaves(dir, "Van.cmr", 3);
  const std::string& killed = ended[0];
  ASSERT_TRUE(CAtomicFile::IsTempName(killed)) << killed;
  EXPECT_EQ(killed.size(), CAtomicFile::kTempNameLength);
  MakeOld(dir + "/" + killed);
  // A folder and a link under names of ours are not files to remove.
  const std::string& folder = ended[1];
  const std::string& link = ended[2];
  ASSERT_EQ(::unlink((dir + "/" + folder).c_str()), 0);
  ASSERT_EQ(::mkdir((dir + "/" + folder).c_str(), 0755), 0);
  ASSERT_EQ(::unlink((dir + "/" + link).c_str()), 0);
  ASSERT_EQ(::symlink("Van.cmr", (dir + "/" + link).c_str()), 0);
  MakeOld(dir + "/" + folder);
  MakeOld(dir + "/" + link);
  // Files of the user's, and of older versions, with names like ours.
  const std::string others[] = {".motlog-backup", ".motlog-Ab12Cd", "Van.cmr.tmp-x1Y2z3",
                                ".motlog-0123456789ab", ".motlog-backup.bak"};
  for (const std::string& name : others) {
    ASSERT_TRUE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/" + name), {'t'}));
    MakeOld(dir + "/" + name);
    EXPECT_FALSE(CAtomicFile::IsTempName(name)) << name;
  }
  // A save still writing, its file last changed an hour ago.
  CAtomicFile live;
  ASSERT_TRUE(live.Open(CString::FromUtf8(dir + "/page.htm")));
  live.File().Write("<html>", 6);
  std::string liveName;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (CAtomicFile::IsTempName(name) && name != killed && name != folder && name != link) {
      liveName = name;
    }
  }
  ASSERT_FALSE(liveName.empty());
  MakeOld(dir + "/" + liveName);

  ASSERT_TRUE(CAtomicFile::WriteAll(CString::FromUtf8(dir + "/Van.cmr"), {'v'}));
  std::set<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    left.insert(e.path().filename().string());
  }
  std::set<std::string> expected(std::begin(others), std::end(others));
  expected.insert({"Van.cmr", folder, link, liveName});
  EXPECT_EQ(left, expected);
  std::string error;
  ASSERT_TRUE(live.Commit(&error)) << error;
  EXPECT_EQ(Slurp(dir + "/page.htm"), "<html>");
}

// File names are bytes: a name that is not UTF-8 is read and written under
// its own name.
TEST(FileName, BytesThatAreNotUtf8PassThrough) {
  for (const std::string name : {"caf\xC3\xA9.cmr", "caf\xE9.cmr", "\xC0\x80", "\xED\xA0\x80",
                                 "\xE2\x82", "\xF4\x90\x80\x80", "\xFF\xFE", "a\xF0\x9F\x9A\x97"}) {
    EXPECT_EQ(CFile::NativePath(CFile::FromNativePath(name)), name);
  }
  EXPECT_EQ(CFile::FromNativePath("caf\xC3\xA9").ToUtf8(), "caf\xC3\xA9");
  EXPECT_EQ(CFile::FromNativePath("caf\xE9").ToUtf8(), "caf\xEF\xBF\xBD");  // shown as U+FFFD

  const std::string dir = TempFolder();
  const CString latin1 = CFile::FromNativePath(dir + "/caf\xE9.cmr");
  ASSERT_TRUE(CAtomicFile::WriteAll(latin1, {'1'}));
  ASSERT_TRUE(CAtomicFile::WriteAll(latin1, {'2'}));
  EXPECT_EQ(Slurp(dir + "/caf\xE9.cmr"), "2");
  EXPECT_EQ(CountEntries(dir), 1u);
}
