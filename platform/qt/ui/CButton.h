// CButton: a push button or check box. A click is sent to the parent window
// as the button's command number.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CButton)

 public:
  // A push button (or, with BS_AUTOCHECKBOX, a check box) at `rect` in the
  // parent's client pixels.
  BOOL Create(const CString& caption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);
  // 1 when a check box is checked, else 0.
  int GetCheck() const;
  void SetCheck(int nCheck);
};
