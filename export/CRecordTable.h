// The records of a car log as the rows of a table: the columns every record
// shares, then the columns of each kind the table holds, as the kinds'
// field tables (CRecordFields) give them to the CSV.
#pragma once

#include <string>
#include <vector>

#include "CRecordBase.h"

class CCsvWriter;
struct CRecordField;

class CRecordTable {
 public:
  // `kind`: RECORD_FUEL or RECORD_MAINTENANCE for the records and columns of
  // that kind only, RECORD_ALL for every record and every kind's columns.
  // `currency`: the code (or, without one, the symbol) of the currency the
  // car's amounts are in; empty when it has none of its own.
  CRecordTable(DWORD kind, const CString& currency = CString());

  // The column names: index and type, the shared fields (date, odometer,
  // cost, note), then those of fuel and of maintenance, then currency, then
  // the computed figures of the kinds (CRecordField::csvEnd).
  void WriteHeader(CCsvWriter& csv) const;
  // The row of the log's record `index`, empty in the columns of the other
  // kind; nothing for a record of a kind the table does not hold. Numbers are
  // the shortest texts of their floats, dates are local
  // "YYYY-MM-DD HH:MM:SS", flags true or false.
  void WriteRow(CCsvWriter& csv, int index, const CRecordBase& record) const;

 private:
  using Fields = std::vector<const CRecordField*>;
  bool Holds(DWORD kind) const { return m_kind == RECORD_ALL || m_kind == kind; }
  const Fields& Own(DWORD kind) const { return kind == RECORD_FUEL ? m_fuel : m_service; }
  const Fields& End(DWORD kind) const { return kind == RECORD_FUEL ? m_fuelEnd : m_serviceEnd; }
  // The fields of `kind`'s columns in `fields` (Own or End) for `record`,
  // empty in another kind's columns.
  void WriteCells(CCsvWriter& csv, DWORD kind, const CRecordBase& record,
                  const Fields& (CRecordTable::*fields)(DWORD) const) const;

  DWORD m_kind;
  std::string m_currency;
  // The CSV's fields: the shared ones, then each kind's own; the kinds'
  // computed figures after the currency.
  Fields m_shared, m_fuel, m_service;
  Fields m_fuelEnd, m_serviceEnd;
};
