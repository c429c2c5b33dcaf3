// The service tests' fixture: what the record view does around the
// maintenance sheet (add, edit, delete and the after-change due check), and
// what a user does to the items in a calendar client.
#pragma once

#include <string>

#include "OutlookFixture.h"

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
    m_scheduler.UpdateServiceItems(r, oldNextService, appointment);
    r->SetTaskArmed(r->IsTaskRequested());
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
  // Marks the task done, as todoman does.
  void MarkDone(DWORD oid) {
    const std::string path = Collection(ITEM_TASK) + "/" + std::to_string(oid) + ".ics";
    std::string text = ReadText(path);
    const std::size_t end = text.find("END:VTODO");
    ASSERT_NE(end, std::string::npos);
    text.insert(end, "STATUS:COMPLETED\r\nCOMPLETED:20040302T080000Z\r\nPERCENT-COMPLETE:100\r\n");
    WriteText(path, text);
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
