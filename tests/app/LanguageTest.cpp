// The program in the user's language: started under a German locale the
// window speaks German, and every translation is complete and keeps what
// the program relies on (placeholders, lines, the order of sorted lists).
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>

#include <algorithm>
#include <set>

#include "AppFixture.h"
#include "CResources.h"
#include "Translation.h"

namespace {
// This program holds only these tests, so the locale is set before Qt reads it.
class GermanDesktop : public AppFixture {
 protected:
  void SetUp() override {
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    unsetenv("LANGUAGE");
    setenv("LANG", "de_DE.UTF-8", 1);
    AppFixture::SetUp();
  }
  void TearDown() override {
    AppFixture::TearDown();
    setenv("LC_ALL", "C", 1);
  }
  QStringList MenuTitles() {
    QStringList titles;
    for (QAction* action : Frame()->GetWidget()->findChild<QMenuBar*>()->actions()) {
      titles << action->text().remove(QLatin1Char('&'));
    }
    return titles;
  }
};

TEST_F(GermanDesktop, TheWindowSpeaksGerman) {
  ASSERT_EQ(InstallUserLanguage(), CString("de"));
  Start();
  const QStringList titles = MenuTitles();
  EXPECT_EQ(titles, (QStringList{"Datei", "Bearbeiten", "Hinzufügen...", "Extras"}))
      << titles.join('|').toStdString();
  QMenu* file = Frame()->GetWidget()->findChild<QMenuBar*>()->actions().first()->menu();
  QStringList items;
  for (QAction* action : file->actions()) items << action->text().remove(QLatin1Char('&'));
  EXPECT_TRUE(items.contains("Neues Fahrzeugprofil")) << items.join('|').toStdString();
  // A dialog's texts and a message text made in code.
  EXPECT_EQ(CString(CResources::FindDialog(IDD_PREFERENCES)->caption),
            CString("Benutzereinstellungen"));
  EXPECT_EQ(Motlog::Tr("Miles"), CString("Meilen"));
}

struct Message {
  QString source, translation;
  bool unfinished;
};

std::vector<Message> ReadTs(const QString& path) {
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  Message current;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == u"message") current = Message();
    if (xml.name() == u"source") current.source = xml.readElementText();
    if (xml.name() == u"translation") {
      const QString type = xml.attributes().value("type").toString();
      current.unfinished = type == "unfinished" || type == "vanished" || type == "obsolete";
      current.translation = xml.readElementText();
      messages.push_back(current);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

QStringList Placeholders(const QString& text) {
  QStringList found;
  static const QRegularExpression printf(QStringLiteral("%[-+ #0-9.]*[a-zA-Z%]"));
  for (auto it = printf.globalMatch(text); it.hasNext();) found << it.next().captured();
  return found;
}

// The lists the program sorts keep their order in every language: the
// program reads some of them by position.
QStringList Sorted(QStringList items) {
  std::sort(items.begin(), items.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  });
  return items;
}

// The expense report reads its sorted lists by position.
const std::set<QString> kSortedLists = {"Fuel Records\nMaintenance Records\nAll Records",
                                        "Averages\nTotals",
                                        "12 month histogram\nAll months in timespan"};

TEST(Translations, EveryTextIsTranslatedAndKeepsItsForm) {
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    const auto messages =
        ReadTs(QStringLiteral(MOTLOG_SOURCE_DIR "/translations/motlog_%1.ts").arg(language));
    ASSERT_GT(messages.size(), 100u);
    for (const Message& m : messages) {
      SCOPED_TRACE(m.source.toStdString());
      EXPECT_FALSE(m.unfinished);
      EXPECT_FALSE(m.translation.isEmpty());
      EXPECT_EQ(Placeholders(m.translation), Placeholders(m.source));
      EXPECT_EQ(m.translation.count('\n'), m.source.count('\n'));
      const QStringList sourceLines = m.source.split('\n');
      const QStringList lines = m.translation.split('\n');
      if (kSortedLists.count(m.source) != 0) {
        // A sorted list of choices sorts as the English one.
        QStringList translatedOrder;
        for (const QString& s : Sorted(sourceLines))
          translatedOrder << lines[sourceLines.indexOf(s)];
        EXPECT_EQ(Sorted(lines), translatedOrder);
      }
    }
  }
}
}  // namespace
