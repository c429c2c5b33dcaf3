/*
 * Both parts are read from the settings store at each call, each with a fallback, then joined as
 * in "/home/a/Motlog/Untitled.cmr".
 */
#include "LastProfile.h"

#include "DocumentsFolder.h"
#include "Settings.h"

namespace {
const CString kSection = "Motlog";
}

CString GetLastProfileFolder() {
  // The fallback is computed before the lookup, so the default folder is created if missing even
  // when "FilePath" is set.
  return GetSettingsStore().GetProfileString(kSection, "FilePath", GetDefaultDocumentsFolder());
}

CString GetLastProfileName() {
  return GetSettingsStore().GetProfileString(kSection, "ProfileName", "Untitled");
}

CString GetLastProfilePath() { return GetLastProfileFolder() + "/" + GetLastProfileName() + ".cmr"; }
