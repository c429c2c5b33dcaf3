#include "CFuelRecordDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CFuelChecks.h"
#include "CFuelMileageRecord.h"
#include "CHistoryLists.h"
#include "EditorResources.h"
#include "InputPanel.h"
#include "MessageBox.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNAMIC(CFuelRecordDlg, CDialog)

CFuelRecordDlg::CFuelRecordDlg(CWnd* pParent) : CDialog(IDD, pParent) {
  RegisterEditorResources();
  MapNotify(IDC_START_UNKNOWN, BN_CLICKED, &CFuelRecordDlg::OnUnknownClicked);
}

void CFuelRecordDlg::LoadFromRecord(const CFuelMileageRecord& record) {
  m_date = record.GetDate();
  m_fQuantity = record.GetQuantity();
  m_fCurrentOdometer = record.GetOdometer();
  m_fStartOdometer = record.GetStartOdometer();
  m_strConditions = record.GetConditions();
  m_fFuelCost = record.GetCost();
  m_strNotes = record.GetNote();
  m_bStartUnknown = record.IsStartUnknown();
  m_bFilledUp = record.IsPartialFill() ? FALSE : TRUE;
}

void CFuelRecordDlg::SaveToRecord(CFuelMileageRecord& record) const {
  CopyToRecord(record);
  if (m_pHistoryLists != nullptr) m_pHistoryLists->AddEntry(m_strConditions, HISTORY_CONDITIONS);
}

void CFuelRecordDlg::CopyToRecord(CFuelMileageRecord& record) const {
  record.SetDate(m_date);
  record.SetQuantity(m_fQuantity);
  record.SetOdometer(m_fCurrentOdometer);
  record.SetStartOdometer(m_fStartOdometer);
  record.SetConditions(m_strConditions);
  record.SetCost(m_fFuelCost);
  record.SetNote(m_strNotes);
  record.SetStartUnknown(m_bStartUnknown);
  record.SetPartialFill(m_bFilledUp ? FALSE : TRUE);
}

void CFuelRecordDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_START_ODOMETER, m_fStartOdometer);
  DDV_MinMaxFloat(pDX, m_fStartOdometer, 0.f, 10000000.f);
  DDX_CBString(pDX, IDC_CONDITIONS, m_strConditions);
  DDV_MaxChars(pDX, m_strConditions, 255);
  DDX_DateTimeCtrl(pDX, IDC_DATE, m_date);
  DDX_Text(pDX, IDC_QUANTITY, m_fQuantity);
  DDX_Text(pDX, IDC_CURRENT_ODOMETER, m_fCurrentOdometer);
  DDX_Text(pDX, IDC_NOTES, m_strNotes);
  DDV_MaxChars(pDX, m_strNotes, CRecordBase::kMaxNoteLength);
  DDX_Text(pDX, IDC_FUEL_COST, m_fFuelCost);
  DDX_Check(pDX, IDC_START_UNKNOWN, m_bStartUnknown);
  DDX_Check(pDX, IDC_FILLED_UP, m_bFilledUp);
  if (pDX->m_bSaveAndValidate || pDX->HasFailed()) return;

  // Opening: the start edit follows the box, and the remembered conditions
  // join the list, which sorts them. The edit field keeps the record's text.
  OnUnknownClicked();
  if (m_pHistoryLists == nullptr) return;
  auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CONDITIONS));
  const CStringArray* list = m_pHistoryLists->GetList(HISTORY_CONDITIONS);
  if (combo == nullptr || list == nullptr) return;
  for (const CString& text : list->Items()) combo->AddString(text);
}

BOOL CFuelRecordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pEditing != nullptr) SetWindowText(Motlog::Tr("Edit Fuel Record"));
  if (CWnd* box = GetDlgItem(IDC_START_UNKNOWN)) {
    box->SetToolTipText(
        Motlog::Tr("A fill-up was missed before this one: the distance since the last fill-up "
                   "cannot be matched to fuel, so it counts in no economy. Its cost still counts "
                   "in the totals."));
  }
  if (CWnd* box = GetDlgItem(IDC_FILLED_UP)) {
    box->SetToolTipText(
        Motlog::Tr("Clear for a top-up: its fuel and distance count toward the next full tank's "
                   "economy."));
  }
  SHSipPreference(this, SIP_UP);
  return TRUE;
}

void CFuelRecordDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!m_amountWarning.Check(*this, {IDC_FUEL_COST})) return;
  if (m_pCarLog != nullptr) {
    // The entry as it would be saved; an edited fill-up keeps its other bits.
    CFuelMileageRecord entry;
    if (m_pEditing != nullptr) {
      entry = *m_pEditing;
    } else {
      entry.InitNew();
    }
    CopyToRecord(entry);
    entry.ComputeEconomy();
    const std::vector<CString> problems =
        CFuelChecks::CheckEntry(*m_pCarLog, entry, m_pEditing, ShownToUser);
    if (!problems.empty()) {
      CString text = Motlog::Tr("This fill-up looks wrong:");
      for (const CString& problem : problems) text += "\n" + problem;
      text += "\n\n" + Motlog::Tr("Save anyway?");
      if (AfxMessageBox(text, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return;
    }
  }
  EndDialog(IDOK);
}

void CFuelRecordDlg::OnUnknownClicked() {
  if (CWnd* edit = GetDlgItem(IDC_START_ODOMETER)) {
    edit->EnableWindow(IsDlgButtonChecked(IDC_START_UNKNOWN) == 0);
  }
}
