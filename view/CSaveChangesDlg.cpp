/*
 * Only picks the dialog resource and parent; all behaviour is inherited from CDialog.
 */
#include "CSaveChangesDlg.h"

#include "Resource.h"

CSaveChangesDlg::CSaveChangesDlg(CWnd* pParent) : CDialog(IDD_SAVE_CHANGES, pParent) {}
