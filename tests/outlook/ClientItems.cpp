// Writes one service appointment and one due-service task into the calendar
// store at the folder given as the first argument, through the same operations
// the record view uses, so that real calendar clients can list them. Times are
// local (the TZ the program is started with):
// appointment "Acme Roadster: Oil Change" on 2031-06-20 (next service due
// that day at 23:30), the task made at 2031-06-10 03:00 UTC, so due on the
// local day of that moment.
// With "edit APPOINTMENT TASK" after the folder, the visit that owns those
// two items instead is edited as the record view edits it: its note changes,
// nothing about its next service.
#include <cstdio>
#include <string>

#include "CCalendarStore.h"
#include "CLocaleFormatter.h"
#include "CMotlogord.h"
#include "CServiceScheduler.h"
#include "Settings.h"
#include "TestRecords.h"

int main(int argc, char** argv) {
  const bool edit = argc == 5 && std::string(argv[2]) == "edit";
  if (argc != 2 && !edit) {
    std::fprintf(stderr, "usage: %s STORE-FOLDER [edit APPOINTMENT TASK]\n", argv[0]);
    return 2;
  }
  CMemorySettingsStore settings;
  settings.WriteProfileString(u"Motlog", u"CalendarFolder", CString::FromUtf8(argv[1]));
  SetSettingsStore(&settings);
  CTime::OverrideCurrentTime(1938826800u);  // 2031-06-10 03:00:00 UTC

  CMotlogord log;
  log.GetProfile()->SetMake(u"Acme");
  log.GetProfile()->SetModel(u"Roadster");
  log.AddRecord(Fill(CTime(2031, 3, 1, 12, 0, 0), 15200.0f, 30.0f));
  auto service = Service(CTime(2031, 3, 20, 17, 0, 0), 12400.0f, 45.0f, "Oil Change");
  service->SetShop(u"Quick Lube");
  service->SetNote(u"Synthetic 5W-30\r\nnew drain plug washer");
  service->SetNextServiceDate(CTime(2031, 6, 20, 23, 30, 0));
  service->SetNextOdometer(15400.0f);
  service->SetAppointment(TRUE);
  service->SetTaskRequested(edit ? FALSE : TRUE);
  service->SetTaskArmed(TRUE);
  CMaintenanceRecord* record = service.get();
  log.AddRecord(std::move(service));

  CLocaleFormatter formatter;
  CCalendarStore store;
  CServiceScheduler scheduler(&log, &formatter, &store);
  if (edit) {
    record->SetAppointmentOid(static_cast<DWORD>(std::stoul(argv[3])));
    record->SetTaskOid(static_cast<DWORD>(std::stoul(argv[4])));
    const CTime oldNextService = record->GetNextServiceDate();
    record->SetNote(u"Synthetic 5W-30\r\nnew drain plug washer, torque 25 Nm");
    scheduler.UpdateServiceItems(record, oldNextService, true);
    record->SetTaskArmed(record->IsTaskRequested());
  } else {
    scheduler.ScheduleServiceAppointment(record);
  }
  log.Invalidate();
  scheduler.CheckDueServices();
  SetSettingsStore(nullptr);

  std::printf("appointment %u\ntask %u\n", record->GetAppointmentOid(), record->GetTaskOid());
  return record->GetAppointmentOid() != 0 && record->GetTaskOid() != 0 ? 0 : 1;
}
