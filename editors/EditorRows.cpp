/*
 * Builds a record editor from the field table of the record's kind and moves data between the
 * record and the controls. EditorTemplate lays out the controls, PrepareEditorControls adds tips
 * and remembered texts, and ExchangeEditorFields carries values both ways. CopyEditorFields and
 * RememberEditorTexts serve to hand over an accepted copy and keep its texts. They all walk
 * CRecordFields::EditorRows, so a field's row there decides its layout, exchange and copying
 * together.
 */
#include "EditorRows.h"

#include <algorithm>
#include <cmath>

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CHistoryLists.h"
#include "CRecordFields.h"
#include "EditorStyles.h"
#include "Translation.h"

namespace {
using C = CFieldControl;

// The field column begins right of the labels.
constexpr int kLabelLeft = 4;
constexpr int kLabelWidth = 72;
// Used both as the space between neighbouring controls and as the drop that lines a label up with
// its field.
constexpr int kGap = 2;
constexpr int kLineGap = 4;

CDialogItem ControlItem(const CFieldEditor& row, int x, int y) {
  switch (row.control) {
    case C::number:
      return {row.id, CtlKind::edit, "", x, y, row.width, row.height, kNumberEdit};
    case C::notes:
      return {row.id, CtlKind::edit, "", x, y, row.width, row.height, kNotesEdit};
    case C::history:
      return {row.id, CtlKind::comboBox, "", x, y, row.width, row.height, kHistoryCombo};
    case C::date:
      return {row.id, CtlKind::datePicker, "", x, y, row.width, row.height, kDate};
    case C::check:
    case C::none:
      // Both cases leave the switch for the check box below, which carries the row's text itself;
      // the controls above have none of their own.
      break;
  }
  return {row.id, CtlKind::checkBox, row.text, x, y, row.width, row.height, kCheck};
}
}  // namespace

CDialogTemplate EditorTemplate(DWORD kind, UINT nID, const char* caption, int cx, int cy,
                               std::vector<CDialogItem> buttons) {
  std::vector<const CRecordField*> rows = CRecordFields::EditorRows(kind);
  // The sort must be stable: fields on the same line keep their table order, which decides their
  // order from left to right.
  std::stable_sort(rows.begin(), rows.end(), [](const CRecordField* a, const CRecordField* b) {
    return a->editor.line < b->editor.line;
  });
  CDialogTemplate tmpl{nID, caption, cx, cy, 0, {}};
  std::vector<CDialogItem> trailing;
  int y = kLineGap;
  for (auto first = rows.begin(); first != rows.end();) {
    const int line = (*first)->editor.line;
    // Sorting has made a line's fields adjacent, so [first, last) is one whole line. It holds at
    // least `first` itself, so the loop moves on.
    const auto last = std::find_if(
        first, rows.end(), [line](const CRecordField* f) { return f->editor.line != line; });
    // The label, the check boxes before the field, the field, and those after it.
    int x = kLabelLeft + kLabelWidth;
    int tallest = 0;
    // Puts a control at the current position and advances x. A leading check box 30 wide lands at
    // 76, and the field after it at 76 + 30 + 2 = 108.
    const auto place = [&](const CFieldEditor& row, std::vector<CDialogItem>& into) {
      into.push_back(ControlItem(row, x, y));
      x += row.width + kGap;
      tallest = std::max(tallest, row.height);
    };
    for (auto it = first; it != last; ++it) {
      const CFieldEditor& row = (*it)->editor;
      if (row.labelId != 0) {
        tmpl.items.push_back(
            {row.labelId, CtlKind::label, row.text, kLabelLeft, y + kGap, kLabelWidth, 10, 0});
      }
    }
    for (auto it = first; it != last; ++it) {
      const CFieldEditor& row = (*it)->editor;
      if (row.control == C::check && !row.trailing) place(row, tmpl.items);
    }
    for (auto it = first; it != last; ++it) {
      const CFieldEditor& row = (*it)->editor;
      if (row.control != C::check) place(row, tmpl.items);
    }
    // Trailing boxes are placed on their line here but collected apart, so that they follow the
    // buttons in the template's item order. They still count towards the line's height.
    for (auto it = first; it != last; ++it) {
      const CFieldEditor& row = (*it)->editor;
      if (row.control == C::check && row.trailing) place(row, trailing);
    }
    // With fields 12 high the first line starts at 4 and the next at 4 + 12 + 4 = 20.
    y += tallest + kLineGap;
    first = last;
  }
  tmpl.items.insert(tmpl.items.end(), buttons.begin(), buttons.end());
  tmpl.items.insert(tmpl.items.end(), trailing.begin(), trailing.end());
  return tmpl;
}

void ExchangeEditorFields(CDataExchange* pDX, CRecordBase& record) {
  const BOOL reading = pDX->m_bSaveAndValidate;
  for (const CRecordField* field : CRecordFields::EditorRows(CRecordFields::KindOf(record))) {
    const CFieldEditor& row = field->editor;
    switch (row.control) {
      case C::number: {
        if (field->value == CFieldValue::integer) {
          int value = static_cast<int>(field->getInteger(record));
          DDX_Text(pDX, row.id, value);
          if (std::isfinite(row.low) || std::isfinite(row.high)) {
            DDV_MinMaxInt(pDX, value, static_cast<int>(row.low), static_cast<int>(row.high));
          }
          // A value is stored only when reading from the controls and while no check has refused
          // one. The loop runs on after a refusal, so this test is what keeps the refused field
          // and those after it unchanged; fields before it have already been stored.
          if (reading && pDX->IsActive()) field->setInteger(record, value);
          break;
        }
        float value = field->getNumber(record);
        DDX_Text(pDX, row.id, value);
        // An infinite limit leaves that side open; with both infinite there is no check and no
        // range to report.
        if (std::isfinite(row.low) || std::isfinite(row.high)) {
          DDV_MinMaxFloat(pDX, value, row.low, row.high);
        }
        if (reading && pDX->IsActive()) field->setNumber(record, value);
        break;
      }
      case C::notes:
      case C::history: {
        CString value(field->getText(record));
        if (row.control == C::history) {
          DDX_CBString(pDX, row.id, value);
        } else {
          DDX_Text(pDX, row.id, value);
        }
        if (row.maxChars > 0) DDV_MaxChars(pDX, value, row.maxChars);
        if (reading && pDX->IsActive()) field->setText(record, value);
        break;
      }
      case C::date: {
        CTime value = field->getDate(record);
        DDX_DateTimeCtrl(pDX, row.id, value);
        if (reading && pDX->IsActive()) field->setDate(record, value);
        break;
      }
      case C::check: {
        // An inverse row shows the opposite of its flag: a clear flag appears ticked. Reading
        // applies the same comparison, so a ticked box gives true != true and the flag is stored
        // clear again.
        int checked = field->getFlag(record) != row.inverse ? 1 : 0;
        DDX_Check(pDX, row.id, checked);
        if (reading && pDX->IsActive()) field->setFlag(record, (checked != 0) != row.inverse);
        break;
      }
      case C::none:
        break;
    }
  }
}

void PrepareEditorControls(CDialog& dialog, DWORD kind, const CHistoryLists* lists) {
  for (const CRecordField* field : CRecordFields::EditorRows(kind)) {
    const CFieldEditor& row = field->editor;
    CWnd* control = dialog.GetDlgItem(row.id);
    // A dialog without this control is passed over, so the caller need not have all the rows.
    if (control == nullptr) continue;
    if (row.tip != nullptr) control->SetToolTipText(Motlog::Tr(row.tip));
    if (row.control != C::history || lists == nullptr) continue;
    // The list sorts them; the edit field keeps the record's own text.
    auto* combo = dynamic_cast<CComboBox*>(control);
    // The control's id is also the key of its history list, here and in RememberEditorTexts.
    // Changing an id means changing the list's key too.
    const CStringArray* list = lists->GetList(row.id);
    if (combo == nullptr || list == nullptr) continue;
    for (const CString& text : list->Items()) combo->AddString(text);
  }
}

void CopyEditorFields(const CRecordBase& from, CRecordBase& to) {
  // The kind comes from `from` alone, and its accessors are then used on `to`; this is why both
  // must be of the same kind.
  for (const CRecordField* field : CRecordFields::EditorRows(CRecordFields::KindOf(from))) {
    // Chosen by the type of value and not by the control, since a number box can hold either an
    // integer or a float.
    switch (field->value) {
      case CFieldValue::text:
        field->setText(to, CString(field->getText(from)));
        break;
      case CFieldValue::number:
        field->setNumber(to, field->getNumber(from));
        break;
      case CFieldValue::integer:
        field->setInteger(to, field->getInteger(from));
        break;
      case CFieldValue::flag:
        field->setFlag(to, field->getFlag(from));
        break;
      case CFieldValue::date:
        field->setDate(to, field->getDate(from));
        break;
    }
  }
}

void RememberEditorTexts(const CRecordBase& record, CHistoryLists& lists) {
  for (const CRecordField* field : CRecordFields::EditorRows(CRecordFields::KindOf(record))) {
    if (field->editor.control == C::history) {
      // Call this with the accepted record: whatever text it holds is offered the next time the
      // editor opens with these lists.
      lists.AddEntry(CString(field->getText(record)), field->editor.id);
    }
  }
}

std::vector<int> EditorAmountControls(DWORD kind) {
  std::vector<int> ids;
  for (const CRecordField* field : CRecordFields::EditorRows(kind)) {
    // Both tests count: quantities and odometers are number boxes too, and just the money unit
    // tells amounts apart. The ids come in table order, not sorted by line.
    if (field->editor.control == C::number && field->unit == CFieldUnit::money) {
      ids.push_back(field->editor.id);
    }
  }
  return ids;
}
