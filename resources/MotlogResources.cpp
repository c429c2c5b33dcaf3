#include "MotlogResources.h"

#include <QtGlobal>

#include "CResources.h"
#include "Resource.h"
#include "WindowStyles.h"

namespace {
void AddDialogs() {
  CResources::AddDialog(
      {IDD_ABOUTBOX,
       "About Motlog",
       160,
       100,
       0,
       {{IDC_STATIC, CtlKind::icon, "#128", 8, 8, 21, 20, 0},
        {IDC_STATIC, CtlKind::label, "Motlog\u2122 Version", 36, 8, 70, 10, 0},
        {IDC_ABOUT_VERSION, CtlKind::label, "1.0a1", 106, 8, 46, 10, 0},
        {IDC_STATIC, CtlKind::label, "Copyright \u00a9 2002-2026 Quorvati", 36, 20, 120, 10, 0},
        {IDC_ABOUT_COMPANY, CtlKind::label, "Quorvati", 36, 32, 120, 10, 0},
        {IDC_ABOUT_SUPPORT, CtlKind::label, "For support and updates, visit:", 8, 50, 144, 10, 0},
        {IDC_ABOUT_SUPPORT_PAGE, CtlKind::label, "the Motlog user guide (Tools, Help)", 8, 62, 144,
         10, 0},
        {IDOK, CtlKind::pushButton, "OK", 112, 80, 40, 14, BS_DEFPUSHBUTTON}}});

  // Labels left of their fields, one row every 20 units.
  CResources::AddDialog(
      {IDD_CAR_PROFILE,
       "Car Profile",
       216,
       219,
       WS_VSCROLL,
       {{IDC_LABEL_PROFILE_NAME, CtlKind::label, "Profile Name:", 5, 7, 80, 10, 0},
        {IDC_PROFILE_NAME, CtlKind::edit, "", 90, 5, 120, 13, 0},
        {IDC_LABEL_MAKE, CtlKind::label, "Car Make:", 5, 27, 80, 10, 0},
        {IDC_CAR_MAKE, CtlKind::edit, "", 90, 25, 120, 13, 0},
        {IDC_LABEL_MODEL, CtlKind::label, "Car Model:", 5, 47, 80, 10, 0},
        {IDC_CAR_MODEL, CtlKind::edit, "", 90, 45, 120, 13, 0},
        {IDC_LABEL_YEAR, CtlKind::label, "Year:", 5, 67, 80, 10, 0},
        {IDC_CAR_YEAR, CtlKind::edit, "", 90, 65, 60, 13, ES_NUMBER},
        {IDC_LABEL_VIN, CtlKind::label, "VIN:", 5, 87, 80, 10, 0},
        {IDC_CAR_VIN, CtlKind::edit, "", 90, 85, 120, 13, 0},
        {IDC_LABEL_PURCHASE_DATE, CtlKind::label, "Purchase Date:", 5, 107, 80, 10, 0},
        {IDC_PURCHASE_DATE, CtlKind::datePicker, "", 90, 105, 80, 13, DTS_SHORTDATEFORMAT},
        {IDC_LABEL_DEALERSHIP, CtlKind::label, "Dealership:", 5, 127, 80, 10, 0},
        {IDC_DEALERSHIP, CtlKind::edit, "", 90, 125, 120, 13, 0},
        {IDC_LABEL_ORIGINAL_ODOMETER, CtlKind::label, "Original Odometer:", 5, 147, 80, 10, 0},
        {IDC_ORIGINAL_ODOMETER, CtlKind::edit, "", 90, 145, 80, 13, ES_NUMBER},
        {IDOK, CtlKind::pushButton, "OK", 166, 198, 44, 15, BS_DEFPUSHBUTTON}}});

  CResources::AddDialog(
      {IDD_PREFERENCES,
       "User Preferences",
       140,
       201,
       0,
       {{IDC_LABEL_DISTANCE_UNITS, CtlKind::label, "Distance units:", 6, 6, 128, 10, 0},
        {IDC_DISTANCE_UNITS, CtlKind::comboBox, "Kilometers\nMiles", 6, 17, 128, 60,
         CBS_DROPDOWN | CBS_SORT},
        {IDC_LABEL_VOLUME_UNITS, CtlKind::label, "Volume units:", 6, 38, 128, 10, 0},
        {IDC_VOLUME_UNITS, CtlKind::comboBox, "Gallons\nImperial Gallons\nLiters\nkWh", 6, 49, 128,
         60, CBS_DROPDOWN | CBS_SORT},
        {IDC_LABEL_WARRANTY_UNITS, CtlKind::label, "Warranty time units:", 6, 70, 128, 10, 0},
        {IDC_WARRANTY_UNITS, CtlKind::comboBox, "Months\nYears", 6, 81, 128, 60,
         CBS_DROPDOWN | CBS_SORT},
        {IDC_APPT_DEFAULT, CtlKind::checkBox, "Schedule maintenance in calendar", 6, 104, 128, 10,
         WS_HIDDEN},
        {IDC_LABEL_REMINDER_MINUTES, CtlKind::label, "Remind before (minutes):", 6, 102, 128, 10,
         0},
        {IDC_REMINDER_MINUTES, CtlKind::edit, "", 6, 113, 60, 13, ES_NUMBER},
        {IDC_LABEL_ECONOMY_UNITS, CtlKind::label, "Economy shown as:", 6, 134, 128, 10, 0},
        {IDC_ECONOMY_UNITS, CtlKind::comboBox,
         "Letters of the units (MPG)\nmpg\nmpg (UK)\nkm/L\nL/100 km\nkWh/100 km\nmi/kWh", 6, 145,
         128, 80, CBS_DROPDOWNLIST},
        {IDOK, CtlKind::pushButton, "OK", 30, 178, 48, 15, BS_DEFPUSHBUTTON},
        {IDCANCEL, CtlKind::pushButton, "Cancel", 86, 178, 48, 15, 0}}});

  CResources::AddDialog(
      {IDD_SAVE_CHANGES,
       "",
       170,
       62,
       0,
       {{IDC_SAVE_CHANGES_TEXT, CtlKind::label,
         "You have unsaved changes. Save before opening another profile?", 8, 8, 154, 24, 0},
        {IDOK, CtlKind::pushButton, "OK", 40, 40, 50, 15, BS_DEFPUSHBUTTON},
        {IDCANCEL, CtlKind::pushButton, "Don't Save", 98, 40, 64, 15, 0}}});
}

void AddFrame() {
  CResources::AddMenuBar(
      IDR_MAINFRAME,
      {{{"File",
         0,
         {{"New Car Profile", ID_FILE_NEW_PROFILE, {}},
          {"Open Car Profile", ID_FILE_OPEN_PROFILE, {}},
          {"Recent Profiles", 0, {{"", ID_FILE_MRU_FILE1, {}}}},
          {"Edit Car Profile", ID_FILE_EDIT_PROFILE, {}},
          {"Save As...", ID_FILE_SAVE_AS, {}},
          {"Import...", ID_FILE_IMPORT, {}},
          {"Export HTML", ID_FILE_EXPORT_HTML, {}},
          {"Export", 0, {{"CSV...", ID_FILE_EXPORT_CSV, {}}, {"JSON...", ID_FILE_EXPORT_JSON, {}}}},
          {"", 0, {}},
          {"Exit", ID_APP_EXIT, {}}}},
        ID_MENU_FILE,
        IDS_MENU_FILE},
       {{"Edit",
         0,
         {{"Undo", ID_EDIT_UNDO, {}},
          {"Redo", ID_EDIT_REDO, {}},
          {"", 0, {}},
          {"Delete Record", ID_EDIT_DELETE_RECORD, {}},
          {"Edit Record", ID_EDIT_EDIT_RECORD, {}}}},
        ID_MENU_EDIT,
        IDS_MENU_EDIT},
       {{"Add...",
         0,
         {{"Fuel Record", ID_ADD_FUEL_RECORD, {}},
          {"Maintenance Record", ID_ADD_MAINTENANCE_RECORD, {}}}},
        ID_MENU_ADD,
        IDS_MENU_ADD},
       {{"Tools",
         0,
         {{"Expense Log", ID_TOOLS_EXPENSE_LOG, {}},
          {"Service List", ID_TOOLS_SERVICE_LIST, {}},
          {"Charts...", ID_TOOLS_CHARTS, {}},
          {"Preferences...", ID_TOOLS_PREFERENCES, {}},
          {"Help", ID_HELP, {}},
          {"About Motlog...", ID_APP_ABOUT, {}}}},
        ID_MENU_TOOLS,
        IDS_MENU_TOOLS}});

  CResources::AddToolBar(IDR_MAINFRAME, {{ID_EDIT_CUT, IDB_STRIP_CUT},
                                         {ID_EDIT_COPY, IDB_STRIP_COPY},
                                         {ID_EDIT_PASTE, IDB_STRIP_PASTE},
                                         {ID_BUTTON_32789, 0},
                                         {ID_APP_ABOUT, 0},
                                         {ID_BUTTON_32788, 0},
                                         {ID_BUTTON_32787, 0}});

  // The old table's keys, Ctrl+N and Ctrl+O on the profile commands they
  // name on a desktop, and the desktop's usual keys for the rest.
  CResources::AddAccelerators(IDR_MAINFRAME, {{"Ctrl+N", ID_FILE_NEW_PROFILE},
                                              {"Ctrl+O", ID_FILE_OPEN_PROFILE},
                                              {"Ctrl+S", ID_FILE_SAVE},
                                              {"Ctrl+Q", ID_APP_EXIT},
                                              {"Ctrl+Z", ID_EDIT_UNDO},
                                              {"Ctrl+Shift+Z", ID_EDIT_REDO},
                                              {"Ctrl+X", ID_EDIT_CUT},
                                              {"Ctrl+C", ID_EDIT_COPY},
                                              {"Ctrl+V", ID_EDIT_PASTE},
                                              {"Del", ID_EDIT_DELETE_RECORD},
                                              {"F1", ID_HELP}});
}

void AddStrings() {
  const struct {
    UINT id;
    const char* text;
  } strings[] = {
      {IDR_MAINFRAME,
       "Motlog\n\nMotlog\nCar Maint. Record (*.cmr)\n.cmr\nMotlog.Document\nMotlog Document"},
      {IDS_MENU_FILE, "File"},
      {IDS_MENU_EDIT, "Edit"},
      {IDS_MENU_ADD, "Add..."},
      {IDS_MENU_TOOLS, "Tools"},
      {ID_MENU_ADD, "Add a new fuel or maintenance item\n"},
      {ID_FILE_NEW_PROFILE, "Create a set of records for a car"},
      {ID_FILE_OPEN_PROFILE, "Open a previously saved car profile\n"},
      {ID_FILE_EDIT_PROFILE, "Edit the details for an existing car profile"},
      {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As"},
      {ID_FILE_EXPORT_HTML, "Export data to a delimited text file."},
      {ID_FILE_IMPORT, "Import the records of another tracker's export file\nImport"},
      {ID_FILE_EXPORT_CSV, "Export every record as CSV for a spreadsheet\nExport CSV"},
      {ID_FILE_EXPORT_JSON, "Export the profile and every record as JSON\nExport JSON"},
      {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
      {ID_EDIT_UNDO, "Undo the last change\nUndo"},
      {ID_EDIT_REDO, "Redo the change undone last\nRedo"},
      {ID_EDIT_DELETE_RECORD, "Delete the selected record"},
      {ID_EDIT_EDIT_RECORD, "Edit this record"},
      {ID_ADD_FUEL_RECORD, "Add fuel record\n"},
      {ID_ADD_MAINTENANCE_RECORD, "Add a new maintenance record\n"},
      {ID_TOOLS_EXPENSE_LOG, "View a log of fuel and maintenance expenses\n"},
      {ID_TOOLS_SERVICE_LIST, "Show the services to come, most urgent first\nService List"},
      {ID_TOOLS_CHARTS, "Chart fuel economy, costs, fuel prices and distance\nCharts"},
      {ID_TOOLS_PREFERENCES, "Set program details such as distance units"},
      {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout"},
      {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
      {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
      {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
      {ID_TREE_EDIT_RECORD, "Edit this record"},
      {ID_TREE_DELETE_RECORD, "Delete this Record"},
      {ID_VIEW_REVERSE_SORT, "Reverse Sort Order"},
      {ID_VIEW_TOGGLE_MAINTENANCE, "show maintenance items"},
      {ID_VIEW_TOGGLE_FUEL, "show fuel items"},
      {IDS_TIP_NEW, "New"},
      {IDS_TIP_FILE, "File"},
      {IDS_TIP_HELP, "Help"},
      {IDS_TIP_SAVE, "Save"},
      {IDS_TIP_CUT, "Cut"},
      {IDS_TIP_COPY, "Copy"},
      {IDS_TIP_PASTE, "Paste"},
      {IDS_TIP_ABOUT, "About"},
  };
  for (const auto& s : strings) CResources::AddString(s.id, s.text);
}

void AddPictures() {
  // Each picture but the program's icon has its art for dark window colours
  // beside it, named with "-dark".
  const struct {
    UINT id;
    const char* path;
  } pictures[] = {
      {IDR_MAINFRAME, ":/motlog/art/motlog-32.xpm"},
      {IDI_WRENCH, ":/motlog/art/wrench-13.xpm"},
      {IDI_PUMP, ":/motlog/art/pump-13.xpm"},
      {IDI_WHEEL, ":/motlog/art/wheel-13.xpm"},
      {IDI_PAGE, ":/motlog/art/page-13.xpm"},
      {IDI_WARNING, ":/motlog/art/warning-13.xpm"},
      {IDB_MAINTENANCE_SHOWN, ":/motlog/art/wrench-16.xpm"},
      {IDB_MAINTENANCE_HIDDEN, ":/motlog/art/wrench-off-16.xpm"},
      {IDB_FUEL_SHOWN, ":/motlog/art/pump-16.xpm"},
      {IDB_FUEL_HIDDEN, ":/motlog/art/pump-off-16.xpm"},
      {IDB_STRIP_CUT, ":/motlog/art/cut-16.xpm"},
      {IDB_STRIP_COPY, ":/motlog/art/copy-16.xpm"},
      {IDB_STRIP_PASTE, ":/motlog/art/paste-16.xpm"},
  };
  for (const auto& p : pictures) {
    CString dark(p.path);
    if (p.id != IDR_MAINFRAME) dark = dark.Left(dark.GetLength() - 4) + "-dark.xpm";
    CResources::AddPicture(p.id, p.path, p.id != IDR_MAINFRAME ? dark : CString());
  }
}
}  // namespace

void RegisterMotlogResources() {
  // The pictures are built into a static library: make them known.
  Q_INIT_RESOURCE(motlog);
  AddDialogs();
  AddFrame();
  AddStrings();
  AddPictures();
}
