// Records, car profile and preferences on their own: defaults, row texts,
// flag bits and labels.
#include "ModelFixture.h"

// The row is date, cost and the rest joined by the separator, which is empty until it is set, so
// the first expected text runs its fields together. Month and day are padded with a space to two
// places.
TEST_F(ModelTest, RowTexts) {
  auto fill = Fill(CTime(2004, 3, 5, 8, 15, 0), 12345.6f, 25.5f, 10.5f, 12000.0f, "City");
  EXPECT_FLOAT_EQ(fill->GetEconomy(), 32.91425f);
  EXPECT_EQ(fill->FormatRow().ToUtf8(), " 3/ 5/200412345.6$25.5010.50City12000.0");
  fill->SetSeparator("|");
  fill->SetNote("n");
  EXPECT_EQ(fill->FormatRow().ToUtf8(), " 3/ 5/2004|12345.6|$25.50|n|10.50|City|12000.0");

  // An empty text still keeps its place between two separators, so the columns after it don't
  // shift.
  auto oil = Service(CTime(2004, 3, 20, 17, 0, 0), 0.0f, 45.0f, "Oil Change");
  oil->SetWarrantyLength(3);
  oil->SetNextServiceDate(CTime(2004, 6, 20, 17, 0, 0));
  oil->SetNextOdometer(15400.0f);
  oil->SetPartsCost(25.0f);
  oil->SetLaborCost(20.0f);
  oil->SetSeparator("|");
  EXPECT_EQ(oil->FormatRow().ToUtf8(),
            " 3/20/2004|0.0|$45.00||Oil Change||3| 6/20/2004|15400.0|$25.00|$20.00");
}

// Economy is distance over quantity: (12345.6 - 12000) / 10.5 is about 32.9. An unknown start
// yields 0 whatever the readings are.
TEST_F(ModelTest, FillUpEconomy) {
  auto f = Fill(CTime(1), 12345.6f, 1, 10.5f, 12000.0f);
  f->SetStartUnknown(TRUE);
  EXPECT_EQ(f->ComputeEconomy(), 0);
  f->SetStartUnknown(FALSE);
  // 11000 - 12000 is -1000, and over 10.5 that makes about -95.2; the result is not clamped to 0.
  f->SetOdometer(11000);
  EXPECT_LT(f->ComputeEconomy(), 0);  // below the start: negative, as it comes
  // The start is known and the distance is still -1000 here, so only the zero quantity can account
  // for the 0.
  f->SetQuantity(0);
  EXPECT_EQ(f->ComputeEconomy(), 0);
}

TEST_F(ModelTest, NewRecordDefaults) {
  CFuelMileageRecord fill;
  fill.InitNew();
  EXPECT_EQ(fill.GetType(), RECORD_FUEL);
  EXPECT_EQ(fill.GetDate().GetTime(), k1March2004);
  EXPECT_TRUE(fill.IsOverdue());
  CMaintenanceRecord oil;
  EXPECT_FALSE(oil.IsOverdue());  // as the archive makes it
  oil.InitNew();
  EXPECT_EQ(oil.GetType(), RECORD_MAINTENANCE);
  EXPECT_EQ(oil.GetNextServiceDate().GetTime(), k1March2004);
  EXPECT_EQ(oil.GetFlags(), 0u);
}

// The request is bit value 2 and the armed mark is 4: both together make 6, and withdrawing the
// request leaves 4.
TEST_F(ModelTest, ServiceTaskBitsKeepTheOthers) {
  CMaintenanceRecord oil;
  oil.InitNew();
  oil.SetTaskRequested(TRUE);
  oil.SetTaskArmed(oil.IsTaskRequested());
  EXPECT_EQ(oil.GetFlags(), 6u);
  oil.SetTaskRequested(FALSE);
  EXPECT_EQ(oil.GetFlags(), 4u);
  EXPECT_TRUE(oil.IsTaskArmed());
}

// The clock must be set before InitNew, which takes both the purchase date and the year from it.
// Until InitNew runs, the name is a prompt to the user.
TEST_F(ModelTest, ANewProfileTakesTheYearOfItsLocalDate) {
  CTime::OverrideCurrentTime(CTime(2004, 2, 29, 23, 59, 0).GetTime());
  CCarProfile profile;
  EXPECT_EQ(profile.GetName().ToUtf8(), "Click here to name profile");
  profile.InitNew();
  EXPECT_EQ(profile.GetName().ToUtf8(), "Untitled");
  EXPECT_EQ(profile.GetYear(), 2004.0f);
  EXPECT_EQ(profile.GetPurchaseDate(), CTime(2004, 2, 29, 23, 59, 0));
}

TEST_F(ModelTest, PreferencesSettingsAndLabels) {
  CUserPreferences prefs;
  prefs.LoadFromSettings();
  EXPECT_EQ(prefs.GetDistanceUnits().ToUtf8(), "Miles");
  EXPECT_EQ(prefs.GetVolumeUnits().ToUtf8(), "Gallons");
  EXPECT_EQ(prefs.GetWarrantyUnits().ToUtf8(), "Months");
  EXPECT_FALSE(prefs.GetApptDefault());
  EXPECT_EQ(prefs.GetCurrency().ToUtf8(), "$");
  // Each label is built from the first letters of the units, so "Imperial Gallons" gives I, and
  // empty units leave just the fixed part.
  const std::tuple<const char*, const char*, const char*, const char*> labels[] = {
      {"Miles", "Gallons", "MPG", "Cost/M"},
      {"Kilometers", "Liters", "KPL", "Cost/K"},
      {"Miles", "Imperial Gallons", "MPI", "Cost/M"},
      {"Kilometers", "Imperial Gallons", "KPI", "Cost/K"},
      {"", "", "P", "Cost/"},
  };
  for (const auto& [distance, volume, economy, cost] : labels) {
    prefs.SetDistanceUnits(distance);
    prefs.SetVolumeUnits(volume);
    EXPECT_EQ(prefs.GetEconomyLabel().ToUtf8(), economy);
    EXPECT_EQ(prefs.GetCostPerDistanceLabel().ToUtf8(), cost);
  }
  // Any nonzero number counts as true on loading, and saving writes it back as 1, so the 5 is not
  // kept.
  m_settings.WriteProfileInt("MotlogPrefs", "ApptDefault", 5);
  prefs.LoadFromSettings();
  EXPECT_TRUE(prefs.GetApptDefault());
  prefs.SaveToSettings();
  EXPECT_EQ(m_settings.GetProfileString("MotlogPrefs", "ApptDefault", "").ToUtf8(), "1");
}
