// CUserPreferences: a car's units, the way its economy is shown, its
// currency, and the appointment default.
//
// A car's own units and currency travel in its profile file (CCarUnits, in a
// field of the car profile): what the file says wins. The settings store
// keeps the last saved values in "MotlogPrefs", which serve a car whose file
// says nothing, and each car's own units also in a section keyed by its
// profile file ("MotlogCars" followed by the file's absolute path), where
// versions that do not read them from the file find them. A car that has
// no units of its own (a file of an older version, never given units here)
// keeps its file as it is and shows the shared values.
#pragma once

#include "CCarUnits.h"
#include "CCurrencies.h"
#include "CObject.h"
#include "CString.h"
#include "Types.h"

class CUserPreferences : public CObject {
  MOTLOG_DECLARE_SERIAL(CUserPreferences)

 public:
  CUserPreferences();

  // Reads the settings, each with its default, and puts the car's own values
  // above them: from its profile file's text (TakeProfileText) when it has
  // one, else from the car's own section when that holds any. Either makes
  // the units the car's own. Always TRUE.
  BOOL LoadFromSettings();
  // Writes the settings to "MotlogPrefs" and, when the units are the car's
  // own and it has a profile file, to the car's own section; a failed write
  // is not reported.
  void SaveToSettings() const;

  // Takes the text the car's profile file holds for its units
  // (CCarProfile::GetUnitsText); empty or another program's text: none.
  void TakeProfileText(const CString& text);
  // The text the car's profile file is to hold, given what it holds now
  // (`current`): the car's own units and currency when it has them and the
  // field is free or already ours; otherwise `current` unchanged, so that a
  // file without units of its own stays as it was and another program's
  // text is kept.
  CString ProfileTextFor(const CString& current);
  // True when the units belong to the car: read as its own (see
  // LoadFromSettings), set for it (the setters of units, economy form and
  // currency) or a new car's (StartNewCar). They then go into its file at
  // every save.
  bool HasOwnUnits() const { return m_bOwnUnits; }
  // A new car: what its predecessor's file said is forgotten and the units
  // as they are now are its own.
  void StartNewCar();

  // The profile file whose car these are (any path; kept absolute and
  // normalised); empty for a car without a file. Changes nothing stored.
  void SetProfileFile(const CString& path);
  // The car's own settings section, empty while it has no profile file.
  CString GetCarSection() const { return m_strCarSection; }
  // The section for the car of the profile file `path`.
  static CString CarSectionFor(const CString& path);

  CString GetDistanceUnits() const { return m_strDistanceUnits; }
  void SetDistanceUnits(const CString& units) {
    m_strDistanceUnits = units;
    m_bOwnUnits = true;
  }
  CString GetVolumeUnits() const { return m_strVolumeUnits; }
  void SetVolumeUnits(const CString& units) {
    m_strVolumeUnits = units;
    m_bOwnUnits = true;
  }
  CString GetWarrantyUnits() const { return m_strWarrantyUnits; }
  void SetWarrantyUnits(const CString& units) {
    m_strWarrantyUnits = units;
    m_bOwnUnits = true;
  }
  BOOL GetApptDefault() const { return m_bApptDefault; }
  void SetApptDefault(BOOL on) { m_bApptDefault = on ? 1 : 0; }
  // The currency symbol the settings keep ("DollarString"): the one the last
  // saved car was shown with, set from the locale at the first start.
  CString GetCurrency() const { return m_strCurrency; }
  // The car's own currency; an empty symbol: none, its amounts are shown
  // with the locale's.
  CCurrency GetCarCurrency() const { return m_carCurrency; }
  void SetCarCurrency(const CCurrency& currency) {
    m_carCurrency = currency;
    m_bOwnUnits = true;
  }
  // How the economy is shown, as chosen: one of CFuelUnits::EconomyForms,
  // or empty for the labels made of the units' first letters.
  CString GetEconomyUnits() const { return m_strEconomyUnits; }
  void SetEconomyUnits(const CString& form) {
    m_strEconomyUnits = form;
    m_bOwnUnits = true;
  }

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
  CCurrency m_carCurrency;
  CString m_strCarSection;
  // The car's profile file's text, with the lines of later versions.
  CCarUnits m_fileUnits;
  bool m_bOwnUnits = false;
};
