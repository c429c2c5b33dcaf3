/*
 * Copies a service visit from a CMaintenanceRecord into the fields of two property pages and back
 * again. LoadFromRecord fills the pages, which work on those copies while the sheet is open, and
 * SaveToRecord writes them out and then extends the history lists. Nothing here changes the record
 * before SaveToRecord, so a caller that skips it after a cancel leaves the record as it was.
 */
#include "CMaintenancePropertySheet.h"

#include "CHistoryLists.h"
#include "CMaintenanceRecord.h"

MOTLOG_IMPLEMENT_DYNAMIC(CMaintenancePropertySheet, CPropertySheet)

CMaintenancePropertySheet::CMaintenancePropertySheet(const CString& title, CWnd* pParentWnd,
                                                     UINT iSelectPage)
    : CPropertySheet(title, pParentWnd, iSelectPage) {
  // The order of these calls gives the pages their indexes: m_page1 is 0, the default of
  // iSelectPage.
  AddPage(&m_page1);
  AddPage(&m_page2);
}

void CMaintenancePropertySheet::SetHistoryLists(CHistoryLists& lists) {
  m_pHistoryLists = &lists;
  m_page1.m_pHistoryLists = &lists;
}

void CMaintenancePropertySheet::LoadFromRecord(const CMaintenanceRecord& record) {
  m_page1.m_date = record.GetDate();
  m_page1.m_fOdometer = record.GetOdometer();
  m_page1.m_strItem = record.GetItem();
  m_page1.m_strShop = record.GetShop();
  m_page1.m_nWarranty = record.GetWarrantyLength();
  m_page1.m_fNextServiceOdometer = record.GetNextOdometer();
  m_page1.m_nextServiceDate = record.GetNextServiceDate();
  m_page1.m_bHasNextServiceDate = record.HasNextServiceDate();
  m_page1.m_bAppointment = record.GetAppointment();
  m_page1.m_bTask = record.IsTaskRequested();
  // Taken from the sheet, not from the record; units set after this call do not reach the page.
  m_page1.m_strWarrantyUnits = m_strWarrantyUnits;
  m_page2.m_strNotes = record.GetNote();
  m_page2.m_fParts = record.GetPartsCost();
  m_page2.m_fLabor = record.GetLaborCost();
  m_page2.m_fTotal = record.GetCost();
}

void CMaintenancePropertySheet::SaveToRecord(CMaintenanceRecord& record) const {
  record.SetDate(m_page1.m_date);
  record.SetOdometer(m_page1.m_fOdometer);
  record.SetItem(m_page1.m_strItem);
  record.SetShop(m_page1.m_strShop);
  record.SetWarrantyLength(m_page1.m_nWarranty);
  record.SetNextOdometer(m_page1.m_fNextServiceOdometer);
  // "No date" is a next-service date no later than the visit's own day: one
  // the record holds stays, otherwise the visit's own date is taken.
  if (m_page1.m_bHasNextServiceDate) {
    record.SetNextServiceDate(m_page1.m_nextServiceDate);
  } else if (record.HasNextServiceDate()) {
    // SetDate has already run, so the record answers with the new visit date in place.
    record.SetNextServiceDate(m_page1.m_date);
  }
  record.SetAppointment(m_page1.m_bAppointment);
  record.SetTaskRequested(m_page1.m_bTask);
  record.SetNote(m_page2.m_strNotes);
  record.SetPartsCost(m_page2.m_fParts);
  record.SetLaborCost(m_page2.m_fLabor);
  record.SetCost(m_page2.m_fTotal);
  // The lists are optional: without SetHistoryLists the record is still saved, but the shop and
  // item are not remembered.
  if (m_pHistoryLists != nullptr) {
    m_pHistoryLists->AddEntry(m_page1.m_strShop, HISTORY_SHOPS);
    m_pHistoryLists->AddEntry(m_page1.m_strItem, HISTORY_ITEMS);
  }
}
