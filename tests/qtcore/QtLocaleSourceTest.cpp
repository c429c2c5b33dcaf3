/*
 * Checks the locale data read through Qt, and the amounts and dates formatted from it, against
 * expected texts written as UTF-8 bytes. Two tests query a source directly, built from a named
 * locale or from the process environment, and one compares the default source item by item with
 * the built-in US English one. The last two install a source with SetLocaleSource and look at
 * finished texts. The environment and the installed source are shared by the whole process, so the
 * tests that change them put them back at the end; they use EXPECT checks, which let a failing
 * test still reach that cleanup.
 */
#include <gtest/gtest.h>

#include <QLocale>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CLocaleFormatter.h"
#include "CMoneySum.h"
#include "CQtLocaleSource.h"

namespace {
// The expected answers are texts even for codes and counts, because GetLocaleInfo answers each
// item as a string. Position "0" goes with "$0.00" and "3" with "0,00 €" in the amounts tested
// further down.
struct LocaleCase {
  const char* name;
  const char* digits;
  const char* symbol;
  const char* decimal;
  const char* position;
  const char* dateOrder;
  const char* dateSeparator;
  const char* january;
  const char* may;
};

// What Qt's own locale data says; "C" is the C/POSIX locale.
const LocaleCase kLocales[] = {
    {"C", "2", "$", ".", "0", "0", "/", "Jan", "May"},
    {"en_US", "2", "$", ".", "0", "0", "/", "Jan", "May"},
    {"de_DE", "2", "\xE2\x82\xAC", ",", "3", "1", ".", "Jan.", "Mai"},
    {"fr_FR", "2", "\xE2\x82\xAC", ",", "3", "1", "/", "janv.", "mai"},
    {"ja_JP", "0", "\xEF\xBF\xA5", ".", "0", "2", "/", "1\xE6\x9C\x88", "5\xE6\x9C\x88"},
    {"nl_NL", "2", "\xE2\x82\xAC", ",", "2", "1", "-", "jan.", "mei"},
    {"hu_HU", "2", "Ft", ",", "3", "2", ". ", "jan.", "m\xC3\xA1j."},
};

// The comparison goes through std::string so that it compares characters, not pointers.
QLocale Make(const char* name) {
  return std::string(name) == "C" ? QLocale::c() : QLocale(QString::fromLatin1(name));
}
}  // namespace

TEST(QtLocaleSource, ItemsOfRealLocales) {
  for (const LocaleCase& c : kLocales) {
    SCOPED_TRACE(c.name);
    const CQtLocaleSource source(Make(c.name));
    auto item = [&](LocaleItem i) { return source.GetLocaleInfo(i).ToUtf8(); };
    EXPECT_EQ(item(LocaleItem::CurrencyDigits), c.digits);
    EXPECT_EQ(item(LocaleItem::CurrencySymbol), c.symbol);
    // One expected value serves both separators, since a source built from a single locale has the
    // same one for money and plain numbers; the environment test below is where they differ.
    EXPECT_EQ(item(LocaleItem::MoneyDecimalSep), c.decimal);
    EXPECT_EQ(item(LocaleItem::NumberDecimalSep), c.decimal);
    EXPECT_EQ(item(LocaleItem::CurrencyPosition), c.position);
    EXPECT_EQ(item(LocaleItem::DateOrder), c.dateOrder);
    EXPECT_EQ(item(LocaleItem::DateSeparator), c.dateSeparator);
    EXPECT_EQ(item(AbbrevMonthItem(1)), c.january);
    EXPECT_EQ(item(AbbrevMonthItem(5)), c.may);
  }
}

TEST(QtLocaleSource, SystemLocaleUnderPosixIsUsEnglish) {
  // The tests run with LC_ALL=C, as a machine with LANG unset does.
  const CQtLocaleSource source;
  const CUsEnglishLocale us;
  // The loop walks the enumerators by number and takes AbbrevMonthName12 as the last; an item
  // added after it is compared only if this bound moves too.
  for (int i = 0; i <= static_cast<int>(LocaleItem::AbbrevMonthName12); ++i) {
    const auto item = static_cast<LocaleItem>(i);
    EXPECT_EQ(source.GetLocaleInfo(item), us.GetLocaleInfo(item)) << i;
  }
}

// Money, plain numbers and dates are expected to choose their locales separately. With LANG=C and
// LC_MONETARY=de_DE.UTF-8, the symbol is the euro and the money separator a comma, while numbers
// keep the point and dates stay in the C order with "May".
TEST(QtLocaleSource, EachCategoryFollowsItsOwnVariable) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* symbol;
    const char* moneyDecimal;
    const char* numberDecimal;
    const char* dateOrder;
    const char* may;
  } const cases[] = {
      {{}, "$", ".", ".", "0", "May"},
      {{{"LANG", "C"}, {"LC_MONETARY", "de_DE.UTF-8"}}, "\xE2\x82\xAC", ",", ".", "0", "May"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_NUMERIC", "C"}}, "\xE2\x82\xAC", ",", ".", "1", "Mai"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}}, "$", ".", ",", "0", "May"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_TIME", "en_US.UTF-8"}}, "\xE2\x82\xAC", ",", ",", "0", "May"},
      // LC_ALL is over every category; an empty variable counts as unset.
      {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MONETARY", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
       "\xE2\x82\xAC",
       ",",
       ",",
       "1",
       "mai"},
      {{{"LC_ALL", ""}, {"LC_MONETARY", ""}, {"LANG", "de_DE@euro"}},
       "\xE2\x82\xAC",
       ",",
       ",",
       "1",
       "Mai"},
      {{{"LANG", "POSIX"}}, "$", ".", ".", "0", "May"},
      {{{"LANG", "C.UTF-8"}, {"LC_MONETARY", "xx_XX.UTF-8"}}, "$", ".", ".", "0", "May"},
  };
  // A variable used in a case must be listed here, or it would leak into the following cases and
  // outlive the test.
  const char* const kVariables[] = {"LC_ALL", "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LANG"};
  // The optional keeps a variable that was unset apart from one set to an empty text, so that each
  // is restored as it was.
  std::map<std::string, std::optional<std::string>> saved;
  for (const char* v : kVariables) {
    const char* value = std::getenv(v);
    // The value is copied, because the pointer from getenv may not survive the setenv and unsetenv
    // calls below.
    saved[v] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.env));
    // Clearing the whole list first leaves only the variables of this case in force, whatever the
    // machine or the previous case had set.
    for (const char* v : kVariables) unsetenv(v);
    for (const auto& [name, value] : c.env) setenv(name.c_str(), value.c_str(), 1);
    // Built inside the loop, after the variables are set, as it gets no locale and has to find it
    // in the environment.
    const CQtLocaleSource source;
    auto item = [&](LocaleItem i) { return source.GetLocaleInfo(i).ToUtf8(); };
    EXPECT_EQ(item(LocaleItem::CurrencySymbol), c.symbol);
    EXPECT_EQ(item(LocaleItem::MoneyDecimalSep), c.moneyDecimal);
    EXPECT_EQ(item(LocaleItem::NumberDecimalSep), c.numberDecimal);
    EXPECT_EQ(item(LocaleItem::DateOrder), c.dateOrder);
    EXPECT_EQ(item(AbbrevMonthItem(5)), c.may);
  }
  for (const auto& [name, value] : saved) {
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}

// Single-digit days and months are padded with a space, hence " 5. 3.2003". The 2 passed to
// FormatMonthYear moves the month on, across the year's end: November 2003 becomes January 2004.
TEST(QtLocaleSource, FormatterShowsGermanAmountsAndDates) {
  const CQtLocaleSource german(QLocale(QStringLiteral("de_DE")));
  SetLocaleSource(&german);
  const CLocaleFormatter fmt;
  EXPECT_EQ(fmt.FormatCurrency(1234.5f).ToUtf8(), "1.234,50 \xE2\x82\xAC");
  EXPECT_EQ(fmt.FormatDate(CTime(2003, 3, 5, 12, 0, 0)).ToUtf8(), " 5. 3.2003");
  EXPECT_EQ(fmt.FormatMonthYear(CTime(2003, 11, 5, 12, 0, 0), 2).ToUtf8(), "Jan. 2004");
  SetLocaleSource(nullptr);
}

// The window groups an amount's digits as the locale does, with the
// locale's own separator of groups (French: a narrow no-break space); the
// exported page and the command line write them without groups. A negative
// amount shows as zero, and once stored (a warning of the editors) with a
// minus sign in front.
TEST(QtLocaleSource, AmountsInTheLocalesGroupsOfDigits) {
  struct Amount {
    float amount;
    const char* window;
    const char* ungrouped;
  };
  struct Case {
    const char* locale;
    std::vector<Amount> amounts;
    const char* negativeStored;  // -1267.02 once stored, in the window
    const char* unitPrice;       // 1234.5678 per volume unit, in the window
  };
  // The French texts are split after \xAF because a hex escape takes in all hex digits that
  // follow, so "\xAF267" would not end at the byte. The float nearest 1234567.88 is 1234567.875,
  // which still shows as ,88 with two decimals.
  const Case cases[] = {
      {"de_DE",
       {{0, "0,00 \xE2\x82\xAC", "0,00 \xE2\x82\xAC"},
        {999.99f, "999,99 \xE2\x82\xAC", "999,99 \xE2\x82\xAC"},
        {1267.02f, "1.267,02 \xE2\x82\xAC", "1267,02 \xE2\x82\xAC"},
        {1234567.88f, "1.234.567,88 \xE2\x82\xAC", "1234567,88 \xE2\x82\xAC"},
        {-1267.02f, "0,00 \xE2\x82\xAC", "0,00 \xE2\x82\xAC"}},
       "-1.267,02 \xE2\x82\xAC",
       "1.234,568 \xE2\x82\xAC"},
      {"fr_FR",
       {{0, "0,00 \xE2\x82\xAC", "0,00 \xE2\x82\xAC"},
        {999.99f, "999,99 \xE2\x82\xAC", "999,99 \xE2\x82\xAC"},
        {1267.02f,
         "1\xE2\x80\xAF"
         "267,02 \xE2\x82\xAC",
         "1267,02 \xE2\x82\xAC"},
        {1234567.88f,
         "1\xE2\x80\xAF"
         "234\xE2\x80\xAF"
         "567,88 \xE2\x82\xAC",
         "1234567,88 \xE2\x82\xAC"},
        {-1267.02f, "0,00 \xE2\x82\xAC", "0,00 \xE2\x82\xAC"}},
       "-1\xE2\x80\xAF"
       "267,02 \xE2\x82\xAC",
       "1\xE2\x80\xAF"
       "234,568 \xE2\x82\xAC"},
      {"en_US",
       {{0, "$0.00", "$0.00"},
        {999.99f, "$999.99", "$999.99"},
        {1267.02f, "$1,267.02", "$1267.02"},
        {1234567.88f, "$1,234,567.88", "$1234567.88"},
        {-1267.02f, "$0.00", "$0.00"}},
       "-$1,267.02",
       "$1,234.568"},
      // The C locale groups no digits.
      {"C",
       {{0, "$0.00", "$0.00"},
        {999.99f, "$999.99", "$999.99"},
        {1267.02f, "$1267.02", "$1267.02"},
        {1234567.88f, "$1234567.88", "$1234567.88"},
        {-1267.02f, "$0.00", "$0.00"}},
       "-$1267.02",
       "$1234.568"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    const CQtLocaleSource source(Make(c.locale));
    SetLocaleSource(&source);
    const CLocaleFormatter fmt;
    for (const Amount& a : c.amounts) {
      SCOPED_TRACE(a.amount);
      EXPECT_EQ(fmt.FormatCurrency(a.amount).ToUtf8(), a.window);
      EXPECT_EQ(fmt.FormatCurrency(a.amount, false).ToUtf8(), a.ungrouped);
      // Many amounts in a row come out the same.
      std::u16string texts;
      // Both forms go into one string, which also shows that Append adds to the text already
      // there. For 1267.02 in en_US the result is "$1,267.02|$1267.02".
      CLocaleFormatter::MoneyForm().Append(texts, a.amount);
      texts += u'|';
      CLocaleFormatter::MoneyForm(0, false).Append(texts, a.amount);
      EXPECT_EQ(CString(texts).ToUtf8(), std::string(a.window) + "|" + a.ungrouped);
    }
    // This static call is given no formatter or locale, so it must run while the source is still
    // installed.
    EXPECT_EQ(CMoneySum::ShowStored(-1267.02).ToUtf8(), c.negativeStored);
    // A unit price shows three decimals where the amounts above show two: 1234.5678 is rounded up
    // to 1234.568.
    EXPECT_EQ(fmt.FormatUnitPrice(1234.5678).ToUtf8(), c.unitPrice);
    // The source is local to this pass of the loop and was installed by address, so it is taken
    // out before it is destroyed.
    SetLocaleSource(nullptr);
  }
}
