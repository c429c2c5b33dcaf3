// CSaveChangesDlg: asks whether to save unsaved changes before New or Open.
// OK (IDOK) saves; "Don't Save" (IDCANCEL) goes on without saving.
#pragma once

#include "CDialog.h"

class CSaveChangesDlg : public CDialog {
 public:
  explicit CSaveChangesDlg(CWnd* pParent = nullptr);
};
