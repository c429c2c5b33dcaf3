// CProfileStartup: the start-up routine of the record view's first pass.
// On the first run it makes the user's first profile (or offers the ones
// the documents folder already holds) and opens the preferences; on later
// runs it reopens the last profile, or makes a new one when that cannot be
// read, and shows the Garage above it when the documents folder holds more
// than one profile. A profile named on the command line comes before either
// (and then no Garage is shown).
#pragma once

#include "CString.h"
#include "WinTypes.h"

class CMotlogView;
class CProfileFiles;

class CProfileStartup {
 public:
  CProfileStartup(CMotlogView& view, CProfileFiles& files);
  CProfileStartup(const CProfileStartup&) = delete;
  CProfileStartup& operator=(const CProfileStartup&) = delete;

  // A profile to open at start-up instead of the last one (the command line).
  void SetStartupFile(const CString& path) { m_strStartupFile = path; }
  // Once per run (the document counts the runs); never inside itself while
  // its own dialogs let passes run.
  void Run();
  // The currency symbol of the user's locale, as the preferences' default.
  static void SetDefaultCurrency();

 private:
  // On a first run whose documents folder already holds profiles: offers to
  // open one of them. TRUE when one was opened.
  BOOL OfferExistingProfiles();

  CMotlogView& m_view;
  CProfileFiles& m_files;
  CString m_strStartupFile;
  BOOL m_bInStartup = FALSE;
};
