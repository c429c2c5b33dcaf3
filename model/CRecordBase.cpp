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
  m_strReserved.Empty();
  m_fReserved = 0;
}

CString CRecordBase::FormatRow() const {
  const CLocaleFormatter fmt;
  return CString::Format("%s%s%.1f%s%s%s%s", fmt.FormatDate(m_timeDate), m_strSeparator,
                         m_fOdometer, m_strSeparator, fmt.FormatCurrency(m_fCost), m_strSeparator,
                         m_strNote);
}

void CRecordBase::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nType << m_timeDate << m_fOdometer << m_strNote << m_fCost << m_dwReserved1
       << m_dwReserved2 << m_strReserved << m_fReserved;
    return;
  }
  const std::size_t typeOffset = ar.GetPosition();
  {
    CArchive::Field f(ar, "type code");
    ar >> m_nType;
  }
  if (m_nType != m_nClassType) {
    ar.FailAt(CArchiveException::badValue, typeOffset,
              "type code " + std::to_string(m_nType) + " in a record of class " +
                  GetRuntimeClass()->m_lpszClassName);
  }
  {
    CArchive::Field f(ar, "date");
    ar >> m_timeDate;
  }
  {
    CArchive::Field f(ar, "odometer");
    ar >> m_fOdometer;
  }
  {
    CArchive::Field f(ar, "note");
    ar >> m_strNote;
  }
  CArchive::Field f(ar, "cost and reserved fields");
  ar >> m_fCost >> m_dwReserved1 >> m_dwReserved2 >> m_strReserved >> m_fReserved;
}
