// The default documents folder: the home of new profile files and of the
// history file.
#pragma once

#include "CString.h"

// The user's documents location plus "Motlog" (~/Documents/Motlog), created
// when it does not exist yet. No trailing '/': callers append "/" and a name.
// When the folder cannot be created its path is still returned, so that the
// file operation that follows fails and names it.
CString GetDefaultDocumentsFolder();
