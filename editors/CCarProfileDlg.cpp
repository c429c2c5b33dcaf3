/*
 * Carries a car's details from a profile into the dialog's fields, from there to the controls and
 * back, and at last into a profile again. LoadFromProfile must come before the dialog is shown,
 * since the name exchange compares with the name it keeps. On OK the exchange checks the values
 * first, and only then is the name check asked, if one is set; the dialog closes when both agree.
 */
#include "CCarProfileDlg.h"

#include <climits>

#include "CDataExchange.h"
#include "CEdit.h"
#include "CFile.h"
#include "Resource.h"
#include "ShownText.h"
#include "Translation.h"

CCarProfileDlg::CCarProfileDlg(CWnd* pParent) : CDialog(IDD_CAR_PROFILE, pParent) {}

bool CCarProfileDlg::IsPlainFileName(const CString& name) {
  if (name.IsEmpty() || name == CString(".") || name == CString("..")) return false;
  // A NUL would cut the name short where the system reads the path, so the file would get another
  // name.
  return name.Find(u'/') < 0 && name.Find(u'\0') < 0;
}

bool CCarProfileDlg::FitsFileName(const CString& name) {
  // The 4 is the length of ".cmr", and the name is counted in encoded bytes, not letters: with a
  // NAME_MAX of 255, a name of 251 bytes fits and one of 252 does not.
  return CFile::NativePath(name).size() + 4 <= NAME_MAX;
}

void CCarProfileDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (m_nameCheck && !m_nameCheck(m_strName)) {
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(IDC_PROFILE_NAME))) {
      name->SetFocus();
      name->SetSel(0, -1);
    }
    return;
  }
  EndDialog(IDOK);
}

void CCarProfileDlg::LoadFromProfile(const CCarProfile& profile) {
  m_strMake = profile.GetMake();
  m_strModel = profile.GetModel();
  m_strName = profile.GetName();
  m_strLoadedName = m_strName;
  m_timePurchase = profile.GetPurchaseDate();
  m_strDealership = profile.GetDealership();
  m_fOriginalOdometer = profile.GetOriginalOdometer();
  m_strVIN = profile.GetVIN();
  m_fYear = profile.GetYear();
}

void CCarProfileDlg::SaveToProfile(CCarProfile& profile) const {
  profile.SetMake(m_strMake);
  profile.SetModel(m_strModel);
  profile.SetName(m_strName);
  profile.SetPurchaseDate(m_timePurchase);
  profile.SetDealership(m_strDealership);
  profile.SetOriginalOdometer(m_fOriginalOdometer);
  profile.SetVIN(m_strVIN);
  profile.SetYear(m_fYear);
}

void CCarProfileDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_DateTimeCtrl(pDX, IDC_PURCHASE_DATE, m_timePurchase);
  DDX_Text(pDX, IDC_CAR_MAKE, m_strMake);
  DDX_Text(pDX, IDC_CAR_MODEL, m_strModel);
  // A new profile's name ("Untitled") as the window shows it; left as it is,
  // the profile keeps the English name its file and the settings use.
  const CString loaded = ShowProfileName(ShownToUser, m_strLoadedName);
  // An unchanged name goes into the edit in its shown form, a changed one as it is.
  CString typed = m_strName == m_strLoadedName ? loaded : m_strName;
  DDX_Text(pDX, IDC_PROFILE_NAME, typed);
  // Spaces around the name would make a second file ("Roadster .cmr").
  if (pDX->m_bSaveAndValidate) {
    // If "Untitled" is shown as "Sans titre", reading back "Sans titre " gives "Untitled" again,
    // while "Roadster " gives "Roadster".
    m_strName = typed.Trimmed() == loaded ? m_strLoadedName : typed.Trimmed();
  }
  // The name becomes the file's name: a name with a folder in it would
  // send the save elsewhere.
  if (pDX->m_bSaveAndValidate && pDX->IsActive() && !IsPlainFileName(m_strName)) {
    pDX->Fail(Motlog::Tr(
        "The profile name is also the name of its file: it cannot be empty, \".\" or \"..\", "
        "and cannot contain \"/\"."));
  }
  if (pDX->m_bSaveAndValidate && pDX->IsActive() && !FitsFileName(m_strName)) {
    pDX->Fail(Motlog::Tr("The profile name is too long to be the name of its file."));
  }
  DDX_Text(pDX, IDC_DEALERSHIP, m_strDealership);
  DDX_Text(pDX, IDC_CAR_VIN, m_strVIN);
  DDX_Text(pDX, IDC_CAR_YEAR, m_fYear);
  DDV_MinMaxFloat(pDX, m_fYear, 1800, 3000);
  DDX_Text(pDX, IDC_ORIGINAL_ODOMETER, m_fOriginalOdometer);
  DDV_MinMaxFloat(pDX, m_fOriginalOdometer, 0, 100000000);
}
