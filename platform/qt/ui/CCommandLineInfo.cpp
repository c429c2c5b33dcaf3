/*
 * Takes the first plain argument as the file to open; a filled m_strFileName marks that one was
 * found, so later ones are dropped.
 */
#include "CCommandLineInfo.h"

void CCommandLineInfo::ParseParam(const CString& param, BOOL bFlag, BOOL) {
  if (bFlag || !m_strFileName.IsEmpty()) return;
  m_strFileName = param;
  m_nShellCommand = FileOpen;
}
