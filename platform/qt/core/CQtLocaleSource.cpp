#include "CQtLocaleSource.h"

#include <QString>

#include "QtString.h"

namespace {
struct DatePattern {
  CString order = "0";      // "0" month first, "1" day first, "2" year first
  CString separator = "/";  // the literal text between the first two fields
};

bool IsDateField(QChar c) { return c == u'd' || c == u'M' || c == u'y'; }

// Reads a Qt date format such as "dd.MM.yy" or "yyyy/MM/dd". Text in single
// quotes is literal ('' is one quote).
DatePattern ParseShortDate(const QString& format) {
  DatePattern pattern;
  QString fields;  // the first letter of each field, in order
  QString separator;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size() && fields.size() < 2; ++i) {
    const QChar c = format[i];
    if (c == u'\'') {
      if (i + 1 < format.size() && format[i + 1] == u'\'') {
        if (fields.size() == 1) separator += c;
        ++i;
      } else {
        quoted = !quoted;
      }
    } else if (!quoted && IsDateField(c)) {
      if (i == 0 || format[i - 1] != c) fields += c;  // a run of one letter is one field
    } else if (fields.size() == 1) {
      separator += c;
    }
  }
  if (fields.isEmpty()) return pattern;
  if (fields[0] == u'y') pattern.order = "2";
  if (fields[0] == u'd') pattern.order = "1";
  if (fields.size() == 2) pattern.separator = FromQString(separator);
  return pattern;
}

struct MoneyPattern {
  int digits = 2;
  CString position = "0";  // "0" $1, "1" 1$, "2" $ 1, "3" 1 $
};

// Qt keeps no money items of its own: they are read back from how the locale
// writes an amount in its currency ("$1.25", "1,25 €", "￥1").
MoneyPattern ParseMoney(const QLocale& locale, const QString& symbol) {
  MoneyPattern pattern;
  QString text = locale.toCurrencyString(1.25, symbol);
  const qsizetype at = symbol.isEmpty() ? -1 : text.indexOf(symbol);
  if (at >= 0) text.remove(at, symbol.size());

  qsizetype firstDigit = -1, lastDigit = -1;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i].isDigit()) {
      if (firstDigit < 0) firstDigit = i;
      lastDigit = i;
    }
  }
  const QString point = locale.decimalPoint();
  const qsizetype dot = firstDigit < 0 ? -1 : text.indexOf(point, firstDigit);
  pattern.digits = 0;
  if (dot >= 0) {
    for (qsizetype i = dot + point.size(); i < text.size() && text[i].isDigit(); ++i) {
      ++pattern.digits;
    }
  }

  if (at < 0 || firstDigit < 0) return pattern;
  const bool before = at <= firstDigit;
  const QString gap =
      before ? text.mid(at, firstDigit - at) : text.mid(lastDigit + 1, at - lastDigit - 1);
  bool spaced = false;
  for (QChar c : gap) spaced = spaced || c.isSpace();  // also no-break spaces
  pattern.position = before ? (spaced ? "2" : "0") : (spaced ? "3" : "1");
  return pattern;
}
}  // namespace

CQtLocaleSource::CQtLocaleSource()
    : CQtLocaleSource(CategoryLocale("LC_MONETARY"), CategoryLocale("LC_NUMERIC"),
                      CategoryLocale("LC_TIME")) {}

QLocale CQtLocaleSource::CategoryLocale(const char* category) {
  QByteArray name;
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    name = qgetenv(variable);
    if (!name.isEmpty()) break;
  }
  // "C", "POSIX" and "C.UTF-8" name the C locale; so does no name at all.
  const qsizetype end = name.indexOf('.');
  const QByteArray base = end < 0 ? name : name.left(end);
  if (base.isEmpty() || base == "C" || base == "POSIX") return QLocale::c();
  return QLocale(QString::fromLatin1(name));
}

CQtLocaleSource::CQtLocaleSource(const QLocale& monetary, const QLocale& numeric,
                                 const QLocale& time) {
  // m_items starts with the US English conventions, which the C locale keeps.
  if (monetary.language() != QLocale::C) {
    const QString symbol = monetary.currencySymbol(QLocale::CurrencySymbol);
    const MoneyPattern money = ParseMoney(monetary, symbol);
    m_items.Set(LocaleItem::CurrencySymbol, FromQString(symbol));
    m_items.Set(LocaleItem::CurrencyCode,
                FromQString(monetary.currencySymbol(QLocale::CurrencyIsoCode)));
    m_items.Set(LocaleItem::CurrencyDigits, CString::Format("%d", money.digits));
    m_items.Set(LocaleItem::CurrencyPosition, money.position);
    m_items.Set(LocaleItem::MoneyDecimalSep, FromQString(monetary.decimalPoint()));
    // Qt groups an amount's digits as it groups a number's ("1.267,02 €").
    if (!(monetary.numberOptions() & QLocale::OmitGroupSeparator)) {
      m_items.Set(LocaleItem::MoneyGroupSep, FromQString(monetary.groupSeparator()));
    }
  }

  if (numeric.language() != QLocale::C) {
    m_items.Set(LocaleItem::NumberDecimalSep, FromQString(numeric.decimalPoint()));
    if (!(numeric.numberOptions() & QLocale::OmitGroupSeparator)) {
      m_items.Set(LocaleItem::NumberGroupSep, FromQString(numeric.groupSeparator()));
    }
  }

  if (time.language() != QLocale::C) {
    const DatePattern date = ParseShortDate(time.dateFormat(QLocale::ShortFormat));
    m_items.Set(LocaleItem::DateOrder, date.order);
    m_items.Set(LocaleItem::DateSeparator, date.separator);
    for (int month = 1; month <= 12; ++month) {
      m_items.Set(AbbrevMonthItem(month), FromQString(time.monthName(month, QLocale::ShortFormat)));
    }
  }
}
