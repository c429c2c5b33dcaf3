// Data exchange through a real dialog: values into the controls, values
// typed back out, and the refusals with their messages and focus.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QLocale>
#include <QWidget>

#include <optional>
#include <string>

#include "CDataExchange.h"
#include "CDialog.h"
#include "CDialogDriver.h"
#include "CResources.h"
#include "CScriptedUiDriver.h"
#include "CWnd.h"
#include "Locale.h"
#include "UiTestSupport.h"
#include "WindowStyles.h"

namespace {
// These numbers tie the exchange calls in DoDataExchange to the controls of the template
// registered in SetUpTestSuite, so both must use the same ones.
enum : int {
  IDD_TEST = 9001,
  IDC_FLOAT = 100,
  IDC_INT = 101,
  IDC_SHORT = 102,
  IDC_NOTES = 103,
  IDC_CHECK = 104,
  IDC_UNITS = 105,
  IDC_DATE = 106,
  IDC_DIGITS = 107,
};

// The members are public so that a test can set them before DoModal and compare them after it
// returns.
class CTestDlg : public CDialog {
 public:
  CTestDlg() : CDialog(IDD_TEST) {}
  float m_fValue = 0;
  int m_nCount = 0;
  CString m_strShort;
  CString m_strNotes;
  int m_bFlag = 0;
  CString m_strUnits;
  CTime m_date;
  float m_fDigits = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // The DDV_ checks are given no control number, so each one directly follows the DDX_ call of
    // its own field. That order is what lets a refusal put the focus on the right control.
    DDX_Text(pDX, IDC_FLOAT, m_fValue);
    DDV_MinMaxFloat(pDX, m_fValue, 0, 10000000);
    DDX_Text(pDX, IDC_INT, m_nCount);
    DDV_MinMaxInt(pDX, m_nCount, 0, 1000);
    DDX_Text(pDX, IDC_SHORT, m_strShort);
    DDV_MaxChars(pDX, m_strShort, 5);
    DDX_Text(pDX, IDC_NOTES, m_strNotes);
    DDV_MaxChars(pDX, m_strNotes, 10);
    DDX_Check(pDX, IDC_CHECK, m_bFlag);
    DDX_CBString(pDX, IDC_UNITS, m_strUnits);
    DDX_DateTimeCtrl(pDX, IDC_DATE, m_date);
    DDX_Text(pDX, IDC_DIGITS, m_fDigits);
  }
};

class DataExchangeTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The Qt application has to exist before any
  // dialog creates widgets, and the template has to be registered before a CTestDlg opens.
  static void SetUpTestSuite() {
    EnsureQtApplication();
    CResources::AddDialog({IDD_TEST,
                           "Exchange",
                           200,
                           160,
                           0,
                           {{IDC_FLOAT, CtlKind::edit, "", 5, 5, 60, 12, 0},
                            {IDC_INT, CtlKind::edit, "", 5, 20, 60, 12, 0},
                            {IDC_SHORT, CtlKind::edit, "", 5, 35, 60, 12, 0},
                            {IDC_NOTES, CtlKind::edit, "", 5, 50, 100, 30, ES_MULTILINE},
                            {IDC_CHECK, CtlKind::checkBox, "Flag", 5, 85, 60, 10, 0},
                            {IDC_UNITS, CtlKind::comboBox, "Miles\nKilometers", 5, 100, 80, 40,
                             CBS_DROPDOWN | CBS_SORT},
                            {IDC_DATE, CtlKind::datePicker, "", 5, 115, 80, 12, 0},
                            {IDC_DIGITS, CtlKind::edit, "", 5, 130, 60, 12, ES_NUMBER},
                            {IDOK, CtlKind::pushButton, "OK", 150, 5, 40, 14, BS_DEFPUSHBUTTON},
                            {IDCANCEL, CtlKind::pushButton, "Cancel", 150, 22, 40, 14, 0}}});
  }
  // Made anew for each test, so queues and records start empty. A driver declared inside a test
  // takes over from this one until it goes out of scope.
  CScriptedUiDriver driver;
};

TEST_F(DataExchangeTest, ShowsMembersInTheControls) {
  struct Case {
    // Floats between 8388608 and 16777216 are whole numbers, so 9999999.5f lies halfway between
    // two of them and is stored as 10000000, the text expected for it.
    float value;
    const char* shown;
  };
  // The shortest plain text that reads back to the same float.
  const Case cases[] = {{0, "0"},
                        {12345.6f, "12345.6"},
                        {123456.7f, "123456.7"},
                        {1234567, "1234567"},
                        {9999999.5f, "10000000"},
                        {65535.99f, "65535.99"},
                        {0.001f, "0.001"},
                        {1e-7f, "0.0000001"},
                        {-2.5f, "-2.5"},
                        // Of the texts as short, the closest: the exact value.
                        {3e38f, "300000000549775575777803994281145270272"}};
  for (const Case& c : cases) {
    CTestDlg dlg;
    dlg.m_fValue = c.value;
    dlg.m_nCount = 12;
    dlg.m_strNotes = "one\r\ntwo";
    dlg.m_bFlag = 1;
    dlg.m_strUnits = "miles";
    dlg.m_date = CTime(2003, 5, 1, 14, 30, 0);
    // Declared outside the step because the controls can be read only while the dialog is open,
    // and the checks come after DoModal has returned.
    CString shown, count, notes, units;
    BOOL checked = FALSE;
    CTime date;
    driver.OnNextDialog([&](CDialogDriver& d) {
      shown = d.GetText(IDC_FLOAT);
      count = d.GetText(IDC_INT);
      notes = d.GetText(IDC_NOTES);
      checked = d.GetCheck(IDC_CHECK);
      units = d.GetText(IDC_UNITS);
      date = d.GetDate(IDC_DATE);
      // Cancel rather than OK, since showing a value does not check its range: -2.5 and 3e38 are
      // outside 0 to 10000000, and OK would refuse them.
      d.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(shown, CString(c.shown)) << c.shown;
    EXPECT_EQ(count, CString("12"));
    EXPECT_EQ(notes, CString("one\r\ntwo"));
    EXPECT_TRUE(checked);
    // A text that begins a list item (ignoring case) selects that item.
    EXPECT_EQ(units, CString("Miles"));
    EXPECT_EQ(date, CTime(2003, 5, 1, 14, 30, 0));
  }
}

TEST_F(DataExchangeTest, ReadsTypedValuesBackOnOK) {
  // A German user still types and sees '.' as the point.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  CTestDlg dlg;
  dlg.m_strUnits = "km";  // no item begins with it: shown as typed
  dlg.m_date = CTime(2003, 5, 1, 14, 30, 0);
  CString unitsShown;
  driver.OnNextDialog([&](CDialogDriver& d) {
    unitsShown = d.GetText(IDC_UNITS);
    // Spaces around a number are ignored, so this reads as 12.5. The 1000 and the five letters
    // below sit exactly on their limits and must pass.
    d.SetText(IDC_FLOAT, " 12.5 ");
    d.SetText(IDC_INT, "1000");
    d.SetText(IDC_SHORT, "abcde");
    // A bare line feed typed here comes back as a carriage return and line feed, the form the
    // member is checked for below.
    d.SetText(IDC_NOTES, "a\nb");
    d.SetCheck(IDC_CHECK, TRUE);
    d.SetDate(IDC_DATE, CTime(2004, 2, 29, 0, 0, 0));
    d.SetText(IDC_DIGITS, "19.5");  // the field takes digits only
    d.SetText(IDC_DIGITS, "1995");
    EXPECT_TRUE(d.PressOK());
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // Qt's default locale is shared by the whole process, so it is set to C again as soon as the
  // dialog has closed, or later tests would run in German.
  QLocale::setDefault(QLocale::c());
  EXPECT_EQ(unitsShown, CString("km"));
  EXPECT_FLOAT_EQ(dlg.m_fValue, 12.5f);
  EXPECT_EQ(dlg.m_nCount, 1000);
  EXPECT_EQ(dlg.m_strShort, CString("abcde"));
  EXPECT_EQ(dlg.m_strNotes, CString("a\r\nb"));
  EXPECT_EQ(dlg.m_bFlag, 1);
  EXPECT_EQ(dlg.m_strUnits, CString("km"));
  // The date changes; its time of day stays.
  EXPECT_EQ(dlg.m_date, CTime(2004, 2, 29, 14, 30, 0));
  EXPECT_FLOAT_EQ(dlg.m_fDigits, 1995);
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(DataExchangeTest, RefusesWithMessageFocusAndKeepsTheDialogOpen) {
  struct Case {
    int control;
    const char* typed;
    const char* message;
  };
  // Text that is no number is refused before the range is looked at. 1e39 and 3.4028236e38 count
  // as such, because both round past the largest float, about 3.4028235e38. 10000001 is still
  // exact as a float, so it is told apart from the upper bound. The notes text has 11 characters,
  // one over its limit, and is refused on OK.
  const Case cases[] = {
      {IDC_FLOAT, "", "Please type a number in this field."},
      {IDC_FLOAT, "abc", "Please type a number in this field."},
      {IDC_FLOAT, "1,5", "Please type a number in this field."},
      {IDC_FLOAT, "1e39", "Please type a number in this field."},
      {IDC_FLOAT, "3.4028236e38", "Please type a number in this field."},
      {IDC_FLOAT, "10000001", "Please type a number between 0 and 10000000 in this field."},
      {IDC_FLOAT, "-0.5", "Please type a number between 0 and 10000000 in this field."},
      {IDC_INT, "1.5", "Please type a whole number in this field."},
      {IDC_INT, "1001", "Please type a whole number between 0 and 1000 in this field."},
      {IDC_NOTES, "12345678901", "This text is too long: at most 10 characters fit in this field."},
  };
  for (const Case& c : cases) {
    // A new driver for each case, so that its message list holds this case's refusal alone.
    CScriptedUiDriver local;
    CTestDlg dlg;
    // Both numbers are within their ranges, so the control typed into below is the only one that
    // can be refused.
    dlg.m_fValue = 7;
    dlg.m_nCount = 3;
    BOOL closed = TRUE;
    BOOL focused = FALSE;
    local.OnNextDialog([&](CDialogDriver& d) {
      d.SetText(c.control, c.typed);
      // A refused OK returns FALSE and leaves the dialog open with the step still running, so
      // focus can be read next and the dialog must then be cancelled.
      closed = d.PressOK();
      focused = d.HasFocus(c.control);
      d.PressCancel();
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.typed;
    EXPECT_FALSE(closed) << c.typed;
    EXPECT_TRUE(focused) << c.typed;
    // ASSERT ends the test here if there is no message, which keeps the index below valid.
    ASSERT_EQ(local.Messages().size(), 1u) << c.typed;
    EXPECT_EQ(local.Messages()[0], CString(c.message)) << c.typed;
  }
}

TEST_F(DataExchangeTest, BoundsAreInclusiveAndLimitsCutTyping) {
  CTestDlg dlg;
  CString shortText;
  driver.OnNextDialog([&](CDialogDriver& d) {
    d.SetText(IDC_FLOAT, "10000000");
    d.SetText(IDC_INT, "0");
    d.SetText(IDC_SHORT, "abcdefgh");  // the field takes five characters
    // Read back before OK: the eight letters are already cut to five, so the length check on OK
    // has nothing to refuse.
    shortText = d.GetText(IDC_SHORT);
    d.PressOK();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shortText, CString("abcde"));
  EXPECT_FLOAT_EQ(dlg.m_fValue, 10000000);
  EXPECT_EQ(dlg.m_nCount, 0);
}

TEST_F(DataExchangeTest, NumbersTakeTheLocaleDecimalSeparatorButNoGrouping) {
  struct Case {
    const char* point;  // the locale's decimal separator of numbers
    // The Arabic text is split into adjacent literals because a hex escape takes in every hex
    // digit after it: written together, the 2 and 5 would become part of the escape.
    const char* typed;
    // With a comma as the point, "1,234" is a little over one, not a thousand. "1.234,5" has two
    // points and "1 234,5" a space inside, so both are refused, while outer spaces are dropped.
    std::optional<float> read;  // none: refused
  } const cases[] = {
      {",", "35,5", 35.5f},
      {",", " 35.5 ", 35.5f},  // '.' is the point the fields show
      {",", "1,234", 1.234f},
      {",", "1.234,5", std::nullopt},
      {",", "1 234,5", std::nullopt},
      {"\xD9\xAB",
       "3\xD9\xAB"
       "25",
       3.25f},  // the Arabic decimal separator
      {".", "35.5", 35.5f},
      {".", "35,5", std::nullopt},
      {".", "1,234.5", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.point) + " " + c.typed);
    CFixedLocale locale;
    locale.Set(LocaleItem::NumberDecimalSep, c.point);
    // The source is kept by address and the locale lives for one turn of the loop, so it is taken
    // out again below before the turn ends.
    SetLocaleSource(&locale);
    CScriptedUiDriver local;
    CTestDlg dlg;
    // Marks a refusal: when the text is not accepted the member must still be 7, which is what
    // value_or(7) compares with.
    dlg.m_fValue = 7;
    BOOL closed = FALSE;
    local.OnNextDialog([&](CDialogDriver& d) {
      d.SetText(IDC_FLOAT, c.typed);
      closed = d.PressOK();
      // An accepted text has already closed the dialog; only a refused one leaves it to be
      // cancelled.
      if (!closed) d.PressCancel();
    });
    dlg.DoModal();
    SetLocaleSource(nullptr);
    EXPECT_EQ(closed != FALSE, c.read.has_value());
    EXPECT_FLOAT_EQ(dlg.m_fValue, c.read.value_or(7));
  }
}

TEST_F(DataExchangeTest, DatePickersShowDatesAsTheTreeAndReportsDo) {
  // The dates CLocaleFormatter::FormatDate gives, without its padding.
  struct Case {
    // As the rows show, "0" puts the month first, "1" the day and "2" the year.
    const char* order;
    // The separator d'M is made of characters that mean something in a Qt date format: the day and
    // month letters and the quote mark. It must still appear unchanged.
    const char* separator;
    CTime date;
    const char* shown;
  } const cases[] = {
      {"0", "/", CTime(2026, 12, 22, 9, 0, 0), "12/22/2026"},
      {"0", "/", CTime(2003, 3, 5, 9, 0, 0), "3/5/2003"},
      {"1", ".", CTime(2026, 12, 22, 9, 0, 0), "22.12.2026"},
      {"2", ". ", CTime(2026, 12, 22, 9, 0, 0), "2026. 12. 22"},
      {"1", "d'M", CTime(2026, 12, 22, 9, 0, 0), "22d'M12d'M2026"},  // letters stay text
      {"", "", CTime(2026, 12, 22, 9, 0, 0), "12 22 2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    CFixedLocale locale;
    locale.Set(LocaleItem::DateOrder, c.order);
    locale.Set(LocaleItem::DateSeparator, c.separator);
    SetLocaleSource(&locale);
    CScriptedUiDriver local;
    CTestDlg dlg;
    dlg.m_date = c.date;
    QString shown;
    local.OnNextDialog([&](CDialogDriver& d) {
      // GetDate would give only the date value, so the text on screen is read from the line edit
      // itself.
      shown = qobject_cast<QLineEdit*>(d.GetControl(IDC_DATE)->GetWidget())->text();
      // OK sends the date back through the exchange, so the check after the dialog covers reading
      // as well as showing. The time, 9:00, is not on screen and must survive.
      EXPECT_TRUE(d.PressOK());
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    SetLocaleSource(nullptr);
    EXPECT_EQ(shown.toStdString(), c.shown);
    EXPECT_EQ(dlg.m_date, c.date);  // and it reads back the same
  }
}

TEST_F(DataExchangeTest, EscapeOrClosingCountsAsCancelAndChangesNothing) {
  CTestDlg dlg;
  dlg.m_strShort = "keep";
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_SHORT, "gone");
    // Closes the window itself without pressing a button. The text typed just before must not
    // reach the member.
    d.GetWidget()->close();
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_strShort, CString("keep"));
  // A dialog the driver leaves open is cancelled too.
  CScriptedUiDriver silent;
  // The same dialog object is run again, now under the innermost driver. With no step queued, that
  // driver notes the dialog as unexpected and returns, leaving it open.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(silent.Unexpected().size(), 1u);
}
}  // namespace
