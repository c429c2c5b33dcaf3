// Saves a profile and the history file in a loop, the two versions of
// CrashLogs.h in turn, as the program saves after every change, until it is
// killed. Usage: crash_saver FOLDER FIRST-VERSION. Writes one byte to
// standard output when its first save begins.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "CFile.h"
#include "CProfileFile.h"
#include "CrashLogs.h"
#include "Settings.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  CMemorySettingsStore settings;  // the preferences a save writes stay here
  SetSettingsStore(&settings);
  CTime::OverrideCurrentTime(kCrashNow);
  const std::string folder = argv[1];
  const CString profile = CFile::FromNativePath(folder + "/Van.cmr");
  const CString history = CFile::FromNativePath(folder + "/motlog.crd");
  std::unique_ptr<CMotlogord> logs[2] = {CrashLog(0), CrashLog(1)};
  CHistoryLists lists[2] = {CrashHistory(0), CrashHistory(1)};
  if (::write(STDOUT_FILENO, "s", 1) != 1) return 2;
  for (int version = std::atoi(argv[2]) % 2;; version ^= 1) {
    if (!CProfileFile::Write(profile, *logs[version], nullptr)) return 1;
    if (!CProfileFile::WriteHistory(history, lists[version], nullptr)) return 1;
  }
}
