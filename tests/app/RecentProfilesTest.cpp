// File, Recent Profiles: the profiles opened last, newest first, at most
// eight, kept into the next run; a profile whose file is gone leaves the
// list; choosing one opens it, and the caption names its car.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "AppFixture.h"

namespace {
class RecentProfilesTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    for (const char* name : {"Roadster", "Van", "Tourer"}) {
      WriteSampleProfile(docs + "/" + name + ".cmr", name);
    }
    LastProfileIs(docs, "Roadster");
    Start();
  }
  void Open(const CString& path) {
    driver.AnswerNextFileDialog(path);
    Command(ID_FILE_OPEN_PROFILE);
  }
  QMenu* RecentMenu() {
    QMenu* file = Frame()->GetWidget()->findChild<QMenuBar*>()->actions().first()->menu();
    emit file->aboutToShow();  // the list is read as the menu opens
    for (QAction* action : file->actions()) {
      if (action->menu() != nullptr && action->text() == "&Recent Profiles") return action->menu();
    }
    return nullptr;
  }
  std::vector<QString> Shown() {
    std::vector<QString> texts;
    for (QAction* action : RecentMenu()->actions()) texts.push_back(action->text());
    return texts;
  }
};

TEST_F(RecentProfilesTest, OpenedProfilesAreOfferedNewestFirstAndOpenAgain) {
  ASSERT_NE(RecentMenu(), nullptr);
  // The profile of the start is the first of the list.
  EXPECT_EQ(Shown(), std::vector<QString>{"&1 Roadster"});
  Open(docs + "/Van.cmr");
  Open(docs + "/Tourer.cmr");
  Open(docs + "/Van.cmr");
  EXPECT_EQ(Shown(), (std::vector<QString>{"&1 Van", "&2 Tourer", "&3 Roadster"}));
  EXPECT_EQ(RecentMenu()->actions()[1]->toolTip(), ToQString(docs + "/Tourer.cmr"));

  RecentMenu()->actions()[2]->trigger();
  Settle();
  EXPECT_EQ(Setting("ProfileName"), CString("Roadster"));
  EXPECT_EQ(Frame()->GetWidget()->windowTitle(), "Roadster (2001 Acme Roadster) - Motlog");
  EXPECT_EQ(Shown().front(), "&1 Roadster");

  // A file that is gone leaves the list, also in the next run's.
  ASSERT_TRUE(QFile::remove(ToQString(docs + "/Tourer.cmr")));
  EXPECT_EQ(Shown(), (std::vector<QString>{"&1 Roadster", "&2 Van"}));
  Frame()->SendClose();
  app.reset();
  Start();
  EXPECT_EQ(Shown(), (std::vector<QString>{"&1 Roadster", "&2 Van"}));
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(RecentProfilesTest, TheListKeepsEightAndNamesTwinsByTheirFolders) {
  for (int i = 1; i <= 9; ++i) {
    const CString path = docs + CString::Format("/Car %d.cmr", i);
    WriteSampleProfile(path, CString::Format("Car %d", i));
    Open(path);
  }
  const std::vector<QString> shown = Shown();
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown.front(), "&1 Car 9");
  EXPECT_EQ(shown.back(), "&8 Car 2");

  ASSERT_TRUE(QDir().mkpath(ToQString(docs + "/old")));
  WriteSampleProfile(docs + "/old/Car 9.cmr", "Car 9");
  Open(docs + "/old/Car 9.cmr");
  EXPECT_EQ(Shown()[0], "&1 Car 9 (" + ToQString(docs) + "/old)");
  EXPECT_EQ(Shown()[1], "&2 Car 9 (" + ToQString(docs) + ")");
}

TEST_F(RecentProfilesTest, ARecentProfileWhoseFileWentMissingLeavesTheList) {
  Open(docs + "/Van.cmr");
  ASSERT_EQ(Shown().size(), 2u);
  // Gone between the menu's opening and the choice.
  QAction* roadster = RecentMenu()->actions()[1];
  ASSERT_TRUE(QFile::remove(ToQString(docs + "/Roadster.cmr")));
  roadster->trigger();
  Settle();
  EXPECT_EQ(Setting("ProfileName"), CString("Van"));
  EXPECT_EQ(Shown(), std::vector<QString>{"&1 Van"});
}
}  // namespace
