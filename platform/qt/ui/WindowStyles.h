// Style flags of windows and controls, as the program's window and dialog
// tables give them. Only the flags that change what a control does on the
// desktop are read; the others are kept so that the tables read as written.
#pragma once

#include "Types.h"

enum : DWORD {
  // Any window.
  WS_CHILD = 0x40000000,
  WS_VISIBLE = 0x10000000,
  WS_DISABLED = 0x08000000,
  WS_VSCROLL = 0x00200000,
  WS_BORDER = 0x00800000,
  WS_TABSTOP = 0x00010000,
  WS_GROUP = 0x00020000,
  // Dialog templates only: the control starts hidden (template controls are
  // visible unless they carry it).
  WS_HIDDEN = 0x01000000,

  // Buttons.
  BS_PUSHBUTTON = 0x0000,
  BS_DEFPUSHBUTTON = 0x0001,
  BS_AUTOCHECKBOX = 0x0003,
  BS_OWNERDRAW = 0x000B,
  BS_TYPEMASK = 0x000F,

  // Edits.
  ES_MULTILINE = 0x0004,
  ES_AUTOVSCROLL = 0x0040,
  ES_READONLY = 0x0800,
  ES_WANTRETURN = 0x1000,
  ES_NUMBER = 0x2000,  // accepts digits only

  // Combo boxes.
  CBS_DROPDOWN = 0x0002,      // editable text with a drop-down list
  CBS_DROPDOWNLIST = 0x0003,  // a list to choose from only
  CBS_TYPEMASK = 0x0003,
  CBS_SORT = 0x0100,  // the list is kept sorted

  // Date pickers.
  DTS_SHORTDATEFORMAT = 0x0000,

  // Tree controls.
  TVS_HASBUTTONS = 0x0001,
  TVS_HASLINES = 0x0002,
  TVS_LINESATROOT = 0x0004,

  // Command bars.
  CBRS_TOP = 0x1000,
  CBRS_TOOLTIPS = 0x0010,
  CBRS_FLYBY = 0x0800,
  CBRS_SIZE_FIXED = 0x0004,
};
