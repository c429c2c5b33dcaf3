#include "CUserPreferences.h"

#include "CArchive.h"
#include "Settings.h"

MOTLOG_IMPLEMENT_SERIAL(CUserPreferences, CObject)

namespace {
const CString kSection("MotlogPrefs");

CString FirstLetter(const CString& text) { return text.Left(1); }
}  // namespace

CUserPreferences::CUserPreferences()
    : m_strDistanceUnits("Miles"),
      m_strVolumeUnits("Gallons"),
      m_strWarrantyUnits("Months"),
      m_strCurrency("$") {}

BOOL CUserPreferences::LoadFromSettings() {
  ISettingsStore& store = GetSettingsStore();
  m_strDistanceUnits = store.GetProfileString(kSection, "DistanceUnits", "Miles");
  m_strVolumeUnits = store.GetProfileString(kSection, "VolumeUnits", "Gallons");
  m_strWarrantyUnits = store.GetProfileString(kSection, "WarrantyUnits", "Months");
  m_bApptDefault = store.GetProfileInt(kSection, "ApptDefault", 0) != 0 ? 1 : 0;
  m_strCurrency = store.GetProfileString(kSection, "DollarString", "$");
  return TRUE;
}

void CUserPreferences::SaveToSettings() const {
  ISettingsStore& store = GetSettingsStore();
  store.WriteProfileString(kSection, "DistanceUnits", m_strDistanceUnits);
  store.WriteProfileString(kSection, "VolumeUnits", m_strVolumeUnits);
  store.WriteProfileString(kSection, "WarrantyUnits", m_strWarrantyUnits);
  store.WriteProfileInt(kSection, "ApptDefault", m_bApptDefault ? 1 : 0);
  store.WriteProfileString(kSection, "DollarString", m_strCurrency);
}

CString CUserPreferences::GetEconomyLabel() const {
  return CString::Format("%sP%s", FirstLetter(m_strDistanceUnits), FirstLetter(m_strVolumeUnits));
}

CString CUserPreferences::GetCostPerDistanceLabel() const {
  return CString::Format("Cost/%s", FirstLetter(m_strDistanceUnits));
}

void CUserPreferences::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SaveToSettings();
  } else {
    LoadFromSettings();
  }
}
