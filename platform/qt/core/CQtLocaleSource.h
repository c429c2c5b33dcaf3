// The locale items that dates and money amounts are formatted with, taken
// from a Qt locale (the system's by default). Qt carries its own locale data,
// so this works without locales generated on the system.
#pragma once

#include <QLocale>

#include "Locale.h"

class CQtLocaleSource : public ILocaleSource {
 public:
  // Reads the items once: Qt takes the system locale at start-up, so they do
  // not change while the program runs. The C/POSIX locale (no LANG, or "C")
  // gives the US English conventions.
  explicit CQtLocaleSource(const QLocale& locale = QLocale::system());

  CString GetLocaleInfo(LocaleItem item) const override { return m_items.GetLocaleInfo(item); }

 private:
  CFixedLocale m_items;
};
