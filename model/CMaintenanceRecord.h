// CMaintenanceRecord: one service visit, its next service and the calendar
// items made for it.
#pragma once

#include "CRecordBase.h"

class CMaintenanceRecord : public CRecordBase {
  MOTLOG_DECLARE_SERIAL(CMaintenanceRecord)

 public:
  CMaintenanceRecord() : CRecordBase(RECORD_MAINTENANCE, kTextCount) {}

  void InitNew();

  CString GetItem() const { return GetText(kItemText); }
  // The item, shop and warranty text without a copy; valid while the record
  // is unchanged.
  std::u16string_view GetItemView() const { return GetTextView(kItemText); }
  void SetItem(const CString& item) { SetText(kItemText, item); }
  CString GetShop() const { return GetText(kShopText); }
  std::u16string_view GetShopView() const { return GetTextView(kShopText); }
  void SetShop(const CString& shop) { SetText(kShopText, shop); }
  float GetLaborCost() const { return m_fLaborCost; }
  void SetLaborCost(float cost) { m_fLaborCost = cost; }
  float GetPartsCost() const { return m_fPartsCost; }
  void SetPartsCost(float cost) { m_fPartsCost = cost; }
  float GetNextOdometer() const { return m_fNextOdometer; }
  void SetNextOdometer(float odometer) { m_fNextOdometer = odometer; }
  CTime GetNextServiceDate() const { return m_timeNextService; }
  void SetNextServiceDate(CTime date) { m_timeNextService = date; }
  // Whether the visit names a next-service date: one on a later local day
  // than the visit's own. "No date" is stored as the visit's own date.
  BOOL HasNextServiceDate() const;
  int GetWarrantyLength() const { return m_nWarrantyLength; }
  void SetWarrantyLength(int length) { m_nWarrantyLength = length; }
  // Only a file brings a warranty text; the program keeps it as it came.
  CString GetWarrantyText() const { return GetText(kWarrantyText); }
  std::u16string_view GetWarrantyTextView() const { return GetTextView(kWarrantyText); }
  BOOL GetAppointment() const { return m_bAppointment; }
  void SetAppointment(BOOL requested) { m_bAppointment = requested; }
  DWORD GetAppointmentOid() const { return m_oidAppointment; }
  void SetAppointmentOid(DWORD oid) { m_oidAppointment = oid; }
  DWORD GetTaskOid() const { return m_oidTask; }
  void SetTaskOid(DWORD oid) { m_oidTask = oid; }
  DWORD GetFlags() const { return m_dwFlags; }
  // Bit 1: the user asked for a reminder task. Bit 2: a copy of bit 1 taken
  // each time the record is confirmed in the editor. Other bits are kept.
  BOOL IsTaskRequested() const;
  void SetTaskRequested(BOOL requested);
  BOOL IsTaskArmed() const;
  void SetTaskArmed(BOOL armed);

  // The base row, then item, shop, warranty, next service and the two costs.
  CString FormatRow() const;

  void Serialize(CArchive& ar) override;

 private:
  friend class CRecordCodec;
  enum : std::size_t { kItemText = kFirstOwnText, kShopText, kWarrantyText, kTextCount };

  DWORD m_dwFlags = 0;
  float m_fLaborCost = 0;
  float m_fPartsCost = 0;
  float m_fNextOdometer = 0;
  CTime m_timeNextService;
  int m_nWarrantyLength = 0;
  DWORD m_oidAppointment = 0;
  DWORD m_bAppointment = 0;
  DWORD m_oidTask = 0;
};
