/*
 * Gives a new record its defaults, prints a record as one separated row and moves the shared
 * fields to and from an archive. Storing and loading keep one field order, which CRecordCodec
 * repeats in its own reads and writes, so a change to the order must be made in both places.
 */
#include "CRecordBase.h"

#include "CArchive.h"
#include "CLocaleFormatter.h"

MOTLOG_IMPLEMENT_SERIAL(CRecordBase, CObject)

void CRecordBase::InitNew() {
  m_bOverdue = 1;
  m_nType = 0;
  m_fCost = 0;
  m_fOdometer = 0;
  m_timeDate = CTime::GetCurrentTime();
  m_dwReserved1 = 0;
  m_dwReserved2 = 0;
  SetText(kReservedText, CString());
  m_fReserved = 0;
}

CString CRecordBase::FormatRow() const {
  const CLocaleFormatter fmt;
  const CString separator = GetSeparator();
  return CString::Format("%s%s%.1f%s%s%s%s", fmt.FormatDate(m_timeDate), separator, m_fOdometer,
                         separator, fmt.FormatCurrency(m_fCost, false), separator, GetNote());
}

void CRecordBase::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nType << m_timeDate << m_fOdometer << GetNote() << m_fCost << m_dwReserved1
       << m_dwReserved2 << GetText(kReservedText) << m_fReserved;
    return;
  }
  // Taken before the read, so that a refused code is reported where it starts and not at the date
  // behind it.
  const std::size_t typeOffset = ar.GetPosition();
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "type code"));
    ar >> m_nType;
  }
  if (m_nType != m_nClassType) {
    ar.FailAt(
        CArchiveException::badValue, typeOffset,
        {MOTLOG_TEXT("Motlog", "type code %1 in a record of class %2"),
         {CMessageText::Value(m_nType), CMessageText::Value(GetRuntimeClass()->m_lpszClassName)}});
  }
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "date"));
    ar >> m_timeDate;
  }
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "odometer"));
    ar >> m_fOdometer;
  }
  CString note;
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "note"));
    ar >> note;
  }
  SetNote(note);
  CString reserved;
  // Stays open to the end of the function, so this one name covers a failure in any of the five
  // values.
  CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "cost and reserved fields"));
  ar >> m_fCost >> m_dwReserved1 >> m_dwReserved2 >> reserved >> m_fReserved;
  SetText(kReservedText, reserved);
}
