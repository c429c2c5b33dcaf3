/*
 * Assembles the version text from its three parts as the box opens.
 */
#include "CAboutDlg.h"

#include "Resource.h"

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX) {}

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  CenterWindow();
  SetDlgItemText(IDC_ABOUT_VERSION, CString::Format("%sp%s%s", "1.0", "1", "2"));
  return TRUE;
}
