// The records of a car log as the rows of a table: the columns every record
// shares, then the columns of each kind the table holds.
#pragma once

#include "CRecordBase.h"

class CCsvWriter;

class CRecordTable {
 public:
  // `kind`: RECORD_FUEL or RECORD_MAINTENANCE for the records and columns of
  // that kind only, RECORD_ALL for every record and every kind's columns.
  explicit CRecordTable(DWORD kind) : m_kind(kind) {}

  // The column names: index, type, date, odometer, cost, note; then quantity,
  // startOdometer, startUnknown, conditions, economy (fuel); then item, shop,
  // laborCost, partsCost, nextServiceDate, nextServiceOdometer,
  // warrantyLength (maintenance).
  void WriteHeader(CCsvWriter& csv) const;
  // The row of the log's record `index`, empty in the columns of the other
  // kind; nothing for a record of a kind the table does not hold. Numbers are
  // the shortest texts of their floats, dates are local
  // "YYYY-MM-DD HH:MM:SS", flags true or false.
  void WriteRow(CCsvWriter& csv, int index, const CRecordBase& record) const;

 private:
  bool Holds(DWORD kind) const { return m_kind == RECORD_ALL || m_kind == kind; }

  DWORD m_kind;
};
