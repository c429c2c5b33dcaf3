// CDialog: a modal dialog built from a dialog template of the resources.
// The program derives from it, binds members to controls in
// DoDataExchange and runs it with DoModal.
//
// Calling order, as the program uses it: construct, copy values into the
// members, DoModal; when it returns IDOK, copy the members back. DoModal
// builds the controls, runs OnInitDialog (which fills the controls from the
// members) and waits for OK or Cancel. OK runs the exchange outwards and
// closes the dialog only when every value was accepted.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "CWnd.h"

class CDataExchange;
class CDialogDriver;
class CPropertySheet;

class CDialog : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CDialog)

 public:
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Shows the dialog and returns IDOK or IDCANCEL once it has closed (-1 when
  // the template does not exist). The controls exist only during DoModal.
  virtual INT_PTR DoModal();
  // Closes the dialog with `nResult` as DoModal's result.
  void EndDialog(int nResult);
  // Runs DoDataExchange in one direction. Outwards, a refused value shows
  // its message, focuses its control and gives FALSE.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  UINT GetTemplateID() const { return m_nIDTemplate; }
  // The control `nID`, or null (no such control, or the dialog is not open).
  CWnd* GetDlgItem(int nID) const;
  void SetDlgItemText(int nID, const CString& text);
  CString GetDlgItemText(int nID) const;
  void CheckDlgButton(int nID, UINT nCheck);
  UINT IsDlgButtonChecked(int nID) const;

  // The dialog's notification table first, then OK (id IDOK) and Cancel
  // (id IDCANCEL), then the command routing of CWnd.
  BOOL OnCommand(UINT nID, int nCode) override;

  // Runs the first exchange (inwards); TRUE lets the first control take the
  // focus.
  virtual BOOL OnInitDialog();
  // Runs the exchange outwards and closes with IDOK when it succeeds.
  virtual void OnOK();
  // Closes with IDCANCEL. Escape and the window's close button come here.
  virtual void OnCancel();

 protected:
  virtual void DoDataExchange(CDataExchange* pDX);

  // Adds a handler for the notification `nCode` of control `nID`.
  template <typename T>
  void MapNotify(int nID, int nCode, void (T::*handler)()) {
    T* self = static_cast<T*>(this);
    m_notify[{nID, nCode}] = [self, handler] { (self->*handler)(); };
  }

  CWnd* m_pParentWnd;

 private:
  friend class CDialogDriver;
  friend class CPropertySheet;

  // Builds the template's controls as children of `container`; FALSE when
  // the template does not exist.
  BOOL CreateControls(QWidget* container);
  void DestroyControls();
  // The control Tab reaches last; null when there is none.
  QWidget* LastInTabOrder() const;
  void FocusFirstControl();
  BOOL IsEnded() const { return m_bEnded; }

  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
  UINT m_nIDTemplate;
  int m_nResult = -1;
  BOOL m_bEnded = FALSE;
  std::map<std::pair<int, int>, std::function<void()>> m_notify;
};
