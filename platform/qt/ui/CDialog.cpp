/*
 * Runs a template's dialog from building its controls to handing back a result. DoModal creates
 * the window and controls, lets OnInitDialog fill them, then waits in the window's own loop or
 * lets a UI driver work the dialog. Control notifications arrive in OnCommand, and OK and Cancel
 * end in EndDialog, which records the result that DoModal returns after the controls are gone.
 */
#include "CDialog.h"

#include <QApplication>
#include <QDialog>

#include "CButton.h"
#include "CDataExchange.h"
#include "CDialogDriver.h"
#include "CEdit.h"
#include "CResources.h"
#include "CWinApp.h"
#include "DialogBuilder.h"
#include "IUiDriver.h"
#include "MessageBox.h"
#include "ModalWindow.h"
#include "QtString.h"

MOTLOG_IMPLEMENT_DYNAMIC(CDialog, CWnd)

struct CDialog::Impl {
  BuiltControls controls;
};

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_pParentWnd(pParentWnd), m_pImpl(std::make_unique<Impl>()), m_nIDTemplate(nIDTemplate) {}

CDialog::~CDialog() {
  // The wrappers go before the window whose child widgets they stand for; DoModal keeps the same
  // order.
  DestroyControls();
  DestroyWindow();
}

BOOL CDialog::CreateControls(QWidget* container) {
  const CDialogTemplate* tmpl = CResources::FindDialog(m_nIDTemplate);
  if (tmpl == nullptr) return FALSE;
  BuildDialogControls(*tmpl, container, this, m_pImpl->controls);
  return TRUE;
}

// Replacing the whole struct empties the wrappers, the id map and the tab order together, so
// GetDlgItem gives null afterwards instead of a stale pointer.
void CDialog::DestroyControls() { m_pImpl->controls = BuiltControls(); }

QWidget* CDialog::LastInTabOrder() const {
  const std::vector<QWidget*>& order = m_pImpl->controls.tabOrder;
  return order.empty() ? nullptr : order.back();
}

INT_PTR CDialog::DoModal() {
  const CDialogTemplate* tmpl = CResources::FindDialog(m_nIDTemplate);
  if (tmpl == nullptr) return -1;
  auto* window = new ModalWindow(
      ModalParentWidget(m_pParentWnd), [this] { OnOK(); }, [this] { OnCancel(); });
  AttachWidget(window, m_pParentWnd, 0);
  // A template without a caption still names the program, as every window does.
  const QString caption = QString::fromUtf8(tmpl->caption);
  window->setWindowTitle(caption.isEmpty() ? ToQString(AfxGetAppName()) : caption);
  // The window takes the size its controls' layout asks for.
  CreateControls(window);
  // Reset before OnInitDialog, which may itself call EndDialog; the window is then never shown and
  // that result is returned. The reset also lets one object run DoModal again.
  m_nResult = -1;
  m_bEnded = FALSE;
  if (OnInitDialog() != FALSE) FocusFirstControl();
  if (!m_bEnded) {
    if (IUiDriver* driver = GetUiDriver()) {
      window->setWindowModality(Qt::ApplicationModal);
      window->show();
      CDialogDriver handle(this);
      driver->OnDialog(handle);
      // A driver that returns without ending the dialog has cancelled it.
      if (!m_bEnded) EndDialog(IDCANCEL);
    } else {
      window->exec();
      if (!m_bEnded) m_nResult = IDCANCEL;
    }
  }
  DestroyControls();
  DestroyWindow();
  return m_nResult;
}

void CDialog::EndDialog(int nResult) {
  m_nResult = nResult;
  m_bEnded = TRUE;
  // With any other kind of widget, only the result and the flag are set.
  if (auto* window = dynamic_cast<ModalWindow*>(GetWidget())) window->Finish(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  // DoDataExchange has returned by now, so the failure is read from dx. The message comes first,
  // so that the focus is set after its box has closed.
  if (!dx.HasFailed()) return TRUE;
  AfxMessageBox(dx.GetFailMessage(), MB_OK | MB_ICONWARNING);
  if (CWnd* control = GetDlgItem(dx.GetFailedControl())) {
    control->SetFocus();
    if (auto* edit = dynamic_cast<CEdit*>(control)) edit->SetSel(0, -1);
  }
  return FALSE;
}

CWnd* CDialog::GetDlgItem(int nID) const {
  const auto it = m_pImpl->controls.byId.find(nID);
  return it == m_pImpl->controls.byId.end() ? nullptr : it->second;
}

void CDialog::SetDlgItemText(int nID, const CString& text) {
  if (CWnd* control = GetDlgItem(nID)) control->SetWindowText(text);
}

CString CDialog::GetDlgItemText(int nID) const {
  CWnd* control = GetDlgItem(nID);
  return control != nullptr ? control->GetWindowText() : CString();
}

void CDialog::CheckDlgButton(int nID, UINT nCheck) {
  if (auto* button = dynamic_cast<CButton*>(GetDlgItem(nID))) button->SetCheck(int(nCheck));
}

UINT CDialog::IsDlgButtonChecked(int nID) const {
  auto* button = dynamic_cast<CButton*>(GetDlgItem(nID));
  return button != nullptr ? UINT(button->GetCheck()) : 0u;
}

BOOL CDialog::OnCommand(UINT nID, int nCode) {
  const auto it = m_notify.find({int(nID), nCode});
  if (it != m_notify.end()) {
    // The copy keeps the handler alive while it runs, even if it changes m_notify. A handler
    // mapped to a click on IDOK or IDCANCEL takes the place of the default below.
    const std::function<void()> handler = it->second;
    handler();
    return TRUE;
  }
  if (nCode == BN_CLICKED && nID == UINT(IDOK)) {
    OnOK();
    return TRUE;
  }
  if (nCode == BN_CLICKED && nID == UINT(IDCANCEL)) {
    OnCancel();
    return TRUE;
  }
  return CWnd::OnCommand(nID, nCode);
}

void CDialog::FocusFirstControl() {
  // The first field takes the focus with its text
  // selected, so that typing replaces it.
  for (const auto& wrapper : m_pImpl->controls.wrappers) {
    QWidget* w = wrapper->GetWidget();
    // This runs before the window is shown, when isVisible would be false for every control;
    // isHidden picks out those hidden on purpose.
    if (w == nullptr || !w->isEnabled() || w->isHidden() ||
        (w->focusPolicy() & Qt::TabFocus) == 0) {
      continue;
    }
    w->setFocus(Qt::TabFocusReason);
    if (auto* edit = dynamic_cast<CEdit*>(wrapper.get())) edit->SetSel(0, -1);
    return;
  }
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  if (UpdateData(TRUE)) EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// A dialog that binds no members passes every exchange, so its OK closes at once.
void CDialog::DoDataExchange(CDataExchange*) {}
