/*
 * Defines the runtime class of CStatic, which adds nothing to CWnd.
 */
#include "CStatic.h"

MOTLOG_IMPLEMENT_DYNAMIC(CStatic, CWnd)
