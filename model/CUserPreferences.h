// CUserPreferences: the unit names and the appointment default. They live in
// the settings store (section "MotlogPrefs"), shared by every profile; the
// profile file holds none of them.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "Types.h"

class CUserPreferences : public CObject {
  MOTLOG_DECLARE_SERIAL(CUserPreferences)

 public:
  CUserPreferences();

  // Reads the five settings, each with its default; always TRUE.
  BOOL LoadFromSettings();
  // Writes the five settings; a failed write is not reported.
  void SaveToSettings() const;

  CString GetDistanceUnits() const { return m_strDistanceUnits; }
  void SetDistanceUnits(const CString& units) { m_strDistanceUnits = units; }
  CString GetVolumeUnits() const { return m_strVolumeUnits; }
  void SetVolumeUnits(const CString& units) { m_strVolumeUnits = units; }
  CString GetWarrantyUnits() const { return m_strWarrantyUnits; }
  void SetWarrantyUnits(const CString& units) { m_strWarrantyUnits = units; }
  BOOL GetApptDefault() const { return m_bApptDefault; }
  void SetApptDefault(BOOL on) { m_bApptDefault = on ? 1 : 0; }
  CString GetCurrency() const { return m_strCurrency; }

  // "MPG": first letters of the distance and volume units around a "P".
  CString GetEconomyLabel() const;
  // "Cost/M".
  CString GetCostPerDistanceLabel() const;

  // Storing saves to the settings, loading reads them; no byte is archived.
  void Serialize(CArchive& ar) override;

 private:
  BOOL m_bApptDefault = 0;
  CString m_strDistanceUnits;
  CString m_strVolumeUnits;
  CString m_strWarrantyUnits;
  CString m_strCurrency;
};
