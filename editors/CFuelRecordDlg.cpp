/*
 * Exchanges a copy of a fill-up with the controls and, on OK, tests it in stages: the field
 * exchange, the amount warning, then the checks against the car log, if one is set. Each stage can
 * keep the dialog open, and the caller's record changes only in SaveToRecord. SetCarLog must come
 * before the dialog is shown, as the title depends on it.
 */
#include "CFuelRecordDlg.h"

#include "CDataExchange.h"
#include "CFuelChecks.h"
#include "CHistoryLists.h"
#include "EditorResources.h"
#include "EditorRows.h"
#include "InputPanel.h"
#include "MessageBox.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNAMIC(CFuelRecordDlg, CDialog)

CFuelRecordDlg::CFuelRecordDlg(CWnd* pParent) : CDialog(IDD, pParent) {
  RegisterEditorResources();
  MapNotify(IDC_START_UNKNOWN, BN_CLICKED, &CFuelRecordDlg::OnUnknownClicked);
}

void CFuelRecordDlg::LoadFromRecord(const CFuelMileageRecord& record) { m_entry = record; }

void CFuelRecordDlg::SaveToRecord(CFuelMileageRecord& record) const {
  CopyEditorFields(m_entry, record);
  // Texts are remembered here and not in OnOK, so a cancelled dialog adds none to the lists.
  if (m_pHistoryLists != nullptr) RememberEditorTexts(m_entry, *m_pHistoryLists);
}

void CFuelRecordDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  ExchangeEditorFields(pDX, m_entry);
  if (pDX->m_bSaveAndValidate || pDX->HasFailed()) return;

  // Opening: the start edit follows the box, and the remembered conditions
  // join the list, which sorts them. The edit field keeps the record's text.
  OnUnknownClicked();
  PrepareEditorControls(*this, RECORD_FUEL, m_pHistoryLists);
}

BOOL CFuelRecordDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (m_pEditing != nullptr) SetWindowText(Motlog::Tr("Edit Fuel Record"));
  SHSipPreference(this, SIP_UP);
  return TRUE;
}

void CFuelRecordDlg::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (!m_amountWarning.Check(*this, EditorAmountControls(RECORD_FUEL))) return;
  if (m_pCarLog != nullptr) {
    // The entry as it would be saved; an edited fill-up keeps its other bits.
    CFuelMileageRecord entry;
    if (m_pEditing != nullptr) {
      entry = *m_pEditing;
    } else {
      entry.InitNew();
    }
    CopyEditorFields(m_entry, entry);
    // The copy of an edited record still holds the economy of its old figures, so it is worked out
    // again before the checks.
    entry.ComputeEconomy();
    const std::vector<CString> problems =
        CFuelChecks::CheckEntry(*m_pCarLog, entry, m_pEditing, ShownToUser);
    if (!problems.empty()) {
      CString text = Motlog::Tr("This fill-up looks wrong:");
      for (const CString& problem : problems) text += "\n" + problem;
      text += "\n\n" + Motlog::Tr("Save anyway?");
      // No is the default button, so pressing Enter by habit returns to the entry.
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
