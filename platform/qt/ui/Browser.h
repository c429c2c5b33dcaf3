// Opening a local page in the user's browser.
#pragma once

#include "CString.h"
#include "WinTypes.h"

// Opens the file at `path` (with `fragment` as its #anchor when not empty)
// through the desktop's handler for web pages. No command line is built, so
// nothing in the path can run a program. FALSE when no browser took it.
BOOL OpenPageInBrowser(const CString& path, const CString& fragment = CString());
