/*
 * Checks string conversion and formatting, calendar times and decimal text parsing against
 * expected values written in the tests, while the batch conversion in CLocalTimes is held against
 * CTime, date by date. The calendar tests depend on the TZ variable, which the whole process
 * shares, so they switch zones through one fixture helper. The clock override of CTime outlives a
 * single call too, and the test that sets it also clears it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <random>
#include <tuple>
#include <vector>

#include "CString.h"
#include "CLocalTimes.h"
#include "CTime.h"
#include "DecimalText.h"

TEST(CStringFormat, PrintfConversions) {
  struct Case {
    CString got;
    const char* want;
  };
  // The first expected text is split in two because a hex escape takes in every hex digit after
  // it, so \xA9 directly before 12345.6 would become one oversized escape. A precision sets a
  // minimum of digits (%.2d gives 05), a width pads with spaces (%2d gives a space and 3).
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
  // Byte 0x80 tells Windows-1252 from Latin-1: it is the euro sign here but a control character
  // there, while 0xE9 is the same letter in both.
  const CString euro = CString::FromWindows1252("\x80\xE9\x41");
  EXPECT_EQ(euro.str(), std::u16string(u"\u20AC\u00E9A"));
  EXPECT_EQ(euro.ToUtf8(),
            "\xE2\x82\xAC\xC3\xA9"
            "A");
  const CString emoji = CString::FromUtf8("\xF0\x9F\x9A\x97");  // outside the BMP
  // The length counts UTF-16 units, so one character stored as a surrogate pair counts as 2.
  EXPECT_EQ(emoji.GetLength(), 2);
  EXPECT_EQ(emoji.ToUtf8(), "\xF0\x9F\x9A\x97");
  // 0xFF can never occur in UTF-8; it becomes one replacement character and the letter after it
  // survives.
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
  // The inserted text holds an ampersand itself, so the search must go on behind it; the count
  // stays 1.
  EXPECT_EQ(html.Replace("&", "&amp;"), 1);
  EXPECT_EQ(html.ToUtf8(), "a<b>&amp;c");
}

class LocalTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    m_old = old ? old : "";
  }
  void TearDown() override {
    setenv("TZ", m_old.c_str(), 1);
    tzset();
  }
  static void Zone(const char* tz) {
    // setenv alone changes only the environment; tzset makes the C library take up the new zone.
    setenv("TZ", tz, 1);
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
  Zone("Pacific/Honolulu");  // UTC-10: still the last day of February there
  EXPECT_EQ(t.GetMonth(), 2);
  EXPECT_EQ(t.GetDay(), 29);
  // The way back: 23:30 on February 29 in Honolulu plus ten hours is 09:30 UTC on March 1, the
  // same moment.
  EXPECT_EQ(CTime(2004, 2, 29, 23, 30, 0).GetTime(), 0x40430298u);
}

// Many local times turned into moments and back in one run give what
// mktime and localtime_r give one by one: hour by hour across the changes
// of summer time (the skipped and the repeated hour), in zones far from UTC,
// in half-hour steps, and on Samoa's day skipped in 2011; dates in order, in
// reverse and scattered.
TEST_F(LocalTimeTest, ManyDatesInOneRunReadAsOneByOne) {
  struct Day {
    int year, month, day;
  };
  const std::pair<const char*, std::vector<Day>> zones[] = {
      {"Europe/Berlin", {{2024, 3, 31}, {2024, 10, 27}, {1980, 4, 6}, {2100, 10, 31}}},
      {"America/New_York", {{2023, 3, 12}, {2023, 11, 5}, {2007, 3, 11}}},
      {"Pacific/Kiritimati", {{1994, 12, 31}, {1995, 1, 1}, {2024, 6, 1}}},
      {"Australia/Lord_Howe", {{2024, 4, 7}, {2024, 10, 6}}},
      {"Pacific/Apia", {{2011, 12, 29}, {2011, 12, 30}, {2011, 12, 31}, {2012, 4, 1}}},
      {"America/Sao_Paulo", {{2018, 11, 4}, {2019, 2, 17}}},
      {"UTC", {{2024, 3, 31}}},
  };
  for (const auto& [zone, days] : zones) {
    Zone(zone);
    // Every hour (and half hour) of three days around each change, and the
    // first of every month from 1971 on.
    std::vector<std::array<int, 6>> times;
    for (const Day& d : days) {
      // The day may leave its month: December 31 plus one gives day 32, and January 1 minus one
      // gives day 0. Both conversions have to carry such days over alike, as mktime does.
      for (int day = d.day - 1; day <= d.day + 1; ++day) {
        for (int minutes = 0; minutes < 24 * 60; minutes += 30) {
          times.push_back({d.year, d.month, day, minutes / 60, minutes % 60, 15});
        }
      }
    }
    for (int year = 1971; year <= 2105; ++year) {
      for (int month = 1; month <= 12; ++month) times.push_back({year, month, 1, 12, 0, 0});
    }
    std::vector<std::array<int, 6>> scattered = times;
    std::shuffle(scattered.begin(), scattered.end(), std::mt19937(7));
    std::vector<std::array<int, 6>> reversed(times.rbegin(), times.rend());
    for (const auto* order : {&times, &reversed, &scattered}) {
      // One by one first: mktime reads a repeated hour by its previous call.
      std::vector<CTime> wanted;
      for (const auto& [y, mo, d, h, mi, s] : *order) wanted.emplace_back(y, mo, d, h, mi, s);
      // One object serves the whole order, so whatever it keeps from one date meets the next one;
      // it is created after the zone is set and anew for each order.
      CLocalTimes local;
      for (std::size_t i = 0; i < order->size(); ++i) {
        const auto& [y, mo, d, h, mi, s] = (*order)[i];
        const CTime want = wanted[i];
        ASSERT_EQ(local.Moment(y, mo, d, h, mi, s).GetTime(), want.GetTime())
            << zone << " " << y << "-" << mo << "-" << d << " " << h << ":" << mi;
        const struct tm fields = want.GetLocalTm();
        const CLocalTimes::Fields got = local.FieldsOf(want);
        ASSERT_EQ(std::make_tuple(got.year, got.month, got.day, got.hour, got.minute, got.second),
                  std::make_tuple(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                                  fields.tm_hour, fields.tm_min, fields.tm_sec))
            << zone << " " << want.GetTime();
      }
    }
  }
}

TEST(CTimeValue, UnsignedOrderAndClock) {
  // As signed 32-bit numbers the second value would be negative and sort first.
  EXPECT_LT(CTime(0x7FFFFFFFu), CTime(0x80000000u));  // past 2038 still orders after
  CTime::OverrideCurrentTime(1234u);
  EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 1234u);
  // Without this reset, later users of the clock in this process would still read 1234.
  CTime::OverrideCurrentTime(std::nullopt);
  EXPECT_GT(CTime::GetCurrentTime().GetTime(), 1700000000u);
}

TEST(DecimalText, PrefixAndWholeNumbers) {
  // The number is the length of the longest decimal number at the very start, and the flag says
  // whether it is the entire text. An exponent counts only with a digit: "12e" gives 2, "1e3"
  // gives 3. A leading space gives 0, and so does a sign or point without digits.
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
