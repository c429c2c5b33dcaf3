// The record view: tree texts and order, the filters and the sort button,
// the tap-and-hold menu with its pending actions, and the summary panel.
#include "AppFixture.h"
#include "CLocaleFormatter.h"

namespace {
class RecordViewTest : public AppFixture {
 protected:
  // A profile in kilometres and litres: a service visit on 1 May with a
  // note, a fill-up on 3 May, a fill-up of unknown start on 2 May.
  void StartWithLog() {
    store.WriteProfileString("MotlogPrefs", "DistanceUnits", "Kilometers");
    store.WriteProfileString("MotlogPrefs", "VolumeUnits", "Liters");
    CMotlogord log;
    log.GetProfile()->InitNew();
    log.GetProfile()->SetYear(2003);
    log.GetPrefs()->LoadFromSettings();
    auto service = std::make_unique<CMaintenanceRecord>();
    service->SetDate(may1);
    service->SetWarrantyLength(12);
    service->SetNote("Checked brakes");
    log.AddRecord(std::move(service));
    AddFillOnMay3(log);
    auto unknown = std::make_unique<CFuelMileageRecord>();
    unknown->SetDate(may2);
    unknown->SetStartOdometer(900);
    unknown->SetOdometer(1000);
    unknown->SetQuantity(8);
    unknown->SetStartUnknown(TRUE);
    unknown->ComputeEconomy();
    log.AddRecord(std::move(unknown));
    ASSERT_TRUE(CProfileFile::Write(docs + "/Car.cmr", log, nullptr));
    LastProfileIs(docs, "Car");
    Start();
  }
  // 40 litres from 1000 to 1400 on 3 May, without driving conditions.
  void AddFillOnMay3(CMotlogord& log) const {
    auto fill = std::make_unique<CFuelMileageRecord>();
    fill->SetDate(may3);
    fill->SetStartOdometer(1000);
    fill->SetOdometer(1400);
    fill->SetQuantity(40);
    fill->ComputeEconomy();
    log.AddRecord(std::move(fill));
  }
  const CTime may1{2003, 5, 1, 9, 0, 0};
  const CTime may2{2003, 5, 2, 9, 0, 0};
  const CTime may3{2003, 5, 3, 9, 0, 0};
  CLocaleFormatter fmt;
};

TEST_F(RecordViewTest, TreeShowsRecordsNewestFirstWithTheirDetailLines) {
  StartWithLog();
  HTREEITEM root = Tree().GetRootItem();
  EXPECT_EQ(Tree().GetItemText(root), CString("2003  "));
  EXPECT_TRUE(Tree().IsItemExpanded(root));
  const CString zero = fmt.FormatCurrency(0);
  EXPECT_EQ(Children(root), (std::vector<CString>{fmt.FormatDate(may3) + " " + zero + " 10.0 KPL",
                                                  fmt.FormatDate(may2) + " " + zero + u" \u2013",
                                                  fmt.FormatDate(may1) + " " + zero}));
  // The price per litre, computed, follows the fill-up's own lines.
  EXPECT_EQ(Children(RecordItem(0)),
            (std::vector<CString>{" 40.0 Lit", "Odom: 1000.0-1400.0", "Conditions:",
                                  "Price: " + fmt.FormatUnitPrice(0) + "/Lit"}));
  // Its start is unknown: the line does not claim the stored 900.
  EXPECT_EQ(Children(RecordItem(1))[1], CString(u"Odom: \u2013-1000.0"));
  const std::vector<CString> service = Children(RecordItem(2));
  ASSERT_EQ(service.size(), 6u);
  EXPECT_EQ(service[4], CString("Warranty: 12  Months"));
  EXPECT_EQ(service[5], CString("Notes: Checked brakes"));
  // Item data: the record's index in the date-ordered log, -1 for the car.
  EXPECT_EQ(int(Tree().GetItemData(root)), -1);
  EXPECT_EQ(Tree().GetItemData(RecordItem(0)), 2u);
  EXPECT_EQ(Tree().GetItemData(Tree().GetChildItem(RecordItem(2))), 0u);
}

// An empty text or unit leaves no blank behind in the lines it ends, and
// no two blanks where it stood between others. Kept as the program always
// wrote them: the warranty's line, whose stored text (always empty) stands
// between two blanks; the two blanks before "Labor:"; a date's day and
// month padded with a blank; and the car's line, whose empty make or model
// keeps its place (here both are given).
TEST_F(RecordViewTest, EmptyTextsAndUnitsLeaveNoBlanksBehind) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetProfile()->SetYear(2003);
  log.GetProfile()->SetMake("Acme");
  log.GetProfile()->SetModel("Roadster");
  log.GetPrefs()->LoadFromSettings();
  log.GetPrefs()->SetDistanceUnits("");
  log.GetPrefs()->SetVolumeUnits("");
  log.GetPrefs()->SetWarrantyUnits("");
  auto service = std::make_unique<CMaintenanceRecord>();  // no item, shop or units
  service->SetDate(may1);
  service->SetWarrantyLength(12);
  log.AddRecord(std::move(service));
  AddFillOnMay3(log);  // no conditions
  ASSERT_TRUE(CProfileFile::Write(docs + "/Bare.cmr", log, nullptr));
  LastProfileIs(docs, "Bare");
  Start();
  ASSERT_EQ(Log()->GetPrefs()->GetVolumeUnits(), CString());
  std::vector<CString> lines = Children(Tree().GetRootItem());
  for (int n = 0; n < 2; ++n) {
    Tree().Expand(RecordItem(n), TVE_EXPAND);
    for (const CString& line : Children(RecordItem(n))) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 2u + 4u + 5u);
  const CString zero = fmt.FormatCurrency(0);
  const CTime next = static_cast<const CMaintenanceRecord*>(Log()->GetRecord(0))->GetNextServiceDate();
  for (CString line : lines) {
    if (line.Find(CString("Warranty: ")) == 0) {
      EXPECT_EQ(line, CString("Warranty: 12  "));
      continue;
    }
    if (line.Find(CString("Parts: ")) == 0) {
      EXPECT_EQ(line, "Parts: " + zero + "  Labor: " + zero);
      continue;
    }
    for (CTime date : {may1, may3, next}) line.Replace(fmt.FormatDate(date), "D");
    EXPECT_NE(line[line.GetLength() - 1], u' ') << '"' << line.ToUtf8() << '"';
    EXPECT_LT(line.Find(CString("  ")), 0) << '"' << line.ToUtf8() << '"';
  }
  const std::vector<CString> fillLines = Children(RecordItem(0));
  EXPECT_EQ(fillLines[0], CString(" 40.0"));
  EXPECT_EQ(fillLines[2], CString("Conditions:"));
  EXPECT_EQ(fillLines[3], "Price: " + fmt.FormatUnitPrice(0));
  const std::vector<CString> serviceLines = Children(RecordItem(1));
  EXPECT_EQ(serviceLines[3], CString("Shop:"));
  EXPECT_EQ(Tree().GetItemText(RecordItem(1)),
            fmt.FormatDate(may1) + " " + fmt.FormatCurrency(0));
}

TEST_F(RecordViewTest, SortTwiceAndFiltersOnlyRebuild) {
  StartWithLog();
  const std::vector<BYTE> saved = Bytes(docs + "/Car.cmr");
  const std::vector<CString> newestFirst = Children(Tree().GetRootItem());
  Command(ID_VIEW_REVERSE_SORT);
  EXPECT_EQ(view->GetSortButton().GetWindowText(), CString("Sort -"));
  // Reversed, the oldest of the three comes first: the service visit, which was last at index 2.
  EXPECT_EQ(Tree().GetItemText(RecordItem(0)), newestFirst[2]);
  Command(ID_VIEW_REVERSE_SORT);
  EXPECT_EQ(view->GetSortButton().GetWindowText(), CString("Sort +"));
  EXPECT_EQ(Children(Tree().GetRootItem()), newestFirst);

  Command(ID_VIEW_TOGGLE_FUEL);
  // Both fill-ups are hidden, which leaves the service visit.
  EXPECT_EQ(Children(Tree().GetRootItem()).size(), 1u);
  EXPECT_EQ(view->GetFuelButton().GetBitmapID(), UINT(IDB_FUEL_HIDDEN));
  Command(ID_VIEW_TOGGLE_MAINTENANCE);
  EXPECT_TRUE(Children(Tree().GetRootItem()).empty());
  EXPECT_TRUE(Tree().IsItemExpanded(Tree().GetRootItem()));
  EXPECT_EQ(view->GetMaintenanceButton().GetBitmapID(), UINT(IDB_MAINTENANCE_HIDDEN));
  EXPECT_EQ(Bytes(docs + "/Car.cmr"), saved);
  EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(RecordViewTest, TapAndHoldOnADetailLineDeletesItsRecordAtTheNextPassOnceConfirmed) {
  StartWithLog();
  Tree().SelectItem(Tree().GetChildItem(RecordItem(0)));  // a detail line of the 3 May fill-up
  driver.ChooseNextPopupItem(ID_TREE_DELETE_RECORD);
  // Choosing from the menu only stores the pending action. The record is still there until Settle
  // runs the event loop.
  Tree().OnContextMenu(CPoint(10, 10));
  ASSERT_EQ(driver.PopupMenus().size(), 1u);
  ASSERT_EQ(driver.PopupMenus()[0].size(), 2u);
  EXPECT_EQ(driver.PopupMenus()[0][0].text, CString("Edit Record"));
  EXPECT_EQ(driver.PopupMenus()[0][1].text, CString("Delete Record"));
  EXPECT_EQ(Log()->GetRecordCount(), 3);  // not yet: at the next pass
  EXPECT_EQ(Tree().GetPendingAction(), int(PENDING_DELETE_RECORD));
  driver.AnswerNextMessage(IDYES);  // the question comes with the pass
  Settle();
  EXPECT_EQ(Tree().GetPendingAction(), int(PENDING_NONE));
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(CProfileFile::Read(docs + "/Car.cmr", nullptr, nullptr)->GetRecordCount(), 2);
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(RecordViewTest, TapAndHoldOnTheCarOffersOnlyTheProfile) {
  StartWithLog();
  Tree().SelectItem(Tree().GetRootItem());
  int pendingInsideDialog = -1;
  driver.ChooseNextPopupItem(ID_FILE_EDIT_PROFILE);
  driver.OnNextDialog([&](CDialogDriver& d) {
    pendingInsideDialog = Tree().GetPendingAction();
    // A repaint and an event pass while the dialog is open give a leftover pending action the
    // chance to run again. It would open a second dialog, which the check on the list of dialogs
    // below would catch.
    view->Invalidate();
    QCoreApplication::processEvents();
    d.PressCancel();
  });
  Tree().OnContextMenu(CPoint(10, 10));
  Settle();
  ASSERT_EQ(driver.PopupMenus()[0].size(), 1u);
  EXPECT_EQ(driver.PopupMenus()[0][0].text, CString("Edit Car Profile"));
  EXPECT_EQ(driver.Dialogs(), std::vector<UINT>{IDD_CAR_PROFILE});  // shown once
  EXPECT_EQ(pendingInsideDialog, int(PENDING_NONE));                // cleared before it ran
  // Record commands on the car do nothing.
  Command(ID_EDIT_DELETE_RECORD);
  EXPECT_EQ(Log()->GetRecordCount(), 3);
}

TEST_F(RecordViewTest, SummaryPanelAndAUnitsChangeRelabelAtOnce) {
  StartWithTheSample();
  const CString total = fmt.FormatCurrency(90);
  // The fill-up cost 30 of the total of 90. Per mile that is 90 / 300, with the 300 miles of the
  // fill-up from 1000 to 1300. March and April make two months, so fuel is 30 / 2 = 15 and the
  // total 90 / 2 = 45 a month.
  EXPECT_EQ(PanelTexts(),
            (std::vector<CString>{"Roadster", "Cost/M " + fmt.FormatCurrency(0.3f), "Avg MPG 30.0",
                                  "Fuel/Mo. " + fmt.FormatCurrency(15),
                                  "Total/Mo. " + fmt.FormatCurrency(45), "Total " + total}));
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetText(IDC_DISTANCE_UNITS), CString("Miles"));
    EXPECT_FALSE(d.IsVisible(IDC_APPT_DEFAULT));
    d.SetText(IDC_DISTANCE_UNITS, "Kilometers");
    d.SetText(IDC_VOLUME_UNITS, "Liters");
    d.PressOK();
  });
  Command(ID_TOOLS_PREFERENCES);
  // The figure stays 30.0 and only its label changes, as no value is converted between units.
  EXPECT_EQ(PanelTexts()[2], CString("Avg KPL 30.0"));
  EXPECT_EQ(PanelTexts()[1].Left(6), CString("Cost/K"));
  // The fill-up of March is the older of the two sample records, so it is the second item.
  EXPECT_EQ(Tree().GetItemText(RecordItem(1)).Right(8), CString("30.0 KPL"));
  EXPECT_EQ(store.GetProfileString("MotlogPrefs", "DistanceUnits", ""), CString("Kilometers"));
  EXPECT_FLOAT_EQ(Log()->GetRecord(0)->GetOdometer(), 1300);  // numbers are not converted
}
}  // namespace
