/*
 * With HOME pointed at an empty temporary folder, checks that the first call creates the default
 * documents folder there, returns its path in the expected form, and that a second call gives the
 * same path.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>

#include "DocumentsFolder.h"

TEST(DocumentsFolder, IsMadeUnderDocumentsWithoutTrailingSlash) {
  QTemporaryDir home;
  ASSERT_EQ(setenv("HOME", home.path().toLocal8Bit().constData(), 1), 0);
  unsetenv("XDG_CONFIG_HOME");
  const QString expected = home.filePath(QStringLiteral("Documents/Motlog"));
  ASSERT_FALSE(QFileInfo::exists(expected));

  const CString folder = GetDefaultDocumentsFolder();
  EXPECT_EQ(folder.ToUtf8(), expected.toStdString());
  EXPECT_TRUE(QFileInfo(expected).isDir());
  // A second call finds the folder that is there.
  EXPECT_EQ(GetDefaultDocumentsFolder(), folder);
}
