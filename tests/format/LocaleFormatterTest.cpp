#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "CLocaleFormatter.h"
#include "DecimalText.h"
#include "Locale.h"

namespace {
// SetLocaleSource gets the address of a member, so TearDown has to clear it before the fixture is
// destroyed, or the source would point at a dead object. GoogleTest builds a new fixture for each
// test, so items changed in one test do not reach the next.
class FormatterTest : public ::testing::Test {
 protected:
  void SetUp() override { SetLocaleSource(&m_locale); }
  void TearDown() override { SetLocaleSource(nullptr); }
  CFixedLocale m_locale;
  CLocaleFormatter m_fmt;
};

// Day and month are different single digits, so both a swapped order and the padding of each show
// in the text.
const CTime k5March2003(2003, 3, 5, 12, 0, 0);
}  // namespace

TEST_F(FormatterTest, CurrencyRoundsAndShowsNegativesAsZero) {
  // Rounding can carry into the whole part: 12.996 is 1299.6 cents, which becomes 1300 and prints
  // as 13.00. Just under and over half a cent, 0.004 gives 0 cents and 0.006 gives 1.
  const std::pair<float, const char*> cases[] = {
      {1234.5f, "$1234.50"}, {12.996f, "$13.00"},
      {0.004f, "$0.00"},     {0.006f, "$0.01"},
      {-5.0f, "$0.00"},      {-0.3f, "$0.00"},
      {0.0f, "$0.00"},       {100000000.0f, "$100000000.00"},
  };
  for (const auto& [amount, want] : cases) EXPECT_EQ(m_fmt.FormatCurrency(amount).ToUtf8(), want);
}

TEST_F(FormatterTest, CurrencySymbolPositions) {
  // The literals are split after the symbol because a \x escape takes in all hex digits that
  // follow, so the 1 of 1234 would become part of the last byte. An unknown position such as 7, or
  // an empty one, is expected to act like 0.
  const std::pair<const char*, const char*> cases[] = {
      {"0",
       "\xE2\x82\xAC"
       "1234.50"},
      {"1", "1234.50\xE2\x82\xAC"},
      {"2", "\xE2\x82\xAC 1234.50"},
      {"3", "1234.50 \xE2\x82\xAC"},
      {"7",
       "\xE2\x82\xAC"
       "1234.50"},
      {"",
       "\xE2\x82\xAC"
       "1234.50"},
  };
  m_locale.Set(LocaleItem::CurrencySymbol, CString(u"\u20AC"));
  for (const auto& [position, want] : cases) {
    m_locale.Set(LocaleItem::CurrencyPosition, position);
    EXPECT_EQ(m_fmt.FormatCurrency(1234.5f).ToUtf8(), want) << position;
  }
}

TEST_F(FormatterTest, OtherMoneyDecimalCounts) {
  m_locale.Set(LocaleItem::MoneyDecimalSep, ",");
  m_locale.Set(LocaleItem::CurrencyDigits, "0");
  // An exact half goes up, not to the even neighbour: 1234.5 gives 1235, where rounding to even
  // would give 1234. The 2.5 below likewise gives 3, not 2.
  EXPECT_EQ(m_fmt.FormatCurrency(1234.5f).ToUtf8(), "$1235");
  m_locale.Set(LocaleItem::CurrencyDigits, "3");
  EXPECT_EQ(m_fmt.FormatCurrency(12.3456f).ToUtf8(), "$12,346");
  EXPECT_EQ(m_fmt.FormatCurrency(0.0004f).ToUtf8(), "$0,000");
  m_locale.Set(LocaleItem::CurrencyDigits, "");  // unreadable: no decimals
  EXPECT_EQ(m_fmt.FormatCurrency(2.5f).ToUtf8(), "$3");
  // One decimal: the tenths are printed as one digit, not as hundredths.
  m_locale.Set(LocaleItem::CurrencyDigits, "1");
  EXPECT_EQ(m_fmt.FormatCurrency(1234.5f).ToUtf8(), "$1234,5");
  EXPECT_EQ(m_fmt.FormatCurrency(0.04f).ToUtf8(), "$0,0");
  // 9.96 is 99.6 tenths, rounded to 100, so the carry has to reach a new leading digit.
  EXPECT_EQ(m_fmt.FormatCurrency(9.96f).ToUtf8(), "$10,0");
}

TEST_F(FormatterTest, HugeAndNonFiniteAmountsShowTheirValue) {
  // Each is the stored float's exact value, rounded to the money decimals;
  // the sanitizer run catches any conversion beyond a long long's range.
  const std::tuple<float, const char*, const char*> cases[] = {
      {9.3e18f, "2", "$9300000300729368576.00"},
      {9.2e18f, "2", "$9200000267938955264.00"},
      {FLT_MAX, "2", "$340282346638528859811704183484516925440.00"},
      {FLT_MAX, "9", "$340282346638528859811704183484516925440.000000000"},
      {16777215.0f, "2", "$16777215.00"},
      {0.125f, "2", "$0.13"},
      {std::numeric_limits<float>::infinity(), "2", "$0.00"},
      {-std::numeric_limits<float>::infinity(), "2", "$0.00"},
      {std::numeric_limits<float>::quiet_NaN(), "2", "$0.00"},
      {-FLT_MAX, "0", "$0"},
  };
  for (const auto& [amount, digits, want] : cases) {
    m_locale.Set(LocaleItem::CurrencyDigits, digits);
    EXPECT_EQ(m_fmt.FormatCurrency(amount).ToUtf8(), want) << amount;
  }
}

namespace {
// The amount's text made the plain way: the count of the smallest unit
// printed by printf from the double, then split before the decimals.
std::string PlainCurrency(float amount, int digits) {
  double value = std::isfinite(amount) && amount > 0 ? static_cast<double>(amount) : 0.0;
  for (int i = 0; i < digits; ++i) value *= 10;
  double units = std::floor(value);
  // The fraction is compared instead of adding 0.5 before the floor, because that sum can itself
  // round up in a double: 0.49999999999999994 + 0.5 gives 1.
  if (value - units >= 0.5) units += 1;
  // The longest count is FLT_MAX with nine decimals: 39 digits plus 9 make 48, well within the
  // buffer.
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%.0f", units);
  std::string count = buffer;
  if (count.size() < static_cast<std::size_t>(digits) + 1) {
    count.insert(0, static_cast<std::size_t>(digits) + 1 - count.size(), '0');
  }
  const std::size_t point = count.size() - static_cast<std::size_t>(digits);
  return "$" + count.substr(0, point) + (digits > 0 ? "." + count.substr(point) : "");
}
}  // namespace

// Amounts of every size (any bit pattern of a float, and those around the
// largest count written through 64 bits) for every number of decimals,
// formatted one by one and with the conventions read once.
TEST_F(FormatterTest, CurrencyMatchesThePlainCountAtEverySize) {
  // A fixed seed gives the same amounts on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::vector<float> amounts;
  for (int i = 0; i < 3000; ++i) {
    const std::uint32_t bits = static_cast<std::uint32_t>(random());
    float amount;
    std::memcpy(&amount, &bits, sizeof amount);
    amounts.push_back(amount);
    amounts.push_back(static_cast<float>(random() % 100000) / 100);
  }
  // Each of these reaches a count of 1e18 with some number of decimals in the loop below: 1e9 with
  // nine, 1e10 with eight, 1e16 with two, 1e17 with one and 1e18 with none.
  for (float near : {1e9f, 1e10f, 1e16f, 1e17f, 1e18f}) {
    // nextafter visits each neighbouring float. Adding a small fixed step would not do: near 1e18
    // floats are 2^36 apart, so the sum would round back to f and the loop would not end.
    for (float f = near; f < near * 1.00001f; f = std::nextafter(f, FLT_MAX)) amounts.push_back(f);
    for (float f = near; f > near * 0.99999f; f = std::nextafter(f, 0.0f)) amounts.push_back(f);
  }
  for (int digits = 0; digits <= 9; ++digits) {
    m_locale.Set(LocaleItem::CurrencyDigits, CString::Format("%d", digits));
    // Built inside the loop and after Set, since a form made earlier would hold the previous
    // number of decimals.
    const CLocaleFormatter::MoneyForm form;
    std::u16string row;
    std::string want;
    for (const float amount : amounts) {
      const std::string one = PlainCurrency(amount, digits);
      // ASSERT ends the test at the first difference instead of reporting thousands of them.
      ASSERT_EQ(m_fmt.FormatCurrency(amount).ToUtf8(), one) << amount << " " << digits;
      form.Append(row, amount);
      want += one;
    }
    EXPECT_EQ(CString(row).ToUtf8(), want);
  }
}

// The window's amounts in groups of three digits from the right, whatever
// the decimals, the symbol's place or the rounding; the page's without.
TEST_F(FormatterTest, CurrencyInGroupsOfDigits) {
  const struct {
    const char* digits;
    const char* position;
    const char* separator;
    const char* group;
    double amount;
    const char* grouped;
  } cases[] = {
      {"2", "0", ".", ",", 999.995, "$1,000.00"},  // rounding makes a fourth digit
      {"2", "0", ".", ",", 100000, "$100,000.00"},
      {"2", "0", ".", ",", 12345678901.0, "$12,345,678,901.00"},
      {"2", "0", ".", ",", 1e20, "$100,000,000,000,000,000,000.00"},
      {"0", "1", ".", ",", 1234567, "1,234,567$"},  // no decimals
      {"3", "2", ",", ".", 1234.5, "$ 1.234,500"},
      {"2", "3", ",", ",", 1234.5, "1234,50 $"},  // a group that is also the point is left out
      {"2", "0", ".", "", 1234.5, "$1234.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grouped);
    m_locale.Set(LocaleItem::CurrencyDigits, c.digits);
    m_locale.Set(LocaleItem::CurrencyPosition, c.position);
    m_locale.Set(LocaleItem::MoneyDecimalSep, c.separator);
    m_locale.Set(LocaleItem::MoneyGroupSep, c.group);
    EXPECT_EQ(m_fmt.FormatCurrency(c.amount).ToUtf8(), c.grouped);
    std::string plain = c.grouped;
    if (*c.group != '\0' && std::string(c.group) != c.separator) {
      for (std::size_t at; (at = plain.find(c.group)) != std::string::npos;) plain.erase(at, 1);
    }
    EXPECT_EQ(m_fmt.FormatCurrency(c.amount, false).ToUtf8(), plain);
  }
}

TEST_F(FormatterTest, DateOrdersAndSeparators) {
  // Day and month are padded with a space to two places, which is all that parts them when the
  // separator is empty. The unknown order 9 is expected to be month first.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"0", "/", " 3/ 5/2003"}, {"1", "/", " 5/ 3/2003"}, {"2", "/", "2003/ 3/ 5"},
      {"1", ".", " 5. 3.2003"}, {"9", "-", " 3- 5-2003"}, {"1", "", " 5 32003"},
  };
  for (const auto& [order, sep, want] : cases) {
    m_locale.Set(LocaleItem::DateOrder, order);
    m_locale.Set(LocaleItem::DateSeparator, sep);
    EXPECT_EQ(m_fmt.FormatDate(k5March2003).ToUtf8(), want);
  }
  m_locale.Set(LocaleItem::DateOrder, "0");
  m_locale.Set(LocaleItem::DateSeparator, "/");
  EXPECT_EQ(m_fmt.FormatDate(CTime(2004, 12, 25, 0, 0, 0)).ToUtf8(), "12/25/2004");
}

TEST_F(FormatterTest, MonthLabels) {
  EXPECT_EQ(m_fmt.GetMonthAbbrev(1).ToUtf8(), "Jan");
  EXPECT_EQ(m_fmt.GetMonthAbbrev(0).ToUtf8(), "");
  EXPECT_EQ(m_fmt.GetMonthAbbrev(13).ToUtf8(), "");
  const CTime nov2003(2003, 11, 20, 0, 0, 0);
  // The second argument counts months forward and has to carry into the year: 11 + 2 is 13, so
  // January of the next year.
  EXPECT_EQ(m_fmt.FormatMonthYear(nov2003, 2).ToUtf8(), "Jan 2004");
  EXPECT_EQ(m_fmt.FormatMonthYear(k5March2003, 10).ToUtf8(), "Jan 2004");
  EXPECT_EQ(m_fmt.FormatMonthYear(k5March2003, 0).ToUtf8(), "Mar 2003");
  EXPECT_EQ(m_fmt.FormatMonthYear(k5March2003, 24).ToUtf8(), "Mar 2005");
  // Without a name for the month the whole label is empty, rather than a year on its own.
  m_locale.Set(AbbrevMonthItem(3), "");
  EXPECT_EQ(m_fmt.FormatMonthYear(k5March2003, 0).ToUtf8(), "");
}

TEST(FlagBits, SetAndGet) {
  DWORD flags = 0x1;
  CLocaleFormatter::SetFlagBit(flags, 2, 1);
  EXPECT_EQ(flags, 0x5u);
  CLocaleFormatter::SetFlagBit(flags, 0, 0);
  EXPECT_EQ(flags, 0x4u);
  // Shifting the value 5 itself by one would give 0xA and so set bit 3 as well.
  CLocaleFormatter::SetFlagBit(flags, 1, 5);  // any true value sets the one bit only
  EXPECT_EQ(flags, 0x6u);
  // Positions outside 0 to 31 have to be ignored before any shift, because shifting a 32-bit value
  // by 40 or by a negative count is undefined in C++.
  CLocaleFormatter::SetFlagBit(flags, 40, 1);
  CLocaleFormatter::SetFlagBit(flags, -1, 1);
  EXPECT_EQ(flags, 0x6u);
  EXPECT_EQ(CLocaleFormatter::GetFlagBit(flags, 2), 1);
  EXPECT_EQ(CLocaleFormatter::GetFlagBit(0xFFFFFFFFu, 40), 0);
  CLocaleFormatter::SetFlagBit(flags, 31, 1);
  EXPECT_EQ(CLocaleFormatter::GetFlagBit(flags, 31), 1);
}

// The window's numbers: the locale's point and groups of three digits; a
// number typed that way (or with a plain point where it cannot be a group)
// reads back.
TEST_F(FormatterTest, NumbersAreWrittenAndReadInTheLocalesForm) {
  const struct {
    const char* point;
    const char* group;
    double value;
    int decimals;
    const char* shown;
  } shown[] = {
      {".", "", 10650, 1, "10650.0"},  // the C locale: no groups
      {",", ".", 10650, 1, "10.650,0"},
      {",", ".", 999.95, 1, "1.000,0"},  // rounding makes a fourth digit
      {",", ".", -1234567.25, 2, "-1.234.567,25"},
      {",", "\xE2\x80\xAF", 4400, 0,
       "4\xE2\x80\xAF"
       "400"},
      {",", ",", 4400, 1, "4400,0"},  // a group that is also the point is left out
      {".", ",", 512, 1, "512.0"},
  };
  for (const auto& c : shown) {
    SCOPED_TRACE(c.shown);
    m_locale.Set(LocaleItem::NumberDecimalSep, c.point);
    m_locale.Set(LocaleItem::NumberGroupSep, c.group);
    EXPECT_EQ(m_fmt.FormatNumber(c.value, c.decimals).ToUtf8(), c.shown);
    EXPECT_EQ(m_fmt.FormatShown("Odom: %.*f km", c.decimals, c.value).ToUtf8(),
              std::string("Odom: ") + c.shown + " km");
  }
  m_locale.Set(LocaleItem::NumberDecimalSep, ",");
  m_locale.Set(LocaleItem::NumberGroupSep, ".");
  EXPECT_EQ(m_fmt.FormatNumber(10650.5, 1, false).ToUtf8(), "10650,5");  // a field's text
  EXPECT_EQ(m_fmt.FormatShown("%.7g %g", 10.17062, 1.5e7).ToUtf8(), "10,17062 1,5e+07");
  EXPECT_EQ(CString::Format("%.1f", 10650.0).ToUtf8(), "10650.0");  // files keep the C form

  const struct {
    const char* point;
    const char* group;
    const char16_t* typed;
    const char* read;
  } typed[] = {
      {",", ".", u"10.000,5", "10000.5"},
      {",", ".", u"42.5", "42.5"},
      {",", ".", u"-1.234.567", "-1234567"},
      {",", ".", u"1.234.5", "1.234.5"},
      {",", ".", u"1.2345", "1.2345"},
      {",", ".", u" 12.500 km", " 12500 km"},
      {",", "\xE2\x80\xAF", u"10 000,5", "10000.5"},  // any space for a space
      {",", "\xE2\x80\xAF", u"10\u00A0000", "10000"},
      {".", ",", u"1,234.5", "1234.5"},
      {".", ",", u"35,5", "35,5"},
      {",", "", u"1.234,5", "1.234.5"},
  };
  for (const auto& c : typed) {
    m_locale.Set(LocaleItem::NumberDecimalSep, c.point);
    m_locale.Set(LocaleItem::NumberGroupSep, c.group);
    EXPECT_EQ(WithPlainDecimalPoint(CString(std::u16string_view(c.typed))).ToUtf8(), c.read)
        << c.read;
  }
}
