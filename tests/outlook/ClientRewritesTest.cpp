// What calendar programs do to the store's files, and how the store copes:
// Thunderbird, Evolution, Outlook and sync tools rewrite an appointment's
// times with a named zone (with or without the zone's description in the
// file), and a file may hold other people's events beside the program's own.
#include <sys/stat.h>

#include <regex>

#include "CCalendarItem.h"
#include "ClientFiles.h"
#include "OutlookFixture.h"

TEST_F(OutlookTest, TimesWithANamedZoneAreReadInThatZoneWhereverTheProgramRuns) {
  struct Case {
    const char* zone;       // the zone the client wrote the time in
    const char* wallClock;  // in that zone
    CTime moment;
  } cases[] = {
      {"America/New_York", "20040620T233000", Utc(2004, 6, 21, 3, 30)},
      {"America/New_York", "20040621T003000", Utc(2004, 6, 21, 4, 30)},
      {"America/New_York", "20040115T090000", Utc(2004, 1, 15, 14, 0)},  // winter time
      {"Asia/Kolkata", "20040620T233000", Utc(2004, 6, 20, 18, 0)},
      {"Asia/Kolkata", "20040621T010000", Utc(2004, 6, 20, 19, 30)},
  };
  ASSERT_TRUE(m_store.Open());
  const std::string path = Collection(ITEM_APPOINTMENT) + "/5.ics";
  for (const char* here : {"America/New_York", "Asia/Kolkata"}) {
    ScopedTimeZone zone(here);
    for (const Case& c : cases) {
      for (const Style style : kStyles) {
        SCOPED_TRACE(::testing::Message() << "running in " << here << ", " << Name(style) << " "
                                          << c.zone << " " << c.wallClock);
        WriteText(path, Rewritten(5, style, c.zone, c.wallClock));
        auto item = m_store.GetItemFromOid(5);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetStart(), c.moment);
        CTime end;
        ASSERT_TRUE(item->GetEnd(end));
        EXPECT_EQ(end, c.moment);
      }
    }
    // A task that todoman or Thunderbird gave a due time in a zone.
    const auto [vtimezone, tzid] = ZoneAs(Style::thunderbird, "America/New_York");
    WriteText(Collection(ITEM_TASK) + "/6.ics",
              "BEGIN:VCALENDAR\r\n" + vtimezone + "BEGIN:VTODO\r\nUID:motlog-6\r\nDUE;TZID=" +
                  tzid + ":20040620T233000\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    auto task = m_store.GetItemFromOid(6);
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetDueDate(), Utc(2004, 6, 21, 3, 30)) << here;

    // Without a zone the time is the local one; an unknown zone is read so too.
    WriteText(path,
              "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:motlog-5\r\nDTSTART:20040620T233000\r\n"
              "DTEND;TZID=Nowhere/Never:20040621T003000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    auto floating = m_store.GetItemFromOid(5);
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->GetStart(), CTime(2004, 6, 20, 23, 30, 0)) << here;
    CTime end;
    ASSERT_TRUE(floating->GetEnd(end));
    EXPECT_EQ(end, CTime(2004, 6, 21, 0, 30, 0)) << here;
  }
}

TEST_F(OutlookTest, AZoneDescriptionThatWouldTakeForeverToWorkOutIsNotUsed) {
  // libical would work out every change of offset from the rule's start on:
  // once a minute since 1970, or every day since year 1. The system's zone of
  // the same name (or local time, for a name it does not know) is used instead.
  ScopedTimeZone zone("Asia/Kolkata");
  struct Case {
    const char* tzid;
    const char* rule;
    CTime moment;
  } cases[] = {
      {"America/New_York", "DTSTART:19700101T000000\r\nRRULE:FREQ=MINUTELY",
       Utc(2004, 6, 21, 3, 30)},
      {"Made Up", "DTSTART:00010101T000000\r\nRRULE:FREQ=DAILY", CTime(2004, 6, 20, 23, 30, 0)},
      {"Made Up", "DTSTART:00010101T000000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=SU",
       CTime(2004, 6, 20, 23, 30, 0)},
      {"Made Up",
       "DTSTART:19700101T000000\r\nRRULE:FREQ=YEARLY;BYMONTH=1,2,3,4,5,6,7,8,9,10,11,12;"
       "BYMONTHDAY=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15",
       CTime(2004, 6, 20, 23, 30, 0)},
  };
  ASSERT_TRUE(m_store.Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    WriteText(Collection(ITEM_APPOINTMENT) + "/5.ics",
              std::string("BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:") + c.tzid +
                  "\r\nBEGIN:STANDARD\r\n" + c.rule +
                  "\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n"
                  "BEGIN:VEVENT\r\nUID:motlog-5\r\nDTSTART;TZID=\"" +
                  c.tzid + "\":20040620T233000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    auto item = m_store.GetItemFromOid(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetStart(), c.moment);
  }
}

TEST_F(OutlookTest, RemovingAnItemKeepsTheOtherComponentsOfItsFile) {
  const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Some Client//EN\r\n";
  const std::string zone =
      "BEGIN:VTIMEZONE\r\nTZID:Asia/Kolkata\r\n" + kKolkataRules + "END:VTIMEZONE\r\n";
  const std::string ours =
      "BEGIN:VEVENT\r\nUID:motlog-9\r\nDTSTART:20040620T170000Z\r\nSUMMARY:Acme Roadster: Oil "
      "Change\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-P1D\r\nUID:birthday-alarm\r\n"
      "DESCRIPTION:x\r\nEND:VALARM\r\nEND:VEVENT\r\n";
  // Folded lines, a zoned time and an alarm with a UID of its own.
  const std::string birthday =
      "BEGIN:VEVENT\r\nUID:birthday-1977@example.org\r\nDTSTART;VALUE=DATE:19770620\r\n"
      "RRULE:FREQ=YEARLY\r\nSUMMARY:Anna's birthday \xe2\x80\x94 bring the cake and the candles"
      "\r\n  and the good plates\r\nEND:VEVENT\r\n";
  const std::string meeting =
      "BEGIN:VEVENT\r\nUID:m-2\r\nDTSTART;TZID=Asia/Kolkata:20040620T100000\r\n"
      "SUMMARY:Dentist\r\nEND:VEVENT\r\n";
  const std::string exception =
      "BEGIN:VEVENT\r\nUID:motlog-9\r\nRECURRENCE-ID:20040720T170000Z\r\n"
      "DTSTART:20040721T170000Z\r\nEND:VEVENT\r\n";
  const std::string ourTask =
      "BEGIN:VTODO\r\nUID:motlog-10\r\nDUE;VALUE=DATE:20040301\r\nEND:VTODO\r\n";
  const std::string tail = "END:VCALENDAR\r\n";
  auto lf = [](std::string text) {
    for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
      text.erase(at, 1);
    }
    return text;
  };
  struct Case {
    const char* what;
    std::string file;
    const char* rest;  // the file afterwards; null: removed
    std::string expected;
  } cases[] = {
      {"a birthday and a meeting share the file", head + zone + birthday + ours + meeting + tail,
       "kept", head + zone + birthday + meeting + tail},
      {"line ends of LF only, the item first", lf(head + ours + birthday + tail), "kept",
       lf(head + birthday + tail)},
      {"another of the program's items", head + ours + ourTask + tail, "kept",
       head + ourTask + tail},
      {"only the item, its exception and a zone", head + zone + ours + exception + tail, nullptr,
       ""},
      {"the item alone", head + ours + tail, nullptr, ""},
  };
  ASSERT_TRUE(m_store.Open());
  const std::string path = Collection(ITEM_APPOINTMENT) + "/shared.ics";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteText(path, c.file);
    ::chmod(path.c_str(), 0640);
    auto item = m_store.GetItemFromOid(9);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->Delete());
    EXPECT_EQ(std::filesystem::exists(path), c.rest != nullptr);
    if (c.rest != nullptr) {
      EXPECT_EQ(ReadText(path), c.expected);
      struct stat st {};
      ASSERT_EQ(::stat(path.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0640u) << "the file keeps its permissions";
    }
    EXPECT_EQ(m_store.GetItemFromOid(9), nullptr);
    EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), c.rest != nullptr ? 1u : 0u) << "no temporary file";
  }

  // A file whose lines cannot be cut apart safely (here: the item ends as a
  // task, which libical lets pass) is written again by libical, still without
  // the item and with the rest.
  WriteText(path, head + birthday +
                      std::regex_replace(ours, std::regex("END:VEVENT"), "END:VTODO") + tail);
  auto item = m_store.GetItemFromOid(9);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->Delete());
  const std::string rest = ReadText(path);
  EXPECT_EQ(rest.find("motlog-9"), std::string::npos) << rest;
  EXPECT_NE(rest.find("UID:birthday-1977@example.org"), std::string::npos) << rest;
  EXPECT_EQ(m_store.GetItemFromOid(9), nullptr);
}
