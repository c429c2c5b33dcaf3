// CFrameWnd: the main window, holding the command bar and the view.
// Every menu item, button and shortcut is an action that carries its
// command number; the frame routes the number: the active view (and through
// it the document), then the frame's own table, then the application.
#pragma once

#include <memory>

#include "CWnd.h"

class QAction;
class CDocument;
class CView;

class CFrameWnd : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CFrameWnd)

 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Within the layer: makes the window with the shortcuts and the icon of
  // resource `nIDResource`, runs OnCreate, then makes the view of
  // `pViewClass` for `pDocument`. FALSE when OnCreate or the view refused.
  BOOL LoadFrame(UINT nIDResource, CDocument* pDocument, const CRuntimeClass* pViewClass);
  // Builds what the frame holds; 0, or -1 to refuse the window.
  virtual int OnCreate();
  // Before the window is made; FALSE refuses it. The base accepts.
  virtual BOOL PreCreateWindow();

  CView* GetActiveView() const { return m_pActiveView; }
  void SetActiveView(CView* pView) { m_pActiveView = pView; }
  CDocument* GetActiveDocument() const;

  BOOL OnCmdMsg(UINT nID, CmdCall call = CmdCall::run) override;
  BOOL OnCommand(UINT nID, int nCode) override;
  // Runs command `nID` as its menu item would, then refreshes which
  // commands are enabled.
  void SendCommand(UINT nID);
  // Enables each action exactly when some target handles its number.
  void UpdateCommandStates();
  // The action of command `nID`, made on first use; menu items, buttons and
  // shortcuts of one number share it.
  QAction* GetCommandAction(UINT nID);
  // Whether the frame has an action for `nID` (tests, pictures).
  BOOL HasCommandAction(UINT nID) const;

  // The caption follows the document's title.
  virtual void OnUpdateFrameTitle();
  // The window's size and place (and its screen) as a text for the
  // settings store, and back: FALSE when `saved` holds none.
  CString GetWindowPlacementText() const;
  BOOL SetWindowPlacementText(const CString& saved);
  // Asks the window to close, as its close button does.
  void SendClose();
  // The window is asked to close: TRUE to close. The base asks the
  // document about unsaved changes.
  virtual BOOL OnClose();

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
  std::unique_ptr<CView> m_pView;
  CView* m_pActiveView = nullptr;
  CDocument* m_pDocument = nullptr;
};
