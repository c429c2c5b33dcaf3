// CCommandLineInfo: what the command line asks for. Without arguments a
// new document; with a file name, that file.
#pragma once

#include "CString.h"
#include "WinTypes.h"

class CCommandLineInfo {
 public:
  enum ShellCommand { FileNew, FileOpen, FileNothing };

  virtual ~CCommandLineInfo() = default;

  // One argument: `bFlag` when it began with '-' (given without its dashes).
  // The first argument that is no flag is the file to open; flags are
  // ignored here.
  virtual void ParseParam(const CString& param, BOOL bFlag, BOOL bLast);

  ShellCommand m_nShellCommand = FileNew;
  CString m_strFileName;
};
