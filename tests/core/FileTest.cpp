#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "CFile.h"
#include "TempFolder.h"

namespace {
std::string TempFolder() { return MakeTempFolder("motlog-file"); }
std::string Slurp(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  EXPECT_TRUE(CFile::ReadAll(CString::FromUtf8(path), bytes, nullptr));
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
