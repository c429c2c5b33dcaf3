// The fuel record dialog through the test seam: what it opens with, what it
// refuses and accepts, and what OK hands back to the record and the
// driving-conditions list.
#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QWidget>

#include <algorithm>
#include <map>

#include "CDialogDriver.h"
#include "CFuelRecordDlg.h"
#include "CHistoryLists.h"
#include "CRecordFields.h"
#include "CScriptedUiDriver.h"
#include "TestRecords.h"
#include "UiTestSupport.h"

namespace {
using D = CFuelRecordDlg;

// Each test plays the user through a step, a function that gets the open dialog, and afterwards
// looks at the record, the messages the driver collected and the history lists. The lists belong
// to the fixture, so entries added by one run are there for the next run of the same test.
class FuelRecordDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Qt needs its application object before the first widget is created.
    EnsureQtApplication();
    lists.AddDefaultEntries();
  }
  // Runs the dialog on `record` as the view does; OK copies back.
  INT_PTR Run(CFuelMileageRecord& record, CScriptedUiDriver::DialogStep step) {
    // Queued ahead of DoModal, because the code here gets no turn between that call and its
    // return.
    driver.OnNextDialog(std::move(step));
    CFuelRecordDlg dlg;
    dlg.SetHistoryLists(lists);
    dlg.LoadFromRecord(record);
    const INT_PTR result = dlg.DoModal();
    // A cancelled dialog never reaches SaveToRecord, so the tests can take an unchanged record as
    // proof that nothing was handed back.
    if (result == IDOK) dlg.SaveToRecord(record);
    return result;
  }
  CScriptedUiDriver driver;
  CHistoryLists lists;
};

TEST_F(FuelRecordDlgTest, OpensWithTheRecordAndTheSortedConditions) {
  // The numbers go in as current odometer, cost, quantity and start odometer, which is how the
  // checks below find them in the fields.
  auto record = Fill(CTime(2003, 5, 1, 14, 30, 0), 12345.6f, 40.5f, 10.5f, 12000, "Hi");
  record->SetNote("first\r\nsecond");
  record->SetStartUnknown(TRUE);
  Run(*record, [](CDialogDriver& d) {
    EXPECT_EQ(d.GetCaption(), CString("Add Fuel Record"));
    EXPECT_EQ(d.GetDate(D::IDC_DATE), CTime(2003, 5, 1, 14, 30, 0));
    EXPECT_EQ(d.GetText(D::IDC_START_ODOMETER), CString("12000"));
    EXPECT_EQ(d.GetText(D::IDC_CURRENT_ODOMETER), CString("12345.6"));
    EXPECT_EQ(d.GetText(D::IDC_QUANTITY), CString("10.5"));
    EXPECT_EQ(d.GetText(D::IDC_FUEL_COST), CString("40.5"));
    EXPECT_EQ(d.GetText(D::IDC_NOTES), CString("first\r\nsecond"));
    // The record's own text, not the list item it begins.
    EXPECT_EQ(d.GetText(D::IDC_CONDITIONS), CString("Hi"));
    // The combo box sorts its entries for display; the list itself keeps them in another order,
    // with "Highway" before "City".
    EXPECT_EQ(d.GetComboItems(D::IDC_CONDITIONS),
              (std::vector<CString>{"City", "Highway", "Mixed"}));
    // A fill-up whose start is unknown opens checked, its start greyed.
    EXPECT_TRUE(d.GetCheck(D::IDC_START_UNKNOWN));
    EXPECT_FALSE(d.IsEnabled(D::IDC_START_ODOMETER));
    // The box acts at once, without OK. The step then cancels, so the record must still say that
    // its start is unknown although the box was cleared.
    d.SetCheck(D::IDC_START_UNKNOWN, FALSE);
    EXPECT_TRUE(d.IsEnabled(D::IDC_START_ODOMETER));
    d.PressCancel();
  });
  EXPECT_TRUE(record->IsStartUnknown());
}

TEST_F(FuelRecordDlgTest, StartOdometerIsCheckedEvenWhileGreyed) {
  auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100);
  // Starts as TRUE, so that the FALSE expected below can only come from a PressOK that was really
  // made and refused.
  BOOL closed = TRUE;
  const INT_PTR result = Run(*record, [&](CDialogDriver& d) {
    // Typed while the field is still enabled; checking the box afterwards greys it but leaves the
    // text of 20000000, which is over the limit of 10000000.
    d.SetText(D::IDC_START_ODOMETER, "20000000");
    d.SetCheck(D::IDC_START_UNKNOWN, TRUE);
    EXPECT_FALSE(d.IsEnabled(D::IDC_START_ODOMETER));
    closed = d.PressOK();
    // The refused OK leaves the dialog open, so it has to be cancelled for DoModal to return.
    d.PressCancel();
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_FALSE(closed);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0],
            CString("Please type a number between 0 and 10000000 in this field."));
  EXPECT_FLOAT_EQ(record->GetStartOdometer(), 100);
  EXPECT_FALSE(record->IsStartUnknown());
}

TEST_F(FuelRecordDlgTest, AcceptsBoundsAndNegativeAmounts) {
  struct Case {
    const char *start, *current, *quantity, *cost;
    float economy;
  };
  // Economy is the distance divided by the quantity: (400 - 0) / 10 = 40, (10000100 - 10000000) /
  // -4 = -25 and (-50 - 100) / 2.5 = -60. The first two starts are the two ends of the allowed
  // range, and the third has spaces around its number, which are accepted.
  const Case cases[] = {
      {"0", "400", "10", "40", 40},
      {"10000000", "10000100", "-4", "-12.5", -25},
      {" 100 ", "-50", "2.5", "0", -60},
  };
  for (const Case& c : cases) {
    auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 1, 1, 1, 1);
    const INT_PTR result = Run(*record, [&](CDialogDriver& d) {
      d.SetText(D::IDC_START_ODOMETER, c.start);
      d.SetText(D::IDC_CURRENT_ODOMETER, c.current);
      d.SetText(D::IDC_QUANTITY, c.quantity);
      d.SetText(D::IDC_FUEL_COST, c.cost);
      // A bare line feed goes in; the record gets a carriage return and a line feed, the form in
      // which notes are stored.
      d.SetText(D::IDC_NOTES, "a\nb");
      d.SetDate(D::IDC_DATE, CTime(2004, 2, 29, 0, 0, 0));
      EXPECT_TRUE(d.PressOK()) << c.start;
    });
    ASSERT_EQ(result, IDOK) << c.start;
    EXPECT_FLOAT_EQ(record->GetStartOdometer(), std::stof(c.start)) << c.start;
    EXPECT_FLOAT_EQ(record->GetOdometer(), std::stof(c.current)) << c.start;
    EXPECT_FLOAT_EQ(record->GetQuantity(), std::stof(c.quantity)) << c.start;
    EXPECT_FLOAT_EQ(record->GetCost(), std::stof(c.cost)) << c.start;
    EXPECT_EQ(record->GetNote(), CString("a\r\nb"));
    EXPECT_EQ(record->GetDate(), CTime(2004, 2, 29, 0, 0, 0));  // time of day kept
    EXPECT_FLOAT_EQ(record->ComputeEconomy(), c.economy) << c.start;
  }
  EXPECT_TRUE(driver.Messages().empty());
}

TEST_F(FuelRecordDlgTest, WarnsOnceAboutACostThatCannotBeStoredAsTyped) {
  // A float near 1234567 moves in steps of 0.125, so 1234567.89 is stored as 1234567.875 and reads
  // back as .88 in cents: typing .89 warns, typing .88 does not. Above 16777216 the steps are 2,
  // so 16777217 falls back to 16777216. The last two amounts are not exact either, but they round
  // to the cents that were typed.
  const struct {
    const char* typed;
    bool warned;
  } cases[] = {{"1234567.89", true},
               {"16777217", true},
               {"1234567.88", false},
               {"99999.99", false},
               {"0.07", false}};
  for (const auto& c : cases) {
    // A driver for each case starts without messages, so the count below belongs to this case
    // alone. Run is not used here because it queues its step on the fixture's driver.
    CScriptedUiDriver local;
    auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100);
    BOOL first = FALSE;
    BOOL focused = FALSE;
    local.OnNextDialog([&](CDialogDriver& d) {
      d.SetText(D::IDC_FUEL_COST, c.typed);
      first = d.PressOK();
      focused = d.HasFocus(D::IDC_FUEL_COST);
      // The second OK with the same text keeps it.
      if (!first) {
        EXPECT_TRUE(d.PressOK()) << c.typed;
      }
    });
    CFuelRecordDlg dlg;
    dlg.LoadFromRecord(*record);
    ASSERT_EQ(dlg.DoModal(), IDOK) << c.typed;
    dlg.SaveToRecord(*record);
    // Compared exactly: the record must hold the float nearest to the typed text, even when the
    // user was warned about it.
    EXPECT_EQ(record->GetCost(), std::stof(c.typed)) << c.typed;
    EXPECT_EQ(first == FALSE, c.warned) << c.typed;
    ASSERT_EQ(local.Messages().size(), c.warned ? 1u : 0u) << c.typed;
    // The focus matters only where the dialog stayed open; the other cases closed it with their
    // first OK.
    if (!c.warned) continue;
    EXPECT_TRUE(focused) << c.typed;
  }
  CScriptedUiDriver local;
  auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100);
  local.OnNextDialog([&](CDialogDriver& d) {
    // The space before the amount does not show up in the message, which quotes the trimmed text.
    d.SetText(D::IDC_FUEL_COST, " 1234567.89");
    EXPECT_FALSE(d.PressOK());
    // A warning does not commit the user: cancelling after it still ends the dialog with IDCANCEL.
    d.PressCancel();
  });
  CFuelRecordDlg dlg;
  dlg.LoadFromRecord(*record);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  ASSERT_EQ(local.Messages().size(), 1u);
  EXPECT_EQ(local.Messages()[0],
            CString("1234567.89 cannot be stored as typed: an amount keeps about seven digits, so "
                    "it would be stored as $1234567.88.\n\nPress OK again to keep it, or "
                    "correct the amount."));
}

// A note is kept to the length that the maintenance sheet and an import
// take too: a longer one keeps the dialog open on its field.
TEST_F(FuelRecordDlgTest, ANoteLongerThanTheEditorsTakeIsRefused) {
  auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100);
  const CString longest(std::u16string(CRecordBase::kMaxNoteLength, u'n'));
  BOOL refused = TRUE;
  BOOL focused = FALSE;
  const INT_PTR result = Run(*record, [&](CDialogDriver& d) {
    // One character over the limit. The same open dialog then gets a text of exactly the limit,
    // which must pass, so the bound is inclusive and a refusal can be corrected on the spot.
    d.SetText(D::IDC_NOTES, longest + "n");
    refused = !d.PressOK();
    focused = d.HasFocus(D::IDC_NOTES);
    d.SetText(D::IDC_NOTES, longest);
    d.PressOK();
  });
  EXPECT_TRUE(refused);
  EXPECT_TRUE(focused);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0],
            CString("This text is too long: at most 1024 characters fit in this field."));
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(record->GetNote(), longest);
}

TEST_F(FuelRecordDlgTest, RefusesNonNumbersOnTheirField) {
  // An empty field, a decimal comma and a letter are each refused as not being a number. Only one
  // field is changed per case, so the focus shows that the check went to the right one.
  const struct {
    int control;
    const char* typed;
  } cases[] = {{D::IDC_QUANTITY, ""}, {D::IDC_FUEL_COST, "12,50"}, {D::IDC_CURRENT_ODOMETER, "x"}};
  for (const auto& c : cases) {
    CScriptedUiDriver local;
    auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100);
    BOOL focused = FALSE;
    local.OnNextDialog([&](CDialogDriver& d) {
      d.SetText(c.control, c.typed);
      EXPECT_FALSE(d.PressOK());
      focused = d.HasFocus(c.control);
      d.PressCancel();
    });
    CFuelRecordDlg dlg;
    dlg.LoadFromRecord(*record);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(focused) << c.typed;
    // Asserted before the first message is read, since indexing an empty list would be undefined.
    ASSERT_EQ(local.Messages().size(), 1u);
    EXPECT_EQ(local.Messages()[0], CString("Please type a number in this field."));
  }
}

TEST_F(FuelRecordDlgTest, ConditionsListGrowsByTextInAnyCase) {
  // "city" matches the entry "City" and adds nothing, though the record keeps the lower-case text.
  // The first empty text is new and becomes an entry, the second one is already known, and "Mixed"
  // was there from the start: three entries become four.
  for (const char* typed : {"city", "City", "", "", "Mixed"}) {
    auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100);
    Run(*record, [&](CDialogDriver& d) {
      d.SetText(D::IDC_CONDITIONS, typed);
      EXPECT_TRUE(d.PressOK());
    });
    EXPECT_EQ(record->GetConditions(), CString(typed));
  }
  EXPECT_EQ(lists.GetList(HISTORY_CONDITIONS)->Items(),
            (std::vector<CString>{"Highway", "City", "Mixed", ""}));
  // The conditions text is limited to 255 characters as it is typed.
  auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100);
  Run(*record, [](CDialogDriver& d) {
    EXPECT_EQ(d.GetComboItems(D::IDC_CONDITIONS),
              (std::vector<CString>{"", "City", "Highway", "Mixed"}));
    // 300 characters go in and 255 arrive; the rest is cut without refusing the OK.
    d.SetText(D::IDC_CONDITIONS, CString(std::string(300, 'x').c_str()));
    d.PressOK();
  });
  EXPECT_EQ(record->GetConditions().GetLength(), 255);
}
// Tab goes through the rows from the top down and left to right within a
// row ("Filled up" stands beside the quantity), then to OK and Cancel; each
// label stands left of its field, and the buttons are the platform's box.
TEST_F(FuelRecordDlgTest, TabGoesRowByRowAndTheLabelsStandLeftOfTheirFields) {
  auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100);
  Run(*record, [](CDialogDriver& d) {
    const std::vector<int> order = {D::IDC_DATE,
                                    D::IDC_START_UNKNOWN,
                                    D::IDC_START_ODOMETER,
                                    D::IDC_CURRENT_ODOMETER,
                                    D::IDC_QUANTITY,
                                    D::IDC_FILLED_UP,
                                    D::IDC_FUEL_COST,
                                    D::IDC_NOTES,
                                    D::IDC_CONDITIONS,
                                    IDOK,
                                    IDCANCEL};
    std::map<const QWidget*, int> ids;
    // The focus chain also runs through widgets that are no stop of interest here, such as labels;
    // looking each one up in this map leaves them out.
    for (int id : order) ids[d.GetControl(id)->GetWidget()] = id;
    std::vector<int> visited;
    QWidget* first = d.GetControl(order.front())->GetWidget();
    QWidget* w = first;
    do {
      if (const auto it = ids.find(w); it != ids.end()) visited.push_back(it->second);
      w = w->nextInFocusChain();
    } while (w != first && visited.size() <= order.size());
    EXPECT_EQ(visited, order);
    // The start odometer's label is paired with the check box, which comes before the number field
    // in its row.
    const int pairs[][2] = {{D::IDC_LABEL_DATE, D::IDC_DATE},
                            {D::IDC_LABEL_START_ODOMETER, D::IDC_START_UNKNOWN},
                            {D::IDC_LABEL_QUANTITY, D::IDC_QUANTITY},
                            {D::IDC_LABEL_CONDITIONS, D::IDC_CONDITIONS}};
    for (const auto& pair : pairs) {
      const QWidget* label = d.GetControl(pair[0])->GetWidget();
      const QWidget* field = d.GetControl(pair[1])->GetWidget();
      // geometry() is relative to the parent widget, so these comparisons need a label and its
      // field to share one parent.
      EXPECT_LE(label->geometry().right(), field->geometry().left()) << pair[0];
      // Middles are compared because label and field may differ in height; fewer than 4 pixels
      // apart counts as the same row.
      EXPECT_LT(std::abs(label->geometry().center().y() - field->geometry().center().y()), 4)
          << pair[0];
    }
    EXPECT_NE(qobject_cast<QDialogButtonBox*>(d.GetControl(IDOK)->GetWidget()->parentWidget()),
              nullptr);
    d.PressCancel();
  });
}

// The dialog walks the fill-ups' field table: every field with a row there
// has its control, shows the record's value, and hands what was typed into
// it back on OK.
TEST_F(FuelRecordDlgTest, EveryFieldWithARowInTheTableIsShownAndHandedBack) {
  auto record = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100, "Hi");
  // The index n stands for the same row through the whole test: it picks the typed value in the
  // step and the expected value afterwards.
  const auto& rows = CRecordFields::EditorRows(RECORD_FUEL);
  ASSERT_FALSE(rows.empty());
  // A value of its own for the `n`th row, within the row's bounds.
  const auto number = [&rows](std::size_t n) {
    // The third row (n = 2) gets 22 unless its bounds forbid it. Differing values reveal two
    // fields that were swapped on the way back.
    return std::clamp(20.0f + static_cast<float>(n), rows[n]->editor.low, rows[n]->editor.high);
  };
  const auto typed = [&](const CRecordField& field, std::size_t n) {
    return field.value == CFieldValue::text ? CString::Format("text %d", static_cast<int>(n))
                                            : CString::Format("%g", double(number(n)));
  };
  Run(*record, [&](CDialogDriver& d) {
    for (std::size_t n = 0; n < rows.size(); ++n) {
      const CRecordField& field = *rows[n];
      const CFieldEditor& row = field.editor;
      SCOPED_TRACE(field.name);
      // Ends the step at a row without a control, before the calls below would use it.
      ASSERT_NE(d.GetControl(row.id), nullptr);
      switch (row.control) {
        case CFieldControl::check:
          // An inverse row shows the opposite of its flag: a flag that is set must open as an
          // unchecked box. Toggling the box then has to flip the flag in either case.
          EXPECT_EQ(d.GetCheck(row.id) != FALSE, field.getFlag(*record) != row.inverse);
          d.SetCheck(row.id, !d.GetCheck(row.id));
          break;
        case CFieldControl::date:
          EXPECT_EQ(d.GetDate(row.id), field.getDate(*record));
          d.SetDate(row.id, CTime(2004, 2, 29, 0, 0, 0));
          break;
        case CFieldControl::notes:
        case CFieldControl::history:
          EXPECT_EQ(d.GetText(row.id), CString(field.getText(*record)));
          d.SetText(row.id, typed(field, n));
          break;
        default:
          // The number is read back from the text instead of comparing strings, so the check does
          // not depend on how the field formats it.
          EXPECT_EQ(std::stod(d.GetText(row.id).ToUtf8()), field.value == CFieldValue::number
                                                               ? double(field.getNumber(*record))
                                                               : double(field.getInteger(*record)));
          d.SetText(row.id, typed(field, n));
          break;
      }
    }
    EXPECT_TRUE(d.PressOK());
  });
  // The record has been overwritten by now, so a second one with the same starting values tells
  // what the flags were before.
  auto before = Fill(CTime(2003, 5, 1, 0, 0, 0), 500, 10, 5, 100, "Hi");
  for (std::size_t n = 0; n < rows.size(); ++n) {
    const CRecordField& field = *rows[n];
    SCOPED_TRACE(field.name);
    switch (field.value) {
      case CFieldValue::flag:
        // A flag has no typed value to look for; it only has to differ from its start, since each
        // box was toggled.
        EXPECT_NE(field.getFlag(*record), field.getFlag(*before));
        break;
      case CFieldValue::date:
        EXPECT_EQ(field.getDate(*record), CTime(2004, 2, 29, 0, 0, 0));
        break;
      case CFieldValue::text:
        EXPECT_EQ(CString(field.getText(*record)), typed(field, n));
        break;
      case CFieldValue::number:
        EXPECT_EQ(field.getNumber(*record), number(n));
        break;
      case CFieldValue::integer:
        EXPECT_EQ(field.getInteger(*record), static_cast<long long>(number(n)));
        break;
    }
  }
  // The typed values lie within the bounds of their rows, so OK must go through without any
  // question or warning.
  EXPECT_TRUE(driver.Messages().empty());
}
}  // namespace
