// A car's units, economy form and currency in its profile file: a file that
// has them shows them whatever the settings say, a file without them stays
// byte for byte what it was, and another program's text in their field is
// kept.
#include "CCarUnits.h"
#include "ModelFixture.h"
#include "TempFolder.h"

namespace {
// Checks where a car's units, economy form and currency come from when its profile is read, and
// where they go when it is saved. The cases put a file and a settings store at odds, read the car
// through CProfileFile, and compare its preferences or the bytes written back. Units in the file
// come first, then those kept in the settings under the file's path, then the general ones. Order
// matters: settings have to be in place before the read that should find them. The last case tests
// the text form by itself, through CCarUnits.
const CString kEuro = u"\u20ac";

// These values are the ones held in example2-car-units.cmr. Changing one here makes the byte
// comparison with that file fail.
void MakeMetricEuroCar(CUserPreferences& prefs) {
  prefs.SetDistanceUnits("Kilometers");
  prefs.SetVolumeUnits("Liters");
  prefs.SetWarrantyUnits("Months");
  prefs.SetEconomyUnits("L/100 km");
  prefs.SetCarCurrency({"EUR", kEuro});
}

// A failed read is reported but does not stop the caller, whose comparison then runs on whatever
// was read.
std::vector<BYTE> FileBytes(const CString& path) {
  std::vector<BYTE> bytes;
  EXPECT_TRUE(CFile::ReadAll(path, bytes, nullptr));
  return bytes;
}

// Settings of a machine where every car is kept in miles and dollars.
void MilesEverywhere(CMemorySettingsStore& settings, const CString& path) {
  // Contradicts the file at both levels, in the general section and in the one for this path, so a
  // car shown in kilometres can only have got them from its file.
  settings.WriteProfileString("MotlogPrefs", "DistanceUnits", "Miles");
  settings.WriteProfileString("MotlogPrefs", "VolumeUnits", "Gallons");
  settings.WriteProfileString("MotlogPrefs", "EconomyUnits", "mpg");
  settings.WriteProfileString("MotlogPrefs", "DollarString", "$");
  const CString section = CUserPreferences::CarSectionFor(path);
  settings.WriteProfileString(section, "DistanceUnits", "Miles");
  settings.WriteProfileString(section, "VolumeUnits", "Gallons");
}

TEST_F(ModelTest, ACarsOwnUnitsAreWrittenInTheDocumentedField) {
  auto log = ExampleTwo();
  MakeMetricEuroCar(*log->GetPrefs());
  // The units were set on the preferences alone, so Store itself has to carry them into the
  // profile's field.
  EXPECT_EQ(CProfileFile::Store(*log), ReadTestData("example2-car-units.cmr"));
}

TEST_F(ModelTest, WhatTheFileSaysWinsOverTheSettingsAndComesBackUnchanged) {
  const std::string dir = MakeTempFolder("motlog-car-units");
  const CString path = CString::FromUtf8(dir + "/Copy.cmr");
  const auto golden = ReadTestData("example2-car-units.cmr");
  ASSERT_TRUE(CAtomicFile::WriteAll(path, golden, nullptr));
  MilesEverywhere(m_settings, path);

  auto log = CProfileFile::Read(path, nullptr, nullptr);
  ASSERT_NE(log, nullptr);
  const CUserPreferences& prefs = *log->GetPrefs();
  EXPECT_EQ(prefs.GetDistanceUnits(), CString("Kilometers"));
  EXPECT_EQ(prefs.GetVolumeUnits(), CString("Liters"));
  EXPECT_EQ(prefs.GetEconomyLabel(), CString("L/100 km"));
  EXPECT_EQ(prefs.GetCostPerDistanceLabel(), CString("Cost/km"));
  EXPECT_EQ(prefs.GetCarCurrency().code, CString("EUR"));
  EXPECT_EQ(prefs.GetCarCurrency().symbol, kEuro);
  log->GetMaxOdometer();
  // Storing right after reading must give the same bytes, so the contrary settings have not leaked
  // into the car.
  EXPECT_EQ(CProfileFile::Store(*log), golden);
  // The settings keep them under the file too, for versions that read them there.
  EXPECT_EQ(m_settings.GetProfileString(CUserPreferences::CarSectionFor(path), "VolumeUnits", ""),
            CString("Liters"));
}

TEST_F(ModelTest, AFileWithoutUnitsOfItsOwnFollowsTheSettingsAndKeepsItsBytes) {
  const std::string dir = MakeTempFolder("motlog-car-units");
  const CString path = CString::FromUtf8(dir + "/Old.cmr");
  const auto example = ReadTestData("example2-fill-up-and-service.cmr");
  ASSERT_TRUE(CAtomicFile::WriteAll(path, example, nullptr));
  m_settings.WriteProfileString("MotlogPrefs", "DistanceUnits", "Kilometers");
  // The second pass reads what the first one wrote, so a save that slipped the settings' units
  // into the file would show at once.
  for (int save = 0; save < 2; ++save) {
    auto log = CProfileFile::Read(path, nullptr, nullptr);
    ASSERT_NE(log, nullptr);
    EXPECT_FALSE(log->GetPrefs()->HasOwnUnits());
    EXPECT_EQ(log->GetPrefs()->GetDistanceUnits(), CString("Kilometers"));
    log->GetMaxOdometer();
    ASSERT_TRUE(CProfileFile::Write(path, *log, nullptr));
    EXPECT_EQ(FileBytes(path), example) << "save " << save;
  }
}

TEST_F(ModelTest, UnitsKeptUnderTheFilesPathGoIntoTheFileAtTheNextSave) {
  const std::string dir = MakeTempFolder("motlog-car-units");
  const CString path = CString::FromUtf8(dir + "/Kept.cmr");
  ASSERT_TRUE(
      CAtomicFile::WriteAll(path, ReadTestData("example2-fill-up-and-service.cmr"), nullptr));
  const CString section = CUserPreferences::CarSectionFor(path);
  // Unlike the general settings, units under the car's own path belong to this car, which is why
  // the save moves them into its file.
  m_settings.WriteProfileString(section, "DistanceUnits", "Kilometers");
  m_settings.WriteProfileString(section, "VolumeUnits", "Liters");
  m_settings.WriteProfileString(section, "EconomyUnits", "L/100 km");
  auto log = CProfileFile::Read(path, nullptr, nullptr);
  ASSERT_NE(log, nullptr);
  // Taken before the save, to compare with what the file alone gives later.
  const float shown = log->GetPrefs()->ShowEconomy(log->GetEconomy());
  ASSERT_TRUE(CProfileFile::Write(path, *log, nullptr));

  // Another machine, without the settings: the same figures and labels.
  CMemorySettingsStore elsewhere;
  // From here on reads find an empty store, so the units can only come from the file.
  SetSettingsStore(&elsewhere);
  auto copy = CProfileFile::Read(path, nullptr, nullptr);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetPrefs()->GetEconomyLabel(), CString("L/100 km"));
  EXPECT_EQ(copy->GetPrefs()->ShowEconomy(copy->GetEconomy()), shown);
  // No currency was set for the car, so the save must not have made one up.
  EXPECT_TRUE(copy->GetPrefs()->GetCarCurrency().symbol.IsEmpty());
}

TEST_F(ModelTest, AnotherProgramsTextInTheFieldIsKeptAndTheSettingsServe) {
  const std::string dir = MakeTempFolder("motlog-car-units");
  const CString path = CString::FromUtf8(dir + "/Foreign.cmr");
  auto log = ExampleTwo();
  // The field is taken by text that is not in this program's form, so units cannot be stored there
  // without destroying it.
  log->GetProfile()->SetUnitsText("fleet #12");
  ASSERT_TRUE(CProfileFile::Write(path, *log, nullptr));
  m_settings.WriteProfileString("MotlogPrefs", "VolumeUnits", "Liters");

  auto back = CProfileFile::Read(path, nullptr, nullptr);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetPrefs()->GetVolumeUnits(), CString("Liters"));
  // The change has to be saved without touching the foreign text, so it can only survive outside
  // the file. The next read finds it again under the path.
  back->GetPrefs()->SetDistanceUnits("Kilometers");
  ASSERT_TRUE(CProfileFile::Write(path, *back, nullptr));
  EXPECT_EQ(back->GetProfile()->GetUnitsText(), CString("fleet #12"));

  // The units went to the settings under the file, as before.
  auto again = CProfileFile::Read(path, nullptr, nullptr);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetProfile()->GetUnitsText(), CString("fleet #12"));
  EXPECT_EQ(again->GetPrefs()->GetDistanceUnits(), CString("Kilometers"));
}

TEST(CarUnitsText, ReadsOnlyItsOwnTextAndKeepsWhatItDoesNotKnow) {
  struct Case {
    const char16_t* text;
    bool ours;
  };
  // The first line must match exactly, so a single extra letter makes the text foreign. A line
  // without an equals sign does too, while blank lines and unknown keys are accepted.
  for (const Case& c :
       {Case{u"", false}, Case{u"fleet #12", false}, Case{u"Motlog car unitsX", false},
        Case{u"Motlog car units\nDistanceUnits", false}, Case{u"Motlog car units", true},
        Case{u"Motlog car units\nDistanceUnits=km\n\nTyres=Winter", true}}) {
    CCarUnits units;
    EXPECT_EQ(units.Read(c.text), c.ours) << CString(c.text).ToUtf8();
  }

  CCarUnits units;
  ASSERT_TRUE(units.Read(u"Motlog car units\nTyres=Winter\nDistanceUnits=km"));
  // A key already present is replaced where it stands, and a new one goes to the end, so the
  // unknown Tyres line keeps its place.
  units.Set(CCarUnits::kDistance, "Miles");
  // A line break separates entries, so one inside a value is written as a backslash and an n, and
  // a backslash is doubled to keep the two apart.
  units.Set(CCarUnits::kWarranty, u"Back\\slash\nand a line");
  EXPECT_EQ(units.Write(), CString(u"Motlog car units\nTyres=Winter\nDistanceUnits=Miles\n"
                                   u"WarrantyUnits=Back\\\\slash\\nand a line"));
  CCarUnits back;
  ASSERT_TRUE(back.Read(units.Write()));
  EXPECT_EQ(back.Get(CCarUnits::kWarranty), CString(u"Back\\slash\nand a line"));
  EXPECT_EQ(back.Get("Tyres"), CString("Winter"));
  // A key that was never set gives no value at all, which differs from an empty one.
  EXPECT_FALSE(back.Get(CCarUnits::kEconomy).has_value());
}
}  // namespace
