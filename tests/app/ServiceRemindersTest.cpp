// The record commands and the user's calendar: an appointment made when a
// service visit is added with "Appt?", moved in place when it is edited, removed
// when it is deleted; a task made in the same change that brings a visit
// with "Task?" within the due margin. The calendar is the test's private
// store under its own data folder.
#include "AppFixture.h"
#include "CCalendarStore.h"
#include "CFuelMileageRecord.h"
#include "CFuelRecordDlg.h"
#include "CMaintenancePropertySheet.h"
#include "CServiceList.h"

namespace {
using P1 = CMaintenancePropertyPage1;

class ServiceRemindersTest : public AppFixture {
 protected:
  // The sample profile, whose highest odometer reading is 1300.
  void SetUp() override {
    AppFixture::SetUp();
    CTime::OverrideCurrentTime(CTime(2004, 3, 1, 9, 30, 0).GetTime());
    StartWithTheSample();
  }
  void TearDown() override {
    AppFixture::TearDown();
    CTime::OverrideCurrentTime(std::nullopt);
  }
  CString CalendarRoot() const { return FromQString(home.filePath("data/motlog/calendar")); }
  // The .ics files of the appointments or of the tasks.
  int ItemCount(const char* collection) const {
    return int(QDir(ToQString(CalendarRoot()) + "/" + collection)
                   .entryList({"*.ics"}, QDir::Files)
                   .size());
  }
  // The lead of item `oid`'s reminder, or -1 when it has none or is not there.
  int ReminderOf(DWORD oid) const {
    CCalendarStore calendar(CalendarRoot());
    if (!calendar.Open()) return -1;
    const auto item = calendar.GetItemFromOid(oid);
    int minutes = -1;
    return item != nullptr && item->GetReminder(minutes) ? minutes : -1;
  }
  // Local midnight of `time`'s day: where an appointment of that day starts.
  static CTime DayOf(CTime time) {
    const tm local = time.GetLocalTm();
    return CTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, 0, 0, 0);
  }
  // The appointment's start, or 0 when the store has no item `oid`.
  CTime AppointmentStart(DWORD oid) const {
    CCalendarStore calendar(CalendarRoot());
    if (!calendar.Open()) return CTime();
    const auto item = calendar.GetItemFromOid(oid);
    return item != nullptr ? item->GetStart() : CTime();
  }
  // The record added last: new records are dated now, after the sample's.
  static CMaintenanceRecord* NewestOf(const CMotlogord* log) {
    return static_cast<CMaintenanceRecord*>(log->GetRecord(log->GetRecordCount() - 1));
  }
  CMaintenanceRecord* Newest() const { return NewestOf(Log()); }
  std::unique_ptr<CMotlogord> Saved() const {
    return CProfileFile::Read(docs + "/Roadster.cmr", nullptr, nullptr);
  }
  // The tree item of `record`.
  HTREEITEM ItemOf(const CRecordBase* record) {
    const int index = Log()->FindRecord(record);
    HTREEITEM h = RecordItem(0);
    while (h != nullptr && int(Tree().GetItemData(h)) != index) h = Tree().GetNextSiblingItem(h);
    return h;
  }
  // Edits the newest record (first in the tree) with `step`.
  void EditNewest(CScriptedUiDriver::DialogStep step) {
    Tree().SelectItem(RecordItem(0));
    driver.OnNextDialog(std::move(step));
    Command(ID_EDIT_EDIT_RECORD);
  }
};

TEST_F(ServiceRemindersTest, AppointmentMadeOnAddMovedOnEditRemovedOnDelete) {
  const CTime october(2004, 10, 1, 0, 0, 0), november(2004, 11, 2, 0, 0, 0);
  view->OnToggleMaintenance();  // hidden: adding one shows service visits again
  driver.OnNextDialog([&](CDialogDriver& d) {
    EXPECT_FALSE(d.GetCheck(P1::IDC_APPOINTMENT));  // the preference is off
    d.SetText(P1::IDC_ITEM, "Oil Change");
    d.SetDate(P1::IDC_NEXT_DATE, october);
    d.Focus(P1::IDC_NEXT_DATE);  // asks for the appointment
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  CMaintenanceRecord* record = Newest();
  ASSERT_EQ(record->GetType(), RECORD_MAINTENANCE);
  EXPECT_TRUE(view->IsShowingMaintenance());
  EXPECT_EQ(Tree().GetItemData(RecordItem(0)), DWORD_PTR(Log()->FindRecord(record)));
  const DWORD first = record->GetAppointmentOid();
  ASSERT_NE(first, 0u);
  EXPECT_EQ(ItemCount("appointments"), 1);
  EXPECT_EQ(AppointmentStart(first), DayOf(record->GetNextServiceDate()));
  EXPECT_EQ(record->GetNextServiceDate().GetLocalTm().tm_mon, 9);
  EXPECT_EQ(NewestOf(Saved().get())->GetAppointmentOid(), first);  // saved with the record

  // A cancelled edit leaves it; a confirmed one moves it, the same item,
  // to the new next-service date.
  EditNewest([&](CDialogDriver& d) {
    d.SetDate(P1::IDC_NEXT_DATE, november);
    d.PressCancel();
  });
  EXPECT_EQ(record->GetAppointmentOid(), first);
  EXPECT_EQ(ItemCount("appointments"), 1);
  EditNewest([&](CDialogDriver& d) {
    EXPECT_TRUE(d.GetCheck(P1::IDC_APPOINTMENT));
    d.SetDate(P1::IDC_NEXT_DATE, november);
    EXPECT_TRUE(d.PressOK());
  });
  EXPECT_EQ(record->GetAppointmentOid(), first);
  EXPECT_EQ(ItemCount("appointments"), 1);
  EXPECT_EQ(AppointmentStart(first), DayOf(record->GetNextServiceDate()));
  EXPECT_EQ(record->GetNextServiceDate().GetLocalTm().tm_mday, 2);
  EXPECT_EQ(NewestOf(Saved().get())->GetAppointmentOid(), first);

  Tree().SelectItem(RecordItem(0));
  driver.AnswerNextMessage(IDYES);
  Command(ID_EDIT_DELETE_RECORD);
  EXPECT_EQ(Log()->GetRecordCount(), 2);
  EXPECT_EQ(ItemCount("appointments"), 0);
  EXPECT_EQ(ItemCount("tasks"), 0);
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(ServiceRemindersTest, TaskWithinTheMarginIsMadeInTheSameChange) {
  // The highest odometer is 1300: a next service at 1599 is due at once
  // (1300 + 300 > 1599), one at 1600 only once the car passes 1300.
  const struct {
    const char* nextOdometer;
    bool dueAtOnce;
  } cases[] = {{"1599", true}, {"1600", false}};
  CMaintenanceRecord* later = nullptr;  // the visit at 1600
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nextOdometer);
    const int tasksBefore = ItemCount("tasks");
    driver.OnNextDialog([&](CDialogDriver& d) {
      d.SetText(P1::IDC_NEXT_ODOMETER, c.nextOdometer);  // asks for the task
      EXPECT_TRUE(d.GetCheck(P1::IDC_TASK));
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_ADD_MAINTENANCE_RECORD);
    CMaintenanceRecord* record = Newest();
    later = record;
    EXPECT_TRUE(record->IsTaskArmed());
    EXPECT_EQ(record->IsTaskRequested(), !c.dueAtOnce);
    EXPECT_EQ(record->GetTaskOid() != 0, c.dueAtOnce);
    EXPECT_EQ(ItemCount("tasks"), tasksBefore + (c.dueAtOnce ? 1 : 0));
    const auto saved = Saved();
    EXPECT_EQ(NewestOf(saved.get())->GetTaskOid(), record->GetTaskOid());
    EXPECT_EQ(NewestOf(saved.get())->IsTaskRequested(), record->IsTaskRequested());
    EXPECT_FALSE(Doc()->IsModified());
  }
  // A fill-up that ends at 1301 brings the second visit into the margin.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(CFuelRecordDlg::IDC_CURRENT_ODOMETER, "1301");
    d.SetText(CFuelRecordDlg::IDC_QUANTITY, "1");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_FUEL_RECORD);
  EXPECT_EQ(ItemCount("tasks"), 2);

  // Confirming the sheet of a visit that has a task keeps that task; it is
  // not asked for again.
  ASSERT_NE(later->GetTaskOid(), 0u);
  Tree().SelectItem(ItemOf(later));
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_FALSE(d.GetCheck(P1::IDC_TASK));
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_EDIT_EDIT_RECORD);
  EXPECT_EQ(ItemCount("tasks"), 2);
  EXPECT_FALSE(later->IsTaskArmed());
  EXPECT_EQ(ItemCount("appointments"), 0);  // "Appt?" was never checked
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(ServiceRemindersTest, AProfileReadAgainAfterAnotherProgramChangedItMakesTheTasksDue) {
  // Next service at 1700: not due while the car is at 1300.
  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(P1::IDC_NEXT_ODOMETER, "1700");  // asks for the task
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  ASSERT_EQ(ItemCount("tasks"), 0);
  // A sync brings a fill-up at 1500 from another machine: 1500 + 300 > 1700.
  const CString path = docs + "/Roadster.cmr";
  {
    auto log = CProfileFile::Read(path, nullptr, nullptr);
    ASSERT_NE(log, nullptr);
    auto fill = std::make_unique<CFuelMileageRecord>();
    fill->SetDate(CTime(2004, 2, 1, 12, 0, 0));
    fill->SetOdometer(1500);
    log->AddRecord(std::move(fill));
    ASSERT_TRUE(CProfileFile::Write(path, *log, nullptr));
  }
  // The user opens a visit and thinks better of it: the profile is read
  // again all the same, and what came due has its task.
  EditNewest([](CDialogDriver& d) { d.PressCancel(); });
  EXPECT_EQ(Log()->GetMaxOdometer(), 1500.0f) << "the other program's fill-up is read";
  EXPECT_EQ(ItemCount("tasks"), 1);
  const auto saved = Saved();
  ASSERT_NE(saved, nullptr);
  const CMaintenanceRecord* visit = nullptr;
  for (int i = 0; i < saved->GetRecordCount(); ++i) {
    if (saved->GetRecord(i)->GetType() == RECORD_MAINTENANCE) {
      visit = static_cast<const CMaintenanceRecord*>(saved->GetRecord(i));
    }
  }
  ASSERT_NE(visit, nullptr);
  EXPECT_NE(visit->GetTaskOid(), 0u) << "saved with the task";
  EXPECT_FALSE(visit->IsTaskRequested());
  EXPECT_FALSE(Doc()->IsModified());
}

TEST_F(ServiceRemindersTest, ABackDatedVisitHasNoNextServiceDateUnlessOneIsChosen) {
  const char* old = std::getenv("TZ");
  const std::string oldZone = old != nullptr ? old : "";
  for (const char* zone : {"Asia/Kolkata", "America/Los_Angeles"}) {
    SCOPED_TRACE(zone);
    setenv("TZ", zone, 1);
    tzset();
    // Entered late, with only the next reading: "no date", and the preference
    // asks for an appointment that a visit without a date cannot have.
    driver.OnNextDialog([](CDialogDriver& d) {
      EXPECT_FALSE(d.HasDate(P1::IDC_NEXT_DATE));
      d.SetDate(P1::IDC_DATE, CTime(2003, 6, 1, 12, 0, 0));
      d.SetText(P1::IDC_ITEM, "Timing Belt");
      d.SetText(P1::IDC_NEXT_ODOMETER, "60000");
      d.SetCheck(P1::IDC_APPOINTMENT, TRUE);
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_ADD_MAINTENANCE_RECORD);
    CMaintenanceRecord* record = nullptr;
    for (int i = 0; i < Log()->GetRecordCount(); ++i) {
      if (Log()->GetRecord(i)->GetType() != RECORD_MAINTENANCE) continue;
      auto* r = static_cast<CMaintenanceRecord*>(Log()->GetRecord(i));
      if (r->GetItem() == CString("Timing Belt")) record = r;
    }
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->HasNextServiceDate());
    for (const CServiceDue& due : CServiceList::Build(*Log(), CTime::GetCurrentTime())) {
      if (due.index == Log()->FindRecord(record)) {
        EXPECT_EQ(due.urgency, CServiceDue::later) << "not due now";
        EXPECT_FALSE(due.hasDate);
      }
    }
    EXPECT_EQ(record->GetTaskOid(), 0u);
    EXPECT_EQ(record->GetAppointmentOid(), 0u);
    EXPECT_EQ(ItemCount("appointments"), 0);

    // A date chosen, then cleared again: the appointment comes and goes.
    Tree().SelectItem(ItemOf(record));
    driver.OnNextDialog([](CDialogDriver& d) {
      d.SetDate(P1::IDC_NEXT_DATE, CTime(2004, 9, 1, 12, 0, 0));
      EXPECT_TRUE(d.HasDate(P1::IDC_NEXT_DATE));
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_EDIT_EDIT_RECORD);
    ASSERT_NE(record->GetAppointmentOid(), 0u);
    EXPECT_EQ(AppointmentStart(record->GetAppointmentOid()), CTime(2004, 9, 1, 0, 0, 0));
    Tree().SelectItem(ItemOf(record));
    driver.OnNextDialog([](CDialogDriver& d) {
      EXPECT_TRUE(d.HasDate(P1::IDC_NEXT_DATE));
      d.ClearDate(P1::IDC_NEXT_DATE);
      EXPECT_FALSE(d.HasDate(P1::IDC_NEXT_DATE));
      EXPECT_TRUE(d.PressOK());
    });
    Command(ID_EDIT_EDIT_RECORD);
    EXPECT_FALSE(record->HasNextServiceDate());
    EXPECT_EQ(ItemCount("appointments"), 0);
    Tree().SelectItem(ItemOf(record));
    driver.AnswerNextMessage(IDYES);
    Command(ID_EDIT_DELETE_RECORD);
  }
  if (old != nullptr) {
    setenv("TZ", oldZone.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
  EXPECT_TRUE(driver.Unexpected().empty());
}

TEST_F(ServiceRemindersTest, ThePreferencesSetHowLongBeforeTheRemindersCome) {
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_TRUE(d.IsVisible(IDC_REMINDER_MINUTES));
    EXPECT_EQ(d.GetText(IDC_REMINDER_MINUTES), CString("1440")) << "one day unless set";
    d.SetText(IDC_REMINDER_MINUTES, "90");
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_TOOLS_PREFERENCES);
  EXPECT_EQ(store.GetProfileInt("MotlogPrefs", "ReminderMinutes", 0), 90);

  driver.OnNextDialog([](CDialogDriver& d) {
    d.SetText(P1::IDC_ITEM, "Oil Change");
    d.SetDate(P1::IDC_NEXT_DATE, CTime(2004, 10, 1, 0, 0, 0));
    d.Focus(P1::IDC_NEXT_DATE);  // asks for the appointment
    EXPECT_TRUE(d.PressOK());
  });
  Command(ID_ADD_MAINTENANCE_RECORD);
  EXPECT_EQ(ReminderOf(Newest()->GetAppointmentOid()), 90);

  // A lead that is not a number of minutes up to a year is refused; Cancel
  // keeps the one set.
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetText(IDC_REMINDER_MINUTES), CString("90"));
    for (const char* wrong : {"", "soon", "525601"}) {
      d.SetText(IDC_REMINDER_MINUTES, wrong);
      EXPECT_FALSE(d.PressOK()) << wrong;
    }
    d.SetText(IDC_REMINDER_MINUTES, "0");
    d.PressCancel();
  });
  Command(ID_TOOLS_PREFERENCES);
  EXPECT_EQ(store.GetProfileInt("MotlogPrefs", "ReminderMinutes", 0), 90);
}
}  // namespace
