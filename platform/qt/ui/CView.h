// CView: the window that shows a document inside the frame.
//
// Painting and work are kept apart. Invalidate schedules one queued pass:
// the pass runs OnPreDraw (work that may open modal dialogs) and then asks
// Qt to repaint, and the repaint calls OnDraw, which only draws. Several
// Invalidates before the pass give one pass, and a pass asked for while one
// is running (inside a dialog it opened) runs after it, never inside it.
#pragma once

#include "CWnd.h"

class CDC;
class CDocument;

class CView : public CWnd {
  MOTLOG_DECLARE_DYNAMIC(CView)

 public:
  CView();
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }

  // Within the layer: makes the view's window in `pFrame` for `pDocument`,
  // then OnCreate. FALSE when OnCreate refused.
  BOOL CreateView(CWnd* pFrame, CDocument* pDocument);

  // The view's window exists; make its child windows here. 0, or -1 to
  // refuse the view.
  virtual int OnCreate();
  // The document is ready to be shown.
  virtual void OnInitialUpdate();
  // Work that comes before drawing; runs in the queued pass, outside any
  // painting, and may open modal dialogs.
  virtual void OnPreDraw();
  virtual void OnPrepareDC(CDC* pDC);
  // Draws the view. Only draws: no dialogs, no changes to the document.
  virtual void OnDraw(CDC* pDC) = 0;

  void Invalidate(BOOL bErase = TRUE) override;
  // Whether a pass is scheduled and has not run yet.
  BOOL IsPassPending() const { return m_bPassQueued; }
  // Whether a pass is running now: its work ends with the view drawn again.
  BOOL IsInPass() const { return m_bInPass; }

  // The view's own table first, then the document's.
  BOOL OnCmdMsg(UINT nID, CmdCall call = CmdCall::run) override;

 private:
  void RunPass();

  CDocument* m_pDocument = nullptr;
  BOOL m_bPassQueued = FALSE;
  BOOL m_bInPass = FALSE;
  BOOL m_bPassAgain = FALSE;
};
