// The record view's service list: the dock of services to come beside the
// tree, kept up to date with the log, and the notice when a service comes due.
#include <QMainWindow>
#include <QStatusBar>
#include <QTreeWidget>

#include "CFrameWnd.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CServiceListDock.h"
#include "QtString.h"
#include "Translation.h"

namespace {
constexpr int kNoticeMilliseconds = 15000;
}  // namespace

CServiceListDock* CMotlogView::GetServiceList() {
  if (m_pServiceList != nullptr) return m_pServiceList;
  CFrameWnd* frame = GetParentFrame();
  auto* window = frame != nullptr ? qobject_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
  if (window == nullptr) return nullptr;
  // The window owns the dock; it starts hidden beside the tree.
  m_pServiceList = new CServiceListDock(window);
  window->addDockWidget(Qt::RightDockWidgetArea, m_pServiceList);
  m_pServiceList->hide();
  m_pServiceList->SetOnActivated([this](int index) { SelectRecord(index); });
  return m_pServiceList;
}

void CMotlogView::SelectRecord(int index) {
  for (HTREEITEM item = m_tree.GetChildItem(m_tree.GetRootItem()); item != nullptr;
       item = m_tree.GetNextSiblingItem(item)) {
    if (static_cast<int>(m_tree.GetItemData(item)) == index) {
      m_tree.SelectItem(item);
      m_tree.SetFocus();
      return;
    }
  }
}

void CMotlogView::RefreshServiceList() {
  CMotlogord* log = GetLog();
  CServiceListDock* dock = GetServiceList();
  if (log == nullptr || dock == nullptr) return;
  // Another profile (or a new one) starts afresh: what it has due is told,
  // but only a service that comes due while the user works brings the list up.
  const CString file = GetProfileFilePath();
  const bool sameProfile = log == m_pServiceLog && file == m_strServiceFile;
  if (!sameProfile) dock->Reset();
  m_pServiceLog = log;
  m_strServiceFile = file;
  const QStringList newlyDue = dock->Refresh(*log, m_formatter, CTime::GetCurrentTime());
  CFrameWnd* frame = GetParentFrame();
  auto* window = frame != nullptr ? qobject_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
  if (window == nullptr) return;
  if (!newlyDue.isEmpty()) {
    window->statusBar()->showMessage(
        ToQString(Motlog::Tr("Service due now: %1")).arg(newlyDue.join(QStringLiteral(", "))),
        kNoticeMilliseconds);
    dock->show();
    dock->raise();
    return;
  }
  if (!sameProfile) {
    int dueNow = 0;
    for (int row = 0; row < dock->GetList()->topLevelItemCount(); ++row) {
      if (dock->GetUrgency(row) == CServiceDue::dueNow) ++dueNow;
    }
    if (dueNow > 0) {
      window->statusBar()->showMessage(
          dueNow == 1
              ? ToQString(Motlog::Tr("1 service is due now (Tools, Service List)"))
              : ToQString(Motlog::Tr("%1 services are due now (Tools, Service List)")).arg(dueNow),
          kNoticeMilliseconds);
    }
  }
}

void CMotlogView::OnServiceList() {
  CServiceListDock* dock = GetServiceList();
  if (dock == nullptr) return;
  RefreshServiceList();
  dock->show();
  dock->raise();
  dock->GetList()->setFocus();
}
