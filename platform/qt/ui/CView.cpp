/*
 * Turns repaint requests and window events into a view's virtual calls, and ties the view to its
 * document. CreateView attaches the widget before joining the document and calling OnCreate. Show
 * and resize events go through Invalidate, so OnPreDraw runs before the repaint that RunPass
 * requests.
 */
#include "CView.h"

#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include "CDC.h"
#include "CDocument.h"

MOTLOG_IMPLEMENT_DYNAMIC(CView, CWnd)

namespace {
class ViewWidget : public QWidget {
 public:
  // The view draws in the system's font, which its children take too.
  ViewWidget(QWidget* parent, CView* view) : QWidget(parent), m_view(view) {
    setAutoFillBackground(true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // Declared after the painter, so it is destroyed first and never outlives what it draws with.
    CDC dc(&painter);
    m_view->OnPrepareDC(&dc);
    m_view->OnDraw(&dc);
  }
  void showEvent(QShowEvent*) override { m_view->Invalidate(); }
  void resizeEvent(QResizeEvent*) override { m_view->Invalidate(); }

 private:
  CView* m_view;
};
}  // namespace

CView::CView() = default;

CView::~CView() {
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
  DestroyWindow();
}

BOOL CView::CreateView(CWnd* pFrame, CDocument* pDocument) {
  auto* widget = new ViewWidget(ParentWidget(pFrame), this);
  AttachWidget(widget, pFrame, 0);
  m_pDocument = pDocument;
  if (pDocument != nullptr) pDocument->AddView(this);
  return OnCreate() != -1;
}

int CView::OnCreate() { return 0; }

void CView::OnInitialUpdate() { Invalidate(); }

void CView::OnPreDraw() {}

void CView::OnPrepareDC(CDC*) {}

void CView::Invalidate(BOOL) {
  QWidget* widget = GetWidget();
  if (widget == nullptr || m_bPassQueued) return;
  m_bPassQueued = TRUE;
  // The widget is the call's context: Qt drops the queued pass if the widget is destroyed first.
  QMetaObject::invokeMethod(
      widget, [this] { RunPass(); }, Qt::QueuedConnection);
}

void CView::RunPass() {
  // Cleared before the work, so an Invalidate made within OnPreDraw can queue another pass.
  m_bPassQueued = FALSE;
  if (m_bInPass) {
    m_bPassAgain = TRUE;
    return;
  }
  m_bInPass = TRUE;
  OnPreDraw();
  m_bInPass = FALSE;
  // Fetched again because OnPreDraw may have closed the window.
  if (QWidget* widget = GetWidget()) widget->update();
  if (m_bPassAgain) {
    m_bPassAgain = FALSE;
    Invalidate();
  }
}

BOOL CView::OnCmdMsg(UINT nID, CmdCall call) {
  if (CWnd::OnCmdMsg(nID, call)) return TRUE;
  return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, call);
}
