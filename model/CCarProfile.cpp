/*
 * Resets, describes and stores a car profile. Storing and loading share Serialize, whose two
 * branches must name the same fields in the same order, since that order is the layout in the
 * file. The reserved fields go through it too, so what a loaded file held in them is written out
 * again.
 */
#include "CCarProfile.h"

#include "CArchive.h"

MOTLOG_IMPLEMENT_SERIAL(CCarProfile, CObject)

CCarProfile::CCarProfile() : m_strName("Click here to name profile") {}

void CCarProfile::InitNew() {
  m_strName = "Untitled";
  m_timePurchase = CTime::GetCurrentTime();
  m_fOriginalOdometer = 0;
  m_strMake.Empty();
  m_strModel.Empty();
  m_strVIN.Empty();
  m_strDealership.Empty();
  // tm_year counts from 1900, so 124 becomes 2024.
  m_fYear = static_cast<float>(m_timePurchase.GetLocalTm().tm_year + 1900);
  m_strUnits.Empty();
  m_fReserved1 = 0;
  m_timeReserved = m_timePurchase;
  m_fReserved2 = 0;
  m_strReserved3.Empty();
  m_fReserved3 = 0;
  m_dwReserved = 0;
}

CString CCarProfile::GetDescription() const {
  // The outer trim drops the joining space when one part is blank: "" and "Roadster" give
  // "Roadster".
  const CString makeAndModel = (m_strMake.Trimmed() + " " + m_strModel.Trimmed()).Trimmed();
  if (makeAndModel.IsEmpty() || m_fYear <= 0) return makeAndModel;
  return CString::Format("%.0f %s", m_fYear, makeAndModel);
}

void CCarProfile::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_strReserved1 << m_strMake << m_strModel << m_strName << m_timePurchase
       << m_strDealership << m_fOriginalOdometer << m_strVIN << m_fYear << m_strUnits
       << m_fReserved1 << m_strReserved3 << m_fReserved3 << m_dwReserved << m_timeReserved
       << m_fReserved2;
    return;
  }
  CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "car profile"));
  ar >> m_strReserved1 >> m_strMake >> m_strModel >> m_strName >> m_timePurchase >>
      m_strDealership >> m_fOriginalOdometer >> m_strVIN >> m_fYear >> m_strUnits >> m_fReserved1 >>
      m_strReserved3 >> m_fReserved3 >> m_dwReserved >> m_timeReserved >> m_fReserved2;
}
