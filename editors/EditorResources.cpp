/*
 * Describes the record editors and the expense report as dialog templates and hands them to the
 * resource table. Three templates are laid out by hand as lists of id, control kind, text,
 * position, size and style, while the fuel editor supplies just its size and buttons and lets
 * EditorTemplate place the fields. Texts are marked with QT_TRANSLATE_NOOP, which leaves the
 * English literal in place. That matters because the templates are registered once: text
 * translated here would stay in the language of the first call.
 */
#include "EditorResources.h"

#include <QtGlobal>

#include "CExpenseReportDlg.h"
#include "CFuelRecordDlg.h"
#include "CMaintenancePropertyPage1.h"
#include "CMaintenancePropertyPage2.h"
#include "CRecordBase.h"
#include "CResources.h"
#include "EditorRows.h"
#include "EditorStyles.h"

namespace {

// Its fields' rows come from the fill-ups' field table.
CDialogTemplate FuelRecordTemplate() {
  using D = CFuelRecordDlg;
  // The buttons form a column at x 164, which ends at 203 in a dialog 207 wide. The field rows
  // come from a table elsewhere, so a wider field there has to be checked against this column.
  // BS_DEFPUSHBUTTON makes OK the button that Enter presses.
  return EditorTemplate(RECORD_FUEL, D::IDD, QT_TRANSLATE_NOOP("Motlog", "Add Fuel Record"), 207,
                        146,
                        {{IDOK, CtlKind::pushButton, QT_TRANSLATE_NOOP("Motlog", "OK"), 164, 4, 39,
                          14, BS_DEFPUSHBUTTON | WS_TABSTOP},
                         {IDCANCEL, CtlKind::pushButton, QT_TRANSLATE_NOOP("Motlog", "Cancel"), 164,
                          22, 39, 14, WS_TABSTOP}});
}

CDialogTemplate MaintenancePage1Template() {
  using P = CMaintenancePropertyPage1;
  // Rows are 16 units apart, with fields 12 high and their labels set 2 lower to line up with the
  // text. The warranty label is 18 high, leaving room for a second line when the unit is added to
  // it. The combo boxes' height of 80 includes the opened list, as is usual in Windows dialog
  // templates, so it does not push the next row down. The next-service fields are 70 wide instead
  // of 80, which leaves space for the check boxes at x 136. Moving one of these rows means moving
  // the three-line label with it.
  return {P::IDD,
          QT_TRANSLATE_NOOP("Motlog", "Page 1"),
          172,
          153,
          0,
          {
              {P::IDC_LABEL_DATE, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Date:"), 4, 6, 56,
               10, 0},
              {P::IDC_DATE, CtlKind::datePicker, "", 62, 4, 80, 12, kDate},
              {P::IDC_LABEL_ODOMETER, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Odometer:"), 4,
               22, 56, 10, 0},
              {P::IDC_ODOMETER, CtlKind::edit, "", 62, 20, 80, 12, kNumberEdit},
              {P::IDC_LABEL_ITEM, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Item Serviced:"), 4,
               38, 56, 10, 0},
              {P::IDC_ITEM, CtlKind::comboBox, "", 62, 36, 106, 80, kHistoryCombo},
              {P::IDC_LABEL_SHOP, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Shop Name:"), 4, 54,
               56, 10, 0},
              {P::IDC_SHOP, CtlKind::comboBox, "", 62, 52, 106, 80, kHistoryCombo},
              {P::IDC_LABEL_WARRANTY, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Warranty:"), 4,
               70, 56, 18, 0},
              {P::IDC_WARRANTY, CtlKind::edit, "", 62, 68, 40, 12, kNumberEdit},
              // Three rows of 16 units: the heading, then "Date" and
              // "Odometer" each beside its field.
              {P::IDC_LABEL_NEXT_SERVICE, CtlKind::label,
               QT_TRANSLATE_NOOP("Motlog", "Next Service\n   Date\n   Odometer"), 4, 84, 56, 48, 0},
              {P::IDC_NEXT_DATE, CtlKind::datePicker, "", 62, 102, 70, 12, kDate},
              {P::IDC_APPOINTMENT, CtlKind::checkBox, QT_TRANSLATE_NOOP("Motlog", "Appt?"), 136,
               102, 34, 12, kCheck},
              {P::IDC_NEXT_ODOMETER, CtlKind::edit, "", 62, 118, 70, 12, kNumberEdit},
              {P::IDC_TASK, CtlKind::checkBox, QT_TRANSLATE_NOOP("Motlog", "Task?"), 136, 118, 34,
               12, kCheck},
          }};
}

CDialogTemplate MaintenancePage2Template() {
  using P = CMaintenancePropertyPage2;
  // The group box spans y 4 to 66 and frames the three amounts, whose last field ends at 60; a
  // fourth amount would need a taller box and lower notes. The notes field takes the rest of the
  // page, from 84 to 182, leaving the same margin of 4 as on the left.
  return {
      P::IDD,
      QT_TRANSLATE_NOOP("Motlog", "Page 2"),
      186,
      186,
      0,
      {
          {IDC_STATIC, CtlKind::groupBox, QT_TRANSLATE_NOOP("Motlog", "Cost:"), 4, 4, 178, 62, 0},
          {P::IDC_LABEL_PARTS, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Parts:"), 12, 18, 40,
           10, 0},
          {P::IDC_PARTS, CtlKind::edit, "", 56, 16, 70, 12, kNumberEdit},
          {P::IDC_LABEL_LABOR, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Labor:"), 12, 34, 40,
           10, 0},
          {P::IDC_LABOR, CtlKind::edit, "", 56, 32, 70, 12, kNumberEdit},
          {P::IDC_LABEL_TOTAL, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Total:"), 12, 50, 40,
           10, 0},
          {P::IDC_TOTAL, CtlKind::edit, "", 56, 48, 70, 12, kNumberEdit},
          {P::IDC_LABEL_NOTES, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Notes:"), 4, 72, 60, 10,
           0},
          {P::IDC_NOTES, CtlKind::edit, "", 4, 84, 178, 98, kNotesEdit},
      }};
}

CDialogTemplate ExpenseReportTemplate() {
  using D = CExpenseReportDlg;
  // The dates stand on the left and the three choices on the right, above a report box that fills
  // the remainder: 48 + 197 = 245 of 246 units. A combo box's entries are packed into one
  // translatable string, separated by line breaks, so a translation has to keep those breaks. The
  // report is a read-only edit control with a tab stop, so it can take the focus and be scrolled
  // but not typed into.
  return {
      D::IDD,
      QT_TRANSLATE_NOOP("Motlog", "Expense Reports"),
      201,
      246,
      0,
      {
          {D::IDC_LABEL_EXPENSES, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Expenses"), 2, 2, 60,
           10, 0},
          {D::IDC_LABEL_FROM, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "From:"), 2, 16, 22, 10,
           0},
          {D::IDC_FROM, CtlKind::datePicker, "", 26, 14, 72, 12, kDate},
          {D::IDC_LABEL_TO, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "To:"), 2, 32, 22, 10, 0},
          {D::IDC_TO, CtlKind::datePicker, "", 26, 30, 72, 12, kDate},
          // Each choice named by a label beside it.
          {D::IDC_LABEL_KIND, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Records:"), 102, 4,
           34, 10, 0},
          {D::IDC_KIND, CtlKind::comboBox,
           QT_TRANSLATE_NOOP("Motlog", "Fuel Records\nMaintenance Records\nAll Records"), 138, 2,
           61, 60, kChoiceCombo},
          {D::IDC_LABEL_SUMMARY, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Figures:"), 102, 18,
           34, 10, 0},
          {D::IDC_SUMMARY, CtlKind::comboBox, QT_TRANSLATE_NOOP("Motlog", "Averages\nTotals"), 138,
           16, 61, 40, kChoiceCombo},
          {D::IDC_LABEL_LAYOUT, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Months:"), 102, 32,
           34, 10, 0},
          {D::IDC_LAYOUT, CtlKind::comboBox,
           QT_TRANSLATE_NOOP("Motlog", "12 month histogram\nAll months in timespan"), 138, 30, 61,
           40, kChoiceCombo},
          {D::IDC_REPORT, CtlKind::edit, "", 1, 48, 199, 197,
           ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
      }};
}
}  // namespace

void RegisterEditorResources() {
  // The initialiser of a local static runs once, even if several threads arrive together, so later
  // calls add no second copy of the templates. The value itself carries no information. If an
  // AddDialog call threw, the static would stay uninitialised and the next call would start again
  // from the first template.
  static const bool registered = [] {
    for (const CDialogTemplate& t : {FuelRecordTemplate(), MaintenancePage1Template(),
                                     MaintenancePage2Template(), ExpenseReportTemplate()}) {
      CResources::AddDialog(t);
    }
    return true;
  }();
  (void)registered;
}
