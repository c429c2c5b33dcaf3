// CMotlogApp: the application object. It opens the settings store, builds
// the single-document template and makes the first, empty document; the
// view's first paint then opens the profile. It answers the about box.
#pragma once

#include "CWinApp.h"

class CMotlogApp : public CWinApp {
 public:
  CMotlogApp();

  BOOL InitInstance() override;
  // Command 57664: the about box.
  void OnAppAbout();
};
