// The locale items that dates, money amounts and numbers are formatted and
// read with, taken from Qt locales. Qt carries its own locale data, so this
// works without locales generated on the system.
#pragma once

#include <QLocale>

#include "Locale.h"

class CQtLocaleSource : public ILocaleSource {
 public:
  // The user's locale of each category, as the C library picks it from the
  // environment: money items (their groups of digits too) from LC_MONETARY,
  // the decimal and group separators of numbers from LC_NUMERIC, dates and
  // month names from LC_TIME, LC_ALL over all of them and LANG where neither
  // is set. The items are read once: the environment of a running program
  // does not change. The C/POSIX locale (nothing set, or "C") gives the US
  // English conventions.
  CQtLocaleSource();
  // One locale for every category.
  explicit CQtLocaleSource(const QLocale& locale) : CQtLocaleSource(locale, locale, locale) {}
  CQtLocaleSource(const QLocale& monetary, const QLocale& numeric, const QLocale& time);

  // The locale the environment names for `category` ("LC_MONETARY",
  // "LC_NUMERIC", "LC_TIME"); an unknown name is the C locale.
  static QLocale CategoryLocale(const char* category);

  CString GetLocaleInfo(LocaleItem item) const override { return m_items.GetLocaleInfo(item); }

 private:
  CFixedLocale m_items;
};
