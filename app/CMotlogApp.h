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

  // Tells the user, once per run, that the settings cannot be read or saved
  // (where they are kept and why) when that is so. TRUE when it is so.
  BOOL CheckSettingsStore() override;
  void OnSettingsNotSaved() override;

 private:
  BOOL m_bToldSettings = FALSE;
};
