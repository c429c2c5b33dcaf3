// Writes one service appointment and one due-service task into the calendar
// store at the folder given as the only argument, through the same operations
// the record view uses, so that real calendar clients can list them. Times are
// local (the TZ the program is started with):
// appointment "Acme Roadster: Oil Change" on 2031-06-20 at 23:30, the task
// made at 2031-06-10 03:00 UTC, so due on the local day of that moment.
#include <cstdio>

#include "CCalendarStore.h"
#include "CLocaleFormatter.h"
#include "CMotlogord.h"
#include "CServiceScheduler.h"
#include "Settings.h"
#include "TestRecords.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s STORE-FOLDER\n", argv[0]);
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
  service->SetTaskRequested(TRUE);
  service->SetTaskArmed(TRUE);
  CMaintenanceRecord* record = service.get();
  log.AddRecord(std::move(service));

  CLocaleFormatter formatter;
  CCalendarStore store;
  CServiceScheduler scheduler(&log, &formatter, &store);
  scheduler.ScheduleServiceAppointment(record);
  log.Invalidate();
  scheduler.CheckDueServices();
  SetSettingsStore(nullptr);

  std::printf("appointment %u\ntask %u\n", record->GetAppointmentOid(), record->GetTaskOid());
  return record->GetAppointmentOid() != 0 && record->GetTaskOid() != 0 ? 0 : 1;
}
