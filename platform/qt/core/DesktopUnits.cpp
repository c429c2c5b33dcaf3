/*
 * Picks starting unit names from the measurement locale; the C locale is tested before the switch
 * because Qt gives it a measurement system too.
 */
#include "DesktopUnits.h"

#include <QLocale>

#include "CQtLocaleSource.h"

CDesktopUnits GetDesktopUnits() {
  const QLocale locale = CQtLocaleSource::CategoryLocale("LC_MEASUREMENT");
  if (locale.language() == QLocale::C) return {"Miles", "Gallons", ""};
  switch (locale.measurementSystem()) {
    case QLocale::ImperialUSSystem:
      return {"Miles", "Gallons", "mpg"};
    case QLocale::ImperialUKSystem:
      return {"Miles", "Liters", "mpg (UK)"};
    default:
      return {"Kilometers", "Liters", "L/100 km"};
  }
}
