// The forgiving number reading of the running cost total.
#include <gtest/gtest.h>

#include <cmath>

#include "LenientNumber.h"
#include "Locale.h"

namespace {
// ReadLeadingNumber is fed tables of texts and must return the longest number at the start, or 0
// where there is none. Further tests swap in a locale with another decimal separator and push the
// length and the exponent past their limits.
TEST(LenientNumberTest, ReadsTheLeadingNumberAndIgnoresTheRest) {
  const struct {
    const char16_t* text;
    double value;
  } cases[] = {
      {u"12.5", 12.5},
      {u"  7", 7},
      {u"\t-3.25abc", -3.25},
      {u"+.5", 0.5},
      {u"1e2", 100},
      {u"2E-1x", 0.2},
      {u"12e", 12},
      {u"12e+", 12},
      {u"1,234.5", 1},
      {u"1.2.3", 1.2},
      {u"", 0},
      {u"abc", 0},
      {u"-", 0},
      {u".", 0},
      {u"inf", 0},
      {u"0x1A", 0},
      {u"\u0131"
       u"5",
       15},  // characters count by their low 8 bits
  };
  // U+0131 keeps 0x31, the digit 1, so with the 5 after it the last case reads 15.
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(CString(std::u16string_view(c.text))), c.value);
  }
}

TEST(LenientNumberTest, ReadsTheLocaleDecimalSeparatorButNoGrouping) {
  const struct {
    const char* point;
    // The bytes D9 AB are U+066B in UTF-8, the same separator the text holds as one UTF-16 unit.
    const char16_t* text;
    double value;
  } cases[] = {
      {",", u"35,5", 35.5},
      {",", u"12.5", 12.5},
      {",", u"1.234,5", 1.234},
      {",", u"1,5,3 abc", 1.5},
      {"\xD9\xAB",
       u"3\u066B"
       u"25",
       3.25},
      {".", u"35,5", 35},
      {".", u"1,234.5", 1},
  };
  for (const auto& c : cases) {
    CFixedLocale locale;
    locale.Set(LocaleItem::NumberDecimalSep, c.point);
    SetLocaleSource(&locale);
    EXPECT_DOUBLE_EQ(ReadLeadingNumber(CString(std::u16string_view(c.text))), c.value) << c.point;
    // The source points at a local of this loop pass, so it is cleared before that object goes
    // away.
    SetLocaleSource(nullptr);
  }
}

TEST(LenientNumberTest, OnlyTheFirst63CharactersCountAndRangeSaturates) {
  // The blank and 62 ones fill the 63 characters, so the 9 is the 64th and drops out.
  const std::u16string digits(62, u'1');
  EXPECT_DOUBLE_EQ(ReadLeadingNumber(CString(std::u16string_view(u" " + digits + u"9"))),
                   ReadLeadingNumber(CString(std::u16string_view(digits))));
  EXPECT_TRUE(std::isinf(ReadLeadingNumber("1e999")));
  EXPECT_LT(ReadLeadingNumber("-1e999"), 0);
  EXPECT_EQ(ReadLeadingNumber("1e-999"), 0);
  EXPECT_EQ(ReadLeadingNumber("0.0001e-400"), 0);
}
}  // namespace
