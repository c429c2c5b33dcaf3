/*
 * Describes the user interface as data: dialog templates, a menu bar with its tool bar and
 * shortcut keys, a string table and picture paths, and hands each piece to CResources. The one
 * entry point first makes the built-in picture collection known and then runs the four functions
 * that fill the tables. A command id can stand in a menu, on a button, under a key and beside a
 * description, and IDR_MAINFRAME marks the main window's menu bar, buttons, keys, name string and
 * icon. Texts go in as untranslated English, marked for translators under the context Motlog.
 */
#include "MotlogResources.h"

#include <QtGlobal>

#include "CResources.h"
#include "Resource.h"
#include "WindowStyles.h"

namespace {
// A template gives id, title, width, height, style and then its controls; a control gives id,
// kind, text, left, top, width, height and style. QT_TRANSLATE_NOOP only marks a literal for
// extraction and yields it unchanged, so the translation has to be looked up when the text is
// shown, under the same context. Texts without the macro, such as the version number, do not reach
// the translators.
void AddDialogs() {
  // Three controls share IDC_STATIC and cannot be told apart by id; a text that is to change at
  // run time needs an id of its own, as the version and support lines have. The version number
  // starts at 106, where the label before it ends (36 + 70), so widening that label means moving
  // the number too.
  CResources::AddDialog(
      {IDD_ABOUTBOX,
       QT_TRANSLATE_NOOP("Motlog", "About Motlog"),
       160,
       100,
       0,
       {{IDC_STATIC, CtlKind::icon, "#128", 8, 8, 21, 20, 0},
        {IDC_STATIC, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Motlog\u2122 Version"), 36, 8, 70,
         10, 0},
        {IDC_ABOUT_VERSION, CtlKind::label, "1.0a1", 106, 8, 46, 10, 0},
        {IDC_STATIC, CtlKind::label,
         QT_TRANSLATE_NOOP("Motlog", "Copyright \u00a9 2002-2026 Quorvati"), 36, 20, 120, 10, 0},
        {IDC_ABOUT_COMPANY, CtlKind::label, "Quorvati", 36, 32, 120, 10, 0},
        {IDC_ABOUT_SUPPORT, CtlKind::label,
         QT_TRANSLATE_NOOP("Motlog", "For support and updates, visit:"), 8, 50, 144, 10, 0},
        {IDC_ABOUT_SUPPORT_PAGE, CtlKind::label,
         QT_TRANSLATE_NOOP("Motlog", "the Motlog user guide (Tools, Help)"), 8, 62, 144, 10, 0},
        {IDOK, CtlKind::pushButton, QT_TRANSLATE_NOOP("Motlog", "OK"), 112, 80, 40, 14,
         BS_DEFPUSHBUTTON}}});

  // Labels left of their fields, one row every 20 units.
  CResources::AddDialog(
      {IDD_CAR_PROFILE,
       QT_TRANSLATE_NOOP("Motlog", "Car Profile"),
       216,
       219,
       WS_VSCROLL,
       {{IDC_LABEL_PROFILE_NAME, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Profile Name:"), 5, 7,
         80, 10, 0},
        {IDC_PROFILE_NAME, CtlKind::edit, "", 90, 5, 120, 13, 0},
        {IDC_LABEL_MAKE, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Car Make:"), 5, 27, 80, 10,
         0},
        {IDC_CAR_MAKE, CtlKind::edit, "", 90, 25, 120, 13, 0},
        {IDC_LABEL_MODEL, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Car Model:"), 5, 47, 80, 10,
         0},
        {IDC_CAR_MODEL, CtlKind::edit, "", 90, 45, 120, 13, 0},
        {IDC_LABEL_YEAR, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Year:"), 5, 67, 80, 10, 0},
        {IDC_CAR_YEAR, CtlKind::edit, "", 90, 65, 60, 13, ES_NUMBER},
        {IDC_LABEL_VIN, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "VIN:"), 5, 87, 80, 10, 0},
        {IDC_CAR_VIN, CtlKind::edit, "", 90, 85, 120, 13, 0},
        {IDC_LABEL_PURCHASE_DATE, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Purchase Date:"), 5,
         107, 80, 10, 0},
        {IDC_PURCHASE_DATE, CtlKind::datePicker, "", 90, 105, 80, 13, DTS_SHORTDATEFORMAT},
        {IDC_LABEL_DEALERSHIP, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Dealership:"), 5, 127,
         80, 10, 0},
        {IDC_DEALERSHIP, CtlKind::edit, "", 90, 125, 120, 13, 0},
        {IDC_LABEL_ORIGINAL_ODOMETER, CtlKind::label,
         QT_TRANSLATE_NOOP("Motlog", "Original Odometer:"), 5, 147, 80, 10, 0},
        {IDC_ORIGINAL_ODOMETER, CtlKind::edit, "", 90, 145, 80, 13, ES_NUMBER},
        {IDOK, CtlKind::pushButton, QT_TRANSLATE_NOOP("Motlog", "OK"), 166, 198, 44, 15,
         BS_DEFPUSHBUTTON}}});

  // Fields come in pairs 32 units apart: labels at 6, 38, 70, 102, 134 and 166, each with its
  // field 11 units lower. A combo box's height covers the opened list, as in Windows templates, so
  // the box at 17 with height 60 may reach past the label at 38. List entries are one string split
  // by newlines, which a translation has to keep. CBS_DROPDOWN also takes typed text;
  // CBS_DROPDOWNLIST does not. The hidden check box at 104 overlaps the reminder label at 102, so
  // showing it means making room first.
  CResources::AddDialog(
      {IDD_PREFERENCES,
       QT_TRANSLATE_NOOP("Motlog", "User Preferences"),
       140,
       233,
       0,
       {{IDC_LABEL_DISTANCE_UNITS, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Distance units:"),
         6, 6, 128, 10, 0},
        {IDC_DISTANCE_UNITS, CtlKind::comboBox, QT_TRANSLATE_NOOP("Motlog", "Kilometers\nMiles"), 6,
         17, 128, 60, CBS_DROPDOWN | CBS_SORT},
        {IDC_LABEL_VOLUME_UNITS, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Volume units:"), 6,
         38, 128, 10, 0},
        {IDC_VOLUME_UNITS, CtlKind::comboBox,
         QT_TRANSLATE_NOOP("Motlog", "Gallons\nImperial Gallons\nLiters\nkWh"), 6, 49, 128, 60,
         CBS_DROPDOWN | CBS_SORT},
        {IDC_LABEL_WARRANTY_UNITS, CtlKind::label,
         QT_TRANSLATE_NOOP("Motlog", "Warranty time units:"), 6, 70, 128, 10, 0},
        {IDC_WARRANTY_UNITS, CtlKind::comboBox, QT_TRANSLATE_NOOP("Motlog", "Months\nYears"), 6, 81,
         128, 60, CBS_DROPDOWN | CBS_SORT},
        {IDC_APPT_DEFAULT, CtlKind::checkBox,
         QT_TRANSLATE_NOOP("Motlog", "Schedule maintenance in calendar"), 6, 104, 128, 10,
         WS_HIDDEN},
        {IDC_LABEL_REMINDER_MINUTES, CtlKind::label,
         QT_TRANSLATE_NOOP("Motlog", "Remind before (minutes):"), 6, 102, 128, 10, 0},
        {IDC_REMINDER_MINUTES, CtlKind::edit, "", 6, 113, 60, 13, ES_NUMBER},
        {IDC_LABEL_ECONOMY_UNITS, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Economy shown as:"),
         6, 134, 128, 10, 0},
        {IDC_ECONOMY_UNITS, CtlKind::comboBox,
         QT_TRANSLATE_NOOP(
             "Motlog",
             "Automatic (from the units)\nmpg\nmpg (UK)\nkm/L\nL/100 km\nkWh/100 km\nmi/kWh"),
         6, 145, 128, 80, CBS_DROPDOWNLIST},
        {IDC_LABEL_CURRENCY, CtlKind::label, QT_TRANSLATE_NOOP("Motlog", "Currency:"), 6, 166, 128,
         10, 0},
        {IDC_CURRENCY, CtlKind::comboBox, "", 6, 177, 128, 80, CBS_DROPDOWNLIST},
        {IDOK, CtlKind::pushButton, QT_TRANSLATE_NOOP("Motlog", "OK"), 30, 210, 48, 15,
         BS_DEFPUSHBUTTON},
        {IDCANCEL, CtlKind::pushButton, QT_TRANSLATE_NOOP("Motlog", "Cancel"), 86, 210, 48, 15,
         0}}});

  // There are two answers only: IDOK saves, and IDCANCEL is the button labelled Don't Save. The
  // text is 24 units high, where one-line labels take 10, so that the sentence can wrap. The
  // second button ends at 162 (98 + 64), in line with the text (8 + 154).
  CResources::AddDialog(
      {IDD_SAVE_CHANGES,
       "",
       170,
       62,
       0,
       {{IDC_SAVE_CHANGES_TEXT, CtlKind::label,
         QT_TRANSLATE_NOOP("Motlog",
                           "You have unsaved changes. Save before opening another profile?"),
         8, 8, 154, 24, 0},
        {IDOK, CtlKind::pushButton, QT_TRANSLATE_NOOP("Motlog", "OK"), 40, 40, 50, 15,
         BS_DEFPUSHBUTTON},
        {IDCANCEL, CtlKind::pushButton, QT_TRANSLATE_NOOP("Motlog", "Don't Save"), 98, 40, 64, 15,
         0}}});
}

// Menu, buttons and keys are three separate tables joined by command ids, so a new command has to
// be added to each one it should appear in. Save, Cut, Copy and Paste have a key here but no menu
// entry or button; without their accelerator rows nothing in these tables would lead to them.
void AddFrame() {
  // An entry is a text, a command and its children. A submenu has children and command 0, and an
  // entry with neither text, command nor children is a separator. The one child of Recent Profiles
  // has a command but no text, so it is no separator and gets its text elsewhere. Each top menu
  // also carries an ID_MENU_ id and an IDS_MENU_ id; AddStrings repeats the menu's title under the
  // latter, so renaming a menu means changing both places.
  CResources::AddMenuBar(
      IDR_MAINFRAME,
      {{{QT_TRANSLATE_NOOP("Motlog", "File"),
         0,
         {{QT_TRANSLATE_NOOP("Motlog", "New Car Profile"), ID_FILE_NEW_PROFILE, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Open Car Profile"), ID_FILE_OPEN_PROFILE, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Recent Profiles"), 0, {{"", ID_FILE_MRU_FILE1, {}}}},
          {QT_TRANSLATE_NOOP("Motlog", "Garage"), ID_FILE_GARAGE, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Edit Car Profile"), ID_FILE_EDIT_PROFILE, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Save As..."), ID_FILE_SAVE_AS, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Import..."), ID_FILE_IMPORT, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Export HTML"), ID_FILE_EXPORT_HTML, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Export"),
           0,
           {{"CSV...", ID_FILE_EXPORT_CSV, {}}, {"JSON...", ID_FILE_EXPORT_JSON, {}}}},
          {"", 0, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Exit"), ID_APP_EXIT, {}}}},
        ID_MENU_FILE,
        IDS_MENU_FILE},
       {{QT_TRANSLATE_NOOP("Motlog", "Edit"),
         0,
         {{QT_TRANSLATE_NOOP("Motlog", "Undo"), ID_EDIT_UNDO, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Redo"), ID_EDIT_REDO, {}},
          {"", 0, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Delete Record"), ID_EDIT_DELETE_RECORD, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Edit Record"), ID_EDIT_EDIT_RECORD, {}},
          {"", 0, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Find"), ID_EDIT_FIND, {}}}},
        ID_MENU_EDIT,
        IDS_MENU_EDIT},
       {{QT_TRANSLATE_NOOP("Motlog", "Add..."),
         0,
         {{QT_TRANSLATE_NOOP("Motlog", "Fuel Record"), ID_ADD_FUEL_RECORD, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Maintenance Record"), ID_ADD_MAINTENANCE_RECORD, {}}}},
        ID_MENU_ADD,
        IDS_MENU_ADD},
       {{QT_TRANSLATE_NOOP("Motlog", "Tools"),
         0,
         {{QT_TRANSLATE_NOOP("Motlog", "Expense Log"), ID_TOOLS_EXPENSE_LOG, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Service List"), ID_TOOLS_SERVICE_LIST, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Charts..."), ID_TOOLS_CHARTS, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Statistics..."), ID_TOOLS_STATISTICS, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Preferences..."), ID_TOOLS_PREFERENCES, {}},
          {QT_TRANSLATE_NOOP("Motlog", "Help"), ID_HELP, {}},
          {QT_TRANSLATE_NOOP("Motlog", "About Motlog..."), ID_APP_ABOUT, {}}}},
        ID_MENU_TOOLS,
        IDS_MENU_TOOLS}});

  // Buttons that work, each named: the two kinds of record to add, and the
  // about box, which shows its name for want of a picture.
  CResources::AddToolBar(IDR_MAINFRAME, {{ID_ADD_FUEL_RECORD, IDB_FUEL_SHOWN},
                                         {ID_ADD_MAINTENANCE_RECORD, IDB_MAINTENANCE_SHOWN},
                                         {ID_APP_ABOUT, 0}});

  // The old table's keys, Ctrl+N and Ctrl+O on the profile commands they
  // name on a desktop, and the desktop's usual keys for the rest; Redo also
  // on Ctrl+Y, as other systems and web pages have it.
  CResources::AddAccelerators(IDR_MAINFRAME, {{"Ctrl+N", ID_FILE_NEW_PROFILE},
                                              {"Ctrl+O", ID_FILE_OPEN_PROFILE},
                                              {"Ctrl+S", ID_FILE_SAVE},
                                              {"Ctrl+Q", ID_APP_EXIT},
                                              {"Ctrl+Z", ID_EDIT_UNDO},
                                              {"Ctrl+Shift+Z", ID_EDIT_REDO},
                                              {"Ctrl+Y", ID_EDIT_REDO},
                                              {"Ctrl+X", ID_EDIT_CUT},
                                              {"Ctrl+C", ID_EDIT_COPY},
                                              {"Ctrl+V", ID_EDIT_PASTE},
                                              {"Del", ID_EDIT_DELETE_RECORD},
                                              {"Ctrl+F", ID_EDIT_FIND},
                                              {"F1", ID_HELP}});
}

// Newlines split a string into parts, and translations have to keep them. A command's string
// follows the MFC form of a long description and then a short tip: "Undo the last change\nUndo"
// gives the sentence and the word. The IDR_MAINFRAME string is MFC's document string of seven
// parts read by position, with the file filter fourth and the extension .cmr fifth; dropping the
// empty second part would shift all that follow. AccessibilityTest expects the two "show ...
// items" texts word for word.
void AddStrings() {
  const struct {
    UINT id;
    const char* text;
  } strings[] = {
      {IDR_MAINFRAME,
       QT_TRANSLATE_NOOP(
           "Motlog",
           "Motlog\n\nMotlog\nCar Maint. Record (*.cmr)\n.cmr\nMotlog.Document\nMotlog Document")},
      {IDS_MENU_FILE, QT_TRANSLATE_NOOP("Motlog", "File")},
      {IDS_MENU_EDIT, QT_TRANSLATE_NOOP("Motlog", "Edit")},
      {IDS_MENU_ADD, QT_TRANSLATE_NOOP("Motlog", "Add...")},
      {IDS_MENU_TOOLS, QT_TRANSLATE_NOOP("Motlog", "Tools")},
      {ID_MENU_ADD, QT_TRANSLATE_NOOP("Motlog", "Add a new fuel or maintenance item\n")},
      {ID_FILE_NEW_PROFILE, QT_TRANSLATE_NOOP("Motlog", "Create a set of records for a car")},
      {ID_FILE_OPEN_PROFILE, QT_TRANSLATE_NOOP("Motlog", "Open a previously saved car profile\n")},
      {ID_FILE_GARAGE,
       QT_TRANSLATE_NOOP("Motlog", "Show every car at a glance and open one\nGarage")},
      {ID_FILE_EDIT_PROFILE,
       QT_TRANSLATE_NOOP("Motlog", "Edit the details for an existing car profile")},
      {ID_FILE_SAVE_AS,
       QT_TRANSLATE_NOOP("Motlog", "Save the active document with a new name\nSave As")},
      {ID_FILE_EXPORT_HTML, QT_TRANSLATE_NOOP("Motlog", "Export the log as a web page.")},
      {ID_FILE_IMPORT,
       QT_TRANSLATE_NOOP("Motlog", "Import the records of another tracker's export file\nImport")},
      {ID_FILE_EXPORT_CSV,
       QT_TRANSLATE_NOOP("Motlog", "Export every record as CSV for a spreadsheet\nExport CSV")},
      {ID_FILE_EXPORT_JSON,
       QT_TRANSLATE_NOOP("Motlog", "Export the profile and every record as JSON\nExport JSON")},
      {ID_APP_EXIT,
       QT_TRANSLATE_NOOP("Motlog", "Quit the application; prompts to save documents\nExit")},
      {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("Motlog", "Undo the last change\nUndo")},
      {ID_EDIT_REDO, QT_TRANSLATE_NOOP("Motlog", "Redo the change undone last\nRedo")},
      {ID_EDIT_DELETE_RECORD, QT_TRANSLATE_NOOP("Motlog", "Delete the selected record")},
      {ID_EDIT_EDIT_RECORD, QT_TRANSLATE_NOOP("Motlog", "Edit this record")},
      {ID_EDIT_FIND,
       QT_TRANSLATE_NOOP("Motlog", "Show only the records that contain a text or an amount\nFind")},
      {ID_ADD_FUEL_RECORD, QT_TRANSLATE_NOOP("Motlog", "Add fuel record\n")},
      {ID_ADD_MAINTENANCE_RECORD, QT_TRANSLATE_NOOP("Motlog", "Add a new maintenance record\n")},
      {ID_TOOLS_EXPENSE_LOG,
       QT_TRANSLATE_NOOP("Motlog", "View a log of fuel and maintenance expenses\n")},
      {ID_TOOLS_SERVICE_LIST,
       QT_TRANSLATE_NOOP("Motlog", "Show the services to come, most urgent first\nService List")},
      {ID_TOOLS_CHARTS,
       QT_TRANSLATE_NOOP("Motlog", "Chart fuel economy, costs, fuel prices and distance\nCharts")},
      {ID_TOOLS_STATISTICS,
       QT_TRANSLATE_NOOP("Motlog",
                         "Show the distance, fuel, economy and costs of each year\nStatistics")},
      {ID_TOOLS_PREFERENCES,
       QT_TRANSLATE_NOOP("Motlog", "Set program details such as distance units")},
      {ID_APP_ABOUT,
       QT_TRANSLATE_NOOP("Motlog",
                         "Display program information, version number and copyright\nAbout")},
      {ID_EDIT_CUT,
       QT_TRANSLATE_NOOP("Motlog", "Cut the selection and put it on the Clipboard\nCut")},
      {ID_EDIT_COPY,
       QT_TRANSLATE_NOOP("Motlog", "Copy the selection and put it on the Clipboard\nCopy")},
      {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("Motlog", "Insert Clipboard contents\nPaste")},
      {ID_TREE_EDIT_RECORD, QT_TRANSLATE_NOOP("Motlog", "Edit this record")},
      {ID_TREE_DELETE_RECORD, QT_TRANSLATE_NOOP("Motlog", "Delete this Record")},
      {ID_VIEW_REVERSE_SORT, QT_TRANSLATE_NOOP("Motlog", "Reverse Sort Order")},
      {ID_VIEW_TOGGLE_MAINTENANCE, QT_TRANSLATE_NOOP("Motlog", "show maintenance items")},
      {ID_VIEW_TOGGLE_FUEL, QT_TRANSLATE_NOOP("Motlog", "show fuel items")},
      {IDS_TIP_NEW, QT_TRANSLATE_NOOP("Motlog", "New")},
      {IDS_TIP_FILE, QT_TRANSLATE_NOOP("Motlog", "File")},
      {IDS_TIP_HELP, QT_TRANSLATE_NOOP("Motlog", "Help")},
      {IDS_TIP_SAVE, QT_TRANSLATE_NOOP("Motlog", "Save")},
      {IDS_TIP_CUT, QT_TRANSLATE_NOOP("Motlog", "Cut")},
      {IDS_TIP_COPY, QT_TRANSLATE_NOOP("Motlog", "Copy")},
      {IDS_TIP_PASTE, QT_TRANSLATE_NOOP("Motlog", "Paste")},
      {IDS_TIP_ABOUT, QT_TRANSLATE_NOOP("Motlog", "About")},
  };
  // The table receives the English source text, not a translation. The array ends with this
  // function, but the texts are literals that live as long as the program.
  for (const auto& s : strings) CResources::AddString(s.id, s.text);
}

// The tool bar names two of these pictures by id, and AddFrame runs before this function, so
// AddToolBar cannot count on finding them in the table yet.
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
  };
  for (const auto& p : pictures) {
    CString dark(p.path);
    // Cuts the last four characters, ".xpm", and adds the dark ending:
    // ":/motlog/art/wrench-13.xpm" becomes ":/motlog/art/wrench-13-dark.xpm". This holds only for
    // paths with an extension of exactly that length and for dark art that is an XPM as well. A
    // new row therefore needs two files in the collection.
    if (p.id != IDR_MAINFRAME) dark = dark.Left(dark.GetLength() - 4) + "-dark.xpm";
    // For the program's icon, dark still holds the plain path at this point, so an empty string is
    // passed instead to say that there is no dark art.
    CResources::AddPicture(p.id, p.path, p.id != IDR_MAINFRAME ? dark : CString());
  }
}
}  // namespace

// Stands outside the unnamed namespace because Q_INIT_RESOURCE declares a function that has to be
// in the global one; inside a namespace the program would not link. The ":/motlog/" paths can be
// opened only once that macro has run.
void RegisterMotlogResources() {
  // The pictures are built into a static library: make them known.
  Q_INIT_RESOURCE(motlog);
  AddDialogs();
  AddFrame();
  AddStrings();
  AddPictures();
}
