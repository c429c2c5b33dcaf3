/*
 * Carries the unit settings from a CUserPreferences into members, between members and controls in
 * DoDataExchange, and back again; the reminder minutes take part only in the exchange with the
 * controls.
 */
#include "CPreferencesDlg.h"

#include "CDataExchange.h"
#include "CFuelUnits.h"
#include "Resource.h"

const char CPreferencesDlg::kLetters[] = "Letters of the units (MPG)";

CPreferencesDlg::CPreferencesDlg(CWnd* pParent) : CDialog(IDD_PREFERENCES, pParent) {}

void CPreferencesDlg::LoadFromPreferences(const CUserPreferences& prefs) {
  m_strDistanceUnits = prefs.GetDistanceUnits();
  m_strVolumeUnits = prefs.GetVolumeUnits();
  m_strWarrantyUnits = prefs.GetWarrantyUnits();
  m_bApptDefault = prefs.GetApptDefault();
  const CString form = CFuelUnits::FindEconomyForm(prefs.GetEconomyUnits());
  // An empty lookup result means no known form matches, so the combo box shows kLetters instead of
  // a blank.
  m_strEconomyUnits = form.IsEmpty() ? CString(kLetters) : form;
}

void CPreferencesDlg::SaveToPreferences(CUserPreferences& prefs) const {
  prefs.SetDistanceUnits(m_strDistanceUnits);
  prefs.SetVolumeUnits(m_strVolumeUnits);
  prefs.SetWarrantyUnits(m_strWarrantyUnits);
  prefs.SetApptDefault(m_bApptDefault);
  // Stores what the lookup returns for the chosen text, not the text itself.
  prefs.SetEconomyUnits(CFuelUnits::FindEconomyForm(m_strEconomyUnits));
}

void CPreferencesDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_CBString(pDX, IDC_DISTANCE_UNITS, m_strDistanceUnits);
  DDX_CBString(pDX, IDC_VOLUME_UNITS, m_strVolumeUnits);
  DDX_CBString(pDX, IDC_WARRANTY_UNITS, m_strWarrantyUnits);
  // Each DDV check directly follows its field's DDX call, so a failure returns the focus to that
  // control.
  DDV_MaxChars(pDX, m_strWarrantyUnits, 7);
  DDX_Check(pDX, IDC_APPT_DEFAULT, m_bApptDefault);
  DDX_Text(pDX, IDC_REMINDER_MINUTES, m_nReminderMinutes);
  // The upper limit is 525600 minutes, 365 days; 0 is accepted.
  DDV_MinMaxInt(pDX, m_nReminderMinutes, 0, 365 * 24 * 60);
  DDX_CBString(pDX, IDC_ECONOMY_UNITS, m_strEconomyUnits);
}
