/*
 * Lays out records of two kinds as rows under one header. The six shared columns come first, then
 * the fuel block, then the maintenance block. WriteHeader and WriteRow both ask Holds which blocks
 * the table has, so one CRecordTable must serve the header and its rows for them to line up. When
 * both blocks are present, a record fills its own and leaves the other blank: 6 + 5 + 7 = 18
 * fields in every row.
 */
#include "CRecordTable.h"

#include <string>

#include "CCsvWriter.h"
#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CValueText.h"

namespace {
// Each list is in the order its Write function below writes the fields.
const char* const kShared[] = {"index", "type", "date", "odometer", "cost", "note"};
const char* const kFuel[] = {"quantity", "startOdometer", "startUnknown", "conditions", "economy"};
const char* const kService[] = {
    "item",          "shop", "laborCost", "partsCost", "nextServiceDate", "nextServiceOdometer",
    "warrantyLength"};

template <std::size_t N>
void Names(CCsvWriter& csv, const char* const (&names)[N]) {
  for (const char* name : names) csv.Field(name);
}

// Only the length of the list matters here, taken from its type. A name added to a list therefore
// widens the header and the blank cells together, but the matching Write function must gain a
// field too.
template <std::size_t N>
void Blank(CCsvWriter& csv, const char* const (&)[N]) {
  for (std::size_t i = 0; i < N; ++i) csv.Field("");
}

void Number(CCsvWriter& csv, float value) { csv.Field(CValueText::Float(value)); }

void WriteFuel(CCsvWriter& csv, const CFuelMileageRecord& f) {
  Number(csv, f.GetQuantity());
  Number(csv, f.GetStartOdometer());
  csv.Field(f.IsStartUnknown() ? "true" : "false");
  csv.Text(f.GetConditions().ToUtf8());
  Number(csv, f.GetEconomy());
}

void WriteService(CCsvWriter& csv, const CMaintenanceRecord& m) {
  csv.Text(m.GetItem().ToUtf8());
  csv.Text(m.GetShop().ToUtf8());
  Number(csv, m.GetLaborCost());
  Number(csv, m.GetPartsCost());
  csv.Field(CValueText::LocalDate(m.GetNextServiceDate()));
  Number(csv, m.GetNextOdometer());
  csv.Field(std::to_string(m.GetWarrantyLength()));
}
}  // namespace

void CRecordTable::WriteHeader(CCsvWriter& csv) const {
  Names(csv, kShared);
  if (Holds(RECORD_FUEL)) Names(csv, kFuel);
  if (Holds(RECORD_MAINTENANCE)) Names(csv, kService);
  csv.EndRow();
}

void CRecordTable::WriteRow(CCsvWriter& csv, int index, const CRecordBase& record) const {
  // The kind comes from the record's class, never from a stored code.
  const auto* fuel = dynamic_cast<const CFuelMileageRecord*>(&record);
  const auto* service = dynamic_cast<const CMaintenanceRecord*>(&record);
  // Decided before the first field, so a skipped record leaves no partial row. Past this point the
  // record's own block is known to be in the table, which is why the fuel and service branches
  // below don't ask Holds again. `index` is not renumbered, so a table of one kind can have gaps
  // in it.
  if (!(fuel && Holds(RECORD_FUEL)) && !(service && Holds(RECORD_MAINTENANCE))) return;
  csv.Field(std::to_string(index));
  csv.Field(fuel ? "fuel" : "maintenance");
  csv.Field(CValueText::LocalDate(record.GetDate()));
  Number(csv, record.GetOdometer());
  Number(csv, record.GetCost());
  csv.Text(record.GetNote().ToUtf8());
  if (fuel) {
    WriteFuel(csv, *fuel);
  } else if (Holds(RECORD_FUEL)) {
    // A maintenance record in a table of all kinds gets five empty cells here, which keeps its
    // item under the "item" column.
    Blank(csv, kFuel);
  }
  if (service) {
    WriteService(csv, *service);
  } else if (Holds(RECORD_MAINTENANCE)) {
    Blank(csv, kService);
  }
  csv.EndRow();
}
