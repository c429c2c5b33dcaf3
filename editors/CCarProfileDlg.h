// CCarProfileDlg: the car's details. The profile name is also the name of
// the profile's file, so it must be a plain file name.
#pragma once

#include <functional>

#include "CCarProfile.h"
#include "CDialog.h"

class CCarProfileDlg : public CDialog {
 public:
  explicit CCarProfileDlg(CWnd* pParent = nullptr);

  void LoadFromProfile(const CCarProfile& profile);
  // Setters in the profile's order: make, model, name, purchase date,
  // dealership, original odometer, VIN, year.
  void SaveToProfile(CCarProfile& profile) const;

  // Whether `name` can name a file in the profile folder: not empty, not
  // "." or "..", no '/' and no NUL.
  static bool IsPlainFileName(const CString& name);
  // Whether "NAME.cmr" fits in one file name (NAME_MAX bytes).
  static bool FitsFileName(const CString& name);

  // Asked on OK, once every value was accepted, whether the profile may
  // take the name confirmed (it may ask the user itself). When it says no,
  // the dialog stays open with the name selected.
  void SetNameCheck(std::function<bool(const CString&)> check) { m_nameCheck = std::move(check); }
  void OnOK() override;

  CTime m_timePurchase;
  CString m_strMake;
  CString m_strModel;
  CString m_strName;
  CString m_strDealership;
  CString m_strVIN;
  float m_fYear = 0;
  float m_fOriginalOdometer = 0;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  std::function<bool(const CString&)> m_nameCheck;
  // The name the profile had when the dialog was filled.
  CString m_strLoadedName;
};
