// Writes the page of the small test log to the path given, as Export HTML
// writes it (US English formatting); with "metric" after the path, the car
// is kept in kilometres and litres and shows its economy in L/100 km.
#include <cstdio>
#include <cstring>
#include <string>

#include "CHtmlReport.h"
#include "Locale.h"
#include "SampleLog.h"

int main(int argc, char** argv) {
  const bool metric = argc == 3 && std::strcmp(argv[2], "metric") == 0;
  if (argc != 2 && !metric) {
    std::fprintf(stderr, "usage: write_sample_page OUT.htm [metric]\n");
    return 2;
  }
  const CFixedLocale locale;
  SetLocaleSource(&locale);
  auto log = SampleLog();
  if (metric) {
    log->GetPrefs()->SetDistanceUnits("Kilometers");
    log->GetPrefs()->SetVolumeUnits("Liters");
    log->GetPrefs()->SetEconomyUnits("L/100 km");
  }
  std::string error;
  if (!CHtmlReport::Export(CString::FromUtf8(argv[1]), *log, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
