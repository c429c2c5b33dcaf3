// CFuelRecordDlg: the "Add Fuel Record" dialog, in which a fill-up is
// entered or changed (then titled "Edit Fuel Record"). It edits copies: the
// caller copies a record in before DoModal and back only after OK.
//
// Calling order: construct, SetHistoryLists, LoadFromRecord, DoModal; when
// it returns IDOK, SaveToRecord (then the caller recomputes the economy and
// files the record in the log).
#pragma once

#include "CAmountWarning.h"
#include "CDialog.h"
#include "CFuelMileageRecord.h"

class CHistoryLists;
class CMotlogord;

class CFuelRecordDlg : public CDialog {
  MOTLOG_DECLARE_DYNAMIC(CFuelRecordDlg)

 public:
  enum : UINT { IDD = 147 };
  // Controls of the dialog template, labels with their fields: the numbers
  // that the fill-ups' field table gives their rows (CRecordFields), by
  // which the program and its tests address them.
  enum : int {
    IDC_LABEL_DATE = 1023,
    IDC_DATE = 1024,
    IDC_LABEL_START_ODOMETER = 1028,
    IDC_START_UNKNOWN = 1078,
    IDC_START_ODOMETER = 1027,
    IDC_LABEL_CURRENT_ODOMETER = 1050,
    IDC_CURRENT_ODOMETER = 1026,
    IDC_LABEL_QUANTITY = 1053,
    IDC_QUANTITY = 1047,
    IDC_LABEL_FUEL_COST = 1051,
    IDC_FUEL_COST = 1052,
    IDC_LABEL_NOTES = 1043,
    IDC_NOTES = 1044,
    IDC_LABEL_CONDITIONS = 1049,
    IDC_CONDITIONS = 1048,
    IDC_FILLED_UP = 1079,
  };

  explicit CFuelRecordDlg(CWnd* pParent = nullptr);

  // The document's lists (not owned; they must outlive the dialog). Without
  // them the conditions box offers nothing and nothing is remembered.
  void SetHistoryLists(CHistoryLists& lists) { m_pHistoryLists = &lists; }
  // The car log the fill-up goes into (not owned), and the fill-up of it
  // being edited (null for a new one). With a log, OK first checks the
  // entry (CFuelChecks) and asks "Save anyway?" when something looks
  // wrong; No keeps the dialog open.
  void SetCarLog(CMotlogord* log, const CFuelMileageRecord* editing) {
    m_pCarLog = log;
    m_pEditing = editing;
  }
  void LoadFromRecord(const CFuelMileageRecord& record);
  // Copies the dialog's fields into `record` and remembers the conditions
  // text in the driving-conditions list (once per exact text).
  void SaveToRecord(CFuelMileageRecord& record) const;

  BOOL OnInitDialog() override;
  // Checks the values, warns once about a cost that cannot be stored as
  // typed (CAmountWarning) and asks about a fill-up that looks wrong.
  void OnOK() override;
  // The start odometer can be typed only while "Unknown" is not checked; its
  // value is still exchanged and checked either way.
  void OnUnknownClicked();

  // Dialog data: the fill-up as the controls show it; OK hands its fields
  // that the dialog shows (those with a row in the field table) back.
  CFuelMileageRecord m_entry;

 protected:
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  CHistoryLists* m_pHistoryLists = nullptr;
  CMotlogord* m_pCarLog = nullptr;
  const CFuelMileageRecord* m_pEditing = nullptr;
  CAmountWarning m_amountWarning;
};
