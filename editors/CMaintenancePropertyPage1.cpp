#include "CMaintenancePropertyPage1.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "CHistoryLists.h"
#include "EditorResources.h"
#include "InputPanel.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNCREATE(CMaintenancePropertyPage1, CPropertyPage)

CMaintenancePropertyPage1::CMaintenancePropertyPage1() : CPropertyPage(IDD) {
  RegisterEditorResources();
  MapNotify(IDC_NEXT_ODOMETER, EN_CHANGE, &CMaintenancePropertyPage1::OnNextOdometerChange);
  // The user's own change of the date, or the calendar opened to choose
  // one; moving the focus through the field asks for nothing.
  MapNotify(IDC_NEXT_DATE, DTN_DATETIMECHANGE, &CMaintenancePropertyPage1::OnNextDateChange);
  MapNotify(IDC_NEXT_DATE, DTN_DROPDOWN, &CMaintenancePropertyPage1::OnNextDateChange);
}

BOOL CMaintenancePropertyPage1::OnInitDialog() {
  // The page's controls are new (a sheet shown again builds them afresh),
  // so they are prepared once more.
  m_bControlsPrepared = 0;
  return CPropertyPage::OnInitDialog();
}

void CMaintenancePropertyPage1::DoDataExchange(CDataExchange* pDX) {
  CPropertyPage::DoDataExchange(pDX);
  DDX_DateTimeCtrl(pDX, IDC_DATE, m_date);
  DDX_Text(pDX, IDC_ODOMETER, m_fOdometer);
  DDV_MinMaxFloat(pDX, m_fOdometer, 0.f, 100000000.f);
  DDX_CBString(pDX, IDC_ITEM, m_strItem);
  DDV_MaxChars(pDX, m_strItem, 255);
  DDX_CBString(pDX, IDC_SHOP, m_strShop);
  DDX_Text(pDX, IDC_WARRANTY, m_nWarranty);
  DDV_MinMaxInt(pDX, m_nWarranty, 0, 1000);
  // The next service may have no date: the picker can be left empty.
  if (auto* picker = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_NEXT_DATE))) {
    picker->AllowNoDate(Motlog::Tr("No date"));
  }
  DDX_DateTimeCtrl(pDX, IDC_NEXT_DATE, m_nextServiceDate, m_bHasNextServiceDate);
  DDX_Text(pDX, IDC_NEXT_ODOMETER, m_fNextServiceOdometer);
  DDV_MinMaxFloat(pDX, m_fNextServiceOdometer, 0.f, 100000000.f);
  DDX_Check(pDX, IDC_APPOINTMENT, m_bAppointment);
  DDX_Check(pDX, IDC_TASK, m_bTask);
  if (!m_bControlsPrepared && pDX->IsActive()) {
    m_bControlsPrepared = 1;
    PrepareControls(!pDX->m_bSaveAndValidate);
  }
}

void CMaintenancePropertyPage1::PrepareControls(BOOL bFillLists) {
  // The two units the preferences offer have labels of their own, so that a
  // language can write the unit in its own case (French "Garantie (mois) :").
  CString label;
  if (m_strWarrantyUnits.IsEmpty()) {
    label = Motlog::Tr("Warranty:");
  } else if (m_strWarrantyUnits == CString("Months")) {
    label = Motlog::Tr("Warranty (Months):");
  } else if (m_strWarrantyUnits == CString("Years")) {
    label = Motlog::Tr("Warranty (Years):");
  } else {
    label = CString::Format(Motlog::Tr("Warranty (%s):"),
                            ShowUnitInText(ShownToUser, m_strWarrantyUnits));
  }
  SetDlgItemText(IDC_LABEL_WARRANTY, label);
  if (!bFillLists || m_pHistoryLists == nullptr) return;
  // Shops first, then items, each in list order; the boxes sort them.
  const struct {
    int control;
    int list;
  } boxes[] = {{IDC_SHOP, HISTORY_SHOPS}, {IDC_ITEM, HISTORY_ITEMS}};
  for (const auto& box : boxes) {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(box.control));
    const CStringArray* list = m_pHistoryLists->GetList(box.list);
    if (combo == nullptr || list == nullptr) continue;
    for (const CString& text : list->Items()) combo->AddString(text);
  }
}

BOOL CMaintenancePropertyPage1::OnSetActive() {
  const BOOL accepted = CPropertyPage::OnSetActive();
  SHSipPreference(this, SIP_UP);
  return accepted;
}

void CMaintenancePropertyPage1::OnNextOdometerChange() { CheckDlgButton(IDC_TASK, 1); }

void CMaintenancePropertyPage1::OnNextDateChange() { CheckDlgButton(IDC_APPOINTMENT, 1); }
