/*
 * Accepts each request, ignoring both arguments, and returns TRUE.
 */
#include "InputPanel.h"

BOOL SHSipPreference(CWnd*, int) { return TRUE; }
