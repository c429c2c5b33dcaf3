// IMotlogDocObserver: what the document asks of a view that shows its car
// log and keeps its profile file. The document finds it among its views and
// never needs to know the view's class.
#pragma once

#include "CFile.h"
#include "CString.h"
#include "WinTypes.h"

class IMotlogDocObserver {
 public:
  // Writes the open profile to its own file, as every change does; the
  // document's modified flag says afterwards whether it worked.
  virtual void SaveProfile() = 0;
  // Where the file dialogs start: the profile's folder, or the documents
  // folder when that is gone.
  virtual CString GetDialogFolder() = 0;
  // Whether this copy holds the lock of the profile file `path`.
  virtual BOOL HoldsProfileLock(const CString& path) const = 0;
  // A file was written outside SaveProfile (Save As): when it is the open
  // profile's file, what it holds now is this copy's (`stamp`, taken while
  // it was written).
  virtual void OnProfileFileWritten(const CString& path, const CFileStamp& stamp) = 0;

 protected:
  ~IMotlogDocObserver() = default;
};
