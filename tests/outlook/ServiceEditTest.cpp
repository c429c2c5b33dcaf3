// A visit edited, and its items in the user's calendar: changed in their
// place wherever the user moved them, a done task left done, an appointment
// kept on its date in another zone, and no reminder before its item.
#include <cstdio>

#include "CCalendarItem.h"
#include "ServiceLifecycle.h"

// Places items in the temporary calendar through the scheduler, alters the record, the car's
// profile or the .ics file itself, and reads the outcome back from the raw file or through the
// store. The record's identifier links the two sides: it names the file that the helpers rewrite,
// and an unchanged identifier shows that an item was updated and not replaced. Record edits go
// through ConfirmEdit, which needs the next-service date from before the change. CTime values are
// built from local fields, so a ScopedTimeZone must stand before the dates it is meant to affect.
TEST_F(ServiceLifecycleTest, EditingUpdatesTheAppointmentInPlaceWhereverTheUserPutIt) {
  struct Case {
    const char* movedTo;  // the user's DTSTART in a client; null: as made
    bool newDate;         // the edit changes the next-service date
    bool apptChecked;
    const char* start;  // the DTSTART afterwards; null: removed
  } cases[] = {
      {nullptr, false, true, "DTSTART;VALUE=DATE:20040620"},
      {nullptr, true, true, "DTSTART;VALUE=DATE:20040920"},
      {"DTSTART:20040622T100000Z", false, true, "DTSTART:20040622T100000Z"},
      // Moved to the new date at the user's own time of day.
      {"DTSTART:20040622T100000Z", true, true, "DTSTART:20040920T100000Z"},
      {"DTSTART;TZID=Asia/Kolkata:20040622T153000", true, true,
       "DTSTART;TZID=Asia/Kolkata:20040920T153000"},
      {nullptr, true, false, nullptr},
      {"DTSTART:20040622T100000Z", true, false, "DTSTART:20040622T100000Z"},  // the user's now
  };
  for (const char* zoneName : {"Asia/Kolkata", "America/Los_Angeles"}) {
    ScopedTimeZone zone(zoneName);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << zoneName << " " << (c.movedTo ? c.movedTo : "as made")
                                        << " new date " << c.newDate << " appt " << c.apptChecked);
      CMaintenanceRecord* r = AddOilChange();
      ConfirmAdd(r, true, false);
      const DWORD oid = r->GetAppointmentOid();
      if (c.movedTo != nullptr) {
        // Both date lines are replaced at once, because an iCalendar event may have DTEND or
        // DURATION but not both.
        MoveAppointment(oid, "DTSTART;VALUE=DATE:20040620\r\nDTEND;VALUE=DATE:20040621",
                        (std::string(c.movedTo) + "\r\nDURATION:PT1H").c_str());
      }
      // Saved before the change below, since the scheduler is given the old day to recognise an
      // untouched appointment: with the box cleared, one still on June 20 is removed and one moved
      // to June 22 stays.
      const CTime oldNext = r->GetNextServiceDate();
      if (c.newDate) r->SetNextServiceDate(CTime(2004, 9, 20, 17, 0, 0));
      r->SetNote(u"fixed a typo");
      ConfirmEdit(r, oldNext, c.apptChecked, false);

      EXPECT_EQ(r->GetAppointmentOid(), oid) << "never a new identity";
      EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), c.start != nullptr ? 1u : 0u) << "never a second";
      if (c.start != nullptr) {
        const std::string text = ReadText(Items(ITEM_APPOINTMENT)[0]);
        EXPECT_NE(text.find(std::string("\r\n") + c.start + "\r\n"), std::string::npos) << text;
        if (c.movedTo != nullptr) {
          EXPECT_NE(text.find("\r\nDURATION:PT1H\r\n"), std::string::npos) << "its length kept";
        } else if (c.newDate) {
          // The end of an all-day event is exclusive, so a single day on September 20 ends at
          // 20040921.
          EXPECT_NE(text.find("\r\nDTEND;VALUE=DATE:20040921\r\n"), std::string::npos) << text;
        }
        if (c.apptChecked) {
          // Only a checked edit writes the item again, once, which takes SEQUENCE to 1; an
          // unchecked one removes the item or leaves the user's text as it was.
          EXPECT_NE(text.find("\r\nSEQUENCE:1\r\n"), std::string::npos) << text;
          EXPECT_NE(Find(oid)->GetBody().Find(u"fixed a typo"), -1);
        }
      }
      Delete(r);
      // Delete leaves an appointment that is not on the record's day, such as one still on June
      // 22, and the next case would count it as a second.
      std::filesystem::remove_all(Collection(ITEM_APPOINTMENT));
    }
  }
}

// The lead is cut when a full day would reach back past the creation moment. An all-day item
// begins at local midnight, so March 2 is 9 hours away in Kolkata and 22 hours 30 minutes in Los
// Angeles. March 1 has already begun in both zones, so the trigger is the creation moment itself,
// as an absolute time.
TEST_F(OutlookTest, AReminderNeverLiesBeforeTheAppointmentIsMade) {
  // Made at 2004-03-01 09:30 UTC with a day's lead: 15:00 in Kolkata, 01:30
  // in Los Angeles.
  struct Case {
    const char* zone;
    int day;  // of the next service, in March 2004
    const char* trigger;
  } cases[] = {
      {"Asia/Kolkata", 8, "TRIGGER:-P1D"},
      {"Asia/Kolkata", 2, "TRIGGER:-PT9H"},  // cut to the moment it is made
      {"Asia/Kolkata", 1, "TRIGGER;VALUE=DATE-TIME:20040301T093000Z"},
      {"America/Los_Angeles", 8, "TRIGGER:-P1D"},
      {"America/Los_Angeles", 2, "TRIGGER:-PT22H30M"},
      {"America/Los_Angeles", 1, "TRIGGER;VALUE=DATE-TIME:20040301T093000Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.zone << " March " << c.day);
    ScopedTimeZone zone(c.zone);
    CMaintenanceRecord* r = AddOilChange();
    // AddOilChange dates the visit March 20, which is later than each next service tried here.
    r->SetDate(CTime(2004, 2, 1, 12, 0, 0));
    r->SetNextServiceDate(CTime(2004, 3, c.day, 12, 0, 0));
    ASSERT_TRUE(m_scheduler.ScheduleServiceAppointment(r));
    const std::string text = ReadText(Collection(ITEM_APPOINTMENT) + "/" +
                                      std::to_string(r->GetAppointmentOid()) + ".ics");
    EXPECT_NE(text.find(std::string("\r\n") + c.trigger + "\r\n"), std::string::npos) << text;
    char date[16];
    std::snprintf(date, sizeof date, "200403%02d", c.day);
    EXPECT_NE(text.find(std::string("\r\nDTSTART;VALUE=DATE:") + date + "\r\n"), std::string::npos)
        << "the local date";
  }
}

TEST_F(ServiceLifecycleTest, ANewNextServiceReadingLeavesADoneTaskDoneAndMakesANewOneWhenDue) {
  for (const char* zoneName : {"Asia/Kolkata", "America/Los_Angeles"}) {
    SCOPED_TRACE(zoneName);
    ScopedTimeZone zone(zoneName);
    // A reading of 15800 left from the first zone would make the next service at 16000 due at once
    // in the second.
    m_log.RemoveAllRecords();
    AddFillUp(15200.0f);
    CMaintenanceRecord* r = AddOilChange();
    ConfirmAdd(r, false, true);
    const DWORD task = r->GetTaskOid();
    ASSERT_NE(task, 0u);
    MarkDone(task);
    // The next reading moves on; the sheet asks for the task again.
    r->SetNextOdometer(16000.0f);
    // With the margin of 300, the reading of 15200 made 15400 due but does not reach 16000; the
    // later 15800 does, since 16000 < 16100.
    ConfirmEdit(r, r->GetNextServiceDate(), false, true);
    ASSERT_NE(Find(task), nullptr) << "the edit keeps it";
    EXPECT_TRUE(Find(task)->IsCompleted());
    EXPECT_EQ(r->GetTaskOid(), task) << "not due yet: nothing new";
    EXPECT_TRUE(r->IsTaskArmed());
    AddFillUp(15800.0f);
    AfterChange();
    EXPECT_NE(r->GetTaskOid(), task) << "due again: a new task";
    EXPECT_FALSE(Find(r->GetTaskOid())->IsCompleted());
    EXPECT_TRUE(Find(task)->IsCompleted()) << "the done one stays done";
    std::filesystem::remove_all(Collection(ITEM_TASK));
  }
}

TEST_F(ServiceLifecycleTest, TheAppointmentStaysOnItsDateWhenTheVisitIsEditedInAnotherZone) {
  CMaintenanceRecord* r = AddOilChange();
  DWORD oid = 0;
  {
    // Next service at 2004-06-20 01:00 in Kolkata: still June 19 in Los Angeles.
    ScopedTimeZone zone("Asia/Kolkata");
    r->SetNextServiceDate(CTime(2004, 6, 20, 1, 0, 0));
    ConfirmAdd(r, true, false);
    oid = r->GetAppointmentOid();
  }
  const std::string path = Collection(ITEM_APPOINTMENT) + "/" + std::to_string(oid) + ".ics";
  ASSERT_NE(ReadText(path).find("\r\nDTSTART;VALUE=DATE:20040620\r\n"), std::string::npos);
  {
    ScopedTimeZone zone("America/Los_Angeles");
    r->SetNote(u"opened on a trip");
    // The old and the new next-service date are the same moment, so the item has no reason to
    // move. Working out its day again here, where that moment is 12:30 on June 19, would shift it
    // by a day.
    ConfirmEdit(r, r->GetNextServiceDate(), true, false);
  }
  const std::string text = ReadText(path);
  EXPECT_NE(text.find("\r\nDTSTART;VALUE=DATE:20040620\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("opened on a trip"), std::string::npos);
  EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), 1u);
}

TEST_F(ServiceLifecycleTest, NewDetailsOfTheCarRenameItsItemsInPlace) {
  AddFillUp(15200.0f);
  CMaintenanceRecord* r = AddOilChange();
  ConfirmAdd(r, true, true);
  MarkDone(r->GetTaskOid());
  m_log.GetProfile()->SetModel(u"Roadster S");
  // The result counts the items rewritten, the done task among them; a second call with the same
  // profile writes nothing and returns 0.
  EXPECT_EQ(m_scheduler.UpdateServiceTexts(), 2);
  for (const DWORD oid : {r->GetAppointmentOid(), r->GetTaskOid()}) {
    auto item = Find(oid);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSubject().ToUtf8(), "Acme Roadster S: Oil Change");
    EXPECT_EQ(item->GetSequence(), 1);
  }
  EXPECT_TRUE(Find(r->GetTaskOid())->IsCompleted());
  EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), 1u);
  EXPECT_EQ(Items(ITEM_TASK).size(), 1u);
  EXPECT_EQ(m_scheduler.UpdateServiceTexts(), 0) << "nothing new to write";
}
