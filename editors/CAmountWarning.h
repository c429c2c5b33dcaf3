// CAmountWarning: tells the user, on OK, about an amount typed into a
// dialog that cannot be stored as typed. A stored amount keeps about seven
// significant digits, so 1234567.89 is stored as 1234567.875 and shown as
// 1234567.88; the user may correct it, or press OK again to keep it.
#pragma once

#include <initializer_list>
#include <vector>

#include "CString.h"
#include "WinTypes.h"

class CDialog;

class CAmountWarning {
 public:
  // TRUE when every edit of `ids` in `dialog` holds an amount that is
  // stored as typed, or when the texts are the ones warned about at the
  // last call (the second OK keeps them). Otherwise shows the warning,
  // selects the edit and returns FALSE. REQUIRES: the dialog's exchange has
  // just read the edits, so each holds a number.
  BOOL Check(CDialog& dialog, std::initializer_list<int> ids) {
    return Check(dialog, std::vector<int>(ids));
  }
  BOOL Check(CDialog& dialog, const std::vector<int>& ids);

 private:
  CString m_strWarned;  // the edits' texts at the last warning
};
