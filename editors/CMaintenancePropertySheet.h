// CMaintenancePropertySheet: the two-page sheet in which a service visit is
// entered or changed. It edits copies: the caller copies a record into the
// pages before DoModal and back only after OK. A page the user never opened
// keeps what LoadFromRecord gave it, so its fields go back unchanged.
//
// Calling order: construct with the title, SetHistoryLists,
// SetWarrantyUnits, LoadFromRecord, DoModal; when it returns IDOK,
// SaveToRecord. The "Appt?" choice the user confirmed is then the record's
// GetAppointment() (and m_page1.m_bAppointment).
#pragma once

#include "CMaintenancePropertyPage1.h"
#include "CMaintenancePropertyPage2.h"
#include "CPropertySheet.h"

class CHistoryLists;
class CMaintenanceRecord;

class CMaintenancePropertySheet : public CPropertySheet {
  MOTLOG_DECLARE_DYNAMIC(CMaintenancePropertySheet)

 public:
  // "Add Maintenance Record" or "Edit Maintenance Record"; opens on page 1
  // unless `iSelectPage` says otherwise.
  explicit CMaintenancePropertySheet(const CString& title, CWnd* pParentWnd = nullptr,
                                     UINT iSelectPage = 0);

  // The document's lists (not owned; they must outlive the sheet): offered
  // in the item and shop boxes, and extended by SaveToRecord.
  void SetHistoryLists(CHistoryLists& lists);
  // The warranty time unit of the preferences ("Months"); empty labels the
  // field "Warranty:". REQUIRES: called before LoadFromRecord.
  void SetWarrantyUnits(const CString& units) { m_strWarrantyUnits = units; }
  void LoadFromRecord(const CMaintenanceRecord& record);
  // Copies both pages into `record`, then remembers the shop and the item
  // (once per exact text). The record's appointment and task identifiers and
  // its warranty text are not touched.
  void SaveToRecord(CMaintenanceRecord& record) const;

  CMaintenancePropertyPage1 m_page1;
  CMaintenancePropertyPage2 m_page2;
  CString m_strWarrantyUnits;

 private:
  CHistoryLists* m_pHistoryLists = nullptr;
};
