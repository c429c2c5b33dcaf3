// The test seam answers message boxes, file dialogs, pop-up menus and the
// browser; the file dialog adds the default extension and asks before
// replacing a file as it does for a person.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Browser.h"
#include "CFile.h"
#include "CFileDialog.h"
#include "CMenu.h"
#include "CScriptedUiDriver.h"
#include "CWnd.h"
#include "MessageBox.h"
#include "QtString.h"
#include "UiTestSupport.h"

namespace {
// Checks each kind of prompt in the same way: answers are queued in the driver, the ordinary call
// is made, and the returned value is compared together with what the driver recorded. Queued
// answers are used up in the order they were given. The driver belongs to the fixture, so its
// queues and records start empty in each test.
class SeamTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureQtApplication(); }
  CScriptedUiDriver driver;
};

TEST_F(SeamTest, MessageBoxesAreAnsweredAndRecorded) {
  driver.AnswerNextMessage(IDNO);
  EXPECT_EQ(AfxMessageBox("Replace?", MB_YESNO), IDNO);
  // No answer is queued from here on. A plain notice gets IDOK and is not held against the test,
  // while the question after it gets IDCANCEL and is the one unexpected entry.
  EXPECT_EQ(AfxMessageBox("Done"), IDOK);
  EXPECT_EQ(AfxMessageBox("Unasked question", MB_YESNOCANCEL), IDCANCEL);
  EXPECT_EQ(driver.Messages(), (std::vector<CString>{"Replace?", "Done", "Unasked question"}));
  EXPECT_EQ(driver.Unexpected().size(), 1u);
}

TEST_F(SeamTest, SaveDialogAddsExtensionAndAsksBeforeReplacing) {
  QTemporaryDir dir;
  const CString existing = FromQString(dir.filePath(QStringLiteral("Old.cmr")));
  // The file has to exist, or the dialog would have nothing to ask about.
  ASSERT_TRUE(CAtomicFile::WriteAll(existing, {1, 2, 3}));
  const CString base = FromQString(dir.path());

  CFileDialog dialog(FALSE, "cmr", "Roadster", OFN_OVERWRITEPROMPT, "Car (*.cmr)|*.cmr||");
  // The path becomes Old.cmr, which exists, so the question comes up. IDNO opens the dialog a
  // second time, and New.cmr is free: two file dialogs, one message.
  driver.AnswerNextFileDialog(base + "/Old");  // the extension is added: the file exists
  driver.AnswerNextMessage(IDNO);              // keep it: asked again
  driver.AnswerNextFileDialog(base + "/New");
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), base + "/New.cmr");
  EXPECT_EQ(dialog.GetFileTitle(), CString("New"));
  EXPECT_EQ(dialog.GetFileExt(), CString("cmr"));
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0], base + "/Old.cmr already exists.\nDo you want to replace it?");
  ASSERT_EQ(driver.FileDialogs().size(), 2u);
  EXPECT_FALSE(driver.FileDialogs()[0].bOpenFileDialog);
  EXPECT_EQ(driver.FileDialogs()[0].fileName, CString("Roadster"));

  CFileDialog open(TRUE, CString(), CString(), OFN_EXPLORER, "Car (*.cmr)|*.cmr||");
  // An empty path stands for cancelling the dialog.
  driver.AnswerNextFileDialog(CString());
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  EXPECT_TRUE(driver.AllUsed());
}

TEST_F(SeamTest, FilterTextBecomesQtFilters) {
  // The description already names its pattern, so it is not added twice.
  EXPECT_EQ(CFileDialog::ToQtFilter("Car Maint. Records (*.cmr)|*.cmr||"),
            CString("Car Maint. Records (*.cmr)"));
  EXPECT_EQ(CFileDialog::ToQtFilter("Pages|*.htm;*.html|All|*.*||"),
            CString("Pages (*.htm *.html);;All (*.*)"));
}

TEST_F(SeamTest, BrowserGetsAFileUrlWithItsFragment) {
  EXPECT_TRUE(OpenPageInBrowser("/tmp/guide dir/index.html", "contents"));
  ASSERT_EQ(driver.OpenedUrls().size(), 1u);
  EXPECT_EQ(driver.OpenedUrls()[0], CString("file:///tmp/guide dir/index.html#contents"));
}

class CCommandSink : public CWnd {
 public:
  BOOL OnCommand(UINT nID, int) override {
    received.push_back(nID);
    return TRUE;
  }
  std::vector<UINT> received;
};

TEST_F(SeamTest, PopupMenuChoiceGoesToTheGivenWindow) {
  CCommandSink sink;
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 32794, "Edit Record");
  menu.AppendMenu(MF_STRING, 32793, "Delete Record");
  driver.ChooseNextPopupItem(32793);
  EXPECT_TRUE(menu.TrackPopupMenu(0, 10, 10, &sink));
  // 0 closes the menu without a choice: the call returns FALSE and the window receives nothing.
  driver.ChooseNextPopupItem(0);
  EXPECT_FALSE(menu.TrackPopupMenu(0, 10, 10, &sink));
  EXPECT_EQ(sink.received, std::vector<UINT>{32793});
  ASSERT_EQ(driver.PopupMenus().size(), 2u);
  EXPECT_EQ(driver.PopupMenus()[0][0].text, CString("Edit Record"));
}
}  // namespace
