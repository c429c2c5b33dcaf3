// Service reminders: the texts of the items, their life with the record
// (add, due, edit, delete), the due-check hand-off and a store that is not
// there or holds damaged files.
#include <sys/resource.h>

#include <csignal>
#include <ctime>

#include "CCalendarItem.h"
#include "ClientFiles.h"
#include "OutlookFixture.h"
#include "ServiceLifecycle.h"

namespace {

// The note goes between these two pieces, and their line breaks are placed for that: an empty note
// leaves a blank line, while a filled one stands directly between the first line and the
// last-service lines. The space before the first break is part of the expected text.
const CString kFirstLine = u"Motlog scheduled service item. \r\n";
const CString kLastService = u"\r\nLast Oil Change service:\r\n  3/20/2004 12400.0 Miles";

}  // namespace

// The shop ends up in different places: the appointment has it as its location, while the task has
// no location and gets it as the last line of its body. Both items are scheduled directly here,
// without the record's flags or the due check.
TEST_F(OutlookTest, TheItemsDescribeTheVisitAndNameTheShopOnlyWhenThereIsOne) {
  struct Case {
    const char* shop;
    const char* note;
    CString body;
    const char* location;  // null: none
    CString taskBody;
  } cases[] = {
      {"", "", kFirstLine + kLastService, nullptr, kFirstLine + kLastService},
      {"Quick Lube", "Synthetic 5W-30", kFirstLine + u"Synthetic 5W-30" + kLastService,
       "Last service: Quick Lube",
       kFirstLine + u"Synthetic 5W-30" + kLastService + u"\r\nLast service: Quick Lube"},
      {"", "Drain plug\r\nnew washer", kFirstLine + u"Drain plug\r\nnew washer" + kLastService,
       nullptr, kFirstLine + u"Drain plug\r\nnew washer" + kLastService},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    CMaintenanceRecord* r = AddOilChange(c.shop, c.note);
    ASSERT_TRUE(m_scheduler.ScheduleServiceAppointment(r));
    ASSERT_TRUE(m_scheduler.ScheduleServiceTask(r));

    auto appointment = Find(r->GetAppointmentOid());
    ASSERT_NE(appointment, nullptr);
    EXPECT_EQ(appointment->GetKind(), ITEM_APPOINTMENT);
    EXPECT_EQ(appointment->GetSubject().ToUtf8(), "Acme Roadster: Oil Change");
    EXPECT_EQ(appointment->GetBody().ToUtf8(), c.body.ToUtf8());
    EXPECT_EQ(appointment->HasLocation(), c.location != nullptr);
    if (c.location) {
      EXPECT_EQ(appointment->GetLocation().ToUtf8(), c.location);
    }
    EXPECT_EQ(appointment->GetCategories().ToUtf8(), "Motlog");
    EXPECT_EQ(appointment->GetStart(), CTime(2004, 6, 20, 0, 0, 0)) << "the next-service day";
    EXPECT_TRUE(appointment->IsAllDay());

    auto task = Find(r->GetTaskOid());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetKind(), ITEM_TASK);
    EXPECT_EQ(task->GetSubject().ToUtf8(), "Acme Roadster: Oil Change");
    EXPECT_EQ(task->GetBody().ToUtf8(), c.taskBody.ToUtf8());
    EXPECT_FALSE(task->HasLocation());
    EXPECT_EQ(task->GetCategories().ToUtf8(), "Motlog");
    EXPECT_EQ(task->GetDueDate(), CTime(2004, 3, 1, 0, 0, 0)) << "due on the day it is made";

    std::string raw =
        ReadText(Collection(ITEM_TASK) + "/" + std::to_string(r->GetTaskOid()) + ".ics");
    EXPECT_NE(raw.find("\r\nDUE;VALUE=DATE:20040301\r\n"), std::string::npos) << raw;
    // Line breaks are iCalendar's: no CR is left inside a value.
    for (auto at = raw.find("\r\n"); at != std::string::npos; at = raw.find("\r\n", at)) {
      // The search goes on from the place of the erased pair, so a break formed by the erasure
      // itself is not taken out: of CR CR LF LF the outer CR stays and is found below.
      raw.erase(at, 2);
    }
    EXPECT_EQ(raw.find('\r'), std::string::npos);
  }
}

// ConfirmAdd schedules the appointment at once, while a task needs a request and is left to the
// due check. An identifier of 0 stands for no item. The second record, with neither box checked,
// must not add to the count.
TEST_F(ServiceLifecycleTest, AddingWithApptCheckedPlacesOneAppointmentAndNoTaskYet) {
  CMaintenanceRecord* r = AddOilChange();
  ConfirmAdd(r, true, false);
  ASSERT_NE(r->GetAppointmentOid(), 0u);
  EXPECT_EQ(Find(r->GetAppointmentOid())->GetStart(), CTime(2004, 6, 20, 0, 0, 0));
  EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), 1u);
  EXPECT_TRUE(Items(ITEM_TASK).empty());
  EXPECT_EQ(r->GetTaskOid(), 0u);

  CMaintenanceRecord* plain = AddOilChange();
  ConfirmAdd(plain, false, false);
  EXPECT_EQ(plain->GetAppointmentOid(), 0u);
  EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), 1u);
}

// A request works once: the due check makes the task and clears the request, so a later pass adds
// nothing although the record is still due at 15300. After that only a new request through
// ConfirmEdit acts, and the state of the linked task decides whether it is updated or another one
// is made.
TEST_F(ServiceLifecycleTest, ADueRecordGetsOneTaskPerRequest) {
  AddFillUp(15200.0f);  // 15200 + 300 passes the next service at 15400
  CMaintenanceRecord* r = AddOilChange();
  ConfirmAdd(r, false, true);
  ASSERT_EQ(Items(ITEM_TASK).size(), 1u);
  const DWORD task = r->GetTaskOid();
  EXPECT_NE(task, 0u);
  EXPECT_FALSE(r->IsTaskRequested());
  // ConfirmAdd copies the request into the armed flag before the due check clears the request, so
  // the flag outlasts it.
  EXPECT_TRUE(r->IsTaskArmed());
  EXPECT_FALSE(r->IsOverdue());

  AddFillUp(15300.0f);
  AfterChange();
  EXPECT_EQ(Items(ITEM_TASK).size(), 1u) << "made once: the request was used up";

  // Confirming the sheet keeps the task; asking again while it is open
  // brings the same task up to date, and once it is done makes a new one.
  ConfirmEdit(r, r->GetNextServiceDate(), false, false);
  EXPECT_EQ(Items(ITEM_TASK).size(), 1u);
  EXPECT_EQ(r->GetTaskOid(), task);
  ConfirmEdit(r, r->GetNextServiceDate(), false, true);
  ASSERT_EQ(Items(ITEM_TASK).size(), 1u);
  EXPECT_EQ(r->GetTaskOid(), task);
  MarkDone(task);
  ConfirmEdit(r, r->GetNextServiceDate(), false, true);
  EXPECT_EQ(Items(ITEM_TASK).size(), 2u);
  EXPECT_NE(r->GetTaskOid(), task);
  ASSERT_NE(Find(task), nullptr);
  EXPECT_TRUE(Find(task)->IsCompleted()) << "the done one stays done";
}

// The reading of 15200 makes the record due, so that a task exists to be deleted. Delete removes
// the items while the record still holds their identifiers, and the appointment goes because it
// still lies on the next-service day.
TEST_F(ServiceLifecycleTest, DeletingARecordRemovesItsAppointmentAndItsTask) {
  AddFillUp(15200.0f);
  CMaintenanceRecord* r = AddOilChange("Quick Lube");
  ConfirmAdd(r, true, true);
  ASSERT_EQ(Items(ITEM_APPOINTMENT).size(), 1u);
  ASSERT_EQ(Items(ITEM_TASK).size(), 1u);
  Delete(r);
  EXPECT_TRUE(Items(ITEM_APPOINTMENT).empty());
  EXPECT_TRUE(Items(ITEM_TASK).empty());
}

TEST_F(ServiceLifecycleTest, WithoutAStoreRecordsWorkAsUsualAndKeepTheirIdentifiers) {
  // A folder cannot be created below a regular file, so the store behind the fixture's scheduler
  // cannot open, whatever rights the user has.
  WriteText(m_dir + "/plain-file", "x");
  m_settings.WriteProfileString(u"Motlog", u"CalendarFolder",
                                CString::FromUtf8(m_dir + "/plain-file/calendar"));
  // The second way to be without a calendar is a scheduler with no store at all; its calls below
  // return false and leave the identifiers alone.
  CServiceScheduler noCalendar(&m_log, &m_formatter, nullptr);
  AddFillUp(15200.0f);
  CMaintenanceRecord* r = AddOilChange();
  ConfirmAdd(r, true, true);
  EXPECT_EQ(r->GetAppointmentOid(), 0u);
  EXPECT_EQ(r->GetTaskOid(), 0u);
  EXPECT_FALSE(r->IsTaskRequested()) << "the due pass uses up the request either way";
  EXPECT_EQ(m_log.GetRecordCount(), 2);

  // An item that cannot be saved leaves the identifiers the record had.
  r->SetAppointmentOid(1234);
  r->SetTaskOid(5678);
  ConfirmEdit(r, r->GetNextServiceDate(), true, true);
  EXPECT_FALSE(noCalendar.ScheduleServiceAppointment(r));
  EXPECT_FALSE(noCalendar.ScheduleServiceTask(r));
  EXPECT_FALSE(noCalendar.RemoveServiceTask(r));
  EXPECT_EQ(r->GetAppointmentOid(), 1234u);
  EXPECT_EQ(r->GetTaskOid(), 5678u);
  Delete(r);
  EXPECT_EQ(m_log.GetRecordCount(), 1);
}

TEST_F(ServiceLifecycleTest, AnItemThatCannotBeWrittenLeavesTheIdentifiers) {
  ASSERT_TRUE(m_store.Open());  // folders and display names exist
  // Files may not grow past 64 bytes, so every item file fails to be written
  // (also for the superuser, whom folder permissions would not stop).
  struct SmallFiles {
    SmallFiles() {
      ::getrlimit(RLIMIT_FSIZE, &old);
      // Past the limit the kernel sends SIGXFSZ, which ends the process by default. When it is
      // ignored, the write fails with an error instead.
      std::signal(SIGXFSZ, SIG_IGN);
      // Only the soft limit is lowered; with the hard one kept, the destructor can raise it again
      // without special rights.
      const rlimit small{64, old.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
    // Runs when the test body is left, by a failed assertion too, so the limit does not reach
    // later tests. It is lifted before the signal gets its default action back.
    ~SmallFiles() {
      ::setrlimit(RLIMIT_FSIZE, &old);
      std::signal(SIGXFSZ, SIG_DFL);
    }
    rlimit old{};
  } limit;
  AddFillUp(15200.0f);
  CMaintenanceRecord* r = AddOilChange();
  r->SetAppointmentOid(1234);
  r->SetTaskOid(5678);
  ConfirmEdit(r, r->GetNextServiceDate(), true, true);
  EXPECT_EQ(r->GetAppointmentOid(), 1234u);
  EXPECT_EQ(r->GetTaskOid(), 5678u);
  EXPECT_TRUE(Items(ITEM_APPOINTMENT).empty());
  EXPECT_TRUE(Items(ITEM_TASK).empty());
  // This counts each directory entry, where Items sees only .ics files; the one expected is the
  // display name that Open wrote.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Collection(ITEM_TASK)),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left behind";
}

// The comparison is strict: 10300 < 10000 + 300 is false and 10300 < 10001 + 300 is true. The
// visit's own 12400 must not count as the current reading, or the record would be due from the
// start. Until it is due, the request stays set and waits.
TEST_F(ServiceLifecycleTest, TheDueCheckHandsOverOnlyRecordsWithinTheMargin) {
  AddFillUp(10000.0f);
  CMaintenanceRecord* r = AddOilChange();
  r->SetNextOdometer(10300.0f);
  ConfirmAdd(r, false, true);
  EXPECT_TRUE(Items(ITEM_TASK).empty()) << "10300 is not less than 10000 + 300";
  EXPECT_TRUE(r->IsTaskRequested());
  EXPECT_EQ(r->GetTaskOid(), 0u);

  AddFillUp(10001.0f);
  AfterChange();
  ASSERT_EQ(Items(ITEM_TASK).size(), 1u) << "due at the next check, task made in the same pass";
  EXPECT_NE(r->GetTaskOid(), 0u);
  EXPECT_FALSE(r->IsTaskRequested());
}

// The day on which the appointment ends is compared with the day passed in. An end at 01:00 on
// June 21 is too late, while one at 01:00 on June 20 matches although the start was on June 19.
// All-day ends are exclusive: DTEND 20040621 makes June 20 the last day, and a date without DTEND
// lasts that one day. Without a readable start nothing is removed.
TEST_F(ServiceLifecycleTest, TheAppointmentIsRemovedOnlyWhenItsEndIsOnTheGivenDay) {
  struct Case {
    const char* dates;
    bool removed;
  } cases[] = {
      {"DTSTART:20040620T170000Z", true},
      {"DTSTART:20040620T170000Z\r\nDTEND:20040620T235959Z", true},
      {"DTSTART:20040620T090000Z\r\nDURATION:PT2H", true},
      {"DTSTART:20040619T170000Z\r\nDTEND:20040620T010000Z", true},
      {"DTSTART:20040620T170000Z\r\nDTEND:20040621T010000Z", false},
      {"DTSTART:20040620T120000", true},  // floating: local time
      {"DTSTART;VALUE=DATE:20040620", true},
      {"DTSTART;VALUE=DATE:20040619\r\nDTEND;VALUE=DATE:20040621", true},
      {"DTSTART;VALUE=DATE:20040620\r\nDTEND;VALUE=DATE:20040620", true},
      {"DTSTART;VALUE=DATE:20040621", false},
      {"DTSTART:20040622T170000Z", false},
      {"DTSTART:garbage", false},
      {"", false},
  };
  CMaintenanceRecord* r = AddOilChange();
  r->SetAppointmentOid(77);
  ASSERT_TRUE(m_store.Open());
  const std::string path = Collection(ITEM_APPOINTMENT) + "/77.ics";
  for (const Case& c : cases) {
    WriteText(path,
              std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:motlog-77\r\n") +
                  c.dates + "\r\nSUMMARY:x\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    EXPECT_EQ(m_scheduler.RemoveServiceAppointment(r, CTime(2004, 6, 20, 17, 0, 0)), c.removed)
        << c.dates;
    EXPECT_EQ(std::filesystem::exists(path), !c.removed) << c.dates;
    // A removal does not reset the identifier, so the next case can use the same record and file
    // name.
    EXPECT_EQ(r->GetAppointmentOid(), 77u);
  }
  // A task under the appointment's identifier is not an appointment.
  WriteText(path,
            "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:motlog-77\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
  EXPECT_FALSE(m_scheduler.RemoveServiceAppointment(r, CTime(2004, 6, 20, 17, 0, 0)));
  EXPECT_TRUE(std::filesystem::exists(path));
}

// The all-day item belongs to June 20, the local day, although its service time is already June 21
// in UTC. So June 21 is refused and June 20 accepted, even at 00:05, almost a day before the
// service. The refused call comes first, since the other one removes the item.
TEST_F(ServiceLifecycleTest, TheSameDayIsTheLocalDay) {
  ScopedTimeZone zone("America/New_York");
  CMaintenanceRecord* r = AddOilChange();
  r->SetNextServiceDate(CTime(2004, 6, 20, 23, 30, 0));  // 2004-06-21 03:30 UTC
  ConfirmAdd(r, true, false);
  EXPECT_FALSE(m_scheduler.RemoveServiceAppointment(r, CTime(2004, 6, 21, 12, 0, 0)));
  EXPECT_TRUE(m_scheduler.RemoveServiceAppointment(r, CTime(2004, 6, 20, 0, 5, 0)));
}

// Neither file can be read as an item: one has broken bytes in a component name, the other stops
// after 40 bytes. The appointment is wanted, so a fresh one is made under a new identifier; the
// task is not asked for, so its identifier stays. The damaged files keep their contents.
TEST_F(ServiceLifecycleTest, ADamagedItemFileIsLeftAloneAndNothingFails) {
  AddFillUp(15200.0f);
  CMaintenanceRecord* r = AddOilChange();
  ConfirmAdd(r, true, true);
  const DWORD appointment = r->GetAppointmentOid();
  const DWORD task = r->GetTaskOid();
  const std::string apptPath =
      Collection(ITEM_APPOINTMENT) + "/" + std::to_string(appointment) + ".ics";
  const std::string taskPath = Collection(ITEM_TASK) + "/" + std::to_string(task) + ".ics";
  // The literal is split because a hex escape takes in all hex digits that follow it, so the E of
  // ENT would become part of the last escape.
  const std::string garbage =
      "BEGIN:VCALENDAR\r\nBEGIN:VEV\x01\xff"
      "ENT\r\nUID:motlog-";
  WriteText(apptPath, garbage);
  WriteText(taskPath, ReadText(taskPath).substr(0, 40));

  ConfirmEdit(r, r->GetNextServiceDate(), true, false);
  EXPECT_EQ(ReadText(apptPath), garbage);
  EXPECT_EQ(ReadText(taskPath).size(), 40u);
  EXPECT_NE(r->GetAppointmentOid(), appointment) << "a new appointment was still made";
  EXPECT_EQ(r->GetTaskOid(), task);
  Delete(r);
  EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), 1u) << "the new one removed, the damaged one left";
}

// A case counts as moved when the local day changes, not the time: the last one shows 09:00 for a
// service at 02:00 on the same day and is still removed. The row before it needs the local day:
// 02:00 on June 21 in Kolkata is 20:30 UTC on June 20, and the client's 22:00 on June 20 is 16:30
// UTC, so by UTC day the two would wrongly match.
TEST_F(ServiceLifecycleTest, AnAppointmentAClientRewroteInItsZoneIsRemovedOnlyOnItsDay) {
  struct Case {
    const char* zone;
    int nextDay, nextHour, nextMinute;  // June 2004, local time
    int shownDay, shownHour;            // where the client shows it (moved or not)
    bool moved;
  } cases[] = {
      {"America/New_York", 21, 0, 30, 21, 0, false},   {"America/New_York", 21, 0, 30, 22, 0, true},
      {"America/New_York", 20, 23, 30, 20, 23, false}, {"Asia/Kolkata", 20, 23, 30, 20, 23, false},
      {"Asia/Kolkata", 21, 2, 0, 20, 22, true},        {"Asia/Kolkata", 21, 2, 0, 21, 9, false},
  };
  for (const Case& c : cases) {
    for (const Style style : kStyles) {
      SCOPED_TRACE(::testing::Message() << c.zone << " " << Name(style) << " June " << c.nextDay
                                        << " " << c.nextHour << ":" << c.nextMinute);
      ScopedTimeZone zone(c.zone);
      CMaintenanceRecord* r = AddOilChange();
      r->SetNextServiceDate(CTime(2004, 6, c.nextDay, c.nextHour, c.nextMinute, 0));
      ConfirmAdd(r, true, false);
      const DWORD oid = r->GetAppointmentOid();
      ASSERT_NE(oid, 0u);
      // The client writes the time in the user's zone; the sync tool files
      // it under a name of its own.
      std::filesystem::remove(Collection(ITEM_APPOINTMENT) + "/" + std::to_string(oid) + ".ics");
      char wallClock[32];
      std::snprintf(wallClock, sizeof wallClock, "200406%02dT%02d%02d00", c.shownDay, c.shownHour,
                    c.moved ? 0 : c.nextMinute);
      WriteText(Collection(ITEM_APPOINTMENT) + "/c3f1a2b4-sync.ics",
                Rewritten(oid, style, c.zone, wallClock));
      // The file name no longer contains the identifier, so finding the item shows that the store
      // can go by the contents.
      ASSERT_NE(Find(oid), nullptr);

      Delete(r);
      EXPECT_EQ(Find(oid) != nullptr, c.moved) << "a moved appointment stays, no other";
      std::filesystem::remove_all(Collection(ITEM_APPOINTMENT));
    }
  }
}

// In three of the four cases the local day differs from the UTC day: 02:00 UTC on March 1 is 21:00
// on February 29 in New York, and 11:00 UTC on February 29 is 01:00 on March 1 in Kiritimati. Utc
// is used because the table is filled before a case's zone is set.
TEST_F(OutlookTest, TheTaskIsDueOnTheLocalDayItIsMade) {
  struct Case {
    const char* zone;
    CTime now;
    const char* due;
    int day;  // of the local date, in February or March 2004
  } cases[] = {
      {"America/New_York", Utc(2004, 3, 1, 2, 0), "20040229", 29},
      {"Asia/Kolkata", Utc(2004, 2, 29, 20, 0), "20040301", 1},
      {"Pacific/Kiritimati", Utc(2004, 2, 29, 11, 0), "20040301", 1},
      {"UTC", Utc(2004, 3, 1, 23, 59), "20040301", 1},
  };
  CMaintenanceRecord* r = AddOilChange();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    ScopedTimeZone zone(c.zone);
    CTime::OverrideCurrentTime(c.now.GetTime());
    ASSERT_TRUE(m_scheduler.ScheduleServiceTask(r));
    const std::string raw =
        ReadText(Collection(ITEM_TASK) + "/" + std::to_string(r->GetTaskOid()) + ".ics");
    EXPECT_NE(raw.find(std::string("\r\nDUE;VALUE=DATE:") + c.due + "\r\n"), std::string::npos)
        << raw;
    auto task = Find(r->GetTaskOid());
    ASSERT_NE(task, nullptr);
    // Day 29 occurs only in the February case, so it selects the month. The case's zone is still
    // in force, which makes this its local midnight.
    EXPECT_EQ(task->GetDueDate(), CTime(2004, c.day == 29 ? 2 : 3, c.day, 0, 0, 0));
  }
}

// A negative, non-numeric or far too large setting gives the default of 1440 minutes, while 0 is
// valid and puts the trigger at the start itself. Durations are written in larger units where they
// fit: 90 becomes 1H30M, and 10080, which is 7 times 1440, one week. June is far enough away for
// the full lead.
TEST_F(OutlookTest, BothItemsRemindTheLeadTimeOfThePreferencesBeforeThem) {
  struct Case {
    const char* setting;  // null: not set
    int minutes;
    const char* trigger;
  } cases[] = {
      {nullptr, 1440, "-P1D"},     {"90", 90, "-PT1H30M"}, {"0", 0, "PT0S"},
      {"10080", 10080, "-P1W"},    {"-5", 1440, "-P1D"},   {"soon", 1440, "-P1D"},
      {"999999999", 1440, "-P1D"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting != nullptr ? c.setting : "not set");
    CMaintenanceRecord* r = AddOilChange();
    m_settings.Clear();
    // Clear has dropped the folder setting too, and the store needs it to find the test's folder.
    m_settings.WriteProfileString(u"Motlog", u"CalendarFolder", CString::FromUtf8(m_root));
    if (c.setting != nullptr) {
      m_settings.WriteProfileString(u"MotlogPrefs", u"ReminderMinutes", c.setting);
    }
    EXPECT_EQ(CServiceScheduler::ReadReminderMinutes(), c.minutes);
    CServiceScheduler scheduler(&m_log, &m_formatter, &m_store);  // reads the setting
    EXPECT_EQ(scheduler.GetReminderMinutes(), c.minutes);
    ASSERT_TRUE(scheduler.ScheduleServiceAppointment(r));
    ASSERT_TRUE(scheduler.ScheduleServiceTask(r));

    const std::string alarm = "BEGIN:VALARM\r\nACTION:DISPLAY\r\n";
    const std::string said = "\r\nDESCRIPTION:Acme Roadster: Oil Change\r\nEND:VALARM\r\n";
    const std::string event = ReadText(Collection(ITEM_APPOINTMENT) + "/" +
                                       std::to_string(r->GetAppointmentOid()) + ".ics");
    EXPECT_NE(event.find(alarm + "TRIGGER:" + c.trigger + said), std::string::npos) << event;
    const std::string task =
        ReadText(Collection(ITEM_TASK) + "/" + std::to_string(r->GetTaskOid()) + ".ics");
    // Due today, which began before the task was made: its reminder is
    // the moment it is made, never before.
    EXPECT_NE(task.find(alarm + "TRIGGER;VALUE=DATE-TIME:20040301T093000Z" + said),
              std::string::npos)
        << task;
    int minutes = -1;
    auto item = Find(r->GetAppointmentOid());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->GetReminder(minutes));
    EXPECT_EQ(minutes, c.minutes);
  }
  EXPECT_TRUE(CServiceScheduler::WriteReminderMinutes(45));
  EXPECT_EQ(m_settings.GetProfileInt(u"MotlogPrefs", u"ReminderMinutes", 0), 45);
  CServiceScheduler scheduler(&m_log, &m_formatter, &m_store);
  EXPECT_EQ(scheduler.GetReminderMinutes(), 45);
  // A negative value set directly becomes 0, unlike one read from the settings, which gives the
  // default.
  scheduler.SetReminderMinutes(-3);
  EXPECT_EQ(scheduler.GetReminderMinutes(), 0);
}

// Dropped characters leave no gap, so the make reads Acme again. Of the escape sequence in the
// note only the ESC goes, and [31m stays as plain text.
TEST_F(OutlookTest, ControlCharactersAreLeftOutOfTheItemsAndLineBreaksKept) {
  m_log.GetProfile()->SetMake(u"Ac\x1bme\x7f");
  m_log.GetProfile()->SetModel(u"Road\x07ster\x0b");
  CMaintenanceRecord* r = AddOilChange();
  r->SetItem(u"Oil\x01 Change");
  r->SetShop(u"Quick\x0c Lube\u0085");
  using namespace std::string_literals;
  // The s suffix gives a string that knows its length; a plain literal would be read only up to
  // the embedded zero, and the rest would go untested.
  r->SetNote(u"Synthetic\t5W-30\0\x1b[31m\r\nnew washer\x9b"s);
  ASSERT_TRUE(m_scheduler.ScheduleServiceAppointment(r));
  ASSERT_TRUE(m_scheduler.ScheduleServiceTask(r));

  for (const DWORD oid : {r->GetAppointmentOid(), r->GetTaskOid()}) {
    auto item = Find(oid);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSubject().ToUtf8(), "Acme Roadster: Oil Change");
    const std::string body = item->GetBody().ToUtf8();
    EXPECT_NE(body.find("Synthetic\t5W-30[31m\r\nnew washer\r\nLast Oil Change service:"),
              std::string::npos)
        << body;
    const std::string path = Collection(item->GetKind()) + "/" + std::to_string(oid) + ".ics";
    const std::string raw = ReadText(path);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      const auto byte = static_cast<unsigned char>(raw[i]);
      // True for a CR or LF only as half of a pair, so a lone one fails. The test of i keeps i - 1
      // from wrapping round at the first byte, which would make compare throw.
      const bool lineEnd =
          raw.compare(i, 2, "\r\n") == 0 || (i > 0 && raw.compare(i - 1, 2, "\r\n") == 0);
      EXPECT_TRUE((byte >= 0x20 && byte != 0x7F) || byte == '\t' || lineEnd)
          << "byte " << int(byte) << " at " << i << " of\n"
          << raw;
    }
    // In UTF-8 these controls, U+0085 and U+009B, are two bytes above 0x7F each, which the byte
    // check lets through, so they are searched for as pairs.
    EXPECT_EQ(raw.find("\xc2\x85"), std::string::npos) << "no C1 control either";
    EXPECT_EQ(raw.find("\xc2\x9b"), std::string::npos);
  }
  EXPECT_EQ(Find(r->GetAppointmentOid())->GetLocation().ToUtf8(), "Last service: Quick Lube");
}
