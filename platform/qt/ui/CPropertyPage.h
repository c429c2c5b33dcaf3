// CPropertyPage: one page of a property sheet, built from its own dialog
// template. Its controls are made the first time the page is shown; a page
// never shown keeps its members as they were given.
#pragma once

#include "CDialog.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
  MOTLOG_DECLARE_DYNAMIC(CPropertyPage)

 public:
  explicit CPropertyPage(UINT nIDTemplate);

  // The page has come on screen (after its first exchange, the first time).
  // TRUE to accept.
  virtual BOOL OnSetActive();
  // The user leaves the page for another or confirms the sheet: runs the
  // exchange outwards. FALSE keeps the user on the page.
  virtual BOOL OnKillActive();
  // The sheet closed with OK or Cancel; the page keeps its members.
  void OnOK() override;
  void OnCancel() override;

  // The tab's label: the caption of the page's template.
  CString GetCaption() const;
  BOOL IsCreated() const { return m_bCreated; }

 private:
  friend class CPropertySheet;
  BOOL m_bCreated = FALSE;
};
