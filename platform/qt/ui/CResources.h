// The program's resources by number: dialog templates, menus, button
// strips, accelerator tables, strings and pictures. The program registers
// them once at start; the window classes look them up when they need them.
#pragma once

#include <vector>

#include "CString.h"
#include "WinTypes.h"

// The kinds of controls a dialog template can hold.
enum class CtlKind {
  label,       // static text; "\n" breaks lines
  groupBox,    // a frame with a title around other controls
  icon,        // a picture; the text is the picture's number, e.g. "#128"
  edit,        // ES_MULTILINE makes it a multi-line edit
  pushButton,  // id IDOK or IDCANCEL closes the dialog
  checkBox,
  comboBox,  // the text lists its items, one per line
  datePicker,
};

// One control: rectangle in dialog units (x, y, width, height). The
// rectangles say where a control stands among the others (its row, its
// neighbours, the group box around it); the dialog's layout places it. A
// field keeps its width, a text box of several lines also its height.
struct CDialogItem {
  int nID;
  CtlKind kind;
  const char* text;
  int x, y, cx, cy;
  DWORD style;
};

struct CDialogTemplate {
  UINT nID;
  const char* caption;
  int cx, cy;  // size in dialog units; the window takes the size of its layout
  DWORD style;
  std::vector<CDialogItem> items;
};

// A menu item; an item with a popup list is a drop-down menu, an item with
// neither text nor number a separator.
struct CMenuItem {
  const char* text;
  UINT nID;
  std::vector<CMenuItem> popup;
};

// A menu bar: its drop-down menus in order. `nLabelString` of a drop-down,
// when not 0, names the string that labels it in place of its own text.
struct CMenuBarEntry {
  CMenuItem menu;
  UINT nButtonID;
  UINT nLabelString;
};

struct CToolBarButton {
  UINT nID;
  UINT nPicture;  // 0: the button has no picture
};

// "Ctrl+N" and the like, in Qt's key sequence text.
struct CAccelerator {
  const char* keys;
  UINT nID;
};

class CResources {
 public:
  // Registering a number again replaces the earlier entry.
  static void AddDialog(const CDialogTemplate& dialog);
  static void AddMenuBar(UINT nID, const std::vector<CMenuBarEntry>& menuBar);
  static void AddToolBar(UINT nID, const std::vector<CToolBarButton>& buttons);
  static void AddAccelerators(UINT nID, const std::vector<CAccelerator>& keys);
  static void AddString(UINT nID, const CString& text);
  // A picture in Qt's resource system (":/...") or on disk, and the same
  // picture drawn for dark window colours (empty: the one picture serves).
  static void AddPicture(UINT nID, const CString& path, const CString& darkPath = CString());

  // The tables are looked up in the user's language: a text marked for the
  // translators (QT_TRANSLATE_NOOP("Motlog", ...)) comes back translated
  // where the program has a translation. After a new translation is
  // installed, LanguageChanged makes the tables look their texts up anew.
  static void LanguageChanged();

  // Null (or empty) when nothing has that number.
  static const CDialogTemplate* FindDialog(UINT nID);
  static const std::vector<CMenuBarEntry>* FindMenuBar(UINT nID);
  static const std::vector<CToolBarButton>* FindToolBar(UINT nID);
  static const std::vector<CAccelerator>* FindAccelerators(UINT nID);
  static CString LoadString(UINT nID);
  // The picture for light window colours, or with `bDark` the one for dark
  // colours where there is one.
  static CString PicturePath(UINT nID, BOOL bDark = FALSE);
};
