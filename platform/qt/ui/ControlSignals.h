// Within the layer: turns a control's Qt signals into the notifications
// that its window receives through CWnd::OnCommand.
#pragma once

#include "WinTypes.h"

class QWidget;
class CWnd;

// Connects clicks (BN_CLICKED), text changes (EN_CHANGE), list selection
// (CBN_SELCHANGE), date changes (DTN_DATETIMECHANGE), a date picker's
// calendar opening (DTN_DROPDOWN) and focus (NM_SETFOCUS,
// NM_KILLFOCUS) of `control` to `pTarget`->OnCommand(nID, code). `pTarget`
// must outlive the control.
void ConnectControlSignals(QWidget* control, CWnd* pTarget, UINT nID);
