// The search above the record tree: typed into the field (Ctrl+F or Edit,
// Find puts the keyboard there) it leaves in the tree only the records
// whose texts, amounts or dates hold it, whatever the capitals, among the kinds
// the two buttons show; Esc empties it and every record is back. Editing,
// deleting and undoing go on with a search: a record changed is shown or
// hidden by its new texts, and the summary keeps counting the whole log.
#include <QApplication>
#include <QTest>

#include <set>

#include "AppFixture.h"
#include "CFuelRecordDlg.h"
#include "CSearchField.h"
#include "TestRecords.h"

namespace {
using Fuel = CFuelRecordDlg;

// The small log, in date order: its records' indices.
enum : int { highway = 0, oilChange = 1, city = 2, tyres = 3 };

class RecordSearchTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    // German amounts, the program in English.
    m_locale = std::make_unique<DesktopLocale>("de_DE", DesktopLocale::Language::english);
  }
  void TearDown() override {
    AppFixture::TearDown();
    m_locale.reset();
  }

  // The sample's car with four records of its own.
  void StartWithTheSmallLog() {
    StartWithTheSample();
    FillTheSmallLog();
  }
  // The four records at local noon of the process's time zone now.
  void FillTheSmallLog() {
    while (Log()->GetRecordCount() > 0) Log()->DeleteRecordAt(0);
    Log()->AddRecord(Fill(CTime(2023, 3, 1, 12, 0, 0), 10400, 42.5f, 30, 10000, "Highway"));
    auto oil = Service(CTime(2023, 4, 10, 12, 0, 0), 10500, 89, "Oil Change");
    oil->SetShop("Corner Garage");
    oil->SetPartsCost(50);
    oil->SetLaborCost(39);
    oil->SetNote("Synthetic oil");
    Log()->AddRecord(std::move(oil));
    Log()->AddRecord(Fill(CTime(2023, 5, 1, 12, 0, 0), 10800, 30, 25, 10400, "City traffic"));
    auto tyres = Service(CTime(2023, 6, 1, 12, 0, 0), 11000, 1420, "Tyres");
    tyres->SetShop("Reifen Müller");
    tyres->SetNote("Winterreifen");
    Log()->AddRecord(std::move(tyres));
    view->OnRecordsChanged();
    Settle();
  }

  CSearchField* Field() { return view->GetSearchField(); }
  // The window on the screen and active, so that the keyboard goes where
  // it is sent.
  QWidget* ShowWindow() {
    QWidget* window = Frame()->GetWidget();
    window->show();
    QApplication::setActiveWindow(window);
    return window;
  }
  // Types `text` over the field's text and searches at once (Enter).
  void Search(const QString& text) {
    Field()->selectAll();
    if (text.isEmpty()) QTest::keyClick(Field(), Qt::Key_Delete);
    for (const QChar c : text) {
      // QTest types ASCII only: a key of any other letter brings its text.
      if (c.unicode() < 128) {
        QTest::keyClick(Field(), char(c.unicode()));
      } else {
        QTest::sendKeyEvent(QTest::Click, Field(), Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
    QTest::keyClick(Field(), Qt::Key_Return);
  }
  // The records the tree shows, by index.
  std::set<int> Shown() {
    std::set<int> shown;
    for (HTREEITEM item = Tree().GetChildItem(Tree().GetRootItem()); item != nullptr;
         item = Tree().GetNextSiblingItem(item)) {
      shown.insert(int(Tree().GetItemData(item)));
    }
    return shown;
  }

  std::unique_ptr<DesktopLocale> m_locale;
};

TEST_F(RecordSearchTest, TheTreeShowsTheRecordsWhoseTextsOrAmountsHoldTheSearch) {
  StartWithTheSmallLog();
  const std::vector<CString> panel = PanelTexts();
  const struct {
    const char* typed;
    std::set<int> shown;
  } cases[] = {
      {"oil", {oilChange}},  // its item and its note
      {"OIL CHANGE", {oilChange}},
      {"synthetic", {oilChange}},
      {"highway", {highway}},   // driving conditions
      {"corner", {oilChange}},  // the shop
      {"MÜLLER", {tyres}},      // capitals beyond ASCII
      {"reifen", {tyres}},      // in the shop and in the note: once
      {"42,50", {highway}},     // the amount as the window shows it
      {"42,50 €", {highway}},   // with its symbol after any blank
      {"42.50", {highway}},     // and as a number typed with a point
      {"42.5", {highway}},
      {"39,00", {oilChange}},   // the labor of a service
      {"1.420,00 €", {tyres}},  // in the groups of digits the window shows
      {"1420,00", {tyres}},     // without them
      {"1420.00", {tyres}},
      {"30,00", {city}},
      {"0", {highway, oilChange, city, tyres}},
      {"Garage Synthetic", {}},  // two texts of one record are not one text
      {"nothing like it", {}},
      {"  ", {highway, oilChange, city, tyres}},  // blanks search for nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Search(QString::fromUtf8(c.typed));
    EXPECT_EQ(Shown(), c.shown);
    // The car stays at the top, and the summary counts the whole log.
    EXPECT_EQ(int(Tree().GetItemData(Tree().GetRootItem())), -1);
    EXPECT_EQ(PanelTexts(), panel);
  }
  // Esc in the field empties it and brings every record back.
  Search(QStringLiteral("oil"));
  ASSERT_EQ(Shown(), std::set<int>({oilChange}));
  QTest::keyClick(Field(), Qt::Key_Escape);
  EXPECT_TRUE(Field()->text().isEmpty());
  EXPECT_EQ(Shown(), std::set<int>({highway, oilChange, city, tyres}));
}

// A date is found as the tree shows it in the desktop's locale (its day and
// month padded with a blank), without the padding, or as yyyy-mm-dd, each in
// the record's local day: a fill-up at 20:00 UTC is on the next day east of
// UTC+4.
TEST_F(RecordSearchTest, TheTreeShowsTheRecordsWhoseLocalDateHoldsTheSearch) {
  enum : int { late = 4 };
  const std::set<int> all = {highway, oilChange, city, tyres, late};
  const char* old = std::getenv("TZ");
  const std::string oldZone = old != nullptr ? old : "";
  StartWithTheSample();
  const struct {
    const char* locale;
    const char* zone;
    bool nextDay;  // the late fill-up's local day is 16 July
  } desktops[] = {{"de_DE", "UTC", false},
                  {"de_DE", "Asia/Kolkata", true},
                  {"en_US", "Pacific/Kiritimati", true},
                  {"en_US", "America/Los_Angeles", false}};
  for (const auto& desktop : desktops) {
    SCOPED_TRACE(std::string(desktop.locale) + " " + desktop.zone);
    m_locale.reset();
    m_locale = std::make_unique<DesktopLocale>(desktop.locale, DesktopLocale::Language::english);
    setenv("TZ", desktop.zone, 1);
    tzset();
    Search(QString());
    FillTheSmallLog();
    // 2023-07-15 20:00 UTC.
    Log()->AddRecord(Fill(CTime(DWORD(1689451200)), 11200, 20, 15, 10800, "Night"));
    view->OnRecordsChanged();
    Settle();
    const bool de = std::string(desktop.locale) == "de_DE";
    const std::set<int> on15 = desktop.nextDay ? std::set<int>() : std::set<int>({late});
    const std::set<int> on16 = desktop.nextDay ? std::set<int>({late}) : std::set<int>();
    const struct {
      const char* typed;
      std::set<int> shown;
    } cases[] = {
        {"2023", all},
        {de ? "1. 3.2023" : "3/ 1/2023", {highway}},  // as the tree shows it
        {de ? "1.3.2023" : "3/1/2023", {highway}},    // without the padding
        {de ? "10.4.2023" : "4/10/2023", {oilChange}},
        {de ? "6.2023" : "6/1/", {tyres}},
        {"2023-04-10", {oilChange}},
        {"2023-06", {tyres}},
        {" 2023-03-01 ", {highway}},
        {de ? "15.7.2023" : "7/15/2023", on15},
        {de ? "16.7.2023" : "7/16/2023", on16},
        {"2023-07-15", on15},
        {"2023-07-16", on16},
        {"2023-13", {}},
    };
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      Search(QString::fromUtf8(c.typed));
      EXPECT_EQ(Shown(), c.shown);
    }
  }
  if (old != nullptr) {
    setenv("TZ", oldZone.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST_F(RecordSearchTest, TheSearchGoesWithTheKindsShownAndKeepsTheSelection) {
  StartWithTheSmallLog();
  // "0" is in every amount: the buttons decide.
  Search(QStringLiteral("0"));
  Command(ID_VIEW_TOGGLE_FUEL);
  EXPECT_EQ(Shown(), std::set<int>({oilChange, tyres}));
  Search(QStringLiteral("highway"));
  EXPECT_EQ(Shown(), std::set<int>());
  Command(ID_VIEW_TOGGLE_FUEL);
  EXPECT_EQ(Shown(), std::set<int>({highway}));
  Command(ID_VIEW_TOGGLE_MAINTENANCE);
  Search(QStringLiteral("oil"));
  EXPECT_EQ(Shown(), std::set<int>());
  Command(ID_VIEW_TOGGLE_MAINTENANCE);
  EXPECT_EQ(Shown(), std::set<int>({oilChange}));

  // A record selected stays selected while the search still shows it, and
  // the keyboard stays in the field.
  ShowWindow();
  Search(QStringLiteral("a"));
  view->SelectRecord(city);
  Field()->setFocus();
  Search(QStringLiteral("traffic"));
  EXPECT_EQ(view->GetSelectedRecordIndex(), city);
  EXPECT_TRUE(Field()->hasFocus());
  Search(QStringLiteral("tyres"));
  EXPECT_EQ(view->GetSelectedRecordIndex(), -1);
}

TEST_F(RecordSearchTest, CtrlFAndEditFindPutTheKeyboardIntoTheSearch) {
  StartWithTheSmallLog();
  QWidget* window = ShowWindow();
  Search(QStringLiteral("oil"));
  Tree().SetFocus();
  QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
  EXPECT_TRUE(Field()->hasFocus());
  EXPECT_EQ(Field()->selectedText(), QStringLiteral("oil"));
  Tree().SetFocus();
  Command(ID_EDIT_FIND);
  EXPECT_TRUE(Field()->hasFocus());
}

TEST_F(RecordSearchTest, EditingDeletingAndUndoWorkOnTheRecordsFound) {
  StartWithTheSmallLog();
  Search(QStringLiteral("highway"));
  // An edit that takes the search's text away hides the record.
  view->SelectRecord(highway);
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(Fuel::IDC_CONDITIONS, "Mountain pass");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  EXPECT_EQ(Shown(), std::set<int>());
  // Undone, it is found again; and a record found can be deleted.
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Shown(), std::set<int>({highway}));
  view->SelectRecord(highway);
  driver.AnswerNextMessage(IDYES);
  Command(ID_EDIT_DELETE_RECORD);
  EXPECT_EQ(Log()->GetRecordCount(), 3);
  EXPECT_EQ(Shown(), std::set<int>());
  Command(ID_EDIT_UNDO);
  EXPECT_EQ(Log()->GetRecordCount(), 4);
  EXPECT_EQ(Shown(), std::set<int>({highway}));
  // A record added that the search does not find stays out of sight.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(Fuel::IDC_CURRENT_ODOMETER, "11300");
    d.SetText(Fuel::IDC_QUANTITY, "25");
    d.SetText(Fuel::IDC_FUEL_COST, "40");
    d.SetText(Fuel::IDC_CONDITIONS, "Motorway");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_FUEL_RECORD);
  EXPECT_EQ(Log()->GetRecordCount(), 5);
  EXPECT_EQ(Shown(), std::set<int>({highway}));
  QTest::keyClick(Field(), Qt::Key_Escape);
  EXPECT_EQ(Shown().size(), 5u);
}
}  // namespace
