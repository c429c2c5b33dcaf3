/*
 * Exchanges the costs and notes of a service visit with the page's controls and refills the total
 * whenever parts or labor change. Changes to the total itself are not watched, so a typed total
 * stands until one of the other two changes again. Leaving the page runs the exchange and then the
 * amount warning, and either can refuse.
 */
#include "CMaintenancePropertyPage2.h"

#include "CDataExchange.h"
#include "CLocaleFormatter.h"
#include "CRecordBase.h"
#include "EditorResources.h"
#include "InputPanel.h"
#include "LenientNumber.h"

MOTLOG_IMPLEMENT_DYNCREATE(CMaintenancePropertyPage2, CPropertyPage)

CMaintenancePropertyPage2::CMaintenancePropertyPage2() : CPropertyPage(IDD) {
  RegisterEditorResources();
  MapNotify(IDC_PARTS, EN_CHANGE, &CMaintenancePropertyPage2::OnCostChange);
  MapNotify(IDC_LABOR, EN_CHANGE, &CMaintenancePropertyPage2::OnCostChange);
}

void CMaintenancePropertyPage2::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NOTES, m_strNotes);
  DDV_MaxChars(pDX, m_strNotes, CRecordBase::kMaxNoteLength);
  DDX_Text(pDX, IDC_LABOR, m_fLabor);
  DDV_MinMaxFloat(pDX, m_fLabor, 0.f, 100000000.f);
  DDX_Text(pDX, IDC_PARTS, m_fParts);
  DDV_MinMaxFloat(pDX, m_fParts, 0.f, 100000000.f);
  DDX_Text(pDX, IDC_TOTAL, m_fTotal);
  DDV_MinMaxFloat(pDX, m_fTotal, 0.f, 100000000.f);
}

BOOL CMaintenancePropertyPage2::OnSetActive() {
  const BOOL accepted = CPropertyPage::OnSetActive();
  SHSipPreference(this, SIP_UP);
  return accepted;
}

BOOL CMaintenancePropertyPage2::OnKillActive() {
  if (!CPropertyPage::OnKillActive()) return FALSE;
  return m_amountWarning.Check(*this, {IDC_PARTS, IDC_LABOR, IDC_TOTAL});
}

void CMaintenancePropertyPage2::OnCostChange() {
  const double parts = ReadLeadingNumber(GetDlgItemText(IDC_PARTS));
  const double labor = ReadLeadingNumber(GetDlgItemText(IDC_LABOR));
  // The sum is narrowed to float, the type of m_fTotal, so the edit shows what would be stored:
  // 1000000.25 + 234567.64 becomes 1234567.875 and is shown as 1234567.88.
  const float total = static_cast<float>(parts + labor);
  // In the locale's form, as the fields beside it; no digit groups, as in
  // every field the dialog reads back.
  SetDlgItemText(IDC_TOTAL, CLocaleFormatter().FormatNumber(total, 2, false));
}
