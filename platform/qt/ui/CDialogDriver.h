// What a test driver is handed when a dialog or property sheet opens: the
// controls by id, worked as a person would (typing goes through the
// control's own checks and limits, clicks raise the control's
// notifications), and the buttons that end the dialog. For a property sheet
// the controls are those of the page on screen.
#pragma once

#include <vector>

#include "CString.h"
#include "CTime.h"
#include "WinTypes.h"

class QWidget;
class CDialog;
class CPropertySheet;
class CWnd;

class CDialogDriver {
 public:
  explicit CDialogDriver(CDialog* pDialog) : m_pDialog(pDialog) {}
  explicit CDialogDriver(CPropertySheet* pSheet) : m_pSheet(pSheet) {}

  // The dialog's template number; for a sheet, that of the page on screen.
  UINT GetTemplateID() const;
  CString GetCaption() const;
  // The CDialog or CPropertySheet itself.
  CWnd* GetWindow() const;
  // The top-level widget (pictures of the dialog are taken from it).
  QWidget* GetWidget() const;
  // Null when the dialog (or the page on screen) has no control `nID`.
  CWnd* GetControl(int nID) const;

  // Replaces the text as typing would: an edit that takes digits only
  // refuses other text, and a length limit cuts it.
  void SetText(int nID, const CString& text);
  CString GetText(int nID) const;
  void Click(int nID);
  // Clicks the check box when its state differs.
  void SetCheck(int nID, BOOL bChecked);
  BOOL GetCheck(int nID) const;
  // Picks the local date of `date` in a date field, as from its calendar.
  void SetDate(int nID, CTime date);
  CTime GetDate(int nID) const;
  // Empties a date field that may hold no date; whether it holds a date.
  void ClearDate(int nID);
  BOOL HasDate(int nID) const;
  // Gives the control the keyboard focus (its window becomes active).
  void Focus(int nID);
  // Whether the control has (or will have, when its window is active) the
  // focus within its window.
  BOOL HasFocus(int nID) const;
  BOOL IsEnabled(int nID) const;
  BOOL IsVisible(int nID) const;
  std::vector<CString> GetComboItems(int nID) const;

  // Presses OK; TRUE when the dialog closed (every value was accepted).
  BOOL PressOK();
  void PressCancel();
  BOOL IsOpen() const;

  // Property sheets.
  int GetPageCount() const;
  int GetActivePage() const;
  // Clicks the tab of page `nPage`; TRUE when that page is now on screen.
  BOOL SelectPage(int nPage);

 private:
  CDialog* ActiveDialog() const;
  QWidget* ControlWidget(int nID) const;

  CDialog* m_pDialog = nullptr;
  CPropertySheet* m_pSheet = nullptr;
};
