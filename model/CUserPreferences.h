// CUserPreferences: a car's units and the appointment default. They live in
// the settings store, never in the profile file: each car's units in a
// section of its own, keyed by its profile file ("MotlogCars" followed by
// the file's absolute path), and the last saved values in "MotlogPrefs",
// which also serve every car that has no section of its own yet.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "Types.h"

class CUserPreferences : public CObject {
  MOTLOG_DECLARE_SERIAL(CUserPreferences)

 public:
  CUserPreferences();

  // Reads the settings, each with its default: the units from the car's
  // own section when it has them, else from "MotlogPrefs"; always TRUE.
  BOOL LoadFromSettings();
  // Writes the settings to "MotlogPrefs" and, once the car has a profile
  // file, the units to the car's own section; a failed write is not
  // reported.
  void SaveToSettings() const;

  // The profile file whose car these are (any path; kept absolute and
  // normalised); empty for a car without a file. Changes nothing stored.
  void SetProfileFile(const CString& path);
  // The car's own settings section, empty while it has no profile file.
  CString GetCarSection() const { return m_strCarSection; }
  // The section for the car of the profile file `path`.
  static CString CarSectionFor(const CString& path);

  CString GetDistanceUnits() const { return m_strDistanceUnits; }
  void SetDistanceUnits(const CString& units) { m_strDistanceUnits = units; }
  CString GetVolumeUnits() const { return m_strVolumeUnits; }
  void SetVolumeUnits(const CString& units) { m_strVolumeUnits = units; }
  CString GetWarrantyUnits() const { return m_strWarrantyUnits; }
  void SetWarrantyUnits(const CString& units) { m_strWarrantyUnits = units; }
  BOOL GetApptDefault() const { return m_bApptDefault; }
  void SetApptDefault(BOOL on) { m_bApptDefault = on ? 1 : 0; }
  CString GetCurrency() const { return m_strCurrency; }
  // How the economy is shown, as chosen: one of CFuelUnits::EconomyForms,
  // or empty for the labels made of the units' first letters.
  CString GetEconomyUnits() const { return m_strEconomyUnits; }
  void SetEconomyUnits(const CString& form) { m_strEconomyUnits = form; }

  // The form the figures are shown in: the chosen one when it fits the
  // units, else CFuelUnits::DefaultForm; empty: the figures as they are
  // computed, in the car's own units, with the first-letter labels.
  CString GetEconomyForm() const;
  // The economy label: the form ("L/100 km", "mpg"), or "MPG": the first
  // letters of the distance and volume units around a "P".
  CString GetEconomyLabel() const;
  // "Cost/km" or "Cost/mi" with a form, else "Cost/M".
  CString GetCostPerDistanceLabel() const;
  // A distance per volume in the car's units, as the label says. Without a
  // form, the figure itself.
  float ShowEconomy(float distancePerVolume) const;
  // The same with the economy form `form` (GetEconomyForm), found once by
  // a caller that shows many figures.
  float ShowEconomy(float distancePerVolume, const CString& form) const;
  // A cost per distance unit of the car, as the label says.
  float ShowCostPerDistance(float costPerUnit) const;

  // Storing saves to the settings, loading reads them; no byte is archived.
  void Serialize(CArchive& ar) override;

 private:
  BOOL m_bApptDefault = 0;
  CString m_strDistanceUnits;
  CString m_strVolumeUnits;
  CString m_strWarrantyUnits;
  CString m_strCurrency;
  CString m_strEconomyUnits;
  CString m_strCarSection;
};
