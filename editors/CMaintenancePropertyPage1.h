// CMaintenancePropertyPage1: the first page of the service-visit sheet:
// what was serviced, where, the warranty, and when the next service is due,
// with the "Appt?" and "Task?" requests for it.
#pragma once

#include "CPropertyPage.h"
#include "CString.h"
#include "CTime.h"

class CHistoryLists;

class CMaintenancePropertyPage1 : public CPropertyPage {
  MOTLOG_DECLARE_DYNCREATE(CMaintenancePropertyPage1)

 public:
  enum : UINT { IDD = 148 };
  enum : int {
    IDC_LABEL_DATE = 1023,
    IDC_DATE = 1024,
    IDC_LABEL_ODOMETER = 1025,
    IDC_ODOMETER = 1026,
    IDC_LABEL_ITEM = 1027,
    IDC_ITEM = 1033,
    IDC_LABEL_SHOP = 1029,
    IDC_SHOP = 1034,
    IDC_LABEL_WARRANTY = 1031,
    IDC_WARRANTY = 1032,
    IDC_LABEL_NEXT_SERVICE = 1077,
    IDC_NEXT_DATE = 1028,
    IDC_APPOINTMENT = 1054,
    IDC_NEXT_ODOMETER = 1030,
    IDC_TASK = 1055,
  };

  CMaintenancePropertyPage1();

  BOOL OnSetActive() override;
  // Typing in the next-service odometer asks for a task; changing the
  // next-service date, or opening its calendar, asks for an appointment.
  // Neither ever clears its box, and the focus passing through asks nothing.
  void OnNextOdometerChange();
  void OnNextDateChange();

  // Dialog data.
  CTime m_date;
  float m_fOdometer = 0;
  CString m_strItem;
  CString m_strShop;
  int m_nWarranty = 0;
  CTime m_nextServiceDate;
  // FALSE: "no date" (the next service is due by the odometer only).
  BOOL m_bHasNextServiceDate = 1;
  float m_fNextServiceOdometer = 0;
  BOOL m_bAppointment = 1;
  BOOL m_bTask = 0;
  // The warranty unit shown in the label ("Warranty (Months):"); empty
  // for the plain "Warranty:".
  CString m_strWarrantyUnits;
  // Set by the first exchange of the page's controls, which also labels
  // the warranty and fills the drop-down lists; later exchanges (leaving
  // and re-entering the page) add nothing twice.
  BOOL m_bControlsPrepared = 0;
  // The document's lists, set through the sheet; not owned.
  CHistoryLists* m_pHistoryLists = nullptr;

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  void PrepareControls(BOOL bFillLists);
};
