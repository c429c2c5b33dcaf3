// The test seam: when a driver is installed, every modal dialog, message
// box, file dialog, pop-up menu and browser request of the window layer is
// handed to it instead of waiting for a person. Without one they show as
// usual.
#pragma once

#include <vector>

#include "CString.h"
#include "WinTypes.h"

class CDialogDriver;

struct CFileDialogRequest {
  BOOL bOpenFileDialog;
  CString filter;      // as the program gives it: "Name (*.ext)|*.ext||"
  CString defaultExt;  // without the point; empty for none
  CString fileName;    // the proposed file name
  DWORD flags;
  CString folder;  // the folder the dialog starts in; empty for the default
};

struct CPopupMenuItem {
  UINT nID;
  CString text;
};

class IUiDriver {
 public:
  virtual ~IUiDriver() = default;
  // A dialog or property sheet has opened and shows its first values. The
  // driver fills controls and ends it with PressOK or PressCancel; a dialog
  // it leaves open is cancelled when it returns.
  virtual void OnDialog(CDialogDriver& dialog) = 0;
  // Returns the button pressed: IDOK, IDCANCEL, IDYES or IDNO.
  virtual int OnMessageBox(const CString& text, UINT nType) = 0;
  // Returns the chosen path, or an empty text for Cancel. The layer then
  // adds the default extension and asks before replacing a file, as it does
  // for a person.
  virtual CString OnFileDialog(const CFileDialogRequest& request) = 0;
  // Returns the chosen command, or 0 when the menu is dismissed.
  virtual UINT OnPopupMenu(const std::vector<CPopupMenuItem>& items) = 0;
  // A page would be opened in the browser (a file URL, with its fragment).
  virtual void OnOpenUrl(const CString& url) = 0;
};

// Null when no driver is installed.
IUiDriver* GetUiDriver();
// Installs `driver` (not owned); null removes it.
void SetUiDriver(IUiDriver* driver);
