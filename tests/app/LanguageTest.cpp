// The program in the user's language: started under a German locale the
// window speaks German, what it saves is the same in every language, and
// every translation is complete and keeps what the program relies on
// (placeholders, lines, the order of sorted lists).
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <QXmlStreamReader>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <algorithm>
#include <map>
#include <set>

#include "AppFixture.h"
#include "CCalendarStore.h"
#include "CChartsWindow.h"
#include "CFuelChecks.h"
#include "CFuelRecordDlg.h"
#include "CImportDlg.h"
#include "CLogStatistics.h"
#include "CMaintenancePropertyPage1.h"
#include "CMaintenanceRecord.h"
#include "CQtLocaleSource.h"
#include "CResources.h"
#include "CServiceListDock.h"
#include "TestRecords.h"
#include "Translation.h"
#include "UserGuide.h"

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
    SetUserLanguageLocale(CString());
    CTime::OverrideCurrentTime(std::nullopt);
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
  EXPECT_EQ(Motlog::Tr("Edit Fuel Record"), CString("Tankeintrag bearbeiten"));
  // The summary panel's labels, the service list and the charts window.
  const std::vector<CString> panel = PanelTexts();
  ASSERT_GE(panel.size(), 6u);
  EXPECT_EQ(panel[5].Left(7), CString("Gesamt ")) << panel[5].ToUtf8();
  // A new profile's name is shown translated; its file keeps the English one.
  EXPECT_EQ(panel[0], CString("Unbenannt"));
  EXPECT_TRUE(Frame()->GetWidget()->windowTitle().startsWith(QStringLiteral("Unbenannt - ")))
      << Frame()->GetWidget()->windowTitle().toStdString();
  EXPECT_EQ(Doc()->GetTitle(), CString("Untitled"));
  ASSERT_NE(view->GetServiceList(), nullptr);
  EXPECT_EQ(view->GetServiceList()->windowTitle(), QStringLiteral("Wartungsliste"));
  Command(ID_TOOLS_CHARTS);
  ASSERT_NE(view->GetChartsWindow(), nullptr);
  EXPECT_TRUE(view->GetChartsWindow()->windowTitle().startsWith(QStringLiteral("Diagramme")));
}

// The tree's detail lines, units and warnings, and the question before a
// fill-up that looks wrong is saved.
TEST_F(GermanDesktop, TheTreeAndItsWarningsSpeakGerman) {
  ASSERT_EQ(InstallUserLanguage(), CString("de"));
  StartWithTheSample();
  // Newest first: the service visit, then the fill-up.
  const std::vector<CString> service = Children(RecordItem(0));
  ASSERT_EQ(service.size(), 5u);
  EXPECT_EQ(service[0], CString("Km-Stand: 1400.0"));
  EXPECT_EQ(service[4], CString("Garantie: 12  Monate"));
  EXPECT_EQ(Children(RecordItem(1))[0], CString(" 10.0 gal"));
  // A fill-up of nothing that cost something: asked in German, kept, and
  // its line in the tree says why.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetDate(CFuelRecordDlg::IDC_DATE, CTime(2003, 5, 1, 12, 0, 0));
    d.SetText(CFuelRecordDlg::IDC_CURRENT_ODOMETER, "1700");
    d.SetText(CFuelRecordDlg::IDC_QUANTITY, "0");
    d.SetText(CFuelRecordDlg::IDC_FUEL_COST, "20");
    EXPECT_TRUE(d.PressOK());
  });
  driver.AnswerNextMessage(IDYES);
  Command(ID_ADD_FUEL_RECORD);
  ASSERT_EQ(driver.Messages().size(), 1u);
  const CString asked = driver.Messages()[0];
  EXPECT_EQ(asked.Left(35), CString("Diese Tankfüllung sieht falsch aus:")) << asked.ToUtf8();
  EXPECT_EQ(asked.Right(19), CString("Trotzdem speichern?")) << asked.ToUtf8();
  const CString tip = Tree().GetItemToolTip(RecordItem(0));
  EXPECT_NE(tip.Find("Die Menge ist 0"), -1) << tip.ToUtf8();
}

// The appointment and the task a service visit places carry their texts,
// the unit among them, in German.
TEST_F(GermanDesktop, TheCalendarItemsSpeakGerman) {
  ASSERT_EQ(InstallUserLanguage(), CString("de"));
  StartWithTheSample();
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(CMaintenancePropertyPage1::IDC_ITEM, "Bremsen");
    d.SetText(CMaintenancePropertyPage1::IDC_SHOP, "Werkstatt Kurz");
    d.SetDate(CMaintenancePropertyPage1::IDC_NEXT_DATE, CTime(2031, 10, 1, 12, 0, 0));
    d.SetText(CMaintenancePropertyPage1::IDC_NEXT_ODOMETER, "1500");  // due at once
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  const auto* visit =
      static_cast<const CMaintenanceRecord*>(Log()->GetRecord(Log()->GetRecordCount() - 1));
  CCalendarStore calendar(FromQString(home.filePath("data/motlog/calendar")));
  ASSERT_TRUE(calendar.Open());
  const auto appointment = calendar.GetItemFromOid(visit->GetAppointmentOid());
  const auto task = calendar.GetItemFromOid(visit->GetTaskOid());
  ASSERT_NE(appointment, nullptr);
  ASSERT_NE(task, nullptr);
  for (const CString& body : {appointment->GetBody(), task->GetBody()}) {
    EXPECT_EQ(body.Left(28), CString("Von Motlog geplante Wartung.")) << body.ToUtf8();
    EXPECT_NE(body.Find("Letzte Wartung Bremsen:"), -1) << body.ToUtf8();
    EXPECT_NE(body.Find(" Meilen"), -1) << body.ToUtf8();
  }
  EXPECT_EQ(appointment->GetLocation(), CString("Letzte Wartung: Werkstatt Kurz"));
  EXPECT_NE(task->GetBody().Find("\r\nLetzte Wartung: Werkstatt Kurz"), -1);
}

// The price chart's axis names the car's currency and volume unit in the
// window's language: a euro car in litres in German, a dollar car in US
// gallons in English, and a car without a currency of its own the locale's.
TEST_F(GermanDesktop, ThePriceAxisNamesTheCarsCurrencyAndVolumeUnit) {
  const struct {
    const char* locale;
    CCurrency currency;
    const char* volume;
    const char* axis;
  } cases[] = {{"de_DE", {"EUR", "€"}, "Liters", "Preis (€/l)"},
               {"fr_FR", {"EUR", "€"}, "Liters", "Prix (€/l)"},
               {"en_US", {"USD", "$"}, "Gallons", "Price ($/gal)"},
               {"en_US", {"GBP", "£"}, "Imperial Gallons", "Price (£/UK gal)"},
               {"de_DE", {}, "Liters", "Preis (€/l)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.locale << " " << c.axis);
    SetUserLanguageLocale(c.locale);
    InstallUserLanguage();
    CQtLocaleSource locale{QLocale(QString::fromLatin1(c.locale))};
    SetLocaleSource(&locale);
    StartWithTheSample();
    Log()->GetPrefs()->SetCarCurrency(c.currency);
    Log()->GetPrefs()->SetVolumeUnits(c.volume);
    view->OnRecordsChanged();
    Command(ID_TOOLS_CHARTS);
    CChartsWindow* window = view->GetChartsWindow();
    ASSERT_NE(window, nullptr);
    const auto axes = window->View(CChartsWindow::price)->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    EXPECT_EQ(axes[0]->titleText().toStdString(), c.axis);
    app.reset();
    SetLocaleSource(nullptr);
  }
}

// A unit named in a label's parentheses or in a sentence is written as the
// language writes it in running text: French in lower case, German nouns
// with their capital, English as the preferences name it; the preferences'
// lists keep the names as they are.
TEST_F(GermanDesktop, AUnitInALabelOrASentenceIsWrittenAsRunningText) {
  const struct {
    const char* locale;
    const char* distanceUnits;
    const char* volumeUnits;
    const char* distance;  // the statistics' labels
    const char* fuelBought;
    const char* distancePerDay;
    const char* distanceChart;  // the distance chart's title
    const char* listed;         // the distance unit in the preferences' list
    const char* tankWarning;    // the tree's warning of a tank of 3700
  } cases[] = {
      {"fr_FR", "Kilometers", "Liters", "Distance (kilom\u00e8tres)",
       "Carburant achet\u00e9 (litres)", "Distance par jour (kilom\u00e8tres)",
       "Distance par mois (kilom\u00e8tres)", "Kilom\u00e8tres",
       "3700.0 kilom\u00e8tres avec un seul plein"},
      {"fr_FR", "Miles", "Imperial Gallons", "Distance (miles)",
       "Carburant achet\u00e9 (gallons imp\u00e9riaux)", "Distance par jour (miles)",
       "Distance par mois (miles)", "Miles", "3700.0 miles avec un seul plein"},
      {"de_DE", "Kilometers", "Liters", "Strecke (Kilometer)", "Getankt (Liter)",
       "Strecke pro Tag (Kilometer)", "Strecke pro Monat (Kilometer)", "Kilometer",
       "3700.0 Kilometer mit einer Tankf\u00fcllung"},
      {"de_DE", "Miles", "Imperial Gallons", "Strecke (Meilen)", "Getankt (imperiale Gallonen)",
       "Strecke pro Tag (Meilen)", "Strecke pro Monat (Meilen)", "Meilen",
       "3700.0 Meilen mit einer Tankf\u00fcllung"},
      {"C", "Kilometers", "Gallons", "Distance (Kilometers)", "Fuel bought (Gallons)",
       "Distance per day (Kilometers)", "Distance per month (Kilometers)", "Kilometers",
       "3700.0 Kilometers in one tank"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.locale << " " << c.distanceUnits);
    SetUserLanguageLocale(c.locale);
    InstallUserLanguage();
    StartWithTheSample();
    CUserPreferences& prefs = *Log()->GetPrefs();
    prefs.SetDistanceUnits(c.distanceUnits);
    prefs.SetVolumeUnits(c.volumeUnits);
    view->OnRecordsChanged();
    // The window's labels; the page's and the command line's stay English.
    std::map<std::string, std::string> labels, english;
    for (const CLogStatistics::Row& row : CLogStatistics::Rows()) {
      labels[row.key] = CLogStatistics::Label(row, prefs, ShownToUser).ToUtf8();
      english[row.key] = CLogStatistics::Label(row, prefs).ToUtf8();
    }
    EXPECT_EQ(labels["distance"], c.distance);
    EXPECT_EQ(labels["fuelBought"], c.fuelBought);
    EXPECT_EQ(labels["distancePerDay"], c.distancePerDay);
    EXPECT_EQ(english["distance"], std::string("Distance (") + c.distanceUnits + ")");
    Command(ID_TOOLS_CHARTS);
    CChartsWindow* window = view->GetChartsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->View(CChartsWindow::distance)->chart()->title().toStdString(),
              c.distanceChart);
    EXPECT_EQ(Motlog::Tr(CString(c.distanceUnits)).ToUtf8(), c.listed);
    // The tree's warning of a tank too far.
    Log()->AddRecord(Fill(CTime(2003, 6, 1, 12, 0, 0), 5000, 60, 40, 1300));
    std::string warnings;
    for (const auto& record : CFuelChecks::CheckLog(*Log(), ShownToUser)) {
      for (const CString& warning : record) warnings += warning.ToUtf8() + "|";
    }
    EXPECT_NE(warnings.find(c.tankWarning), std::string::npos) << warnings;
    app.reset();
  }
}

// A row of an export file that cannot be read, and what is wrong with a
// damaged profile, are told in German.
TEST_F(GermanDesktop, ImportProblemsAndDamagedFilesSpeakGerman) {
  ASSERT_EQ(InstallUserLanguage(), CString("de"));
  StartWithTheSample();
  QString problem;
  CImportDlg::SetDriver([&](CImportDlg& d) {
    problem = d.ProblemList()->count() > 0 ? d.ProblemList()->item(0)->text() : QString();
    return QDialog::Rejected;
  });
  driver.AnswerNextFileDialog(CString(MOTLOG_TEST_DATA "/import/fuelio-golf.csv"));
  Command(ID_FILE_IMPORT);
  CImportDlg::SetDriver(nullptr);
  EXPECT_EQ(problem, QStringLiteral("Zeile 8: Kraftstoffmenge \"12x\" ist keine Zahl"));

  // The first record's texts cut off.
  std::vector<BYTE> bytes = Bytes(docs + "/Roadster.cmr");
  bytes.resize(150);
  const CString damaged = docs + "/Broken.cmr";
  ASSERT_TRUE(CAtomicFile::WriteAll(damaged, bytes));
  driver.AnswerNextFileDialog(damaged);
  Command(ID_FILE_OPEN_PROFILE);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0],
            damaged +
                ": Eintrag 1, Datum: die Daten enden (4 Bytes nötig, 0 übrig) bei Byte 150 "
                "lässt sich nicht öffnen")
      << driver.Messages()[0].ToUtf8();
}

// The file layer's own reasons in German; the system's error texts as the C
// library gives them.
TEST_F(GermanDesktop, TheFileLayersReasonsSpeakGerman) {
  ASSERT_EQ(InstallUserLanguage(), CString("de"));
  EXPECT_EQ(ShownFileReason("cannot replace " + docs.ToUtf8() + "/a.cmr: The file is read-only"),
            CString(u"Die Datei ist schreibgeschützt"));
  EXPECT_EQ(
      ShownFileReason("cannot open " + docs.ToUtf8() + "/p: Not a regular file (a named pipe)"),
      CString(u"Keine gewöhnliche Datei (eine benannte Pipe)"));
  EXPECT_EQ(ShownFileReason("cannot write " + docs.ToUtf8() + "/a.cmr: Disk quota exceeded"),
            CString("Disk quota exceeded"));
}

// The first profile's name field offers the name as the window shows it;
// confirmed as it is, the file keeps the English name, as for every new
// profile.
TEST_F(GermanDesktop, TheFirstProfilesNameIsOfferedInGerman) {
  ASSERT_EQ(InstallUserLanguage(), CString("de"));
  CString offered;
  driver.OnNextDialog([&](CDialogDriver& d) {
    offered = d.GetText(IDC_PROFILE_NAME);
    EXPECT_TRUE(d.PressOK());
  });
  driver.PressCancelOnNextDialog();  // the preferences
  Start();
  EXPECT_EQ(offered, CString("Unbenannt"));
  EXPECT_EQ(Doc()->GetTitle(), CString("Untitled"));
  EXPECT_TRUE(CFile::Exists(docs + "/Untitled.cmr"));
  EXPECT_FALSE(CFile::Exists(docs + "/Unbenannt.cmr"));
  // A name typed over it is taken as typed.
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetText(IDC_PROFILE_NAME), CString("Unbenannt"));
    d.SetText(IDC_PROFILE_NAME, "Käfer");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(Doc()->GetTitle(), CString("Käfer"));
  EXPECT_TRUE(CFile::Exists(docs + "/Käfer.cmr"));
}

// The dialogs Qt draws itself (the file dialog of Open, Import and Export,
// the editing menu of a text field) speak the window's language too: Qt's
// own translations are installed with the program and loaded beside ours.
TEST_F(GermanDesktop, QtsOwnDialogsSpeakGerman) {
  ASSERT_EQ(InstallUserLanguage(), CString("de"));
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  QStringList labels;
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    labels << label->text().remove(QLatin1Char('&'));
  }
  QStringList buttons;
  for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
    buttons << button->text().remove(QLatin1Char('&'));
  }
  EXPECT_TRUE(labels.contains(QStringLiteral("Suchen in:"))) << labels.join('|').toStdString();
  EXPECT_TRUE(labels.contains(QStringLiteral("Dateiname:"))) << labels.join('|').toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Speichern"))) << buttons.join('|').toStdString();
  EXPECT_TRUE(buttons.contains(QStringLiteral("Abbrechen"))) << buttons.join('|').toStdString();
  QLineEdit field;
  std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
  QStringList items;
  // Each item without its mnemonic and the shortcut after its tab.
  for (const QAction* action : menu->actions()) {
    items << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
  }
  EXPECT_TRUE(items.contains(QStringLiteral("Einfügen"))) << items.join('|').toStdString();
}

// Help opens the guide in the window's language, and the English one where
// there is none in that language.
TEST_F(GermanDesktop, HelpOpensTheGuideInTheWindowsLanguage) {
  for (auto [locale, page] : {std::pair{"de_DE", "/user-guide.de.html#contents"},
                              {"fr_FR", "/user-guide.fr.html#contents"},
                              {"C", "/user-guide.html#contents"}}) {
    SCOPED_TRACE(locale);
    SetUserLanguageLocale(locale);
    InstallUserLanguage();
    driver.OnNextDialog([](CDialogDriver& d) { d.PressCancel(); });
    driver.OnNextDialog([](CDialogDriver& d) { d.PressCancel(); });
    Start();
    Command(ID_HELP);
    ASSERT_FALSE(driver.OpenedUrls().empty());
    const CString url = driver.OpenedUrls().back();
    EXPECT_EQ(url.Right(CString(page).GetLength()), CString(page)) << url.ToUtf8();
    app.reset();
  }
  for (const char* language : {"es", "../de", ""}) {
    EXPECT_EQ(FindUserGuide(language).Right(16), CString("/user-guide.html")) << language;
  }
}

// Everything a session writes: the profile, the history file and the
// settings, after the first run, a fill-up and a service visit entered
// through the dialogs.
struct Written {
  std::vector<BYTE> profile, history;
  std::vector<std::string> settings;
};

TEST_F(GermanDesktop, WhatIsSavedIsTheSameInEveryLanguage) {
  // Every session at the same moment: the profile keeps the day it was made.
  CTime::OverrideCurrentTime(CTime(2003, 6, 1, 12, 0, 0).GetTime());
  std::map<std::string, Written> written;
  for (const char* locale : {"C", "de_DE", "fr_FR"}) {
    SCOPED_TRACE(locale);
    QTemporaryDir session;
    setenv("HOME", session.path().toUtf8().constData(), 1);
    CMemorySettingsStore settings;
    SetSettingsStore(&settings);
    const CString folder = GetDefaultDocumentsFolder();
    SetUserLanguageLocale(locale);
    InstallUserLanguage();
    driver.OnNextDialog([](CDialogDriver& d) {
      d.SetText(IDC_PROFILE_NAME, "Roadster");
      d.SetDate(IDC_PURCHASE_DATE, CTime(2001, 6, 1, 12, 0, 0));
      EXPECT_TRUE(d.PressOK());
    });
    driver.OnNextDialog([](CDialogDriver& d) {
      // The choices as the lists show them in the language.
      for (auto [id, unit] : {std::pair{IDC_DISTANCE_UNITS, "Kilometers"},
                              {IDC_VOLUME_UNITS, "Liters"},
                              {IDC_WARRANTY_UNITS, "Years"},
                              {IDC_ECONOMY_UNITS, "L/100 km"}}) {
        const std::vector<CString> items = d.GetComboItems(id);
        EXPECT_NE(std::find(items.begin(), items.end(), Motlog::Tr(unit)), items.end()) << unit;
        d.SetText(id, Motlog::Tr(unit));
      }
      EXPECT_TRUE(d.PressOK());
    });
    Start();
    EXPECT_EQ(GetUserLanguage(), locale[0] == 'C' ? CString() : CString(locale).Left(2));
    driver.OnNextDialog([](CDialogDriver& d) {
      d.SetDate(CFuelRecordDlg::IDC_DATE, CTime(2003, 5, 1, 12, 0, 0));
      d.SetText(CFuelRecordDlg::IDC_CURRENT_ODOMETER, "400");
      d.SetText(CFuelRecordDlg::IDC_QUANTITY, "30");
      d.SetText(CFuelRecordDlg::IDC_FUEL_COST, "45");
      d.SetText(CFuelRecordDlg::IDC_CONDITIONS, "Highway");
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_ADD_FUEL_RECORD);
    driver.OnNextDialog([](CDialogDriver& d) {
      using P1 = CMaintenancePropertyPage1;
      d.SetDate(P1::IDC_DATE, CTime(2003, 5, 2, 12, 0, 0));
      d.SetDate(P1::IDC_NEXT_DATE, CTime(2004, 5, 2, 12, 0, 0));
      d.SetText(P1::IDC_ITEM, "Oil Change");
      d.SetText(P1::IDC_SHOP, "Corner Garage");
      d.SetText(P1::IDC_WARRANTY, "1");
      // No calendar item: its identifier would differ from run to run.
      d.SetCheck(P1::IDC_APPOINTMENT, FALSE);
      d.SetText(P1::IDC_NEXT_ODOMETER, "20000");
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_ADD_MAINTENANCE_RECORD);
    EXPECT_EQ(Log()->GetRecordCount(), 2);
    EXPECT_TRUE(driver.Messages().empty());
    Written& w = written[locale];
    w.profile = Bytes(folder + "/Roadster.cmr");
    w.history = Bytes(folder + "/motlog.crd");
    for (const char* key : {"DistanceUnits", "VolumeUnits", "WarrantyUnits", "EconomyUnits"}) {
      w.settings.push_back(settings.GetProfileString("MotlogPrefs", key, "<none>").ToUtf8());
    }
    EXPECT_FALSE(w.profile.empty());
    EXPECT_FALSE(w.history.empty());
    app.reset();
    SetSettingsStore(&store);
  }
  EXPECT_EQ(written["C"].settings,
            (std::vector<std::string>{"Kilometers", "Liters", "Years", "L/100 km"}));
  for (const char* locale : {"de_DE", "fr_FR"}) {
    SCOPED_TRACE(locale);
    EXPECT_EQ(written[locale].profile, written["C"].profile);
    EXPECT_EQ(written[locale].history, written["C"].history);
    EXPECT_EQ(written[locale].settings, written["C"].settings);
  }
}

struct Message {
  QString source;
  QStringList translations;  // one, or a text that counts: each of its forms
  bool numerus = false;
  bool unfinished = false;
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
    if (xml.name() == u"message") {
      current = Message();
      current.numerus = xml.attributes().value("numerus") == u"yes";
    }
    if (xml.name() == u"source") current.source = xml.readElementText();
    if (xml.name() == u"translation") {
      const QString type = xml.attributes().value("type").toString();
      current.unfinished = type == "unfinished" || type == "vanished" || type == "obsolete";
      if (current.numerus) {
        while (xml.readNextStartElement()) current.translations << xml.readElementText();
      } else {
        current.translations << xml.readElementText();
      }
      messages.push_back(current);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// The printf-style placeholders in order; Qt's numbered ones (%1) may move.
QStringList Placeholders(const QString& text) {
  QStringList found;
  QStringList numbered;
  static const QRegularExpression any(QStringLiteral("%([0-9]+|[-+ #0-9.]*[a-zA-Z%])"));
  for (auto it = any.globalMatch(text); it.hasNext();) {
    const QString p = it.next().captured();
    (p.size() > 1 && p[1].isDigit() && !p.contains(QRegularExpression("[a-zA-Z]")) ? numbered
                                                                                   : found)
        << p;
  }
  numbered.sort();
  return found + numbered;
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

// English holds only the texts that count, with their forms for one and more.
TEST(Translations, EveryTextIsTranslatedAndKeepsItsForm) {
  for (const char* language : {"de", "fr", "en"}) {
    SCOPED_TRACE(language);
    const auto messages =
        ReadTs(QStringLiteral(MOTLOG_SOURCE_DIR "/translations/motlog_%1.ts").arg(language));
    ASSERT_GT(messages.size(), QLatin1String(language) == QLatin1String("en") ? 10u : 100u);
    for (const Message& m : messages) {
      SCOPED_TRACE(m.source.toStdString());
      EXPECT_FALSE(m.unfinished);
      // Each of the languages here has two forms: one and more (French: 0 and 1, and more).
      EXPECT_EQ(m.translations.size(), m.numerus ? 2 : 1);
      if (QLatin1String(language) == QLatin1String("en")) {
        EXPECT_TRUE(m.numerus);
        EXPECT_EQ(m.translations.back(), m.source);
      }
      for (const QString& translation : m.translations) {
        EXPECT_FALSE(translation.isEmpty());
        EXPECT_EQ(Placeholders(translation), Placeholders(m.source));
        EXPECT_EQ(translation.count('\n'), m.source.count('\n'));
      }
      const QString& translation = m.translations.front();
      const QStringList sourceLines = m.source.split('\n');
      const QStringList lines = translation.split('\n');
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

// French puts a narrow no-break space before : ; ? ! and inside « », German
// quotes with „“, and neither uses the typewriter's straight quotes.
TEST(Translations, FollowTheTypographyOfTheLanguage) {
  const QRegularExpression frenchSpace(QStringLiteral("(?<!\u202f)[:;?!»]|«(?!\u202f)"));
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    const auto messages =
        ReadTs(QStringLiteral(MOTLOG_SOURCE_DIR "/translations/motlog_%1.ts").arg(language));
    for (const Message& m : messages) {
      SCOPED_TRACE(m.source.toStdString());
      for (const QString& translation : m.translations) {
        EXPECT_FALSE(translation.contains('"'));
        EXPECT_FALSE(translation.contains('\''));
        if (QLatin1String(language) != QLatin1String("fr")) continue;
        // File filters ("*.csv;*.txt") and a shortcut's "&" are not prose.
        QString prose = translation;
        prose.remove(QRegularExpression(QStringLiteral("\\([^)]*\\*[^)]*\\)|\\|[^|]*")));
        const auto hit = frenchSpace.match(prose);
        EXPECT_FALSE(hit.hasMatch()) << translation.toStdString();
      }
    }
  }
}
}  // namespace
