// CStatic: a label, group box or picture of a dialog.
#pragma once

#include "CWnd.h"

class CStatic : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CStatic)
};
