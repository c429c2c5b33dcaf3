// CFileDialog: asks the user for a file to open or to save to.
#pragma once

#include "CString.h"
#include "WinTypes.h"

class CWnd;

enum : DWORD {
  OFN_OVERWRITEPROMPT = 0x0002,  // save: ask before replacing a file that exists
  OFN_HIDEREADONLY = 0x0004,
  OFN_PATHMUSTEXIST = 0x0800,
  OFN_FILEMUSTEXIST = 0x1000,
  OFN_EXPLORER = 0x80000,
};

class CFileDialog {
 public:
  // `defExt` (without the point) is added to a chosen name that has no
  // extension. `filter` lists name and pattern pairs: "Name (*.ext)|*.ext||".
  explicit CFileDialog(BOOL bOpenFileDialog, const CString& defExt = CString(),
                       const CString& fileName = CString(),
                       DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       const CString& filter = CString(), CWnd* pParentWnd = nullptr);

  // IDOK when a file was chosen, else IDCANCEL. Saving over a file that
  // exists asks first (with OFN_OVERWRITEPROMPT); "No" asks for a file again.
  INT_PTR DoModal();
  // The folder the dialog starts in (a proposed file name is looked for
  // there). Without one it starts where the toolkit likes.
  void SetInitialFolder(const CString& folder) { m_strFolder = folder; }

  // The chosen file: its full path, its name, its name without extension
  // and its extension.
  CString GetPathName() const { return m_strPath; }
  CString GetFileName() const;
  CString GetFileTitle() const;
  CString GetFileExt() const;

  // Qt's filter text for a filter of the form above: "Name (*.ext)".
  static CString ToQtFilter(const CString& filter);

 private:
  CString Ask();

  BOOL m_bOpen;
  CString m_strDefExt;
  CString m_strFileName;
  DWORD m_dwFlags;
  CString m_strFilter;
  CWnd* m_pParentWnd;
  CString m_strFolder;
  CString m_strPath;
};
