// The editors' pictures are written as PNG files of their dialogs.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "EditorPictures.h"
#include "UiTestSupport.h"

namespace {
// The Qt application must exist before dialogs can be built and drawn. A missing or unreadable
// file loads as a null image, and the width check also catches a picture that is nearly empty. The
// folder is removed afterwards.
TEST(EditorPicturesTest, WritesOnePictureOfEachDialog) {
  EnsureQtApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  EXPECT_TRUE(RenderEditorPictures(folder.path()));
  for (const char* name : {"fuel-dialog.png", "maintenance-page1.png", "maintenance-page2.png",
                           "expense-report.png"}) {
    const QImage image(QDir(folder.path()).filePath(QString::fromLatin1(name)));
    EXPECT_FALSE(image.isNull()) << name;
    EXPECT_GT(image.width(), 100) << name;
  }
}
}  // namespace
