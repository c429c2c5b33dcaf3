// Command numbers that the window layer itself knows: the standard commands
// of the frame, the document and the application.
#pragma once

#include "WinTypes.h"

enum : UINT {
  ID_FILE_NEW = 57600,
  ID_FILE_OPEN = 57601,
  ID_FILE_SAVE = 57603,       // the document's Save (Save As while it has no file)
  ID_FILE_SAVE_AS = 57604,    // the document's Save As
  ID_FILE_MRU_FILE1 = 57616,  // the recent files, ID_FILE_MRU_FILE1 + 0 to + 7
  ID_FILE_MRU_COUNT = 8,
  ID_EDIT_COPY = 57634,
  ID_EDIT_CUT = 57635,
  ID_EDIT_PASTE = 57637,
  ID_EDIT_UNDO = 57643,
  ID_EDIT_REDO = 57644,
  ID_APP_ABOUT = 57664,
  ID_APP_EXIT = 57665,  // the application's exit: closes the main frame
  ID_HELP = 57670,
  AFX_IDW_TOOLBAR = 59392,  // control number of a frame's command bar
};
