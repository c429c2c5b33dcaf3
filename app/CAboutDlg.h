// CAboutDlg: the about box, with the program's version.
#pragma once

#include "CDialog.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg();
  // Centres the box and shows the version, 1.0p12.
  BOOL OnInitDialog() override;
};
