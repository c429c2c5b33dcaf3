// Where the user guide that ships with the program is: beside the program
// in the build tree, or in the share folder of the installed program.
#pragma once

#include "CString.h"

// The guide's absolute path: user-guide.html beside the running program, or
// in ../share/doc/motlog or ../share/motlog from the program's folder; in
// `language` ("de": user-guide.de.html) where that page is there, else in
// English. Empty when none of them exists.
CString FindUserGuide(const CString& language = CString());

// The guide's address (a file URL) for a link that must reach it from
// anywhere, such as the exported page's footer: the guide found, or where
// an installed program keeps it (../share/doc/motlog from its folder).
CString UserGuideUrl();
