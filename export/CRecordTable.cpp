/*
 * Lays out log records as CSV rows whose columns line up with one header. The constructor sorts
 * the field descriptions into shared, own and end columns, and the header and the rows both walk
 * those lists in the same order. A cell's value goes from the field's visitor to the writer call
 * that suits its type. Any change to the column order has to be made in WriteHeader and WriteRow
 * together.
 */
#include "CRecordTable.h"

#include <cmath>
#include <string>

#include "CCsvWriter.h"
#include "CRecordFields.h"
#include "CValueText.h"

namespace {
void Value(CCsvWriter& csv, const CRecordField& field, const CRecordBase& record) {
  struct Write {
    CCsvWriter& csv;
    const CRecordField& field;
    void operator()(std::u16string_view text) const { csv.Text(text); }
    // A number that is not there (a fill-up without an economy): a dash; a
    // computed figure's column stays empty.
    void operator()(float number) const {
      if (std::isfinite(number)) {
        csv.Number(number);
      } else {
        csv.Field((field.outputs & CRecordField::csvEnd) != 0 ? "" : "\u2013");
      }
    }
    void operator()(long long integer) const { csv.Integer(integer); }
    void operator()(bool flag) const { csv.Field(flag ? "true" : "false"); }
    void operator()(CTime date) const { csv.LocalDate(date); }
  };
  field.VisitValue(record, Write{csv, field});
}
}  // namespace

CRecordTable::CRecordTable(DWORD kind, const CString& currency)
    : m_kind(kind), m_currency(currency.ToUtf8()) {
  // Both kinds are sorted whatever m_kind is; Holds filters them when writing. The lists keep
  // pointers into the field tables, which must outlive this object.
  for (DWORD k : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    for (const CRecordField& field : CRecordFields::Of(k)) {
      if ((field.outputs & CRecordField::csvEnd) != 0) {
        (k == RECORD_FUEL ? m_fuelEnd : m_serviceEnd).push_back(&field);
      }
      if ((field.outputs & CRecordField::csv) == 0) continue;
      // Shared fields are taken from the fuel table alone, otherwise each would appear twice.
      if (!field.shared) {
        (k == RECORD_FUEL ? m_fuel : m_service).push_back(&field);
      } else if (k == RECORD_FUEL) {
        m_shared.push_back(&field);  // the same in every kind's table
      }
    }
  }
}

void CRecordTable::WriteHeader(CCsvWriter& csv) const {
  csv.Field("index");
  csv.Field("type");
  for (const CRecordField* field : m_shared) csv.Field(field->name);
  for (DWORD k : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    if (!Holds(k)) continue;
    for (const CRecordField* field : Own(k)) csv.Field(field->name);
  }
  csv.Field("currency");
  for (DWORD k : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    if (!Holds(k)) continue;
    for (const CRecordField* field : End(k)) csv.Field(field->name);
  }
  csv.EndRow();
}

void CRecordTable::WriteRow(CCsvWriter& csv, int index, const CRecordBase& record) const {
  const DWORD kind = CRecordFields::KindOf(record);
  // RECORD_NONE needs its own test because Holds accepts every kind when the table is for
  // RECORD_ALL.
  if (kind == RECORD_NONE || !Holds(kind)) return;
  csv.Integer(index);
  csv.Field(CRecordFields::KindName(kind));
  for (const CRecordField* field : m_shared) Value(csv, *field, record);
  // With RECORD_ALL, a fuel record fills the fuel columns and leaves the maintenance ones blank,
  // both here and after the currency.
  WriteCells(csv, kind, record, &CRecordTable::Own);
  csv.Text(m_currency);
  WriteCells(csv, kind, record, &CRecordTable::End);
  csv.EndRow();
}

void CRecordTable::WriteCells(CCsvWriter& csv, DWORD kind, const CRecordBase& record,
                              const Fields& (CRecordTable::*fields)(DWORD) const) const {
  for (DWORD k : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    if (!Holds(k)) continue;
    for (const CRecordField* field : (this->*fields)(k)) {
      if (k == kind) {
        Value(csv, *field, record);
      } else {
        // An empty field still writes its comma, which keeps later cells under their headings.
        csv.Field("");
      }
    }
  }
}
