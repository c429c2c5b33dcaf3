// The record view's profile files, as its collaborators keep them: New
// here, everything else handed on.
#include "CCarProfileDlg.h"
#include "CCurrencies.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CWinApp.h"
#include "DesktopUnits.h"
#include "Locale.h"

void CMotlogView::LoadStartupProfile() { m_startup.Run(); }

namespace {
// A new car's units: the desktop's measurement system, and the currency the
// settings keep ("DollarString") or else the locale's.
void StartNewCarUnits(CUserPreferences& prefs) {
  // The new car has no file of its own yet: a change of units must not go
  // to the previous car's.
  prefs.SetProfileFile(CString());
  const CDesktopUnits units = GetDesktopUnits();
  prefs.SetDistanceUnits(units.distance);
  prefs.SetVolumeUnits(units.volume);
  prefs.SetEconomyUnits(units.economy);
  const ILocaleSource& locale = GetLocaleSource();
  const CString localeSymbol = locale.GetLocaleInfo(LocaleItem::CurrencySymbol);
  CString symbol = AfxGetApp()->GetProfileString("MotlogPrefs", "DollarString", CString());
  if (symbol.IsEmpty()) symbol = localeSymbol;
  prefs.SetCarCurrency(CCurrencies::FromSymbol(
      symbol, locale.GetLocaleInfo(LocaleItem::CurrencyCode), localeSymbol));
  prefs.StartNewCar();
}
}  // namespace

void CMotlogView::OnNewProfile() { MakeNewProfile(FALSE); }

void CMotlogView::MakeNewProfile(BOOL atStartup) {
  CMotlogDoc* doc = GetDocument();
  if (!m_files.OfferToSaveChanges()) return;
  // The new car's details come first: Cancel keeps the open profile, except
  // at start-up, where an unnamed new profile takes its place.
  CCarProfile details;
  details.InitNew();
  details.SetName(m_files.NewUntitledName(TRUE));
  CCarProfileDlg dialog(this);
  dialog.SetNameCheck(
      [this](const CString& name) { return m_files.AcceptProfileName(name, TRUE) != FALSE; });
  dialog.LoadFromProfile(details);
  const BOOL confirmed = dialog.DoModal() == IDOK;
  if (!confirmed && !atStartup) return;
  CMotlogord* log = GetLog();
  if (log->GetRecordCount() > 0) log->RemoveAllRecords();
  log->GetProfile()->InitNew();
  StartNewCarUnits(*log->GetPrefs());
  doc->GetHistoryLists()->AddDefaultEntries();
  m_files.ForgetFile();
  ForgetChanges();
  // The window and the question on closing name the log that a save would
  // write; it has no changes yet.
  log->GetProfile()->SetName(details.GetName());
  doc->SetTitle(details.GetName());
  doc->SetModifiedFlag(FALSE);
  // The old records are gone: the tree must not offer them.
  RebuildTree();
  Invalidate(TRUE);
  if (!confirmed) return;
  CCarProfile* profile = log->GetProfile();
  dialog.SaveToProfile(*profile);
  log->SetMaxOdometer(profile->GetOriginalOdometer());
  m_files.SetProfileName(profile->GetName());
  OnRecordsChanged();
  if (!doc->IsModified()) AfxGetApp()->AddToRecentFileList(GetProfileFilePath());
  // The units, before the first record; at start-up the preferences follow.
  if (!atStartup) OnPreferences();
}

void CMotlogView::OnOpenProfile() { m_files.OpenFromDialog(); }

void CMotlogView::OnOpenRecentProfile(int n) { m_files.OpenRecent(n); }

BOOL CMotlogView::OpenListedProfile(const CString& path) { return m_files.OpenListedProfile(path); }

void CMotlogView::OnGarage() { m_windows.ShowGarage(); }

CGarageWindow* CMotlogView::GetGarage() const { return m_windows.GetGarage(); }

void CMotlogView::SaveProfile() { m_files.SaveProfile(); }

BOOL CMotlogView::CanChangeProfile() { return m_files.CanChangeProfile(); }

void CMotlogView::OnProfileFileWritten(const CString& path, const CFileStamp& stamp) {
  m_files.OnProfileFileWritten(path, stamp);
}

void CMotlogView::SetProfileFile(const CString& path, const CString& name) {
  m_files.SetProfileFile(path, name);
}

CString CMotlogView::GetProfileFilePath() { return m_files.GetProfileFilePath(); }

CString CMotlogView::GetDialogFolder() { return m_files.GetDialogFolder(); }
