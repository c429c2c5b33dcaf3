#include "CButton.h"

#include <QCheckBox>
#include <QPushButton>

#include "QtString.h"
#include "WindowStyles.h"
#include "internal/ControlSignals.h"

MOTLOG_IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(const CString& caption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd,
                     UINT nID) {
  QWidget* parent = ParentWidget(pParentWnd);
  QAbstractButton* button = nullptr;
  if ((dwStyle & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
    button = new QCheckBox(ToQString(caption), parent);
  } else {
    auto* push = new QPushButton(ToQString(caption), parent);
    push->setAutoDefault(false);
    push->setFlat((dwStyle & BS_TYPEMASK) == BS_OWNERDRAW);
    push->setFocusPolicy(Qt::TabFocus);
    button = push;
  }
  button->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
  AttachWidget(button, pParentWnd, nID);
  ConnectControlSignals(button, pParentWnd, nID);
  button->setVisible((dwStyle & WS_VISIBLE) != 0);
  button->setEnabled((dwStyle & WS_DISABLED) == 0);
  return TRUE;
}

int CButton::GetCheck() const {
  auto* button = qobject_cast<QAbstractButton*>(GetWidget());
  return button != nullptr && button->isChecked() ? 1 : 0;
}

void CButton::SetCheck(int nCheck) {
  if (auto* button = qobject_cast<QAbstractButton*>(GetWidget())) button->setChecked(nCheck != 0);
}
