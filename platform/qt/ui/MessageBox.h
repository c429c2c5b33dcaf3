// AfxMessageBox: a modal message with the application's name as its title.
#pragma once

#include "CString.h"
#include "WinTypes.h"

// `nType` combines one MB_ button set, one MB_ICON and optionally
// MB_DEFBUTTON2 (the second button is the default); returns the button
// pressed (IDOK, IDCANCEL, IDYES, IDNO). `nHelp` is accepted and unused:
// the desktop has no help context for messages.
int AfxMessageBox(const CString& text, UINT nType = MB_OK, UINT nHelp = 0);
