// Service reminders: the texts of the items, their life with the record
// (add, due, edit, delete), the due-check hand-off and a store that is not
// there or holds damaged files.
#include <sys/resource.h>

#include <csignal>
#include <ctime>

#include "CCalendarItem.h"
#include "OutlookFixture.h"

namespace {

const CString kFirstLine = u"Motlog scheduled service item. \r\n";
const CString kLastService = u"\r\nLast Oil Change service:\r\n  3/20/2004 12400.0 Miles";

}  // namespace

class ServiceLifecycleTest : public OutlookTest {
 protected:
  // What the record view does around the sheet, in its order.
  void ConfirmAdd(CMaintenanceRecord* r, bool appointment, bool task) {
    r->SetAppointment(appointment);
    r->SetTaskRequested(task);
    r->SetTaskArmed(r->IsTaskRequested());
    if (r->GetAppointment()) m_scheduler.ScheduleServiceAppointment(r);
    AfterChange();
  }
  void ConfirmEdit(CMaintenanceRecord* r, CTime oldNextService, bool appointment, bool task) {
    r->SetAppointment(appointment);
    r->SetTaskRequested(task);
    if (r->GetAppointmentOid() != 0) m_scheduler.RemoveServiceAppointment(r, oldNextService);
    if (r->GetAppointment()) m_scheduler.ScheduleServiceAppointment(r);
    r->SetTaskArmed(r->IsTaskRequested());
    if (r->GetTaskOid() != 0) m_scheduler.RemoveServiceTask(r);
    m_log.ResortRecord(r);
    AfterChange();
  }
  void Delete(CMaintenanceRecord* r) {
    if (r->GetAppointmentOid() != 0) {
      m_scheduler.RemoveServiceAppointment(r, r->GetNextServiceDate());
    }
    if (r->GetTaskOid() != 0) m_scheduler.RemoveServiceTask(r);
    m_log.DeleteRecordAt(m_log.FindRecord(r));
    AfterChange();
  }
  void AfterChange() {
    m_log.Invalidate();
    m_scheduler.CheckDueServices();
  }
  // Moves the appointment in the calendar, as the user would in a client.
  void MoveAppointment(DWORD oid, const char* from, const char* to) {
    const std::string path = Collection(ITEM_APPOINTMENT) + "/" + std::to_string(oid) + ".ics";
    std::string text = ReadText(path);
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), std::string(from).size(), to);
    WriteText(path, text);
  }
};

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
    EXPECT_EQ(appointment->GetStart(), r->GetNextServiceDate());

    auto task = Find(r->GetTaskOid());
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->GetKind(), ITEM_TASK);
    EXPECT_EQ(task->GetSubject().ToUtf8(), "Acme Roadster: Oil Change");
    EXPECT_EQ(task->GetBody().ToUtf8(), c.taskBody.ToUtf8());
    EXPECT_FALSE(task->HasLocation());
    EXPECT_EQ(task->GetCategories().ToUtf8(), "Motlog");
    EXPECT_EQ(task->GetDueDate(), CTime(k1March2004)) << "due when it is made";

    std::string raw =
        ReadText(Collection(ITEM_TASK) + "/" + std::to_string(r->GetTaskOid()) + ".ics");
    EXPECT_NE(raw.find("\r\nDUE:20040301T093000Z\r\n"), std::string::npos) << raw;
    // Line breaks are iCalendar's: no CR is left inside a value.
    for (auto at = raw.find("\r\n"); at != std::string::npos; at = raw.find("\r\n", at)) {
      raw.erase(at, 2);
    }
    EXPECT_EQ(raw.find('\r'), std::string::npos);
  }
}

TEST_F(ServiceLifecycleTest, AddingWithApptCheckedPlacesOneAppointmentAndNoTaskYet) {
  CMaintenanceRecord* r = AddOilChange();
  ConfirmAdd(r, true, false);
  ASSERT_NE(r->GetAppointmentOid(), 0u);
  EXPECT_EQ(Find(r->GetAppointmentOid())->GetStart(), CTime(2004, 6, 20, 17, 0, 0));
  EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), 1u);
  EXPECT_TRUE(Items(ITEM_TASK).empty());
  EXPECT_EQ(r->GetTaskOid(), 0u);

  CMaintenanceRecord* plain = AddOilChange();
  ConfirmAdd(plain, false, false);
  EXPECT_EQ(plain->GetAppointmentOid(), 0u);
  EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), 1u);
}

TEST_F(ServiceLifecycleTest, ADueRecordGetsOneTaskPerRequest) {
  AddFillUp(15200.0f);  // 15200 + 300 passes the next service at 15400
  CMaintenanceRecord* r = AddOilChange();
  ConfirmAdd(r, false, true);
  ASSERT_EQ(Items(ITEM_TASK).size(), 1u);
  const DWORD task = r->GetTaskOid();
  EXPECT_NE(task, 0u);
  EXPECT_FALSE(r->IsTaskRequested());
  EXPECT_TRUE(r->IsTaskArmed());
  EXPECT_FALSE(r->IsOverdue());

  AddFillUp(15300.0f);
  AfterChange();
  EXPECT_EQ(Items(ITEM_TASK).size(), 1u) << "made once: the request was used up";

  // Confirming the sheet deletes the task; asking again makes a new one.
  ConfirmEdit(r, r->GetNextServiceDate(), false, false);
  EXPECT_TRUE(Items(ITEM_TASK).empty());
  EXPECT_EQ(r->GetTaskOid(), task) << "the record keeps the identifier";
  ConfirmEdit(r, r->GetNextServiceDate(), false, true);
  ASSERT_EQ(Items(ITEM_TASK).size(), 1u);
  EXPECT_NE(r->GetTaskOid(), task);
}

TEST_F(ServiceLifecycleTest, EditingReplacesTheAppointmentUnlessTheUserMovedIt) {
  struct Case {
    bool moved;
    bool apptChecked;
    std::size_t appointments;  // afterwards
  } cases[] = {
      {false, true, 1},   // replaced by one on the new date
      {true, true, 2},    // the moved one stays beside the new one
      {false, false, 0},  // removed, none made
      {true, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "moved " << c.moved << " appt " << c.apptChecked);
    CMaintenanceRecord* r = AddOilChange();
    ConfirmAdd(r, true, false);
    const DWORD old = r->GetAppointmentOid();
    // Still on its day at another hour counts as not moved.
    MoveAppointment(old, "DTSTART:20040620T170000Z",
                    c.moved ? "DTSTART:20040622T080000Z" : "DTSTART:20040620T060000Z");
    const CTime oldNext = r->GetNextServiceDate();
    r->SetNextServiceDate(CTime(2004, 9, 20, 17, 0, 0));
    ConfirmEdit(r, oldNext, c.apptChecked, false);

    EXPECT_EQ(Items(ITEM_APPOINTMENT).size(), c.appointments);
    EXPECT_EQ(Find(old) != nullptr, c.moved);
    if (c.apptChecked) {
      ASSERT_NE(r->GetAppointmentOid(), old);
      EXPECT_EQ(Find(r->GetAppointmentOid())->GetStart(), CTime(2004, 9, 20, 17, 0, 0));
    } else {
      EXPECT_EQ(r->GetAppointmentOid(), old) << "kept, and later looked for in vain";
    }
    Delete(r);
    std::filesystem::remove_all(Collection(ITEM_APPOINTMENT));
  }
}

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
  WriteText(m_dir + "/plain-file", "x");
  m_settings.WriteProfileString(u"Motlog", u"CalendarFolder",
                                CString::FromUtf8(m_dir + "/plain-file/calendar"));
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
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit small{64, old.rlim_max};
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Collection(ITEM_TASK)),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file is left behind";
}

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
    EXPECT_EQ(r->GetAppointmentOid(), 77u);
  }
  // A task under the appointment's identifier is not an appointment.
  WriteText(path,
            "BEGIN:VCALENDAR\r\nBEGIN:VTODO\r\nUID:motlog-77\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
  EXPECT_FALSE(m_scheduler.RemoveServiceAppointment(r, CTime(2004, 6, 20, 17, 0, 0)));
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(ServiceLifecycleTest, TheSameDayIsTheLocalDay) {
  struct NewYork {
    NewYork() { Set("America/New_York"); }
    ~NewYork() { Set("UTC"); }
    static void Set(const char* zone) {
      ::setenv("TZ", zone, 1);
      ::tzset();
    }
  } zone;
  CMaintenanceRecord* r = AddOilChange();
  r->SetNextServiceDate(CTime(2004, 6, 20, 23, 30, 0));  // 2004-06-21 03:30 UTC
  ConfirmAdd(r, true, false);
  EXPECT_FALSE(m_scheduler.RemoveServiceAppointment(r, CTime(2004, 6, 21, 12, 0, 0)));
  EXPECT_TRUE(m_scheduler.RemoveServiceAppointment(r, CTime(2004, 6, 20, 0, 5, 0)));
}

TEST_F(ServiceLifecycleTest, ADamagedItemFileIsLeftAloneAndNothingFails) {
  AddFillUp(15200.0f);
  CMaintenanceRecord* r = AddOilChange();
  ConfirmAdd(r, true, true);
  const DWORD appointment = r->GetAppointmentOid();
  const DWORD task = r->GetTaskOid();
  const std::string apptPath =
      Collection(ITEM_APPOINTMENT) + "/" + std::to_string(appointment) + ".ics";
  const std::string taskPath = Collection(ITEM_TASK) + "/" + std::to_string(task) + ".ics";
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
