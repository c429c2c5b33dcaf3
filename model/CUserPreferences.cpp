/*
 * Keeps a car's units in step with the settings store and derives from them how economy and cost
 * are labelled and converted. SetProfileFile picks the car's section, so it has to come before a
 * load or save that should reach that section. Labels and figures both go through GetEconomyForm,
 * which keeps a number and its unit in agreement.
 */
#include "CUserPreferences.h"

#include <filesystem>
#include <system_error>

#include "CArchive.h"
#include "CFuelUnits.h"
#include "Settings.h"

MOTLOG_IMPLEMENT_SERIAL(CUserPreferences, CObject)

namespace {
const CString kSection("MotlogPrefs");
const CString kCarsSection("MotlogCars");

CString FirstLetter(const CString& text) { return text.Left(1); }
}  // namespace

CUserPreferences::CUserPreferences()
    : m_strDistanceUnits("Miles"),
      m_strVolumeUnits("Gallons"),
      m_strWarrantyUnits("Months"),
      m_strCurrency("$") {}

// The same file must always give the same key, so the path is made absolute and "." and ".." are
// resolved by spelling alone: "/home/x/../cars/a" gives "MotlogCars/home/cars/a".
CString CUserPreferences::CarSectionFor(const CString& path) {
  if (path.IsEmpty()) return CString();
  std::error_code error;
  std::filesystem::path file(path.ToUtf8());
  std::filesystem::path absolute = std::filesystem::absolute(file, error);
  // Without an absolute path, the path as given still makes a key.
  if (error) absolute = file;
  std::string normal = absolute.lexically_normal().generic_string();
  // Sets the section name apart from a path that does not start with a slash, such as one with a
  // drive letter.
  if (normal.empty() || normal.front() != '/') normal.insert(normal.begin(), '/');
  return kCarsSection + CString::FromUtf8(normal);
}

void CUserPreferences::SetProfileFile(const CString& path) { m_strCarSection = CarSectionFor(path); }

BOOL CUserPreferences::LoadFromSettings() {
  ISettingsStore& store = GetSettingsStore();
  m_strDistanceUnits = store.GetProfileString(kSection, "DistanceUnits", "Miles");
  m_strVolumeUnits = store.GetProfileString(kSection, "VolumeUnits", "Gallons");
  m_strWarrantyUnits = store.GetProfileString(kSection, "WarrantyUnits", "Months");
  m_bApptDefault = store.GetProfileInt(kSection, "ApptDefault", 0) != 0 ? 1 : 0;
  m_strCurrency = store.GetProfileString(kSection, "DollarString", "$");
  m_strEconomyUnits = store.GetProfileString(kSection, "EconomyUnits", "");
  // The shared values must be read first, because each serves as the default for the car's own.
  // With "Miles" shared and "Kilometers" in the car's section, the car gets "Kilometers". The
  // appointment default and the currency have no value per car.
  if (!m_strCarSection.IsEmpty()) {
    // Each value the car has of its own replaces the shared one.
    m_strDistanceUnits = store.GetProfileString(m_strCarSection, "DistanceUnits", m_strDistanceUnits);
    m_strVolumeUnits = store.GetProfileString(m_strCarSection, "VolumeUnits", m_strVolumeUnits);
    m_strWarrantyUnits = store.GetProfileString(m_strCarSection, "WarrantyUnits", m_strWarrantyUnits);
    m_strEconomyUnits = store.GetProfileString(m_strCarSection, "EconomyUnits", m_strEconomyUnits);
  }
  return TRUE;
}

void CUserPreferences::SaveToSettings() const {
  ISettingsStore& store = GetSettingsStore();
  // The shared section is written even for a car with its own, so the units saved last become the
  // defaults of cars that have none.
  store.WriteProfileString(kSection, "DistanceUnits", m_strDistanceUnits);
  store.WriteProfileString(kSection, "VolumeUnits", m_strVolumeUnits);
  store.WriteProfileString(kSection, "WarrantyUnits", m_strWarrantyUnits);
  store.WriteProfileInt(kSection, "ApptDefault", m_bApptDefault ? 1 : 0);
  store.WriteProfileString(kSection, "DollarString", m_strCurrency);
  store.WriteProfileString(kSection, "EconomyUnits", m_strEconomyUnits);
  if (m_strCarSection.IsEmpty()) return;
  store.WriteProfileString(m_strCarSection, "DistanceUnits", m_strDistanceUnits);
  store.WriteProfileString(m_strCarSection, "VolumeUnits", m_strVolumeUnits);
  store.WriteProfileString(m_strCarSection, "WarrantyUnits", m_strWarrantyUnits);
  store.WriteProfileString(m_strCarSection, "EconomyUnits", m_strEconomyUnits);
}

CString CUserPreferences::GetEconomyForm() const {
  // Checked at each call, so a chosen form that no longer fits after a change of units is passed
  // over but stays stored.
  if (CFuelUnits::FormFits(m_strEconomyUnits, m_strDistanceUnits, m_strVolumeUnits)) {
    return m_strEconomyUnits;
  }
  return CFuelUnits::DefaultForm(m_strDistanceUnits, m_strVolumeUnits);
}

CString CUserPreferences::GetEconomyLabel() const {
  const CString form = GetEconomyForm();
  if (!form.IsEmpty()) return form;
  // "Miles" and "Gallons" give "MPG".
  return CString::Format("%sP%s", FirstLetter(m_strDistanceUnits), FirstLetter(m_strVolumeUnits));
}

// CSummaryPanel cuts off the first five characters to get the unit, so both results must begin
// with "Cost/".
CString CUserPreferences::GetCostPerDistanceLabel() const {
  const CString form = GetEconomyForm();
  if (!form.IsEmpty()) return "Cost/" + CFuelUnits::FormDistance(form);
  return CString::Format("Cost/%s", FirstLetter(m_strDistanceUnits));
}

float CUserPreferences::ShowEconomy(float distancePerVolume) const {
  return ShowEconomy(distancePerVolume, GetEconomyForm());
}

float CUserPreferences::ShowEconomy(float distancePerVolume, const CString& form) const {
  // No form means the figure is already in the units of the first-letter label.
  if (form.IsEmpty()) return distancePerVolume;
  return static_cast<float>(
      CFuelUnits::ShowEconomy(distancePerVolume, form, m_strDistanceUnits, m_strVolumeUnits));
}

// Only the distance part of the form matters here; the volume units play no role in a cost per
// distance.
float CUserPreferences::ShowCostPerDistance(float costPerUnit) const {
  const CString form = GetEconomyForm();
  if (form.IsEmpty()) return costPerUnit;
  return static_cast<float>(CFuelUnits::ShowCostPerDistance(costPerUnit, form, m_strDistanceUnits));
}

void CUserPreferences::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SaveToSettings();
  } else {
    LoadFromSettings();
  }
}
