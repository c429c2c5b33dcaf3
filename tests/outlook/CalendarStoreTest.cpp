// The calendar store: where it lives, the files it writes, and how it finds
// items again among files that other programs wrote or damaged.
#include <sys/stat.h>

#include <optional>
#include <regex>

#include "CCalendarItem.h"
#include "OutlookFixture.h"

namespace {

// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  // Takes the name as a bare pointer, so the string must outlive the object, as a literal does.
  // The old value is copied before the change, because setenv may invalidate what getenv returned.
  // A null value removes the variable, which is not the same as setting it to "".
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    if (value != nullptr) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // An empty m_old means the variable did not exist before, so it is removed again instead of
  // being left behind as an empty string.
  ~ScopedEnv() {
    if (m_old) {
      ::setenv(m_name, m_old->c_str(), 1);
    } else {
      ::unsetenv(m_name);
    }
  }

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

// Returns the identifier the item got from Save, or 0 if the store made no item or the save
// failed. Zero works as the failure value because OidFromUid also uses it for "no identifier".
DWORD SaveAppointment(CCalendarStore& store, const char* subject) {
  auto item = store.CreateItem(ITEM_APPOINTMENT);
  if (!item) return 0;
  item->SetSubject(CString::FromUtf8(subject));
  item->SetStart(CTime(2004, 6, 20, 17, 0, 0));
  return item->Save() ? item->GetOid() : 0;
}

}  // namespace

TEST_F(OutlookTest, TheRootFollowsTheSettingThenXdgDataHomeThenHome) {
  struct Case {
    const char* setting;
    // Null leaves the variable unset. A relative value counts as unset too, so "relative" gives
    // the same path under HOME as null does.
    const char* xdg;
    const char* expected;
  } cases[] = {
      {"/srv/sync/cal", "/data", "/srv/sync/cal"},
      {"~/Sync/cal", "/data", "/home/u/Sync/cal"},
      {"Sync/cal", nullptr, "/home/u/Sync/cal"},
      {"", "/data", "/data/motlog/calendar"},
      {"", "relative", "/home/u/.local/share/motlog/calendar"},
      {"", nullptr, "/home/u/.local/share/motlog/calendar"},
  };
  ScopedEnv home("HOME", "/home/u");
  for (const Case& c : cases) {
    // Made afresh in each round, so the value from one case is taken back before the next one sets
    // its own.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    m_settings.WriteProfileString(u"Motlog", u"CalendarFolder", c.setting);
    EXPECT_EQ(CCalendarStore::DefaultRoot().ToUtf8(), c.expected) << c.setting << " " << c.xdg;
  }
}

TEST_F(OutlookTest, OpeningMakesBothCollectionsAndKeepsANameTheUserGaveThem) {
  // The folder and its name must exist before Open, so that Open meets a collection already in use
  // and has to leave its name alone.
  ASSERT_TRUE(std::filesystem::create_directories(Collection(ITEM_TASK)));
  WriteText(Collection(ITEM_TASK) + "/displayname", "Car jobs");

  ASSERT_TRUE(m_store.Open());
  EXPECT_EQ(m_store.GetRoot().ToUtf8(), m_root);
  EXPECT_EQ(ReadText(Collection(ITEM_APPOINTMENT) + "/displayname"), "Motlog Appointments");
  EXPECT_EQ(ReadText(Collection(ITEM_TASK) + "/displayname"), "Car jobs");
  struct stat st {};
  ASSERT_EQ(::stat(Collection(ITEM_APPOINTMENT).c_str(), &st), 0);
  // 077 covers the rights of group and others: a mode of 0700 gives 0 here, while 0755 would give
  // 055.
  EXPECT_EQ(st.st_mode & 077, 0u) << "a folder the store makes is the user's alone";
}

TEST_F(OutlookTest, AStoreThatCannotBeMadeStaysClosedAndMakesNoItems) {
  // A plain file stands where a parent folder is needed. That makes creation fail even for root,
  // whom missing write permission would not stop.
  WriteText(m_dir + "/plain-file", "x");
  m_settings.WriteProfileString(u"Motlog", u"CalendarFolder",
                                CString::FromUtf8(m_dir + "/plain-file/calendar"));
  EXPECT_FALSE(m_store.Open());
  EXPECT_FALSE(m_store.IsOpen());
  EXPECT_EQ(m_store.CreateItem(ITEM_APPOINTMENT), nullptr);
  EXPECT_EQ(m_store.GetItemFromOid(1), nullptr);
}

TEST_F(OutlookTest, AnItemIsOneICalendarFileNamedByItsIdentifierWithTimesInUtc) {
  ASSERT_TRUE(m_store.Open());
  EXPECT_EQ(m_store.CreateItem(2), nullptr) << "only appointments (1) and tasks (3)";
  auto item = m_store.CreateItem(ITEM_APPOINTMENT);
  item->SetSubject(u"Acme Roadster: Oil Change");
  // CTime takes local time, so the 170000Z expected below holds when the test runs with UTC as its
  // local zone.
  item->SetStart(CTime(2004, 6, 20, 17, 0, 0));
  item->SetBody(u"first\r\nsecond");
  item->SetCategories(u"Motlog");
  // The identifier is given by the first successful Save; until then it is 0.
  EXPECT_EQ(item->GetOid(), 0u);
  ASSERT_TRUE(item->Save());
  const DWORD oid = item->GetOid();
  ASSERT_NE(oid, 0u);
  // Saved again, it is changed in its place: the same file, one change more.
  ASSERT_TRUE(item->Save());
  EXPECT_EQ(item->GetOid(), oid);

  const std::vector<std::string> files = Items(ITEM_APPOINTMENT);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(std::filesystem::path(files[0]).filename(), std::to_string(oid) + ".ics");
  // The added line end lets the first line match like the others. Searching for a line with its
  // ends on both sides compares whole lines, so SEQUENCE:10 would not pass for SEQUENCE:1.
  const std::string text = "\r\n" + ReadText(files[0]);
  for (const std::string& line : std::vector<std::string>{
           "BEGIN:VCALENDAR", "VERSION:2.0", "BEGIN:VEVENT", "UID:motlog-" + std::to_string(oid),
           "DTSTAMP:20040301T093000Z", "CREATED:20040301T093000Z", "LAST-MODIFIED:20040301T093000Z",
           "SEQUENCE:1", "SUMMARY:Acme Roadster: Oil Change", "DTSTART:20040620T170000Z",
           "DURATION:PT0S", "DESCRIPTION:first\\nsecond", "CATEGORIES:Motlog"}) {
    EXPECT_NE(text.find("\r\n" + line + "\r\n"), std::string::npos) << line << "\n" << text;
  }
  EXPECT_EQ(text.find("DTEND"), std::string::npos) << "it lasts no time";
  EXPECT_EQ(text.find("LOCATION"), std::string::npos) << "no location was set";
  EXPECT_EQ(text.find("VALARM"), std::string::npos) << "no reminder was set";
  EXPECT_TRUE(Items(ITEM_TASK).empty());
  // The directory iterator also returns hidden files, so a leftover temporary file with a leading
  // dot would raise the count above 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Collection(ITEM_APPOINTMENT)),
                          std::filesystem::directory_iterator()),
            2)
      << "the item and the display name, no temporary file";

  auto back = m_store.GetItemFromOid(oid);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetKind(), ITEM_APPOINTMENT);
  EXPECT_EQ(back->GetBody(), CString(u"first\r\nsecond"));
  EXPECT_EQ(back->GetStart(), CTime(2004, 6, 20, 17, 0, 0));
}

TEST_F(OutlookTest, AnItemIsFoundByItsUidWhenASyncToolRenamedItsFile) {
  ASSERT_TRUE(m_store.Open());
  const DWORD first = SaveAppointment(m_store, "first");
  const DWORD second = SaveAppointment(m_store, "second");
  ASSERT_NE(first, second);
  // The new name says nothing of the identifier, so looking for "<oid>.ics" fails and the UID
  // inside the file has to decide.
  const std::string renamed = Collection(ITEM_APPOINTMENT) + "/2f9c1e0a-sync.ics";
  std::filesystem::rename(Collection(ITEM_APPOINTMENT) + "/" + std::to_string(second) + ".ics",
                          renamed);

  auto item = m_store.GetItemFromOid(second);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetSubject(), CString(u"second"));
  // Delete has to act on the file the item was read from; a path built again from the identifier
  // would miss the renamed one.
  EXPECT_TRUE(item->Delete());
  EXPECT_FALSE(std::filesystem::exists(renamed));
  EXPECT_NE(m_store.GetItemFromOid(first), nullptr);
  EXPECT_EQ(m_store.GetItemFromOid(second), nullptr);
  EXPECT_EQ(m_store.GetItemFromOid(0), nullptr);
}

TEST_F(OutlookTest, OnlyAUidOfExactlyOurFormCarriesAnIdentifier) {
  // The number must fit 32 bits and be used up to its last character. 4294967296 is 2^32 and would
  // wrap to 0, but 99999999999 would wrap to 1215752191, the identifier of some other item. Signs
  // are refused although strtoul would accept them, and so are leading zeros, which leaves one
  // spelling for each identifier.
  struct Case {
    const char* uid;
    DWORD oid;
  } cases[] = {
      {"motlog-1", 1},
      {"motlog-4294967295", 0xFFFFFFFFu},
      {"motlog-4294967296", 0},
      {"motlog-99999999999", 0},
      {"motlog-0", 0},
      {"motlog-017", 0},
      {"motlog-+17", 0},
      {"motlog--17", 0},
      {"motlog-17 ", 0},
      {"motlog-17/../../x", 0},
      {"motlog-", 0},
      {"Motlog-17", 0},
      {"x-motlog-17", 0},
      {"17", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(CCalendarItem::OidFromUid(c.uid), c.oid) << c.uid;
  EXPECT_EQ(CCalendarItem::OidFromUid(nullptr), 0u);
  EXPECT_EQ(CCalendarItem::UidFromOid(4294967295u), "motlog-4294967295");
}

TEST_F(OutlookTest, FilesOtherProgramsWroteBadlyAreSkippedWithoutHarm) {
  ASSERT_TRUE(m_store.Open());
  const DWORD oid = SaveAppointment(m_store, "kept");
  ASSERT_NE(oid, 0u);
  const std::string good =
      ReadText(Collection(ITEM_APPOINTMENT) + "/" + std::to_string(oid) + ".ics");
  const std::string folder = Collection(ITEM_APPOINTMENT);
  // The truncated copy gets UID 6, so that it cannot be taken for the kept item. The text with NUL
  // bytes needs its length given, or it would end at the first NUL: 17 + 3 + 12 = 32 bytes, which
  // stops right after BEGIN:VEVENT.
  const std::vector<std::pair<std::string, std::string>> damaged = {
      {"empty.ics", ""},
      {"garbage.ics", "\x01\xff\xfe not a calendar \x80\x81"},
      {"truncated.ics", std::regex_replace(good.substr(0, good.size() / 2),
                                           std::regex("UID:motlog-[0-9]+"), "UID:motlog-6")},
      {"nul.ics", std::string("BEGIN:VCALENDAR\r\n\0\0\0BEGIN:VEVENT\r\n", 32)},
      {"unclosed.ics", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nBEGIN:VTODO\r\nBEGIN:VALARM\r\n"},
      {"bad-dates.ics",
       "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:motlog-5\r\nDTSTART:garbage\r\n"
       "DTEND;TZID=Nowhere/Never:2004\r\nDURATION:forever\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
      {"foreign.ics",
       "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:someone-else@example.org\r\n"
       "DTSTART:20040620T170000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
  };
  for (const auto& [name, text] : damaged) WriteText(folder + "/" + name, text);
  // Beyond the 64 MiB any calendar needs (the rest of the file a hole).
  const std::string huge = folder + "/huge.ics";
  // The calendar at the start is well formed and holds UID 7, so the size limit alone keeps the
  // item from being found.
  WriteText(huge,
            "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:motlog-7\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
  // One byte over the limit: 64 << 20 is 67108864, and the file becomes 67108865 bytes long.
  std::filesystem::resize_file(huge, (64u << 20) + 1);
  ASSERT_TRUE(std::filesystem::create_directory(folder + "/folder.ics"));
  ASSERT_EQ(::mkfifo((folder + "/pipe.ics").c_str(), 0600), 0) << "a reader would block on it";
  // Under another name the item is found only by going through every file.
  std::filesystem::rename(folder + "/" + std::to_string(oid) + ".ics", folder + "/moved.ics");

  auto item = m_store.GetItemFromOid(oid);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetSubject(), CString(u"kept"));
  CTime end;
  auto bad = m_store.GetItemFromOid(5);
  ASSERT_NE(bad, nullptr) << "the item parses; only its dates do not";
  EXPECT_FALSE(bad->GetEnd(end));
  EXPECT_EQ(m_store.GetItemFromOid(7), nullptr) << "a file far too large for an item is not read";
  // No file has this identifier, so the search has to get past all the damaged entries, the folder
  // and the pipe, and still come to an end.
  EXPECT_EQ(m_store.GetItemFromOid(0xFFFFFFFFu), nullptr);
  EXPECT_NE(SaveAppointment(m_store, "new"), 0u) << "saving scans every file for identifiers";
  for (const auto& [name, text] : damaged) {
    EXPECT_EQ(ReadText(folder + "/" + name), text) << name << " is never rewritten";
  }
  EXPECT_EQ(std::filesystem::file_size(huge), (64u << 20) + 1);
}

TEST_F(OutlookTest, AnItemInALargeSharedCalendarIsFoundAndDeletedAlone) {
  ASSERT_TRUE(m_store.Open());
  // Years of someone's tasks, over 2 MiB, with the program's task among them.
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\n";
  for (int i = 0; i < 16000; ++i) {
    // The task goes in before chore-8000, a little over 1 MB into the file, so reading just the
    // beginning would not find it.
    if (i == 8000) text += "BEGIN:VTODO\r\nUID:motlog-42\r\nSUMMARY:Oil change\r\nEND:VTODO\r\n";
    text += "BEGIN:VTODO\r\nUID:chore-" + std::to_string(i) +
            "@example.org\r\nSUMMARY:Water the plants, feed the cat, take out the bins " +
            std::to_string(i) + "\r\nSTATUS:COMPLETED\r\nEND:VTODO\r\n";
  }
  const std::string path = Collection(ITEM_TASK) + "/shared.ics";
  WriteText(path, text + "END:VCALENDAR\r\n");
  // Guards the setup: at roughly 135 bytes a task, 16000 of them come to just over 2 MiB, and
  // shortening the summary could drop the file below that.
  ASSERT_GT(std::filesystem::file_size(path), 2u << 20);
  auto item = m_store.GetItemFromOid(42);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->GetSubject(), CString(u"Oil change"));
  // Here the file must stay, because other tasks remain in it. In the renamed-file test the item
  // was alone and its file went with it.
  EXPECT_TRUE(item->Delete());
  EXPECT_EQ(m_store.GetItemFromOid(42), nullptr);
  const std::string rest = ReadText(path);
  EXPECT_EQ(rest.find("motlog-42"), std::string::npos);
  // The first and the last chore stand for the rest: finding both shows that neither end of the
  // file was lost when it was written again.
  EXPECT_NE(rest.find("UID:chore-0@example.org"), std::string::npos);
  EXPECT_NE(rest.find("UID:chore-15999@example.org"), std::string::npos);
}
