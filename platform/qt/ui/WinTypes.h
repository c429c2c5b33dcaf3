// Basic names of the window layer: handles, results of modal windows and
// message boxes, and the flags the program passes to them.
#pragma once

#include <cstdint>

#include "Types.h"

using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;

// Results of DoModal and AfxMessageBox. IDOK and IDCANCEL are also the
// control ids of a dialog's OK and Cancel buttons.
enum : int {
  IDOK = 1,
  IDCANCEL = 2,
  IDYES = 6,
  IDNO = 7,
};

// Control id of controls that nothing addresses (labels, group boxes).
inline constexpr int IDC_STATIC = -1;

// Message box buttons and icons.
enum : UINT {
  MB_OK = 0x0000,
  MB_OKCANCEL = 0x0001,
  MB_YESNOCANCEL = 0x0003,
  MB_YESNO = 0x0004,
  MB_TYPEMASK = 0x000F,
  MB_ICONERROR = 0x0010,
  MB_ICONQUESTION = 0x0020,
  MB_ICONWARNING = 0x0030,
  MB_ICONINFORMATION = 0x0040,
  MB_ICONMASK = 0x00F0,
  MB_DEFBUTTON1 = 0x0000,
  MB_DEFBUTTON2 = 0x0100,  // the second button (No of Yes/No) is the default
  MB_DEFMASK = 0x0F00,
};

// ShowWindow.
enum : int {
  SW_HIDE = 0,
  SW_SHOW = 5,
};

// SetWindowPos.
enum : UINT {
  SWP_NOSIZE = 0x0001,
  SWP_NOMOVE = 0x0002,
  SWP_NOZORDER = 0x0004,
};

// Control notifications, the second half of a dialog's notification table.
enum : int {
  BN_CLICKED = 0,          // a button or check box was clicked
  EN_CHANGE = 1,           // the text of an edit (or a combo box's edit field) changed
  CBN_SELCHANGE = 2,       // a combo box's list selection changed
  NM_SETFOCUS = 3,         // the control received the keyboard focus
  NM_KILLFOCUS = 4,        // the control lost the keyboard focus
  DTN_DATETIMECHANGE = 5,  // a date picker's date changed
  DTN_DROPDOWN = 6,        // a date picker's calendar opened
};
