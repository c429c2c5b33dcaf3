// The record view and the fuel dialog with tank spans, each car's units and
// the checks on entry.
#include "AppFixture.h"
#include "CFuelRecordDlg.h"
#include "CLocaleFormatter.h"

inline void PrintTo(const CString& text, std::ostream* out) { *out << '"' << text.ToUtf8() << '"'; }

namespace {
using Fuel = CFuelRecordDlg;

class FuelEconomyViewTest : public AppFixture {
 protected:
  // A sample profile at `name`.cmr whose car has units of its own.
  void WriteCar(const CString& name, const char* distance, const char* volume, const char* form) {
    const CString path = docs + "/" + name + ".cmr";
    WriteSampleProfile(path, name);
    auto log = CProfileFile::Read(path, nullptr, nullptr);
    ASSERT_NE(log, nullptr);
    log->GetPrefs()->SetDistanceUnits(distance);
    log->GetPrefs()->SetVolumeUnits(volume);
    log->GetPrefs()->SetEconomyUnits(form);
    ASSERT_TRUE(CProfileFile::Write(path, *log, nullptr));
  }
  // Adds a fill-up through the dialog, dated `day` of May 2003, after the
  // sample's service visit.
  void AddFill(int day, const char* current, const char* quantity, BOOL filledUp) {
    driver.OnNextDialog([=](CDialogDriver& d) {
      EXPECT_TRUE(d.GetCheck(Fuel::IDC_FILLED_UP));  // a full tank unless told
      d.SetDate(Fuel::IDC_DATE, CTime(2003, 5, day, 12, 0, 0));
      d.SetText(Fuel::IDC_CURRENT_ODOMETER, current);
      d.SetText(Fuel::IDC_QUANTITY, quantity);
      d.SetText(Fuel::IDC_FUEL_COST, "10");
      d.SetCheck(Fuel::IDC_FILLED_UP, filledUp);
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_ADD_FUEL_RECORD);
  }
  CString Date(int day) { return fmt.FormatDate(CTime(2003, 5, day, 12, 0, 0)); }
  CLocaleFormatter fmt;
};

TEST_F(FuelEconomyViewTest, TopUpThenFullTankShowsTheCombinedFigure) {
  // The sample's fill-up: 1000 to 1300 on 10 gallons, 30 MPG.
  StartWithTheSample();
  AddFill(1, "1400", "5", FALSE);  // a top-up of 5 after 100 miles
  AddFill(2, "1600", "8", TRUE);   // full again after 200 more
  const CString ten = fmt.FormatCurrency(10);
  // (100 + 200) / (5 + 8) = 23.08 for the span; (300 + 300) / (10 + 13) overall.
  EXPECT_EQ(Tree().GetItemText(RecordItem(0)), Date(2) + " " + ten + " 23.1 MPG");
  EXPECT_EQ(Tree().GetItemText(RecordItem(1)), Date(1) + " " + ten + " (not filled up)");
  EXPECT_EQ(PanelTexts()[2], CString("Avg MPG 26.1"));
  // The bit is in the saved file; reopened, the figures are the same.
  const auto saved = CProfileFile::Read(docs + "/Roadster.cmr", nullptr, nullptr);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(static_cast<CFuelMileageRecord*>(saved->GetRecord(2))->GetFlags(), 2u);  // the top-up
  EXPECT_FLOAT_EQ(saved->GetEconomy(), 600.0f / 23.0f);

  // Editing the top-up opens with "Filled up" clear; filling it up splits the span.
  Tree().SelectItem(RecordItem(1));
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_FALSE(d.GetCheck(Fuel::IDC_FILLED_UP));
    EXPECT_FALSE(d.GetControl(Fuel::IDC_START_UNKNOWN)->GetToolTipText().IsEmpty());
    d.SetCheck(Fuel::IDC_FILLED_UP, TRUE);
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  EXPECT_EQ(Tree().GetItemText(RecordItem(0)), Date(2) + " " + ten + " 25.0 MPG");
  EXPECT_EQ(Tree().GetItemText(RecordItem(1)), Date(1) + " " + ten + " 20.0 MPG");
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(FuelEconomyViewTest, TwoCarsKeepTheirOwnUnits) {
  WriteCar("Petrol", "Kilometers", "Liters", "L/100 km");
  WriteCar("Pickup", "Miles", "Gallons", "mpg");
  LastProfileIs(docs, "Petrol");
  Start();
  // 300 km on 10 L: 30 km/L, 3.3 L/100 km.
  EXPECT_EQ(PanelTexts()[2], CString("Avg 3.3 L/100 km"));
  EXPECT_EQ(PanelTexts()[6], CString("Last 3.3 L/100 km"));
  EXPECT_EQ(Tree().GetItemText(RecordItem(1)).Right(13), CString(" 3.3 L/100 km"));

  driver.AnswerNextFileDialog(docs + "/Pickup.cmr");
  Command(ID_FILE_OPEN_PROFILE);
  EXPECT_EQ(PanelTexts()[2], CString("Avg 30.0 mpg"));
  EXPECT_EQ(PanelTexts()[1].Left(8), CString("Cost/mi "));
  // The preferences are the open car's: the pickup shows km/L from now on.
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetText(IDC_DISTANCE_UNITS), CString("Miles"));
    EXPECT_EQ(d.GetText(IDC_ECONOMY_UNITS), CString("mpg"));
    d.SetText(IDC_ECONOMY_UNITS, "km/L");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_TOOLS_PREFERENCES);
  EXPECT_EQ(Tree().GetItemText(RecordItem(1)).Right(9), CString("12.8 km/L"));

  driver.AnswerNextFileDialog(docs + "/Petrol.cmr");
  Command(ID_FILE_OPEN_PROFILE);
  EXPECT_EQ(PanelTexts()[2], CString("Avg 3.3 L/100 km"));
  EXPECT_EQ(PanelTexts()[1].Left(8), CString("Cost/km "));

  // A new car's units are asked for after its details; choosing them leaves
  // this car's alone.
  driver.PressOKOnNextDialog();  // the new car's profile, "Untitled"
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(IDC_ECONOMY_UNITS, "km/L");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_FILE_NEW_PROFILE);
  const CString petrol = CUserPreferences::CarSectionFor(docs + "/Petrol.cmr");
  EXPECT_EQ(store.GetProfileString(petrol, "EconomyUnits", ""), CString("L/100 km"));
  EXPECT_EQ(store.GetProfileString(CUserPreferences::CarSectionFor(docs + "/Untitled.cmr"),
                                   "EconomyUnits", ""),
            CString("km/L"));
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(FuelEconomyViewTest, AnEntryThatLooksWrongAsksFirstAndIsMarked) {
  StartWithTheSample();
  // 6850 for 68,500 is below the start of 1300: No keeps the dialog open,
  // Yes saves it as typed.
  driver.OnNextDialog([this](CDialogDriver& d) {
    d.SetDate(Fuel::IDC_DATE, CTime(2003, 5, 1, 12, 0, 0));
    d.SetText(Fuel::IDC_CURRENT_ODOMETER, "685");
    d.SetText(Fuel::IDC_QUANTITY, "10");
    driver.AnswerNextMessage(IDNO);
    EXPECT_FALSE(d.PressOK());
    ASSERT_EQ(driver.Messages().size(), 1u);
    EXPECT_NE(driver.Messages()[0].Find("below the start odometer"), -1);
    EXPECT_EQ(driver.Messages()[0].Right(12), CString("Save anyway?"));
    EXPECT_TRUE(d.IsOpen());
    driver.AnswerNextMessage(IDYES);
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_FUEL_RECORD);
  ASSERT_EQ(Log()->GetRecordCount(), 3);
  int image = -1, selected = -1;
  Tree().GetItemImage(RecordItem(0), image, selected);
  EXPECT_EQ(image, 4);
  EXPECT_NE(Tree().GetItemToolTip(RecordItem(0)).Find("below the start odometer"), -1);
  Tree().GetItemImage(RecordItem(2), image, selected);
  EXPECT_EQ(image, 1);  // the sample's fill-up looks right
  EXPECT_EQ(Tree().GetItemToolTip(RecordItem(2)).Find("looks"), -1);
  EXPECT_EQ(Tree().GetItemToolTip(RecordItem(2)).Find("odometer"), -1);

  // A quantity of 0 with a cost, and a tank of more than 3,000 miles.
  driver.OnNextDialog([this](CDialogDriver& d) {
    d.SetDate(Fuel::IDC_DATE, CTime(2003, 5, 2, 12, 0, 0));
    d.SetText(Fuel::IDC_START_ODOMETER, "1300");
    d.SetText(Fuel::IDC_CURRENT_ODOMETER, "5000");
    d.SetText(Fuel::IDC_QUANTITY, "0");
    d.SetText(Fuel::IDC_FUEL_COST, "40");
    driver.AnswerNextMessage(IDNO);
    EXPECT_FALSE(d.PressOK());
    d.PressCancel();
  });
  Command(ID_ADD_FUEL_RECORD);
  const CString asked = driver.Messages().back();
  EXPECT_NE(asked.Find("3700.0 Miles in one tank is more than 3,000."), -1) << asked.ToUtf8();
  EXPECT_NE(asked.Find("The quantity is 0 but the fuel cost is"), -1) << asked.ToUtf8();
  EXPECT_EQ(Log()->GetRecordCount(), 3);
  EXPECT_TRUE(driver.Unexpected().empty());
}
}  // namespace
