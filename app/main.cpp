// motlog: the program. `motlog` reopens the last profile, `motlog FILE.cmr`
// opens that profile instead.
#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "CMotlogApp.h"
#include "CQtLocaleSource.h"
#include "CQtSettingsStore.h"
#include "Locale.h"
#include "MotlogResources.h"

namespace {
constexpr const char* kUsage =
    "Usage: motlog [FILE.cmr]\n"
    "\n"
    "Motlog, a personal vehicle log: fuel fill-ups, service visits and their costs.\n"
    "Without a file it reopens the profile used last (the first start makes a new one);\n"
    "with a file it opens that car profile.\n"
    "\n"
    "Options:\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n";

// The text-only options are answered before any window is made, so they
// work without a display.
bool AnswerTextOption(int argc, char** argv, int* exitCode) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      *exitCode = 0;
      return true;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::puts("motlog 1.0p12");
      *exitCode = 0;
      return true;
    }
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  int exitCode = 0;
  if (AnswerTextOption(argc, argv, &exitCode)) return exitCode;
  static CMotlogApp theApp;
  CWinApp::SetSettingsFactory(
      [](const CString&, const CString&) { return std::make_unique<CQtSettingsStore>(); });
  RegisterMotlogResources();
  // The desktop finds the window's icon and name through the desktop entry.
  QGuiApplication::setDesktopFileName(QStringLiteral("motlog"));
  // Dates and money amounts follow the user's locale.
  static const CQtLocaleSource locale;
  SetLocaleSource(&locale);
  return AfxWinMain(argc, argv);
}
