// The one description of each kind of record's fields: what each is called,
// what it holds, how it is read from and written to a record, and where the
// outputs show it. The CSV and JSON writers, the exported page, the record
// tree's detail lines, the import mapping and the fuel record dialog walk
// these tables, so that a new field is one entry here (and its storage in
// the record and the codec).
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string_view>
#include <vector>

#include "CRecordBase.h"
#include "ShownText.h"

class CLocaleFormatter;
class CUserPreferences;

// What a field holds; every output writes each kind of value in its own way.
enum class CFieldValue : std::uint8_t { text, number, integer, flag, date };

// What a number counts, where an output formats or names it by that.
enum class CFieldUnit : std::uint8_t { none, distance, volume, money, economy };

// What the record tree's detail lines are made with. The lines are the
// window's: numbers, dates and amounts in the user's locale.
struct CFieldShow {
  const CLocaleFormatter& formatter;
  const CUserPreferences& prefs;
  TextShown shown;  // how the program's English texts are shown; null: as written
};

// The control by which the record's editor shows a field.
enum class CFieldControl : std::uint8_t {
  none,     // not in the editor
  number,   // an edit of one line for a number
  notes,    // a text box of several lines, with a scroll bar
  history,  // a text with a drop-down of the texts remembered in the
            // history list of the control's number (CHistoryLists), sorted;
            // OK remembers the text
  date,     // a date picker
  check,    // a check box with its own text
};

// A field's row in its kind's editor (the fuel record dialog): its control
// and the label left of it, where they stand, and what OK accepts. The
// editor makes, fills, checks and reads its controls by walking its kind's
// table, so that a field with a row here is in the dialog with nothing else
// to add.
struct CFieldEditor {
  CFieldControl control = CFieldControl::none;
  int id = 0;       // the control's number in the dialog
  int labelId = 0;  // the number of the label left of it; 0: no label
  // The label's text, or a check box's own (marked for the translators).
  const char* text = nullptr;
  // The dialog's line, from 1 at the top. A line holds one field with a
  // label and any check boxes: those between the label and the field, and
  // those `trailing` it on its right, whose access keys are chosen after all
  // the labels' so that none takes a letter a label had.
  int line = 0;
  bool trailing = false;
  int width = 84;   // the control's width in dialog units
  int height = 12;  // and height; a text box shows its lines in it
  // The field's turn in the data exchange, from 1: on OK the first value
  // refused stops it there, and that control's message is shown.
  int exchange = 0;
  // OK refuses a number outside [low, high] and a text longer than
  // `maxChars` (0: any length), which the control also takes no more of.
  float low = -std::numeric_limits<float>::infinity();
  float high = std::numeric_limits<float>::infinity();
  int maxChars = 0;
  bool inverse = false;       // a check box checked while the flag is clear
  const char* tip = nullptr;  // the control's tool tip (marked for the translators)
};

struct CRecordField {
  // The outputs that carry the field by its name. `csvEnd`: a CSV column
  // after the currency column, which ends the columns of the fields stored
  // in a record; empty where the figure cannot be had.
  enum Output : std::uint8_t { csv = 1, json = 2, csvEnd = 4 };

  const char* name;   // the CSV column, the JSON member, the import mapping's field
  const char* label;  // for the user (marked for the translators); null: never named to the user
  CFieldValue value;
  CFieldUnit unit = CFieldUnit::none;
  std::uint8_t outputs = csv | json;
  // Every kind of record has the field, at the same place of its table.
  bool shared = false;

  // Reading and writing: the pair of the field's kind of value is set (a
  // field the program derives or only carries has no setter).
  // A text read is valid while the record is unchanged.
  std::u16string_view (*getText)(const CRecordBase&) = nullptr;
  void (*setText)(CRecordBase&, const CString&) = nullptr;
  float (*getNumber)(const CRecordBase&) = nullptr;
  void (*setNumber)(CRecordBase&, float) = nullptr;
  long long (*getInteger)(const CRecordBase&) = nullptr;
  void (*setInteger)(CRecordBase&, long long) = nullptr;
  bool (*getFlag)(const CRecordBase&) = nullptr;
  void (*setFlag)(CRecordBase&, bool) = nullptr;
  CTime (*getDate)(const CRecordBase&) = nullptr;
  void (*setDate)(CRecordBase&, CTime) = nullptr;

  // The exported page: the field is cell `pageColumn` of its kind's table
  // (from 1; 0: not on the page) under the heading `pageHeading` (HTML); a
  // number not counting money shows `decimals` places.
  int pageColumn = 0;
  const char16_t* pageHeading = nullptr;
  int decimals = 1;
  // The cell's text where the field makes its own (a figure shown in the
  // car's form, with a mark where it has none); written escaped.
  CString (*pageText)(const CRecordBase&, const CUserPreferences&) = nullptr;

  // The record tree: `treeLine` makes detail line `treeOrder` of the record
  // (lines in rising order; 0: no line), which may show other fields beside
  // this one; an empty text leaves the line out for that record.
  int treeOrder = 0;
  CString (*treeLine)(const CRecordBase&, const CFieldShow&) = nullptr;

  // The import mapping: the field is mapping field `importOrder` (from 1;
  // 0: not mapped); see CColumnMapping.
  int importOrder = 0;

  // The record's editor: the field's row, if it has one.
  CFieldEditor editor{};

  // Calls `visit` with the field's value in `record`: a std::u16string_view, a float, a
  // long long, a bool or a CTime, by the field's kind of value.
  // REQUIRES: `record` is of a kind whose table holds this field.
  template <typename Visit>
  void VisitValue(const CRecordBase& record, Visit&& visit) const {
    switch (value) {
      case CFieldValue::text:
        visit(getText(record));
        return;
      case CFieldValue::number:
        visit(getNumber(record));
        return;
      case CFieldValue::integer:
        visit(getInteger(record));
        return;
      case CFieldValue::flag:
        visit(getFlag(record));
        return;
      case CFieldValue::date:
        visit(getDate(record));
        return;
    }
  }
};

// A visitor of VisitValue made of one lambda for each kind of value:
// field.VisitValue(record, COverloaded{[](std::u16string_view) {...}, [](float) {...}, ...}).
template <typename... F>
struct COverloaded : F... {
  using F::operator()...;
};
// clang 14 does not deduce an aggregate's template arguments by itself.
template <typename... F>
COverloaded(F...) -> COverloaded<F...>;

class CRecordFields {
 public:
  // The fields of RECORD_FUEL or RECORD_MAINTENANCE records: the shared ones
  // first, then those of the kind, in the order the CSV and the JSON write
  // them. The shared fields alone for any other code.
  static std::span<const CRecordField> Of(DWORD kind);
  // The kind of a record by its class, never by a stored code; RECORD_NONE
  // for a record of neither kind.
  static DWORD KindOf(const CRecordBase& record);
  // "fuel" for RECORD_FUEL, else "maintenance": the kind as the CSV and
  // the JSON name it.
  static const char* KindName(DWORD kind);
  // The fields of `kind` on the exported page, in the order of its cells.
  static const std::vector<const CRecordField*>& PageCells(DWORD kind);
  // The fields of `kind` that make a detail line of the record tree, in the
  // order of the lines.
  static const std::vector<const CRecordField*>& TreeLines(DWORD kind);
  // The fields of `kind` that its editor shows, in the order of their turns
  // in the data exchange.
  static const std::vector<const CRecordField*>& EditorRows(DWORD kind);
};
