// CPreferencesDlg: the names of the distance, volume and warranty units.
// The appointment default passes through a hidden check box unchanged.
#pragma once

#include "CDialog.h"
#include "CUserPreferences.h"

class CPreferencesDlg : public CDialog {
 public:
  explicit CPreferencesDlg(CWnd* pParent = nullptr);

  void LoadFromPreferences(const CUserPreferences& prefs);
  // Distance, volume and warranty units, then the appointment default.
  void SaveToPreferences(CUserPreferences& prefs) const;

  CString m_strDistanceUnits;
  CString m_strVolumeUnits;
  CString m_strWarrantyUnits;
  BOOL m_bApptDefault = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;
};
