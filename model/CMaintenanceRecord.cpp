/*
 * Sets up, flags, formats and serializes a service visit on top of what CRecordBase does. The
 * numbers, dates and flags are members here, while the texts sit in the base's slots and are
 * reached through its accessors. FormatRow and Serialize each let the base go first, then add this
 * class's fields in an order of their own.
 */
#include "CMaintenanceRecord.h"

#include <tuple>

#include "CArchive.h"
#include "CLocaleFormatter.h"

MOTLOG_IMPLEMENT_SERIAL(CMaintenanceRecord, CRecordBase)

namespace {
constexpr int kTaskRequestedBit = 1;
constexpr int kTaskArmedBit = 2;
}  // namespace

void CMaintenanceRecord::InitNew() {
  CRecordBase::InitNew();
  // For a visit dated today or later, this moment counts as no next service, since
  // HasNextServiceDate wants a later day.
  m_timeNextService = CTime::GetCurrentTime();
  m_fLaborCost = 0;
  m_fPartsCost = 0;
  m_fNextOdometer = 0;
  m_nWarrantyLength = 0;
  m_nType = RECORD_MAINTENANCE;
  m_oidAppointment = 0;
  m_oidTask = 0;
  m_bAppointment = 0;
  m_dwFlags = 0;
}

BOOL CMaintenanceRecord::HasNextServiceDate() const {
  const tm next = m_timeNextService.GetLocalTm();
  const tm visit = GetDate().GetLocalTm();
  // The year is compared before the day of the year: 1 January 2024 (124, 0) is later than 31
  // December 2023 (123, 364), while a later hour of the same day gives FALSE.
  return std::tie(next.tm_year, next.tm_yday) > std::tie(visit.tm_year, visit.tm_yday) ? TRUE
                                                                                       : FALSE;
}

BOOL CMaintenanceRecord::IsTaskRequested() const {
  return CLocaleFormatter::GetFlagBit(m_dwFlags, kTaskRequestedBit);
}

void CMaintenanceRecord::SetTaskRequested(BOOL requested) {
  CLocaleFormatter::SetFlagBit(m_dwFlags, kTaskRequestedBit, requested);
}

BOOL CMaintenanceRecord::IsTaskArmed() const {
  return CLocaleFormatter::GetFlagBit(m_dwFlags, kTaskArmedBit);
}

void CMaintenanceRecord::SetTaskArmed(BOOL armed) {
  CLocaleFormatter::SetFlagBit(m_dwFlags, kTaskArmedBit, armed);
}

CString CMaintenanceRecord::FormatRow() const {
  const CLocaleFormatter fmt;
  const CString s = GetSeparator();
  // Parts come before labor here, the reverse of Serialize; an odometer of 12345.67 shows as
  // 12345.7.
  return CRecordBase::FormatRow() + s +
         CString::Format("%s%s%s%s%d%s%s%s%.1f%s%s%s%s", GetItem(), s, GetShop(), s,
                         m_nWarrantyLength, s, fmt.FormatDate(m_timeNextService), s,
                         m_fNextOdometer, s, fmt.FormatCurrency(m_fPartsCost, false), s,
                         fmt.FormatCurrency(m_fLaborCost, false));
}

void CMaintenanceRecord::Serialize(CArchive& ar) {
  CRecordBase::Serialize(ar);
  if (ar.IsStoring()) {
    // The stream carries no field names here, so this order must match the extraction below item
    // for item.
    ar << GetItem() << m_fLaborCost << m_timeNextService << m_fNextOdometer << m_fPartsCost
       << GetShop() << m_nWarrantyLength << GetWarrantyText() << m_oidAppointment << m_bAppointment
       << m_dwFlags << m_oidTask;
    return;
  }
  CString item;
  CString shop;
  CString warranty;
  CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "service fields"));
  ar >> item >> m_fLaborCost >> m_timeNextService >> m_fNextOdometer >> m_fPartsCost >> shop >>
      m_nWarrantyLength >> warranty >> m_oidAppointment >> m_bAppointment >> m_dwFlags >> m_oidTask;
  SetItem(item);
  SetShop(shop);
  SetText(kWarrantyText, warranty);
}
