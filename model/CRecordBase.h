// CRecordBase: what every dated record of a car log shares.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "CTime.h"
#include "Types.h"

// Record type codes. RECORD_ALL is used only to ask the expense report for
// every record.
enum : DWORD {
  RECORD_NONE = 0,
  RECORD_FUEL = 1,
  RECORD_MAINTENANCE = 2,
  RECORD_ALL = 3,
};

class CRecordBase : public CObject {
  MOTLOG_DECLARE_SERIAL(CRecordBase)

 public:
  CRecordBase() : CRecordBase(RECORD_NONE) {}

  // The defaults of a record the user is about to enter: dated now, zero
  // amounts, marked overdue until the next due check.
  void InitNew();

  CTime GetDate() const { return m_timeDate; }
  void SetDate(CTime date) { m_timeDate = date; }
  float GetOdometer() const { return m_fOdometer; }
  void SetOdometer(float odometer) { m_fOdometer = odometer; }
  float GetCost() const { return m_fCost; }
  void SetCost(float cost) { m_fCost = cost; }
  CString GetNote() const { return m_strNote; }
  void SetNote(const CString& note) { m_strNote = note; }
  // The kind of record; always the code of the record's class.
  DWORD GetType() const { return m_nType; }
  BOOL IsOverdue() const { return m_bOverdue; }
  void SetOverdue(BOOL overdue) { m_bOverdue = overdue; }
  CString GetSeparator() const { return m_strSeparator; }
  void SetSeparator(const CString& separator) { m_strSeparator = separator; }

  // Date, odometer, cost and note, with the separator between them.
  CString FormatRow() const;

  // Loading refuses a stored type code that is not the code of this class,
  // so that a record's kind has one source.
  void Serialize(CArchive& ar) override;

 protected:
  explicit CRecordBase(DWORD classType) : m_nType(classType), m_nClassType(classType) {}

  CString m_strSeparator;  // not stored
  BOOL m_bOverdue = 0;     // not stored
  DWORD m_nType;
  CString m_strNote;
  float m_fCost = 0;
  float m_fOdometer = 0;
  CTime m_timeDate;
  DWORD m_dwReserved1 = 0;
  DWORD m_dwReserved2 = 0;
  CString m_strReserved;
  float m_fReserved = 0;

 private:
  DWORD m_nClassType;
};
