// A kind of record's editor made from its field table: the fields with a
// row (CRecordField::editor) become the dialog's controls, and the dialog
// fills, checks and reads them by walking the table. A dialog keeps a copy
// of the record as its data: the exchange moves the copy's fields to and
// from the controls, and OK hands them to the caller's record.
#pragma once

#include <vector>

#include "CResources.h"
#include "Types.h"

class CDataExchange;
class CDialog;
class CHistoryLists;
class CRecordBase;

// The template `nID` of `kind`'s editor: its lines from the top down, each
// with its field's label left of it, then `buttons` (the dialog's own), then
// the check boxes that trail their lines.
CDialogTemplate EditorTemplate(DWORD kind, UINT nID, const char* caption, int cx, int cy,
                               std::vector<CDialogItem> buttons);

// Moves the fields of `record` that its kind's editor shows to or from their
// controls, in their turns, with their checks on the way out (the first
// refused value stops the exchange). REQUIRES: `record` stays the dialog's
// copy for as long as the dialog is open.
void ExchangeEditorFields(CDataExchange* pDX, CRecordBase& record);
// After the exchange into the controls: the controls get their tips, and
// the boxes of remembered texts offer those of `lists` (none: nothing).
void PrepareEditorControls(CDialog& dialog, DWORD kind, const CHistoryLists* lists);
// Copies the fields that the editor of `from`'s kind shows into `to`, of the
// same kind; the other fields of `to` keep their values.
void CopyEditorFields(const CRecordBase& from, CRecordBase& to);
// Adds the texts of `record`'s boxes of remembered texts to their lists,
// each once per exact text.
void RememberEditorTexts(const CRecordBase& record, CHistoryLists& lists);
// The controls of `kind`'s editor that hold an amount of money.
std::vector<int> EditorAmountControls(DWORD kind);
