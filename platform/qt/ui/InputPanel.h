// Requests to show an on-screen keyboard. A desktop has a real keyboard, so the
// requests are accepted and do nothing.
#pragma once

#include "WinTypes.h"

class CWnd;

enum : int {
  SIP_UP = 0,
  SIP_DOWN = 1,
  SIP_FORCEDOWN = 2,
  SIP_UNCHANGED = 3,
};

// Asks for the input panel to be shown (SIP_UP) or hidden; always TRUE.
BOOL SHSipPreference(CWnd* pWnd, int request);
