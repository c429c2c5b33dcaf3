// Small things of the window a user trips on: the title and the question on
// closing name the log that a save would write, every window names the
// program, the file dialogs start in the profile's folder, and the keyboard
// focus on the filter buttons can be seen.
#include <QApplication>
#include <QImage>
#include <QWidget>

#include "AppFixture.h"

namespace {
class WindowDetailsTest : public AppFixture {
 protected:
  void StartWith(const CString& folder, const CString& name) {
    ASSERT_TRUE(QDir().mkpath(ToQString(folder)));
    WriteSampleProfile(folder + "/" + name + ".cmr", name);
    LastProfileIs(folder, name);
    Start();
  }
};

TEST_F(WindowDetailsTest, AfterNewTheTitleAndTheQuestionOnClosingNameTheNewLog) {
  WriteSampleProfile(docs + "/Untitled.cmr", "Untitled");  // the next new log is "Untitled 2"
  StartWith(docs, "Roadster");
  // A save had failed: the question before New comes, and Don't Save drops
  // the changes.
  Doc()->SetModifiedFlag(TRUE);
  driver.PressCancelOnNextDialog();  // Don't Save
  driver.PressOKOnNextDialog();      // the car profile dialog, with the name offered
  driver.PressCancelOnNextDialog();  // the new car's units
  Command(ID_FILE_NEW_PROFILE);
  EXPECT_EQ(Doc()->GetTitle(), CString("Untitled 2"));
  EXPECT_GE(FromQString(Frame()->GetWidget()->windowTitle()).Find(CString("Untitled 2")), 0);
  // Nothing of the new log is unsaved: closing asks nothing.
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_TRUE(Doc()->SaveModified());
  EXPECT_TRUE(driver.Messages().empty());

  // Had a save of the new log failed, the question names it, and Yes
  // writes the file it names, which the next start reopens.
  Doc()->SetModifiedFlag(TRUE);
  driver.AnswerNextMessage(IDYES);
  EXPECT_TRUE(Doc()->SaveModified());
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0], CString("Save the changes to Untitled 2?"));
  EXPECT_TRUE(CFile::Exists(docs + "/Untitled 2.cmr"));
  EXPECT_EQ(Setting("ProfileName"), CString("Untitled 2"));
}

TEST_F(WindowDetailsTest, TheQuestionBeforeNewNamesTheProgram) {
  StartWith(docs, "Roadster");
  Doc()->SetModifiedFlag(TRUE);
  driver.PressCancelOnNextDialog();
  driver.PressCancelOnNextDialog();
  Command(ID_FILE_NEW_PROFILE);
  ASSERT_GE(driver.Dialogs().size(), 1u);
  EXPECT_EQ(driver.Dialogs()[0], IDD_SAVE_CHANGES);
  EXPECT_EQ(driver.DialogCaptions()[0], CString("Motlog"));
}

TEST_F(WindowDetailsTest, FileDialogsStartInTheProfilesFolder) {
  const CString cars = FromQString(home.filePath("Cars"));
  StartWith(cars, "Van");
  driver.AnswerNextFileDialog(CString());
  Command(ID_FILE_OPEN_PROFILE);
  driver.AnswerNextFileDialog(CString());
  Command(ID_FILE_SAVE_AS);
  driver.AnswerNextFileDialog(CString());
  Command(ID_FILE_EXPORT_HTML);
  // Once the profile's folder is gone, the documents folder.
  ASSERT_TRUE(QDir(ToQString(cars)).removeRecursively());
  driver.AnswerNextFileDialog(CString());
  Command(ID_FILE_OPEN_PROFILE);
  ASSERT_EQ(driver.FileDialogs().size(), 4u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(driver.FileDialogs()[std::size_t(i)].folder, cars) << i;
  EXPECT_EQ(driver.FileDialogs()[3].folder, docs);
}

TEST_F(WindowDetailsTest, KeyboardFocusOnTheFilterButtonsCanBeSeen) {
  StartWith(docs, "Roadster");
  QWidget* window = Frame()->GetWidget();
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  QCoreApplication::processEvents();
  for (CBitmapButton* button : {&view->GetMaintenanceButton(), &view->GetFuelButton()}) {
    QWidget* widget = button->GetWidget();
    view->GetTree().GetWidget()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage unfocused = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_TRUE(widget->hasFocus());
    const QImage focused = widget->grab().toImage();
    int changed = 0;
    for (int y = 0; y < focused.height(); ++y) {
      for (int x = 0; x < focused.width(); ++x) {
        if (qGray(focused.pixel(x, y)) + 40 < qGray(unfocused.pixel(x, y)) ||
            qGray(unfocused.pixel(x, y)) + 40 < qGray(focused.pixel(x, y))) {
          ++changed;
        }
      }
    }
    // A plain mark: more than a few pixels change.
    EXPECT_GT(changed, focused.width() + focused.height());
  }
}
}  // namespace
