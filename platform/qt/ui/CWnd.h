// CWnd: a window of the program, a wrapper around one widget. The wrapper
// owns its widget: destroying a CWnd destroys the widget (and with it the
// widget's children). Commands and control notifications reach a window
// through OnCommand.
#pragma once

#include <memory>

#include "CCmdTarget.h"
#include "CRect.h"
#include "CString.h"

class QWidget;
class CFrameWnd;

class CWnd : public CCmdTarget {
  MOTLOG_DECLARE_DYNAMIC(CWnd)

 public:
  CWnd();
  ~CWnd() override;

  // Null until the window has been created (and after it was destroyed).
  QWidget* GetWidget() const;
  BOOL IsWindow() const { return GetWidget() != nullptr; }
  UINT GetDlgCtrlID() const { return m_nID; }
  CWnd* GetParent() const { return m_pParent; }
  // The window that receives this window's commands when it is not the
  // parent; null when none was set.
  CWnd* GetOwner() const { return m_pOwner; }
  void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }
  // The nearest frame among the parents, or null.
  CFrameWnd* GetParentFrame() const;

  // The text of the control (an edit's text, a button's or label's caption,
  // a combo box's edit field) or the caption of a top-level window.
  // Multi-line edits give their line breaks as "\r\n".
  virtual void SetWindowText(const CString& text);
  virtual CString GetWindowText() const;
  BOOL EnableWindow(BOOL bEnable = TRUE);
  // The text shown when the pointer rests on the window; empty for none.
  void SetToolTipText(const CString& text);
  CString GetToolTipText() const;
  BOOL IsWindowEnabled() const;
  // SW_SHOW or SW_HIDE; returns whether the window was visible before.
  BOOL ShowWindow(int nCmdShow);
  // Visible within its top-level window (the top-level window itself need
  // not be on screen).
  BOOL IsWindowVisible() const;
  void SetFocus();
  // What a screen reader calls the control; a labelled control of a dialog
  // is named after its label already.
  void SetAccessibleName(const CString& name);
  // Asks for the window to be drawn again soon.
  virtual void Invalidate(BOOL bErase = TRUE);
  void UpdateWindow();
  // The client area, with (0, 0) at its top left.
  void GetClientRect(CRect* pRect) const;
  // The window's rectangle in its parent's client coordinates.
  void GetWindowRect(CRect* pRect) const;
  void MoveWindow(const CRect& rect);
  // Moves and sizes the window; SWP_NOMOVE keeps its place, SWP_NOSIZE its
  // size. The stacking order is never changed.
  BOOL SetWindowPos(const CWnd* pInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
  // Centres a top-level window on its parent's window (or the screen).
  void CenterWindow();
  void DestroyWindow();

  // A command (menu item, button) or a notification `nCode` of the child
  // control `nID`. The base runs clicks and menu commands through OnCmdMsg.
  virtual BOOL OnCommand(UINT nID, int nCode);

  // The CWnd that wraps a widget of this layer, or null.
  static CWnd* FromWidget(const QWidget* widget);

  // Within the layer: makes `widget` this window's widget (taking ownership)
  // with the control number `nID`, as a child of `pParent` when given. The
  // widget's Qt parent must already be set as wanted.
  void AttachWidget(QWidget* widget, CWnd* pParent, UINT nID);
  // The widget that children of `pParent` are placed in.
  static QWidget* ParentWidget(const CWnd* pParent);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
  CWnd* m_pParent = nullptr;
  CWnd* m_pOwner = nullptr;
  UINT m_nID = 0;
};
