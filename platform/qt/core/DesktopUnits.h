// The units a new car starts with: the desktop's own measurement system,
// from the locale the environment names for measurements (LC_ALL, else
// LC_MEASUREMENT, else LANG).
#pragma once

#include "CString.h"

struct CDesktopUnits {
  CString distance;  // a preference name: "Kilometers" or "Miles"
  CString volume;    // "Liters" or "Gallons"
  CString economy;   // an economy form ("L/100 km", "mpg", "mpg (UK)"), or empty
};

// Metric: kilometres, litres, L/100 km. US: miles, US gallons, mpg. UK:
// miles, litres, mpg (UK). The C/POSIX locale: the program's own defaults,
// miles and US gallons with the economy labelled by their letters (MPG).
CDesktopUnits GetDesktopUnits();
