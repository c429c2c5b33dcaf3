// CExpenseReportDlg: the "Expense Reports" dialog. The user picks a date
// range, the records to count, totals or averages and a month layout; the
// report below is recomputed at once on every change. It reads the log
// only, and closing it changes nothing.
//
// Calling order: construct, SetCarLog, DoModal (its result means nothing).
#pragma once

#include "CDialog.h"
#include "CString.h"

class CMotlogord;

class CExpenseReportDlg : public CDialog {
  MOTLOG_DECLARE_DYNAMIC(CExpenseReportDlg)

 public:
  enum : UINT { IDD = 139 };
  enum : int {
    IDC_LABEL_EXPENSES = 1076,
    IDC_LABEL_FROM = 1070,
    IDC_FROM = 1067,
    IDC_LABEL_TO = 1071,
    IDC_TO = 1068,
    IDC_LABEL_KIND = 1072,
    IDC_KIND = 1065,  // "All Records", "Fuel Records", "Maintenance Records"
    IDC_LABEL_SUMMARY = 1073,
    IDC_SUMMARY = 1066,  // "Averages", "Totals"
    IDC_LABEL_LAYOUT = 1074,
    IDC_LAYOUT = 1075,  // "12 month histogram", "All months in timespan"
    IDC_REPORT = 1049,
  };

  explicit CExpenseReportDlg(CWnd* pParent = nullptr);

  // The open log (not owned; it must outlive the dialog). Without one the
  // report stays empty.
  void SetCarLog(CMotlogord* pCarLog) { m_pCarLog = pCarLog; }

  // Starts with all records, totals and the 12-month layout, From at the
  // car's purchase date and To at the current date and time.
  BOOL OnInitDialog() override;
  // Reads the choices and both dates and shows the report for them.
  void Recalculate();
  void OnSelectionChange();
  // A From later than To becomes To; a To earlier than From becomes From.
  void OnFromDateChange();
  void OnToDateChange();

  CString m_strReport;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  // `nChanged` is IDC_FROM or IDC_TO.
  void OnDateChange(int nChanged);
  // The choices and dates changed by the dialog itself raise no handlers.
  BOOL m_bSettingControls = FALSE;
  CMotlogord* m_pCarLog = nullptr;
};
