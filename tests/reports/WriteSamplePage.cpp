// Writes the page of the small test log to the path given, as Export HTML
// writes it (US English formatting).
#include <cstdio>
#include <string>

#include "CHtmlReport.h"
#include "Locale.h"
#include "SampleLog.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_sample_page OUT.htm\n");
    return 2;
  }
  const CFixedLocale locale;
  SetLocaleSource(&locale);
  auto log = SampleLog();
  std::string error;
  if (!CHtmlReport::Export(CString::FromUtf8(argv[1]), *log, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
