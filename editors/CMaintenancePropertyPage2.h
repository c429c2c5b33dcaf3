// CMaintenancePropertyPage2: the second page of the service-visit sheet:
// parts, labor and their total, and the notes. The total follows parts
// plus labor as the user types, and stays an ordinary field of its own.
#pragma once

#include "CAmountWarning.h"
#include "CPropertyPage.h"
#include "CString.h"

class CMaintenancePropertyPage2 : public CPropertyPage {
  MOTLOG_DECLARE_DYNCREATE(CMaintenancePropertyPage2)

 public:
  enum : UINT { IDD = 150 };
  enum : int {
    IDC_LABEL_PARTS = 1040,
    IDC_PARTS = 1037,
    IDC_LABEL_LABOR = 1041,
    IDC_LABOR = 1038,
    IDC_LABEL_TOTAL = 1042,
    IDC_TOTAL = 1039,
    IDC_LABEL_NOTES = 1043,
    IDC_NOTES = 1044,
  };

  CMaintenancePropertyPage2();

  BOOL OnSetActive() override;
  // Leaving the page (or OK): the exchange, then a warning, once, about an
  // amount that cannot be stored as typed (CAmountWarning).
  BOOL OnKillActive() override;
  // Parts or labor changed: the total becomes their sum, read leniently
  // (a text that is not a number counts as 0), shown with two decimals.
  void OnCostChange();

  // Dialog data.
  float m_fLabor = 0;
  float m_fParts = 0;
  float m_fTotal = 0;
  CString m_strNotes;

 protected:
  // Labor and parts are written before the total, so the page opens with
  // the stored total even where it differs from their sum.
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CAmountWarning m_amountWarning;
};
