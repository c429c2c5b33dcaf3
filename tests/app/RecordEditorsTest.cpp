// The commands that open the record editors: the defaults of a new record,
// the record filed, shown and saved after OK, editing re-filing a record by
// its new date, and Cancel changing nothing.
#include "AppFixture.h"
#include "CFuelRecordDlg.h"
#include "CLocaleFormatter.h"
#include "CMaintenancePropertySheet.h"

namespace {
using Fuel = CFuelRecordDlg;
using P1 = CMaintenancePropertyPage1;

class RecordEditorsTest : public AppFixture {
 protected:
  // The sample profile: a fill-up on 5 March 2003 (1000 to 1300, 10
  // gallons, $30) and a service visit on 20 April 2003 (odometer 1400).
  void StartWithSample() {
    StartWithTheSample();
  }
  CLocaleFormatter fmt;
};

// Where the highest odometer reading of a new fill-up comes from.
enum class Origin { highestFillUp, newProfileSeed, allRecordsDeleted };

class FillUpDefaultsTest : public RecordEditorsTest,
                           public ::testing::WithParamInterface<Origin> {};

TEST_P(FillUpDefaultsTest, NewFillUpStartsAtTheHighestOdometerAndShowsItsEconomy) {
  StartWithSample();
  float expectedStart = 1300;
  if (GetParam() == Origin::newProfileSeed) {
    // A new profile forgets the old log's 1300 and starts at the car's
    // original odometer.
    driver.OnNextDialog([](CDialogDriver& d) {
      d.SetText(IDC_PROFILE_NAME, "Van");
      d.SetText(IDC_ORIGINAL_ODOMETER, "200");
      EXPECT_TRUE(d.PressOK());
    });
    driver.PressOKOnNextDialog();  // the new car's units
    Command(ID_FILE_NEW_PROFILE);
    ASSERT_EQ(Log()->GetRecordCount(), 0);
    expectedStart = 200;
  } else if (GetParam() == Origin::allRecordsDeleted) {
    while (Log()->GetRecordCount() > 0) {
      Tree().SelectItem(RecordItem(0));
      driver.AnswerNextMessage(IDYES);
      Command(ID_EDIT_DELETE_RECORD);
      ASSERT_TRUE(driver.AllUsed());
    }
    expectedStart = 0;
  }
  const CString file = docs + "/" + Log()->GetProfile()->GetName() + ".cmr";
  const int before = Log()->GetRecordCount();

  view->OnToggleFuel();  // hidden: adding one shows fill-ups again
  CString shownStart;
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_EQ(d.GetCaption(), CString("Add Fuel Record"));
    shownStart = d.GetText(Fuel::IDC_START_ODOMETER);
    d.SetText(Fuel::IDC_CURRENT_ODOMETER, CString::Format("%g", expectedStart + 300));
    d.SetText(Fuel::IDC_QUANTITY, "10");
    d.SetText(Fuel::IDC_FUEL_COST, "20");
    d.SetText(Fuel::IDC_CONDITIONS, "Mountain pass");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_FUEL_RECORD);
  EXPECT_EQ(shownStart, CString::Format("%g", expectedStart));
  ASSERT_EQ(Log()->GetRecordCount(), before + 1);
  EXPECT_TRUE(view->IsShowingFuel());

  // The new fill-up is the newest record: first in the tree, with its
  // economy, and the summary's average covers it.
  const auto* added =
      static_cast<const CFuelMileageRecord*>(Log()->GetRecord(Log()->GetRecordCount() - 1));
  EXPECT_FLOAT_EQ(added->GetStartOdometer(), expectedStart);
  EXPECT_FLOAT_EQ(added->GetEconomy(), 30);
  EXPECT_EQ(Tree().GetItemText(RecordItem(0)),
            fmt.FormatDate(added->GetDate()) + " " + fmt.FormatCurrency(20) + " 30.0 MPG");
  EXPECT_EQ(PanelTexts()[2], CString("Avg MPG 30.0"));

  // Saved at once, with the conditions text remembered in the history file.
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_EQ(CProfileFile::Read(file, nullptr, nullptr)->GetRecordCount(), before + 1);
  CHistoryLists history;
  ASSERT_EQ(CProfileFile::ReadHistory(CMotlogDoc::GetHistoryFilePath(), history, nullptr),
            CProfileFile::Status::ok);
  EXPECT_EQ(history.GetList(HISTORY_CONDITIONS)->Items().back(), CString("Mountain pass"));
  EXPECT_TRUE(driver.Unexpected().empty());
}

std::string OriginName(const ::testing::TestParamInfo<Origin>& info) {
  switch (info.param) {
    case Origin::highestFillUp:
      return "HighestFillUp";
    case Origin::newProfileSeed:
      return "NewProfileSeed";
    case Origin::allRecordsDeleted:
      return "AllRecordsDeleted";
  }
  return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Origins, FillUpDefaultsTest,
                         ::testing::Values(Origin::highestFillUp, Origin::newProfileSeed,
                                           Origin::allRecordsDeleted),
                         OriginName);

TEST_F(RecordEditorsTest, NewServiceVisitOpensAtTheHighestOdometerWithTheAppointmentDefault) {
  StartWithSample();
  for (BOOL apptDefault : {FALSE, TRUE}) {
    Log()->GetPrefs()->SetApptDefault(apptDefault);
    driver.OnNextDialog([&](CDialogDriver& d) {
      EXPECT_EQ(d.GetCaption(), CString("Add Maintenance Record"));
      EXPECT_EQ(d.GetText(P1::IDC_ODOMETER), CString("1300"));
      EXPECT_EQ(d.GetText(P1::IDC_NEXT_ODOMETER), CString("1300"));
      EXPECT_EQ(d.GetCheck(P1::IDC_APPOINTMENT), apptDefault);
      EXPECT_FALSE(d.GetCheck(P1::IDC_TASK));
      d.PressCancel();
    });
    Command(ID_ADD_MAINTENANCE_RECORD);
  }
  EXPECT_EQ(driver.Dialogs().size(), 2u);
}

// An edit that moves a record keeps its lines open where it now stands,
// and the record that was closed stays closed.
TEST_F(RecordEditorsTest, AnEditedRecordKeepsItsLinesOpen) {
  StartWithSample();
  const CRecordBase* service = Log()->GetRecord(int(Tree().GetItemData(RecordItem(0))));
  ASSERT_EQ(service->GetType(), RECORD_MAINTENANCE);
  Tree().Expand(RecordItem(0), TVE_EXPAND);
  Tree().SelectItem(RecordItem(0));
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetDate(P1::IDC_DATE, CTime(2003, 3, 1, 0, 0, 0));  // before the fill-up
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  Settle();
  ASSERT_EQ(Log()->GetRecord(int(Tree().GetItemData(RecordItem(1)))), service);
  EXPECT_TRUE(Tree().IsItemExpanded(RecordItem(1)));
  EXPECT_NE(Tree().GetChildItem(RecordItem(1)), nullptr);
  EXPECT_FALSE(Tree().IsItemExpanded(RecordItem(0)));
}

TEST_F(RecordEditorsTest, EditingToAnEarlierDateMovesTheRecordInTheTree) {
  StartWithSample();
  // The kind of the record shown n-th in the tree.
  auto kindShown = [&](int n) {
    return Log()->GetRecord(int(Tree().GetItemData(RecordItem(n))))->GetType();
  };
  // Newest first: the service visit of 20 April above the fill-up of 5 March.
  ASSERT_EQ(kindShown(0), RECORD_MAINTENANCE);

  // The service visit, through the tree's tap-and-hold menu.
  Tree().SelectItem(Tree().GetChildItem(RecordItem(0)));
  driver.ChooseNextPopupItem(ID_TREE_EDIT_RECORD);
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetCaption(), CString("Edit Maintenance Record"));
    d.SetDate(P1::IDC_DATE, CTime(2003, 3, 1, 0, 0, 0));
    EXPECT_TRUE(d.PressOK());
  });
  Tree().OnContextMenu(CPoint(10, 10));
  Settle();
  ASSERT_EQ(Log()->GetRecord(0)->GetType(), RECORD_MAINTENANCE);
  EXPECT_EQ(kindShown(0), RECORD_FUEL);
  EXPECT_EQ(kindShown(1), RECORD_MAINTENANCE);
  EXPECT_EQ(Tree().GetItemText(RecordItem(1)).Find(fmt.FormatDate(CTime(2003, 3, 1, 12, 0, 0))), 0);

  // The fill-up, through the Edit menu: an earlier date and more fuel, so
  // its economy is computed again.
  Tree().SelectItem(RecordItem(0));
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetCaption(), CString("Edit Fuel Record"));
    d.SetDate(Fuel::IDC_DATE, CTime(2003, 2, 1, 0, 0, 0));
    d.SetText(Fuel::IDC_QUANTITY, "20");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  ASSERT_EQ(Log()->GetRecord(0)->GetType(), RECORD_FUEL);
  EXPECT_EQ(Tree().GetItemText(RecordItem(1)), fmt.FormatDate(CTime(2003, 2, 1, 12, 0, 0)) + " " +
                                                   fmt.FormatCurrency(30) + " 15.0 MPG");
  EXPECT_EQ(Tree().GetItemData(RecordItem(1)), 0u);

  // The file holds the new order.
  const auto saved = CProfileFile::Read(docs + "/Roadster.cmr", nullptr, nullptr);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->GetRecord(0)->GetType(), RECORD_FUEL);
  EXPECT_EQ(saved->GetRecord(0)->GetDate(), CTime(2003, 2, 1, 12, 0, 0));
  EXPECT_EQ(saved->GetRecord(1)->GetDate(), CTime(2003, 3, 1, 12, 0, 0));
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(RecordEditorsTest, CancelledEditorsChangeNothing) {
  StartWithSample();
  Log()->GetPrefs()->SetApptDefault(TRUE);
  const std::vector<BYTE> before = Bytes(docs + "/Roadster.cmr");
  const std::vector<BYTE> history = Bytes(CMotlogDoc::GetHistoryFilePath());
  // Each editor is given values, then cancelled.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(Fuel::IDC_CONDITIONS, "Snow");
    d.PressCancel();
  });
  Command(ID_ADD_FUEL_RECORD);
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(P1::IDC_SHOP, "Elsewhere");
    d.PressCancel();
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  for (int item = 0; item < 2; ++item) {
    Tree().SelectItem(RecordItem(item));
    driver.OnNextDialog([](CDialogDriver& d) {
      d.SetDate(Fuel::IDC_DATE, CTime(2001, 1, 1, 0, 0, 0));  // the same id on both
      d.PressCancel();
    });
    Command(ID_EDIT_EDIT_RECORD);
  }
  EXPECT_EQ(driver.DialogCaptions(),
            (std::vector<CString>{"Add Fuel Record", "Add Maintenance Record",
                                  "Edit Maintenance Record", "Edit Fuel Record"}));
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(Log()->GetRecord(0)->GetDate(), CTime(2003, 3, 5, 12, 0, 0));
  EXPECT_EQ(Bytes(docs + "/Roadster.cmr"), before);
  EXPECT_EQ(Bytes(CMotlogDoc::GetHistoryFilePath()), history);
  EXPECT_FALSE(Doc()->IsModified());
  EXPECT_TRUE(QDir(home.filePath("data/motlog/calendar/appointments"))
                  .entryList({"*.ics"}, QDir::Files)
                  .isEmpty());
}
}  // namespace
