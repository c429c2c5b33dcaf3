// The start-up routine: the first run's first profile, or the last one.
#include "CProfileStartup.h"

#include <QDir>
#include <QFileInfo>

#include "CFileDialog.h"
#include "CGarage.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CProfileFiles.h"
#include "CWinApp.h"
#include "DocumentsFolder.h"
#include "Locale.h"
#include "MessageBox.h"
#include "QtString.h"
#include "Settings.h"
#include "Translation.h"

namespace {
const CString kSection = "Motlog";

CWinApp& App() { return *AfxGetApp(); }
}  // namespace

CProfileStartup::CProfileStartup(CMotlogView& view, CProfileFiles& files)
    : m_view(view), m_files(files) {}

void CProfileStartup::Run() {
  CMotlogDoc* doc = m_view.GetDocument();
  // Its own dialogs let passes run; the routine never runs inside itself.
  if (doc == nullptr || doc->GetStartupCount() != 0 || m_bInStartup) return;
  m_bInStartup = TRUE;
  App().CheckSettingsStore();
  const SettingsAccess access = GetSettingsStore().GetAccess();
  const int runOnce = App().GetProfileInt(kSection, "RunOnce", 0);
  // Settings that exist but cannot be read or written are unknown, not
  // absent: such a start is no first run.
  const BOOL settingsUnknown = access.exists && (!access.readable || !access.writable);
  BOOL opened = FALSE;
  if (!m_strStartupFile.IsEmpty()) {
    const CString name = FromQString(QFileInfo(ToQString(m_strStartupFile)).completeBaseName());
    opened = m_files.OpenProfileFile(
        FromQString(QFileInfo(ToQString(m_strStartupFile)).absoluteFilePath()), name);
  }
  if (opened) {
    // A profile given on the command line is the user's first profile.
    if (runOnce == 0 && !settingsUnknown) {
      App().WriteProfileInt(kSection, "RunOnce", 1);
      SetDefaultCurrency();
    }
  } else if (runOnce == 0 && !settingsUnknown) {
    App().WriteProfileInt(kSection, "RunOnce", 1);
    if (!OfferExistingProfiles()) {
      m_view.MakeNewProfile(TRUE);
      m_view.SaveProfile();
    }
    SetDefaultCurrency();
    m_view.OnPreferences();
  } else {
    if (!m_files.LoadLastProfile()) {
      // Without readable settings the last profile is not known: the
      // profiles already in the documents folder are offered first.
      if (!(settingsUnknown && OfferExistingProfiles())) {
        m_view.MakeNewProfile(TRUE);
        m_view.SaveProfile();
      }
    }
    // A user of several cars sees them all, over the last one opened.
    std::vector<CString> profiles;
    CGarage::ProfilesIn(GetDefaultDocumentsFolder(), &profiles);
    if (profiles.size() > 1) m_view.OnGarage();
  }
  doc->IncrementStartupCount();
  m_bInStartup = FALSE;
}

BOOL CProfileStartup::OfferExistingProfiles() {
  const CString folder = GetDefaultDocumentsFolder();
  const QStringList found =
      QDir(ToQString(folder)).entryList({QStringLiteral("*.cmr")}, QDir::Files, QDir::Name);
  if (found.isEmpty()) return FALSE;
  QStringList names;
  for (const QString& file : found.mid(0, 5)) names << QFileInfo(file).completeBaseName();
  if (found.size() > 5) names << QStringLiteral("...");
  const CString question = CString::Format(
      Motlog::Tr(
          "The folder %s already holds car profiles (%s).\n\nOpen one of them instead of making a "
          "new profile?"),
      folder, FromQString(names.join(QStringLiteral(", "))));
  if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES) return FALSE;
  CFileDialog dialog(TRUE, CString(), CString(), OFN_EXPLORER,
                     Motlog::Tr("Car Maint. Records (*.cmr)|*.cmr||"));
  dialog.SetInitialFolder(folder);
  if (dialog.DoModal() != IDOK) return FALSE;
  return m_files.OpenProfileFile(dialog.GetPathName(), dialog.GetFileTitle());
}

void CProfileStartup::SetDefaultCurrency() {
  App().WriteProfileString("MotlogPrefs", "DollarString",
                           GetLocaleSource().GetLocaleInfo(LocaleItem::CurrencySymbol).Left(511));
}
