// CPropertySheet: a modal dialog of tabbed pages with OK and Cancel.
// Leaving a page runs its exchange outwards, and a refused value keeps the
// user on that page. OK checks the page on screen; every page that was
// shown has then handed its values to its members.
#pragma once

#include <memory>
#include <vector>

#include "CPropertyPage.h"

class CPropertySheet : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CPropertySheet)

 public:
  explicit CPropertySheet(const CString& caption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
  ~CPropertySheet() override;

  // Pages are not owned and must outlive DoModal; add them before it. A
  // derived sheet may hold its pages as members.
  void AddPage(CPropertyPage* pPage);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int nPage) const;
  int GetActiveIndex() const { return m_nActive; }
  CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
  // Shows page `nPage` as a click on its tab does; FALSE when the page on
  // screen refused to be left (or the index is out of range).
  BOOL SetActivePage(int nPage);
  CString GetTitle() const { return m_strCaption; }

  // IDOK or IDCANCEL once the sheet has closed.
  virtual INT_PTR DoModal();
  void EndDialog(int nResult);
  virtual void OnOK();
  virtual void OnCancel();

 private:
  friend class CDialogDriver;
  // Makes `nPage` the page on screen, building its controls the first time.
  void Activate(int nPage);
  // Moves OK and Cancel after the controls of `pPage` in the Tab order.
  void PutButtonsLast(CPropertyPage* pPage);
  void OnTabChanged(int nPage);
  void Teardown();

  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
  CString m_strCaption;
  CWnd* m_pParentWnd;
  std::vector<CPropertyPage*> m_pages;
  int m_nActive = -1;
  UINT m_nStartPage;
  int m_nResult = -1;
  BOOL m_bEnded = FALSE;
};
