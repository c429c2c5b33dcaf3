// CComboBox: a drop-down list, with an edit field when editable.
#pragma once

#include "CWnd.h"

enum : int { CB_ERR = -1 };

class CComboBox : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CComboBox)

 public:
  // Adds a list item: at its place in case-insensitive order when the list
  // is sorted (after equal items), else at the end. Returns its index.
  int AddString(const CString& text);
  int GetCount() const;
  // The item at `nIndex` (REQUIRES: 0 <= nIndex < GetCount()).
  CString GetLBText(int nIndex) const;
  void ResetContent();
  // The first item after `nStartAfter` (-1: from the start) that begins with
  // `text`, ignoring case; CB_ERR when none. An empty text matches nothing.
  int FindString(int nStartAfter, const CString& text) const;
  // The item that equals `text` ignoring case, or CB_ERR.
  int FindStringExact(int nStartAfter, const CString& text) const;
  // Selects FindString's item and shows its text; CB_ERR (nothing changed)
  // when there is none.
  int SelectString(int nStartAfter, const CString& text);
  int GetCurSel() const;
  void SetCurSel(int nIndex);
  // The most characters the edit field takes; a longer text already there
  // stays whole.
  void LimitText(int nMax);
  int GetLimitText() const { return m_nLimit; }

  // Within the layer: whether AddString keeps the list sorted.
  void SetSorted(bool sorted) { m_bSorted = sorted; }

 private:
  bool m_bSorted = false;
  int m_nLimit = 0;
};
