/*
 * Checks text formatting and conversion, calendar time, and the recognition of decimal numbers,
 * mostly as tables of input and expected result. Text is held as UTF-16 and compared as UTF-8.
 * Calendar fields depend on the process's time zone and the current time on an override, both
 * global state, so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "CString.h"
#include "CTime.h"
#include "DecimalText.h"

TEST(CStringFormat, PrintfConversions) {
  struct Case {
    CString got;
    const char* want;
  };
  // CString objects are passed directly for %s. The float 12345.6f is really about 12345.5996, so
  // 12345.6 comes from rounding to one decimal, and %g keeps six significant digits.
  const Case cases[] = {
      {CString::Format("%s%s%.1f", CString("a"), CString(u"\u00e9"), 12345.6f),
       "a\xC3\xA9"
       "12345.6"},
      {CString::Format("%.2d", 5), "05"},
      {CString::Format("%2d/%2d/%d", 3, 5, 2003), " 3/ 5/2003"},
      {CString::Format("%9s:", CString("Mar 2003")), " Mar 2003:"},
      {CString::Format("%-4s|", CString("ab")), "ab  |"},
      {CString::Format("%.0f %s %s", 2001.0f, CString("Acme"), CString("")), "2001 Acme "},
      {CString::Format("%g", 1234567.0), "1.23457e+06"},
      {CString::Format("100%% %c", 'x'), "100% x"},
      {CString::Format("%d %s", 1), "1 "},  // a missing argument prints nothing
      {CString::Format("%u", DWORD{4000000000u}), "4000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got.ToUtf8(), c.want);
}

TEST(CStringText, Utf8AndWindows1252Conversions) {
  // The letter A is written as \x41 because a plain A after \xE9 would be taken as a further hex
  // digit.
  const CString euro = CString::FromWindows1252("\x80\xE9\x41");
  EXPECT_EQ(euro.str(), std::u16string(u"\u20AC\u00E9A"));
  EXPECT_EQ(euro.ToUtf8(),
            "\xE2\x82\xAC\xC3\xA9"
            "A");
  const CString emoji = CString::FromUtf8("\xF0\x9F\x9A\x97");  // outside the BMP
  // Length counts UTF-16 units: U+1F697 is the pair D83D DE97.
  EXPECT_EQ(emoji.GetLength(), 2);
  EXPECT_EQ(emoji.ToUtf8(), "\xF0\x9F\x9A\x97");
  // The invalid byte becomes U+FFFD and the letter after it is kept.
  EXPECT_EQ(CString::FromUtf8("\xFF"
                              "a")
                .str(),
            std::u16string(u"\uFFFDa"));
}

TEST(CStringText, SearchAndSlices) {
  CString path("/home/user/Cars/Van.cmr");
  EXPECT_EQ(path.ReverseFind(u'/'), 15);
  EXPECT_EQ(path.Left(15).ToUtf8(), "/home/user/Cars");
  EXPECT_EQ(path.Mid(16).ToUtf8(), "Van.cmr");
  CString html("a<b>&c");
  // The result is the number of replacements; the ampersand just inserted is not matched again.
  EXPECT_EQ(html.Replace("&", "&amp;"), 1);
  EXPECT_EQ(html.ToUtf8(), "a<b>&amp;c");
}

class LocalTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    // Copied into a string, since the pointer from getenv may not survive a later setenv.
    m_old = old ? old : "";
  }
  void TearDown() override {
    setenv("TZ", m_old.c_str(), 1);
    tzset();
  }
  static void Zone(const char* tz) {
    setenv("TZ", tz, 1);
    // The C library keeps the zone it has parsed, so tzset must follow a change of TZ.
    tzset();
  }
  std::string m_old;
};

TEST_F(LocalTimeTest, CalendarFieldsFollowTheProcessZone) {
  const CTime t(0x40430298u);  // 2004-03-01 09:30:00 UTC
  Zone("UTC");
  EXPECT_EQ(t.GetYear(), 2004);
  EXPECT_EQ(t.GetMonth(), 3);
  EXPECT_EQ(t.GetDay(), 1);
  EXPECT_EQ(t.GetHour(), 9);
  // 09:30 minus ten hours is 23:30 of the day before, and 2004 is a leap year. The constructor
  // below reads its fields in the same zone and so arrives at the same seconds.
  Zone("Pacific/Honolulu");  // UTC-10: still the last day of February there
  EXPECT_EQ(t.GetMonth(), 2);
  EXPECT_EQ(t.GetDay(), 29);
  EXPECT_EQ(CTime(2004, 2, 29, 23, 30, 0).GetTime(), 0x40430298u);
}

TEST(CTimeValue, UnsignedOrderAndClock) {
  // As signed 32-bit numbers the second value would be negative and sort first.
  EXPECT_LT(CTime(0x7FFFFFFFu), CTime(0x80000000u));  // past 2038 still orders after
  CTime::OverrideCurrentTime(1234u);
  EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 1234u);
  // Ends the override; otherwise later tests in this process would still see 1234.
  CTime::OverrideCurrentTime(std::nullopt);
  EXPECT_GT(CTime::GetCurrentTime().GetTime(), 1700000000u);
}

TEST(DecimalText, PrefixAndWholeNumbers) {
  // Each row holds the text, the length of its numeric start and whether that is the whole text.
  // An exponent without digits is not counted, so "12e" gives 2 and "1e+" gives 1. Leading blanks
  // are not skipped, and a point or sign needs a digit.
  const std::tuple<const char*, std::size_t, bool> cases[] = {
      {"12.5", 4, true},  {"-7", 2, true},    {"+.5", 3, true},   {"5.", 2, true},
      {"1e3", 3, true},   {"12e", 2, false},  {"1e+", 1, false},  {"12abc", 2, false},
      {".", 0, false},    {"", 0, false},     {"abc", 0, false},  {"1,5", 1, false},
      {" 1", 0, false},   {"1.2.3", 3, false}, {"-", 0, false},   {"2E-2x", 4, false},
  };
  for (const auto& [text, prefix, whole] : cases) {
    EXPECT_EQ(DecimalPrefixLength(text), prefix) << text;
    EXPECT_EQ(IsDecimalNumber(text), whole) << text;
  }
}
