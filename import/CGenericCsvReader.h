// Any CSV file of records, read through a column mapping that says which
// column holds what. A kind column tells fill-ups ("fuel", "fill-up",
// "refuel", "gas", "petrol") from service visits (anything else); without
// one, a row with a quantity is a fill-up. Motlog's own CSV export reads back
// with the mapping guessed from its header.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "CImportTypes.h"
#include "CImportValues.h"

// Which column holds what, and how the file is read (the options serve
// every format).
struct CColumnMapping : CImportOptions {
  // Column indexes from 0; -1: the file has no such column.
  int date = -1, odometer = -1, quantity = -1, cost = -1, kind = -1, item = -1, shop = -1,
      note = -1;
  bool header = true;  // the first row names the columns

  // A field a mapping can set: its name, which users give it and a message
  // names it by (a word marked for the translators), and its label.
  struct Field {
    const char* name;
    const char* label;
  };
  // The fields a mapping can set: those the record kinds' field tables map
  // (CRecordField::importOrder) and the kind column: "date", "odometer",
  // "quantity", "cost", "kind", "item", "shop", "note".
  static const std::vector<Field>& Fields();
  // Their names.
  static const std::vector<std::string>& FieldNames();
  // The column of field `name`; null for a name that is not a field's.
  int* ColumnOf(const std::string& name);
  int ColumnOf(const std::string& name) const;
};

class CGenericCsvReader {
 public:
  // The mapping a header row suggests: each field at the first column named
  // like it ("Date"; "Odometer", "Odo", "Mileage"; "Quantity", "Volume",
  // "Litres", "Gallons", "Fuel"; "Cost", "Total", "Price", "Amount"; "Kind",
  // "Type"; "Item", "Description", "Service"; "Shop", "Station", "Vendor";
  // "Note", "Notes"), and the separator and decimal mark of the text.
  static CColumnMapping Suggest(std::string_view text);
  // The first `count` rows of the text (the header among them), for a preview.
  static std::vector<std::vector<std::string>> Preview(std::string_view text, char separator,
                                                       int count);
  // Throws CImportError when the mapping has no date column, or maps a
  // column the file does not have.
  // The entries go to `sink` as they are read; the file returned has none.
  static CImportFile Read(std::string_view text, const CColumnMapping& mapping, CImportSink& sink);
};
