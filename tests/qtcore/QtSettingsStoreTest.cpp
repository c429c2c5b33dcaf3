/*
 * Exercises CQtSettingsStore against real INI files: values written and read back, texts that are
 * not integers, writes that fail, the default location, and the access report. Most tests pass the
 * store an explicit path inside a temporary folder, and some prepare the file by hand before the
 * store opens it. The test of the default location instead redirects HOME and builds the store
 * without a path. Failures are expected to show both in the result of a write and in what
 * GetAccess tells.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <cstdlib>
#include <functional>

#include "CQtSettingsStore.h"

namespace {
// The framework builds a new fixture for each test, so each starts with an empty folder, which is
// deleted along with m_dir.
class QtSettingsStoreTest : public ::testing::Test {
 protected:
  QString Path() const { return m_dir.filePath(QStringLiteral("Motlog.conf")); }
  // The file is closed, and so flushed, when f goes out of scope, before a store can open it. A
  // failed ASSERT here leaves only this helper, not the test that called it.
  void WriteFile(const char* text) {
    QFile f(Path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  // Gives empty bytes both for an empty file and for one that cannot be opened.
  QByteArray ReadFile() {
    QFile f(Path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QTemporaryDir m_dir;
};
}  // namespace

TEST_F(QtSettingsStoreTest, WritesSectionsAsIniGroupsAndReadsThemBack) {
  {
    // The inner scope destroys this store before the file is read, so the checks below see what
    // reached the disk rather than values held in memory.
    CQtSettingsStore store(Path());
    EXPECT_TRUE(store.WriteProfileString("MotlogPrefs", "DistanceUnits", "Kilometers"));
    EXPECT_TRUE(store.WriteProfileInt("Motlog", "RunOnce", 1));
    // The comma, the quotes and the non-ASCII letter all have a special form in an INI file, so
    // this value tests that escaping and unescaping match.
    EXPECT_TRUE(store.WriteProfileString("Motlog", "FilePath", "/home/a, b/Caf\xC3\xA9 \"x\""));
    EXPECT_TRUE(store.WriteProfileString("Motlog", "ProfileName", ""));
  }
  const QByteArray text = ReadFile();
  EXPECT_TRUE(text.contains("[MotlogPrefs]\nDistanceUnits=Kilometers\n")) << text.constData();
  EXPECT_TRUE(text.contains("RunOnce=1\n")) << text.constData();

  CQtSettingsStore again(Path());
  EXPECT_EQ(again.GetProfileString("MotlogPrefs", "DistanceUnits", "Miles"), CString("Kilometers"));
  EXPECT_EQ(again.GetProfileInt("Motlog", "RunOnce", 0), 1);
  EXPECT_EQ(again.GetProfileString("Motlog", "FilePath", "").ToUtf8(),
            "/home/a, b/Caf\xC3\xA9 \"x\"");
  // A stored empty text is a value of its own: the default is for missing keys only, as the next
  // line shows.
  EXPECT_EQ(again.GetProfileString("Motlog", "ProfileName", "Untitled"), CString(""));
  EXPECT_EQ(again.GetProfileString("Motlog", "Missing", "Untitled"), CString("Untitled"));
  EXPECT_EQ(again.GetProfileInt("MotlogPrefs", "ApptDefault", 7), 7);
}

TEST_F(QtSettingsStoreTest, IntegerReadsOfOtherTextsGiveTheDefault) {
  WriteFile(
      "[MotlogPrefs]\nA=abc\nB=\nC=12abc\nD=0x10\nE=99999999999\nF=  5  \nG=-3\n"
      "H=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x12)\nI=1,2\n");
  CQtSettingsStore store(Path());
  // The default 42 is in none of the stored texts, so getting it proves that the text was refused.
  // C has letters after its digits, D a hexadecimal prefix, and E is above the int limit of
  // 2147483647. Spaces around the 5 in F are ignored.
  const std::pair<const char*, int> cases[] = {{"A", 42}, {"B", 42}, {"C", 42},
                                               {"D", 42}, {"E", 42}, {"F", 5},
                                               {"G", -3}, {"H", 42}, {"I", 42}};
  for (const auto& [key, want] : cases) {
    EXPECT_EQ(store.GetProfileInt("MotlogPrefs", key, 42), want) << key;
  }
  // A hand-edited text with commas is still one text.
  EXPECT_EQ(store.GetProfileString("MotlogPrefs", "I", "").ToUtf8(), "1, 2");
  // QSettings uses the @Variant form for serialized values that are not plain text, so a text read
  // of it gives the default too.
  EXPECT_EQ(store.GetProfileString("MotlogPrefs", "H", "none").ToUtf8(), "none");
}

TEST_F(QtSettingsStoreTest, ReportsAWriteThatCannotReachTheDisk) {
  // A plain file where the store's folder should be: the folder cannot be made.
  const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
  // Opening for writing creates the file. A path that runs through a plain file fails for the
  // superuser as well, so this test needs no ordinary user.
  QFile f(blocker);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  CQtSettingsStore store(blocker + QStringLiteral("/Motlog.conf"));
  EXPECT_FALSE(store.WriteProfileString("Motlog", "FilePath", "x"));
  EXPECT_FALSE(store.WriteProfileInt("Motlog", "RunOnce", 1));
  const SettingsAccess access = store.GetAccess();
  EXPECT_FALSE(access.exists);
  EXPECT_FALSE(access.writable);
  EXPECT_EQ(access.reason, CString("its folder does not accept new files"));
}

TEST_F(QtSettingsStoreTest, UserStoreLivesUnderTheConfigFolder) {
  // QSettings fixes its default folders at first use; this test owns that use.
  ASSERT_EQ(setenv("HOME", m_dir.path().toLocal8Bit().constData(), 1), 0);
  // Without this variable the configuration folder falls back to .config under HOME, which now
  // lies in the temporary folder.
  unsetenv("XDG_CONFIG_HOME");
  CQtSettingsStore store;
  EXPECT_EQ(store.FileName(), m_dir.filePath(QStringLiteral(".config/Quorvati/Motlog.conf")));
  EXPECT_TRUE(store.WriteProfileInt("Motlog", "RunOnce", 1));
  EXPECT_TRUE(QFile::exists(store.FileName()));
}

// Whether the store can be read and written, told with its place and the
// reason. Permissions cannot stop the superuser, so those cases need an
// ordinary user.
TEST_F(QtSettingsStoreTest, SaysWhenItCannotBeReadOrWrittenAndWhy) {
  struct Case {
    const char* name;
    bool needsOrdinaryUser;
    // Runs before the store is built and puts the wanted obstacle, if any, at the given path; the
    // folder around it already exists.
    std::function<void(const QString& file)> prepare;
    // A file that does not exist yet is expected to count as readable and writable, because the
    // first write creates it.
    bool exists, readable, writable;
    const char* reason;
  };
  const Case cases[] = {
      {"absent", false, [](const QString&) {}, false, true, true, ""},
      {"ordinary file", false,
       [](const QString& file) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("[Motlog]\nRunOnce=1\n");
       },
       true, true, true, ""},
      {"a folder in its place", false,
       [](const QString& file) { ASSERT_TRUE(QDir().mkpath(file)); }, true, false, false,
       "it is a folder, not a file"},
      {"read-only file", true,
       [](const QString& file) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.write("[Motlog]\nRunOnce=1\n");
         // Closed first, so that the buffered text is in the file before its permissions change.
         f.close();
         ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner));
       },
       true, true, false, "the file is read-only"},
      {"unreadable file", true,
       [](const QString& file) {
         QFile f(file);
         ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         f.close();
         // The owner may still write to this file, yet the store is expected to report it as not
         // writable and to refuse the write: a file it cannot read is not one it may change.
         ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
       },
       true, false, false, "the file cannot be read (permission denied)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.needsOrdinaryUser && geteuid() == 0) continue;
    // A folder for each case keeps the file or folder left by one case out of the way of the next.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Motlog.conf"));
    c.prepare(file);
    CQtSettingsStore store(file);
    const SettingsAccess access = store.GetAccess();
    EXPECT_EQ(access.exists, c.exists);
    EXPECT_EQ(access.readable, c.readable);
    EXPECT_EQ(access.writable, c.writable);
    EXPECT_EQ(access.reason, CString(c.reason));
    EXPECT_EQ(access.location, CString::FromUtf8(file.toStdString()));
    // A store that cannot be written says so on every write.
    EXPECT_EQ(store.WriteProfileInt("Motlog", "RunOnce", 1), c.writable);
  }
}
