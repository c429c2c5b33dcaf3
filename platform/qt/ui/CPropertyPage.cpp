/*
 * Gives a page its default answers to the sheet: it accepts being shown, may be left only if its
 * exchange succeeds, and does nothing more on OK or Cancel.
 */
#include "CPropertyPage.h"

#include "CResources.h"

MOTLOG_IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage(UINT nIDTemplate) : CDialog(nIDTemplate, nullptr) {}

BOOL CPropertyPage::OnSetActive() { return TRUE; }

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

CString CPropertyPage::GetCaption() const {
  const CDialogTemplate* tmpl = CResources::FindDialog(GetTemplateID());
  return tmpl != nullptr ? CString(tmpl->caption) : CString();
}
