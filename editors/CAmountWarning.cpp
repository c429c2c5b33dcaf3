/*
 * Joins the texts of the given edits, passes them if they match those warned about last, and
 * otherwise stops at the first amount that storing would change; the same object must serve both
 * presses of OK, as it holds the warned texts.
 */
#include "CAmountWarning.h"

#include "CDialog.h"
#include "CEdit.h"
#include "CLocaleFormatter.h"
#include "CMoneySum.h"
#include "LenientNumber.h"
#include "MessageBox.h"
#include "Translation.h"

BOOL CAmountWarning::Check(CDialog& dialog, const std::vector<int>& ids) {
  CString texts;
  // The line break ends each text, so blank edits still differ from a new object's empty
  // m_strWarned, and 1 and 23 differ from 12 and 3.
  for (int id : ids) texts += dialog.GetDlgItemText(id) + "\n";
  if (texts == m_strWarned) return TRUE;
  const int digits = CLocaleFormatter::GetMoneyDigits();
  for (int id : ids) {
    const CString typed = dialog.GetDlgItemText(id).Trimmed();
    const double amount = ReadLeadingNumber(typed);
    if (CMoneySum::IsStoredAsTyped(amount, digits)) continue;
    m_strWarned = texts;
    const CString stored = CMoneySum::ShowStored(amount);
    AfxMessageBox(CString::Format(Motlog::Tr("%s cannot be stored as typed: an amount keeps about "
                                             "seven digits, so it would be stored as %s.\n\n"
                                             "Press OK again to keep it, or correct the amount."),
                                  typed, stored),
                  MB_OK | MB_ICONWARNING);
    if (CWnd* control = dialog.GetDlgItem(id)) {
      control->SetFocus();
      if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
    }
    return FALSE;
  }
  return TRUE;
}
