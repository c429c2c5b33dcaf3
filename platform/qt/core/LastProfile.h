// The profile the program opens at start: the folder and the name the
// settings "FilePath" and "ProfileName" of section "Motlog" remember.
#pragma once

#include "CString.h"

// "FilePath", or the default documents folder when it is not set.
CString GetLastProfileFolder();
// "ProfileName", or "Untitled" when it is not set.
CString GetLastProfileName();
// The folder, a '/', the name and ".cmr".
CString GetLastProfilePath();
