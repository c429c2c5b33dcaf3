/*
 * Works an open dialog or property sheet from code. Each call looks its control up afresh by id,
 * in the dialog or in the sheet's active page, so after a page change the same id can reach
 * another control. Input goes through the Qt widget where there is one to act on, while most
 * answers are read from the CWnd wrapper. A missing control makes actions do nothing and queries
 * give an empty or false value.
 */
#include "CDialogDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CDialog.h"
#include "CPropertySheet.h"
#include "DateField.h"
#include "QtString.h"

CDialog* CDialogDriver::ActiveDialog() const {
  // The constructors set just one of the two pointers. A sheet's active page may be null, which
  // the callers check.
  return m_pSheet != nullptr ? m_pSheet->GetActivePage() : m_pDialog;
}

CWnd* CDialogDriver::GetWindow() const {
  return m_pSheet != nullptr ? static_cast<CWnd*>(m_pSheet) : m_pDialog;
}

QWidget* CDialogDriver::GetWidget() const { return GetWindow()->GetWidget(); }

UINT CDialogDriver::GetTemplateID() const {
  CDialog* dialog = ActiveDialog();
  return dialog != nullptr ? dialog->GetTemplateID() : 0;
}

CString CDialogDriver::GetCaption() const { return GetWindow()->GetWindowText(); }

CWnd* CDialogDriver::GetControl(int nID) const {
  CDialog* dialog = ActiveDialog();
  return dialog != nullptr ? dialog->GetDlgItem(nID) : nullptr;
}

QWidget* CDialogDriver::ControlWidget(int nID) const {
  CWnd* control = GetControl(nID);
  return control != nullptr ? control->GetWidget() : nullptr;
}

void CDialogDriver::SetText(int nID, const CString& text) {
  QWidget* w = ControlWidget(nID);
  QLineEdit* edit = qobject_cast<QLineEdit*>(w);
  // A combo box that is not editable has no line edit, so edit becomes null and the text goes to
  // SetWindowText below.
  if (auto* combo = qobject_cast<QComboBox*>(w)) edit = combo->lineEdit();
  if (edit != nullptr) {
    edit->selectAll();
    edit->del();
    // Unlike setText, insert applies the edit's validator. Because the old text is deleted first,
    // a refused text leaves the edit empty.
    edit->insert(ToQString(text));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
    plain->setPlainText(ToQString(text));
  } else if (CWnd* control = GetControl(nID)) {
    control->SetWindowText(text);
  }
}

CString CDialogDriver::GetText(int nID) const {
  CWnd* control = GetControl(nID);
  return control != nullptr ? control->GetWindowText() : CString();
}

void CDialogDriver::Click(int nID) {
  // Qt ignores click() on a disabled button, so nothing is raised then, as with a real mouse.
  if (auto* button = qobject_cast<QAbstractButton*>(ControlWidget(nID))) button->click();
}

void CDialogDriver::SetCheck(int nID, BOOL bChecked) {
  // Any nonzero bChecked counts as 1 before comparing. When the state already matches there is no
  // click and so no notification.
  if (GetCheck(nID) != (bChecked ? 1 : 0)) Click(nID);
}

BOOL CDialogDriver::GetCheck(int nID) const {
  auto* button = qobject_cast<QAbstractButton*>(ControlWidget(nID));
  return button != nullptr && button->isChecked() ? TRUE : FALSE;
}

void CDialogDriver::SetDate(int nID, CTime date) {
  // A person picks the day; the control keeps its time of day.
  auto* field = dynamic_cast<DateField*>(ControlWidget(nID));
  if (field == nullptr) return;
  const struct tm day = date.GetLocalTm();
  field->Pick(QDate(day.tm_year + 1900, day.tm_mon + 1, day.tm_mday));
}

CTime CDialogDriver::GetDate(int nID) const {
  auto* picker = dynamic_cast<CDateTimeCtrl*>(GetControl(nID));
  return picker != nullptr ? picker->GetTime() : CTime();
}

void CDialogDriver::ClearDate(int nID) {
  // As a person empties the field: all of its text selected and deleted,
  // and the field left.
  auto* field = dynamic_cast<DateField*>(ControlWidget(nID));
  if (field == nullptr) return;
  field->selectAll();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
  QCoreApplication::sendEvent(field, &press);
  // Commit stands for leaving the field, since sending the key alone does not move the focus.
  field->Commit();
}

BOOL CDialogDriver::HasDate(int nID) const {
  auto* picker = dynamic_cast<CDateTimeCtrl*>(GetControl(nID));
  return picker != nullptr ? picker->HasDate() : FALSE;
}

void CDialogDriver::Focus(int nID) {
  QWidget* w = ControlWidget(nID);
  if (w == nullptr) return;
  // The window is activated first because setFocus takes effect only once its window is active.
  QApplication::setActiveWindow(w->window());
  w->setFocus(Qt::MouseFocusReason);
}

BOOL CDialogDriver::HasFocus(int nID) const {
  QWidget* w = ControlWidget(nID);
  if (w == nullptr) return FALSE;
  // Asks the window rather than the application, so the answer holds while the window is inactive.
  // The ancestor test covers controls whose inner widget has the focus, such as the line edit of
  // an editable combo box.
  QWidget* focus = w->window()->focusWidget();
  return focus != nullptr && (focus == w || w->isAncestorOf(focus)) ? TRUE : FALSE;
}

BOOL CDialogDriver::IsEnabled(int nID) const {
  CWnd* control = GetControl(nID);
  return control != nullptr && control->IsWindowEnabled();
}

BOOL CDialogDriver::IsVisible(int nID) const {
  CWnd* control = GetControl(nID);
  return control != nullptr && control->IsWindowVisible();
}

std::vector<CString> CDialogDriver::GetComboItems(int nID) const {
  std::vector<CString> items;
  if (auto* combo = dynamic_cast<CComboBox*>(GetControl(nID))) {
    for (int i = 0; i < combo->GetCount(); ++i) items.push_back(combo->GetLBText(i));
  }
  return items;
}

BOOL CDialogDriver::IsOpen() const {
  QWidget* w = GetWidget();
  return w != nullptr && w->isVisible();
}

BOOL CDialogDriver::PressOK() {
  if (m_pSheet != nullptr) {
    m_pSheet->OnOK();
  } else if (auto* ok = qobject_cast<QAbstractButton*>(ControlWidget(IDOK))) {
    ok->click();
  } else {
    m_pDialog->OnOK();
  }
  // A refused value leaves the window visible, which gives FALSE here.
  return !IsOpen();
}

void CDialogDriver::PressCancel() {
  if (m_pSheet != nullptr) {
    m_pSheet->OnCancel();
  } else if (auto* cancel = qobject_cast<QAbstractButton*>(ControlWidget(IDCANCEL))) {
    cancel->click();
  } else {
    m_pDialog->OnCancel();
  }
}

int CDialogDriver::GetPageCount() const {
  return m_pSheet != nullptr ? m_pSheet->GetPageCount() : 0;
}

int CDialogDriver::GetActivePage() const {
  // A plain dialog has no pages: the index is -1 and the count 0.
  return m_pSheet != nullptr ? m_pSheet->GetActiveIndex() : -1;
}

BOOL CDialogDriver::SelectPage(int nPage) {
  return m_pSheet != nullptr ? m_pSheet->SetActivePage(nPage) : FALSE;
}
