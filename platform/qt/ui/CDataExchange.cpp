/*
 * Moves values between a dialog's variables and its controls, in the direction m_bSaveAndValidate
 * gives. Each DDX_ function finds its control through PrepareCtrl, and a DDV_ check refers to the
 * control prepared last, so it must directly follow its own exchange. Fail ends the work: the DDX_
 * and DDV_ functions ask IsActive first and then return. A control that is absent or of the wrong
 * type is skipped, and the value stays untouched.
 */
#include "CDataExchange.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CDialog.h"
#include "CEdit.h"
#include "Translation.h"
#include "internal/NumberText.h"

namespace {
// The messages of a refusal, in the program's words.
CString NumberWanted() { return Motlog::Tr("Please type a number in this field."); }
CString WholeNumberWanted() { return Motlog::Tr("Please type a whole number in this field."); }
}  // namespace

CWnd* CDataExchange::PrepareCtrl(int nID) {
  // Stored even when the dialog lacks the control, so that a later Fail does not blame the one
  // before.
  m_nLastControl = nID;
  return m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(nID) : nullptr;
}

void CDataExchange::Fail(const CString& message) {
  // The first refusal wins; its message and control are not overwritten.
  if (m_bFailed) return;
  m_bFailed = TRUE;
  m_nFailedControl = m_nLastControl;
  m_strMessage = message;
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
  if (!pDX->IsActive()) return;
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (control == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = control->GetWindowText();
  } else {
    control->SetWindowText(value);
  }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
  if (!pDX->IsActive()) return;
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (control == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    control->SetWindowText(FormatDialogFloat(value));
    return;
  }
  // Parsed into a temporary, so refused text leaves `value` as it was.
  const std::optional<float> read = ParseDialogFloat(control->GetWindowText());
  if (!read) {
    pDX->Fail(NumberWanted());
    return;
  }
  value = *read;
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
  if (!pDX->IsActive()) return;
  CWnd* control = pDX->PrepareCtrl(nIDC);
  if (control == nullptr) return;
  if (!pDX->m_bSaveAndValidate) {
    control->SetWindowText(CString::Format("%d", value));
    return;
  }
  const std::optional<int> read = ParseDialogInt(control->GetWindowText());
  if (!read) {
    pDX->Fail(WholeNumberWanted());
    return;
  }
  value = *read;
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
  if (!pDX->IsActive()) return;
  CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->GetLastControl());
  if (!pDX->m_bSaveAndValidate) {
    // The limit stops further typing only; text that was already longer stays, which is why the
    // length is checked again on the way out.
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetLimitText(nChars);
    if (auto* combo = dynamic_cast<CComboBox*>(control)) combo->LimitText(nChars);
    return;
  }
  // Exactly `nChars` passes: with a limit of 20, 20 characters are accepted and 21 refused.
  if (value.GetLength() > nChars) {
    pDX->Fail(
        Motlog::Tr("This text is too long: at most %n characters fit in this field.", nullptr, nChars));
  }
}

void DDV_MinMaxFloat(CDataExchange* pDX, float value, float minVal, float maxVal) {
  // After a failed DDX_Text `value` still holds its old number, so it must not be checked.
  // Inwards, a stored value out of range is shown without complaint.
  if (!pDX->IsActive() || !pDX->m_bSaveAndValidate) return;
  if (value < minVal || value > maxVal) {
    pDX->Fail(CString::Format(Motlog::Tr("Please type a number between %s and %s in this field."),
                              FormatDialogFloat(minVal), FormatDialogFloat(maxVal)));
  }
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
  if (!pDX->IsActive() || !pDX->m_bSaveAndValidate) return;
  if (value < minVal || value > maxVal) {
    pDX->Fail(CString::Format(
        Motlog::Tr("Please type a whole number between %d and %d in this field."), minVal, maxVal));
  }
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
  if (!pDX->IsActive()) return;
  auto* button = dynamic_cast<CButton*>(pDX->PrepareCtrl(nIDC));
  if (button == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = button->GetCheck();
  } else {
    button->SetCheck(value);
  }
}

// Inwards a prefix is enough: "Gal" selects the item "Gallons", and that longer text is what comes
// back. An empty value matches no item and so clears the field.
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
  if (!pDX->IsActive()) return;
  auto* combo = dynamic_cast<CComboBox*>(pDX->PrepareCtrl(nIDC));
  if (combo == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    value = combo->GetWindowText();
  } else if (combo->SelectString(-1, value) == CB_ERR) {
    combo->SetWindowText(value);
  }
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value, BOOL& bHasDate) {
  if (!pDX->IsActive()) return;
  auto* picker = dynamic_cast<CDateTimeCtrl*>(pDX->PrepareCtrl(nIDC));
  if (picker == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    // Asked before anything is read, so a refusal leaves both `value` and `bHasDate` unchanged.
    if (const CString refusal = picker->GetRefusal(); !refusal.IsEmpty()) {
      pDX->Fail(refusal);
      return;
    }
    bHasDate = picker->HasDate();
    if (bHasDate) value = picker->GetTime();
  } else {
    picker->SetTime(value);
    // Comes after SetTime so that the absence of a date has the last word.
    if (!bHasDate) picker->SetNoDate();
  }
}

// Does not ask HasDate, so it suits only fields that must hold a date.
void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value) {
  if (!pDX->IsActive()) return;
  auto* picker = dynamic_cast<CDateTimeCtrl*>(pDX->PrepareCtrl(nIDC));
  if (picker == nullptr) return;
  if (pDX->m_bSaveAndValidate) {
    if (const CString refusal = picker->GetRefusal(); !refusal.IsEmpty()) {
      pDX->Fail(refusal);
      return;
    }
    value = picker->GetTime();
  } else {
    picker->SetTime(value);
  }
}
