// CEdit: a one-line or multi-line text field.
#pragma once

#include "CWnd.h"

class CEdit : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CEdit)

 public:
  // The most characters the user can type; 0 for no limit. A text that is
  // already longer stays whole (the check on OK refuses it).
  void SetLimitText(int nMax);
  int GetLimitText() const { return m_nLimit; }
  BOOL IsMultiLine() const;
  // Selects characters nStart..nEnd; nEnd -1 for the end of the text.
  void SetSel(int nStart, int nEnd);
  // Multi-line edits: a tab stop every `cxEachStop` horizontal dialog units
  // (a quarter of the font's average character width). FALSE for a one-line
  // edit, which has no tab stops.
  BOOL SetTabStops(int cxEachStop);

 private:
  int m_nLimit = 0;
};
