// The dialogs' dates are typed whole: under a German or a US locale a date
// typed at once into the car's purchase date or a fill-up's date (reached
// with Alt and the label's letter) is the date kept, in the locale's order
// with a four- or two-digit year or as yyyy-mm-dd; a text that is no date
// stays red and OK refuses it with a message that names the field; the
// calendar drops down from its button, F4 and Alt+Down.
#include <QAccessible>
#include <QCalendarWidget>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "AppFixture.h"
#include "CCarProfileDlg.h"
#include "CFuelRecordDlg.h"
#include "CQtLocaleSource.h"
#include "DateField.h"
#include "TestRecords.h"
#include "Translation.h"

namespace {
using Fuel = CFuelRecordDlg;

class DateFieldsTest : public AppFixture {
 protected:
  void UseLocale(const char* locale) {
    const std::string name = std::string(locale) + ".UTF-8";
    setenv("LC_ALL", name.c_str(), 1);
    m_locale = std::make_unique<CQtLocaleSource>();
    SetLocaleSource(m_locale.get());
    SetUserLanguageLocale(locale);
    InstallUserLanguage();
  }
  void TearDown() override {
    AppFixture::TearDown();
    SetLocaleSource(nullptr);
    SetUserLanguageLocale(CString());
    InstallUserLanguage();
    setenv("LC_ALL", "C", 1);
  }

  // Moves the keyboard into the date field `nID` with Alt and its label's
  // letter, from the first field of the dialog, and types `text` there at
  // once (empty: deletes the text).
  static void TypeAfterAccessKey(CDialogDriver& d, int nID, const QString& text) {
    QWidget* field = d.GetControl(nID)->GetWidget();
    QWidget* window = field->window();
    QApplication::setActiveWindow(window);
    QLabel* label = nullptr;
    for (QLabel* each : window->findChildren<QLabel*>()) {
      if (each->buddy() == field) label = each;
    }
    ASSERT_NE(label, nullptr);
    QWidget* first = window->focusWidget();
    ASSERT_NE(first, nullptr);
    if (first == field) QTest::keyClick(first, Qt::Key_Tab);
    QTest::keySequence(window, QKeySequence::mnemonic(label->text()));
    ASSERT_EQ(QApplication::focusWidget(), field) << label->text().toStdString();
    // The text is selected: what is typed replaces it, Delete empties it.
    if (text.isEmpty()) QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
  }

  std::unique_ptr<CQtLocaleSource> m_locale;
};

struct Typed {
  const char* locale;
  const char* typed;
  CTime shown;  // what the dialogs open with
  CTime kept;
};

void PrintTo(const Typed& c, std::ostream* out) { *out << c.locale << " " << c.typed; }

class TypedDatesTest : public DateFieldsTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedDatesTest, ADateTypedWholeIsTheDateKept) {
  const Typed& c = GetParam();
  UseLocale(c.locale);
  StartWithTheSample();
  // The car's purchase date.
  Log()->GetProfile()->SetPurchaseDate(c.shown);
  driver.OnNextDialog([&](CDialogDriver& d) {
    TypeAfterAccessKey(d, IDC_PURCHASE_DATE, QString::fromUtf8(c.typed));
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_FILE_EDIT_PROFILE);
  EXPECT_EQ(Log()->GetProfile()->GetPurchaseDate(), c.kept);
  // A fill-up's date, confirmed with Enter straight from the field.
  Log()->AddRecord(Fill(c.shown, 11000, 30, 20, 10700));
  view->OnRecordsChanged();
  Tree().SelectItem(RecordItem(0));
  ASSERT_EQ(view->GetSelectedRecordIndex(), Log()->GetRecordCount() - 1);
  driver.OnNextDialog([&](CDialogDriver& d) {
    TypeAfterAccessKey(d, Fuel::IDC_DATE, QString::fromUtf8(c.typed));
    QTest::keyClick(d.GetControl(Fuel::IDC_DATE)->GetWidget(), Qt::Key_Return);
    EXPECT_FALSE(d.IsOpen());
  });
  Command(ID_EDIT_EDIT_RECORD);
  bool found = false;
  for (int i = 0; i < Log()->GetRecordCount(); ++i) {
    const CRecordBase* record = Log()->GetRecord(i);
    found = found || (record->GetType() == RECORD_FUEL && record->GetDate() == c.kept &&
                      static_cast<const CFuelMileageRecord*>(record)->GetOdometer() == 11000);
  }
  EXPECT_TRUE(found);
  EXPECT_TRUE(driver.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TypedDatesTest,
    ::testing::Values(
        Typed{"de_DE", "15.03.2023", CTime(2026, 12, 15, 9, 0, 0), CTime(2023, 3, 15, 9, 0, 0)},
        Typed{"de_DE", "1.3.23", CTime(2026, 12, 15, 9, 0, 0), CTime(2023, 3, 1, 9, 0, 0)},
        Typed{"de_DE", "2023-03-15", CTime(2026, 12, 15, 9, 0, 0), CTime(2023, 3, 15, 9, 0, 0)},
        Typed{"de_DE", " 7.11.1998 ", CTime(2026, 12, 15, 9, 0, 0), CTime(1998, 11, 7, 9, 0, 0)},
        Typed{"en_US", "6/10/2027", CTime(2027, 12, 10, 9, 0, 0), CTime(2027, 6, 10, 9, 0, 0)},
        Typed{"en_US", "6/10/27", CTime(2027, 12, 10, 9, 0, 0), CTime(2027, 6, 10, 9, 0, 0)},
        Typed{"en_US", "2027-06-10", CTime(2027, 12, 10, 9, 0, 0), CTime(2027, 6, 10, 9, 0, 0)}));

TEST_F(DateFieldsTest, ATextThatIsNoDateIsRedAndOKRefusesItNamingTheField) {
  UseLocale("de_DE");
  StartWithTheSample();
  const CTime before = Log()->GetProfile()->GetPurchaseDate();
  const char* const cases[] = {
      "31.02.2023",  // no such day
      "15.13.2023", "15.03.", "gestern",
      "15.03.123",  // a year of three digits
      "",
      "1.1.1960",  // before any date a log holds
  };
  for (std::size_t n = 0; n < std::size(cases); ++n) {
    const char* typed = cases[n];
    SCOPED_TRACE(typed);
    driver.OnNextDialog([&](CDialogDriver& d) {
      auto* field = dynamic_cast<DateField*>(d.GetControl(IDC_PURCHASE_DATE)->GetWidget());
      ASSERT_NE(field, nullptr);
      const QColor usual = field->palette().color(QPalette::Text);
      TypeAfterAccessKey(d, IDC_PURCHASE_DATE, QString::fromUtf8(typed));
      // Left for the next field, the text stays as typed, in red, and says why.
      QTest::keyClick(field, Qt::Key_Tab);
      EXPECT_EQ(field->text(), QString::fromUtf8(typed));
      EXPECT_NE(field->palette().color(QPalette::Text), usual);
      EXPECT_FALSE(field->accessibleDescription().isEmpty());
      EXPECT_FALSE(d.PressOK());
      EXPECT_TRUE(d.IsOpen());
      EXPECT_TRUE(d.HasFocus(IDC_PURCHASE_DATE));
      // Corrected, it is taken and loses its red.
      field->selectAll();
      QTest::keyClicks(field, QStringLiteral("2.1.2020"));
      QTest::keyClick(field, Qt::Key_Tab);
      EXPECT_EQ(field->palette().color(QPalette::Text), usual);
      EXPECT_TRUE(field->accessibleDescription().isEmpty());
      d.PressCancel();
    });
    Command(ID_FILE_EDIT_PROFILE);
    ASSERT_EQ(driver.Messages().size(), n + 1);
    const CString message = driver.Messages().back();
    EXPECT_NE(message.Find("Kaufdatum"), -1) << message.ToUtf8();
    EXPECT_NE(message.Find(typed), -1) << message.ToUtf8();
    EXPECT_EQ(Log()->GetProfile()->GetPurchaseDate(), before);
  }
}

TEST_F(DateFieldsTest, TheCalendarDropsDownFromItsButtonF4AndAltDownAndPicksTheDay) {
  StartWithTheSample();
  Log()->GetProfile()->SetPurchaseDate(CTime(2001, 6, 15, 12, 0, 0));
  const struct {
    const char* how;
    std::function<void(DateField*)> open;
  } ways[] = {
      {"button",
       [](DateField* field) {
         auto* arrow = field->findChild<QToolButton*>();
         ASSERT_NE(arrow, nullptr);
         QTest::mouseClick(arrow, Qt::LeftButton);
       }},
      {"F4", [](DateField* field) { QTest::keyClick(field, Qt::Key_F4); }},
      {"Alt+Down", [](DateField* field) { QTest::keyClick(field, Qt::Key_Down, Qt::AltModifier); }},
  };
  for (const auto& way : ways) {
    SCOPED_TRACE(way.how);
    driver.OnNextDialog([&](CDialogDriver& d) {
      auto* field = dynamic_cast<DateField*>(d.GetControl(IDC_PURCHASE_DATE)->GetWidget());
      ASSERT_NE(field, nullptr);
      d.Focus(IDC_PURCHASE_DATE);
      way.open(field);
      QCalendarWidget* calendar = field->Calendar();
      ASSERT_NE(calendar, nullptr);
      EXPECT_TRUE(calendar->isVisible());
      EXPECT_EQ(QApplication::activePopupWidget(), calendar);
      // It opens on the field's date; Right and Enter take the next day.
      EXPECT_EQ(calendar->selectedDate(), QDate(2001, 6, 15));
      QTest::keyClick(calendar->focusWidget() != nullptr ? calendar->focusWidget() : calendar,
                      Qt::Key_Right);
      QTest::keyClick(calendar->focusWidget() != nullptr ? calendar->focusWidget() : calendar,
                      Qt::Key_Return);
      EXPECT_FALSE(calendar->isVisible());
      EXPECT_EQ(field->text(), QStringLiteral("6/16/2001"));
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_FILE_EDIT_PROFILE);
    EXPECT_EQ(Log()->GetProfile()->GetPurchaseDate(), CTime(2001, 6, 16, 12, 0, 0));
    Log()->GetProfile()->SetPurchaseDate(CTime(2001, 6, 15, 12, 0, 0));
  }
}
}  // namespace
