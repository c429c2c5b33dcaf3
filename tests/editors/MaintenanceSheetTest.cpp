// The service-visit sheet through the test seam: both pages, the running
// total, the "Appt?" and "Task?" requests, page switching and what OK hands
// back to the record and the history lists.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <utility>

#include "CDialogDriver.h"
#include "CHistoryLists.h"
#include "CMaintenancePropertySheet.h"
#include "CScriptedUiDriver.h"
#include "QtString.h"
#include "TestRecords.h"
#include "UiTestSupport.h"

namespace {
using P1 = CMaintenancePropertyPage1;
using P2 = CMaintenancePropertyPage2;

// Every test starts from the same service visit and runs the sheet on it with a scripted user.
// Record and lists live as long as the test, so a second Run opens with what the first one saved,
// while the sheet itself is built anew each time.
class MaintenanceSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    lists.AddDefaultEntries();
    lists.AddEntry("Corner Garage", HISTORY_SHOPS);
    record = Service(CTime(2003, 5, 1, 9, 0, 0), 15000, 20, "Oil Change");
    // Differs from the list entry "Corner Garage" in case only, so the tests can tell the record's
    // own text from the remembered one.
    record->SetShop("corner garage");
    record->SetWarrantyLength(3);
    record->SetNextServiceDate(CTime(2003, 11, 1, 9, 0, 0));
    record->SetNextOdometer(18000);
    // Parts of 10 and labor of 5 make 15, while the stored total is 20; a total recomputed on
    // opening would show up at once.
    record->SetPartsCost(10);
    record->SetLaborCost(5);
    record->SetNote("kept");
    record->SetAppointment(0);
    // The two ids have no field that the tests touch; they are there to be found unchanged after
    // OK.
    record->SetAppointmentOid(77);
    record->SetTaskOid(88);
  }
  // Runs the sheet on the record as the view does; OK copies back.
  INT_PTR Run(CScriptedUiDriver::DialogStep step, const char* units = "Months") {
    driver.OnNextDialog(std::move(step));
    CMaintenancePropertySheet sheet("Edit Maintenance Record");
    sheet.SetHistoryLists(lists);
    sheet.SetWarrantyUnits(units);
    sheet.LoadFromRecord(*record);
    const INT_PTR result = sheet.DoModal();
    // Skipped on cancel, so a step may type anything and leave the record as it was.
    if (result == IDOK) sheet.SaveToRecord(*record);
    return result;
  }
  CScriptedUiDriver driver;
  CHistoryLists lists;
  std::unique_ptr<CMaintenanceRecord> record;
};

TEST_F(MaintenanceSheetTest, PageOneOpensWithTheRecordAndItsRequests) {
  record->SetTaskRequested(FALSE);
  Run([](CDialogDriver& d) {
    EXPECT_EQ(d.GetCaption(), CString("Edit Maintenance Record"));
    EXPECT_EQ(d.GetPageCount(), 2);
    EXPECT_EQ(d.GetTemplateID(), UINT(P1::IDD));
    EXPECT_EQ(d.GetDate(P1::IDC_DATE), CTime(2003, 5, 1, 9, 0, 0));
    EXPECT_EQ(d.GetText(P1::IDC_ODOMETER), CString("15000"));
    EXPECT_EQ(d.GetText(P1::IDC_ITEM), CString("Oil Change"));
    EXPECT_EQ(d.GetText(P1::IDC_SHOP), CString("corner garage"));
    EXPECT_EQ(d.GetText(P1::IDC_WARRANTY), CString("3"));
    EXPECT_EQ(d.GetDate(P1::IDC_NEXT_DATE), CTime(2003, 11, 1, 9, 0, 0));
    EXPECT_EQ(d.GetText(P1::IDC_NEXT_ODOMETER), CString("18000"));
    // Writing the next-service odometer on opening does not ask for a task.
    EXPECT_FALSE(d.GetCheck(P1::IDC_APPOINTMENT));
    EXPECT_FALSE(d.GetCheck(P1::IDC_TASK));
    const std::vector<CString> items = d.GetComboItems(P1::IDC_ITEM);
    EXPECT_EQ(items.size(), 18u);
    // The order ignores case. The comparison is a strict "less than", so equal neighbours would
    // pass as sorted.
    EXPECT_TRUE(std::is_sorted(items.begin(), items.end(), [](const CString& a, const CString& b) {
      return QString::compare(ToQString(a), ToQString(b), Qt::CaseInsensitive) < 0;
    }));
    // The list offers its own spelling once; opening a record with "corner garage" does not add a
    // second entry.
    EXPECT_EQ(d.GetComboItems(P1::IDC_SHOP), std::vector<CString>{"Corner Garage"});
    d.PressCancel();
  });
}

TEST_F(MaintenanceSheetTest, WarrantyLabelNamesTheUnit) {
  const struct {
    const char* units;
    const char* label;
  } cases[] = {{"", "Warranty:"}, {"Months", "Warranty (Months):"}, {"Years", "Warranty (Years):"}};
  for (const auto& c : cases) {
    // Declared outside the step because the text can be read only while the sheet is open, but is
    // compared after it has closed. Without a unit the label has no empty parentheses.
    CString label;
    Run([&](CDialogDriver& d) { label = d.GetText(P1::IDC_LABEL_WARRANTY); }, c.units);
    EXPECT_EQ(label, CString(c.label));
  }
}

TEST_F(MaintenanceSheetTest, NextServiceFieldsAskForAppointmentAndTask) {
  const INT_PTR result = Run([](CDialogDriver& d) {
    // Each next-service field asks for its own request: the date checks "Appt?" and leaves "Task?"
    // alone, the odometer checks "Task?".
    d.SetDate(P1::IDC_NEXT_DATE, CTime(2003, 12, 1, 9, 0, 0));
    EXPECT_TRUE(d.GetCheck(P1::IDC_APPOINTMENT));
    EXPECT_FALSE(d.GetCheck(P1::IDC_TASK));
    d.SetText(P1::IDC_NEXT_ODOMETER, "18500");
    EXPECT_TRUE(d.GetCheck(P1::IDC_TASK));
    // The user may clear a box again; only the fields ever check it.
    d.SetCheck(P1::IDC_TASK, FALSE);
    // Moving the focus on must not count as another edit of the odometer, or the box that was just
    // cleared would be checked again.
    d.Focus(P1::IDC_ODOMETER);
    EXPECT_FALSE(d.GetCheck(P1::IDC_TASK));
    EXPECT_TRUE(d.PressOK());
  });
  ASSERT_EQ(result, IDOK);
  EXPECT_TRUE(record->GetAppointment());
  EXPECT_FALSE(record->IsTaskRequested());
  EXPECT_FLOAT_EQ(record->GetNextOdometer(), 18500);
}

TEST_F(MaintenanceSheetTest, OnlyTheUsersIntentAsksForAnAppointment) {
  // What the user does at the next-service date, and whether "Appt?" is
  // then checked; "Task?" stays as it was throughout.
  const struct {
    const char* what;
    std::function<void(CDialogDriver&)> act;
    bool appointment;
  } cases[] = {
      {"Tab through the date",
       [](CDialogDriver& d) {
         d.Focus(P1::IDC_WARRANTY);
         QWidget* odometer = d.GetControl(P1::IDC_NEXT_ODOMETER)->GetWidget();
         // The date may take more than one Tab to cross, so the loop presses until the odometer
         // has the focus. Eight presses are the limit, which keeps a broken tab order from looping
         // forever.
         for (int i = 0; i < 8 && !d.HasFocus(P1::IDC_NEXT_ODOMETER); ++i) {
           // Sent to whichever widget has the focus now, since each Tab moves it.
           QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         }
         ASSERT_TRUE(odometer->hasFocus());
         QTest::keyClick(odometer, Qt::Key_Tab);  // and on out of the odometer too
       },
       false},
      {"a click into the date", [](CDialogDriver& d) { d.Focus(P1::IDC_NEXT_DATE); }, false},
      {"the calendar opened by its arrow",
       [](CDialogDriver& d) {
         auto* arrow = d.GetControl(P1::IDC_NEXT_DATE)->GetWidget()->findChild<QToolButton*>();
         ASSERT_NE(arrow, nullptr);
         QTest::mouseClick(arrow, Qt::LeftButton);
         ASSERT_NE(QApplication::activePopupWidget(), nullptr);
         // The popup is closed without picking a day: opening the calendar is already enough to
         // ask for an appointment, although the date stays the same.
         QApplication::activePopupWidget()->close();
       },
       true},
      {"the calendar opened with F4",
       [](CDialogDriver& d) {
         d.Focus(P1::IDC_NEXT_DATE);
         QTest::keyClick(d.GetControl(P1::IDC_NEXT_DATE)->GetWidget(), Qt::Key_F4);
         ASSERT_NE(QApplication::activePopupWidget(), nullptr);
         QApplication::activePopupWidget()->close();
       },
       true},
      {"a day typed",
       [](CDialogDriver& d) {
         d.Focus(P1::IDC_NEXT_DATE);
         // The key goes straight to the field, with no popup involved, and has to check the box as
         // well.
         QTest::keyClick(d.GetControl(P1::IDC_NEXT_DATE)->GetWidget(), Qt::Key_Up);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Run([&](CDialogDriver& d) {
      ASSERT_FALSE(d.GetCheck(P1::IDC_APPOINTMENT));
      // An ASSERT that fails inside the action leaves only the action, so the checks below and the
      // cancel still run. The cancel keeps the record's appointment cleared, which the next case
      // relies on.
      c.act(d);
      EXPECT_EQ(d.GetCheck(P1::IDC_APPOINTMENT) != FALSE, c.appointment);
      EXPECT_FALSE(d.GetCheck(P1::IDC_TASK));
      d.PressCancel();
    });
  }
}

TEST_F(MaintenanceSheetTest, TotalFollowsPartsAndLaborAsTyped) {
  // For the total each text counts by the number it begins with: "  3.25 dollars" gives 3.25 and
  // "1e1" gives 10, together 13.25. Empty text and letters count as 0, and the sum is shown with
  // two decimals.
  const struct {
    const char *parts, *labor, *total;
  } cases[] = {{"12.5", "7", "19.50"},
               {"  3.25 dollars", "1e1", "13.25"},
               {"0.1", "0.2", "0.30"},
               {"12.5", "", "12.50"},
               {"12.5", "abc", "12.50"}};
  Run([&](CDialogDriver& d) {
    // Pages are counted from 0, so this opens the second one, where the costs are.
    ASSERT_TRUE(d.SelectPage(1));
    for (const auto& c : cases) {
      d.SetText(P2::IDC_PARTS, c.parts);
      d.SetText(P2::IDC_LABOR, c.labor);
      EXPECT_EQ(d.GetText(P2::IDC_TOTAL), CString(c.total)) << c.parts << " + " << c.labor;
    }
    // The last labor text, letters, counted as 0 for the total but is
    // refused on OK.
    EXPECT_FALSE(d.PressOK());
    EXPECT_EQ(d.GetActivePage(), 1);
    EXPECT_TRUE(d.HasFocus(P2::IDC_LABOR));
    d.PressCancel();
  });
  // One message for the whole run: working out the total from unreadable text stays silent, only
  // OK complains.
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0], CString("Please type a number in this field."));
  EXPECT_FLOAT_EQ(record->GetCost(), 20);
}

TEST_F(MaintenanceSheetTest, WarnsOnceAboutAnAmountThatCannotBeStoredAsTyped) {
  const INT_PTR result = Run([](CDialogDriver& d) {
    ASSERT_TRUE(d.SelectPage(1));
    // Floats of this size are 0.25 apart, so 2345678.91 would be stored as 2345679.
    d.SetText(P2::IDC_LABOR, "2345678.91");
    // Leaving the page warns, and keeps the user on the amount.
    EXPECT_FALSE(d.SelectPage(0));
    EXPECT_EQ(d.GetActivePage(), 1);
    EXPECT_TRUE(d.HasFocus(P2::IDC_LABOR));
    // The same amount is not questioned twice, so the second attempt to leave goes through.
    EXPECT_TRUE(d.SelectPage(0));
    EXPECT_TRUE(d.SelectPage(1));
    // A new amount that cannot be kept warns again, on OK.
    d.SetText(P2::IDC_PARTS, "16777217");
    // Only the new parts amount is asked about. The labor amount was already confirmed by leaving
    // the page, which is why two messages are expected in all and not three.
    EXPECT_FALSE(d.PressOK());
    EXPECT_TRUE(d.HasFocus(P2::IDC_PARTS));
    EXPECT_TRUE(d.PressOK());
  });
  ASSERT_EQ(result, IDOK);
  ASSERT_EQ(driver.Messages().size(), 2u);
  // Compares just the beginning of the message, the typed amount and the first words; the rest
  // names the rounded amount.
  EXPECT_EQ(driver.Messages()[0].Left(26), CString("2345678.91 cannot be store"));
  EXPECT_EQ(driver.Messages()[1].Left(24), CString("16777217 cannot be store"));
  EXPECT_EQ(record->GetLaborCost(), 2345678.91f);
  EXPECT_EQ(record->GetPartsCost(), 16777216.0f);
}

TEST_F(MaintenanceSheetTest, StoredTotalOpensAsStoredAndOverwritingItCounts) {
  const INT_PTR result = Run([](CDialogDriver& d) {
    ASSERT_TRUE(d.SelectPage(1));
    EXPECT_EQ(d.GetText(P2::IDC_PARTS), CString("10"));
    EXPECT_EQ(d.GetText(P2::IDC_LABOR), CString("5"));
    // The stored total is shown as it is, not the 15 that parts and labor add up to.
    EXPECT_EQ(d.GetText(P2::IDC_TOTAL), CString("20"));
    EXPECT_EQ(d.GetText(P2::IDC_NOTES), CString("kept"));
    d.SetText(P2::IDC_PARTS, "12");
    // Has to come after the parts: changing them recomputes the total (12 + 5 = 17), which would
    // replace a total typed earlier. The 30 typed last is what the record gets.
    d.SetText(P2::IDC_TOTAL, "30");
    EXPECT_TRUE(d.PressOK());
  });
  ASSERT_EQ(result, IDOK);
  EXPECT_FLOAT_EQ(record->GetPartsCost(), 12);
  EXPECT_FLOAT_EQ(record->GetCost(), 30);
}

TEST_F(MaintenanceSheetTest, RefusedPageKeepsTheUserAndWarrantyBoundIsInclusive) {
  const INT_PTR result = Run([](CDialogDriver& d) {
    // One above the limit. Leaving a page checks its fields just as OK does, so the sheet stays on
    // page 0 with the focus on the warranty.
    d.SetText(P1::IDC_WARRANTY, "1001");
    EXPECT_FALSE(d.SelectPage(1));
    EXPECT_EQ(d.GetActivePage(), 0);
    EXPECT_TRUE(d.HasFocus(P1::IDC_WARRANTY));
    d.SetText(P1::IDC_WARRANTY, "1000");
    EXPECT_TRUE(d.SelectPage(1));
    // Back to page 1: its lists are filled once only.
    EXPECT_TRUE(d.SelectPage(0));
    EXPECT_EQ(d.GetComboItems(P1::IDC_ITEM).size(), 18u);
    EXPECT_TRUE(d.PressOK());
  });
  ASSERT_EQ(result, IDOK);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(driver.Messages()[0],
            CString("Please type a whole number between 0 and 1000 in this field."));
  EXPECT_EQ(record->GetWarrantyLength(), 1000);
}

TEST_F(MaintenanceSheetTest, ConfirmingPageOneOnlyKeepsPageTwoAndRemembersTexts) {
  record->SetTaskRequested(TRUE);
  const INT_PTR result = Run([](CDialogDriver& d) {
    d.SetText(P1::IDC_SHOP, "");
    d.SetText(P1::IDC_ITEM, "oil change");
    // Only the day is taken from here: midnight goes in, but the record keeps its nine o'clock, as
    // the check after OK shows.
    d.SetDate(P1::IDC_DATE, CTime(2003, 4, 2, 0, 0, 0));
    EXPECT_TRUE(d.PressOK());
  });
  ASSERT_EQ(result, IDOK);
  // Page two was never opened in this run, so its note and costs must come back as they were
  // loaded, not as empty fields or zeros.
  EXPECT_EQ(record->GetNote(), CString("kept"));
  EXPECT_FLOAT_EQ(record->GetPartsCost(), 10);
  EXPECT_FLOAT_EQ(record->GetLaborCost(), 5);
  EXPECT_FLOAT_EQ(record->GetCost(), 20);
  EXPECT_EQ(record->GetDate(), CTime(2003, 4, 2, 9, 0, 0));
  EXPECT_TRUE(record->IsTaskRequested());
  EXPECT_EQ(record->GetAppointmentOid(), 77u);
  EXPECT_EQ(record->GetTaskOid(), 88u);
  // An empty shop is remembered once; the item in other case is the one
  // already there.
  EXPECT_EQ(lists.GetList(HISTORY_SHOPS)->Items(), (std::vector<CString>{"Corner Garage", ""}));
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->GetSize(), 18);
  // The last entry is still the old one, so "oil change" was not appended as a new item.
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->Items().back(), CString("Water Pump"));
  // Opens on the saved record, now with the empty shop and "oil change", and confirms it
  // unchanged; the lists must not grow by the same texts again.
  Run([](CDialogDriver& d) { EXPECT_TRUE(d.PressOK()); });
  EXPECT_EQ(lists.GetList(HISTORY_SHOPS)->GetSize(), 2);
  EXPECT_EQ(lists.GetList(HISTORY_ITEMS)->GetSize(), 18);
}

TEST_F(MaintenanceSheetTest, SheetShownTwiceFillsItsListsEachTime) {
  // Built here and not through Run, which would make a new sheet each time; this one is loaded
  // once and shown twice.
  CMaintenancePropertySheet sheet("Add Maintenance Record");
  sheet.SetHistoryLists(lists);
  sheet.LoadFromRecord(*record);
  for (int i = 0; i < 2; ++i) {
    std::size_t shops = 0;
    // A step serves one dialog, so each showing needs its own.
    driver.OnNextDialog([&](CDialogDriver& d) {
      shops = d.GetComboItems(P1::IDC_SHOP).size();
      d.PressCancel();
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    // One entry both times: a list not refilled would give 0, and one filled on top of the old
    // entries would give 2.
    EXPECT_EQ(shops, 1u) << i;
  }
}
// The rows of ink in a picture of `widget`: each line of text it shows, as
// the top and bottom row (in the widget's coordinates).
std::vector<std::pair<int, int>> InkRows(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  // The bottom right pixel stands for the background, so no text may reach that corner.
  const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
  std::vector<std::pair<int, int>> rows;
  // On a high-density screen the picture has more pixels than the widget has units. With 120 image
  // rows for a height of 60 the scale is 2, and image row 30 becomes widget row 15.
  const double scale = double(image.height()) / widget->height();
  for (int y = 0; y < image.height(); ++y) {
    bool ink = false;
    for (int x = 0; x < image.width() && !ink; ++x) {
      // A pixel counts as ink when it is over 60 grey levels darker than the background, which
      // ignores faint smoothing at the edges. This finds dark text on a lighter ground only.
      ink = qGray(image.pixel(x, y)) + 60 < qGray(background);
    }
    const int row = int(y / scale);
    if (!ink) continue;
    // An underline below its letters belongs to the same line.
    if (!rows.empty() && rows.back().second >= row - 3) {
      rows.back().second = row;
    } else {
      rows.emplace_back(row, row);
    }
  }
  return rows;
}

TEST_F(MaintenanceSheetTest, NextServiceDateAndOdometerLabelsStandBesideTheirFields) {
  Run([](CDialogDriver& d) {
    QWidget* label = d.GetControl(P1::IDC_LABEL_NEXT_SERVICE)->GetWidget();
    const std::vector<std::pair<int, int>> lines = InkRows(label);
    ASSERT_EQ(lines.size(), 3u);
    // The first line shows its words and no '&' of an access key.
    const QImage image = label->grab().toImage();
    const double scale = double(image.width()) / label->width();
    int right = 0;
    // The line's rows are in widget units and are scaled back to image rows; the search then keeps
    // the rightmost dark pixel, again in widget units.
    for (int y = int(lines[0].first * scale); y <= int(lines[0].second * scale); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) + 60 < qGray(image.pixel(image.width() - 1, y)))
          right = std::max(right, int(x / scale));
      }
    }
    // A visible ampersand would add its own width and push the right edge past the tolerance of 3.
    // The comparison expects the text to begin at the label's left edge.
    EXPECT_NEAR(right, label->fontMetrics().horizontalAdvance(QStringLiteral("Next Service")), 3);
    const int fields[] = {P1::IDC_NEXT_DATE, P1::IDC_NEXT_ODOMETER};
    for (int i = 0; i < 2; ++i) {
      const QWidget* field = d.GetControl(fields[i])->GetWidget();
      // The rows count from the top of the label, so its own y is added to compare them with the
      // field's position in the same parent. The index i + 1 skips the heading line. With the
      // label at 100 and ink from 20 to 30, the middle is 125, which fits a field at 113 with a
      // height of 24.
      const int lineMiddle =
          label->y() + (lines[std::size_t(i + 1)].first + lines[std::size_t(i + 1)].second) / 2;
      const int fieldMiddle = field->y() + field->height() / 2;
      EXPECT_NEAR(lineMiddle, fieldMiddle, 3) << "line " << i + 2;
    }
    d.PressCancel();
  });
}
}  // namespace
