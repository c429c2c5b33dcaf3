// Stand-ins for the commands that open the record editors, for a build
// without the editors: they do nothing. With the editors the program uses
// CMotlogViewEditors.cpp instead.
#include "CMotlogView.h"

void CMotlogView::OnAddFuelRecord() {}
void CMotlogView::OnAddMaintenanceRecord() {}
void CMotlogView::OnEditRecord() {}
void CMotlogView::OnExpenseLog() {}
