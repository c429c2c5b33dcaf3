/*
 * Resets, marks, prints and stores a fill-up. The economy stays out of the archive and is worked
 * out again from the loaded numbers.
 */
#include "CFuelMileageRecord.h"

#include "CArchive.h"
#include "CLocaleFormatter.h"

MOTLOG_IMPLEMENT_SERIAL(CFuelMileageRecord, CRecordBase)

void CFuelMileageRecord::InitNew() {
  CRecordBase::InitNew();
  m_fQuantity = 0;
  m_fStartOdometer = 0;
  m_fOdometer = 0;
  m_nType = RECORD_FUEL;
  m_fEconomy = 0;
  m_dwFlags = 0;
}

void CFuelMileageRecord::SetStartUnknown(BOOL unknown) {
  CLocaleFormatter::SetFlagBit(m_dwFlags, kStartUnknownBit, unknown);
}

void CFuelMileageRecord::SetPartialFill(BOOL partial) {
  CLocaleFormatter::SetFlagBit(m_dwFlags, kPartialFillBit, partial);
}

CString CFuelMileageRecord::FormatRow() const {
  const CString separator = GetSeparator();
  return CRecordBase::FormatRow() + separator +
         CString::Format("%.2f%s%s%s%.1f", m_fQuantity, separator, GetConditions(), separator,
                         m_fStartOdometer);
}

void CFuelMileageRecord::Serialize(CArchive& ar) {
  CRecordBase::Serialize(ar);
  if (ar.IsStoring()) {
    // Loading reads these four in the same order, so a change on one side alone misreads the file.
    ar << m_fQuantity << GetConditions() << m_fStartOdometer << m_dwFlags;
    return;
  }
  CString conditions;
  CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "fill-up fields"));
  ar >> m_fQuantity >> conditions >> m_fStartOdometer >> m_dwFlags;
  SetConditions(conditions);
  // Comes last because it uses the quantity, start odometer and flags just read.
  ComputeEconomy();
}
