// The record view's service list: the dock of services to come beside the
// tree, kept up to date with the log, and the notice when a service comes due.
#include <QMainWindow>
#include <QStatusBar>
#include <QTreeWidget>

#include <algorithm>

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
  const bool made = m_pServiceList == nullptr;
  CServiceListDock* dock = MakeServiceList();
  if (made && dock != nullptr) {
    if (CMotlogord* log = GetLog()) {
      dock->Fill(CServiceList::Build(*log, CTime::GetCurrentTime()), *log, m_formatter);
    }
  }
  return dock;
}

CServiceListDock* CMotlogView::MakeServiceList() {
  if (m_pServiceList != nullptr) return m_pServiceList;
  QMainWindow* window = MainWindow();
  if (window == nullptr) return nullptr;
  // Made when it is first shown or asked for; the window owns it, and it
  // starts hidden beside the tree.
  m_pServiceList = new CServiceListDock(window);
  window->addDockWidget(Qt::RightDockWidgetArea, m_pServiceList);
  m_pServiceList->hide();
  m_pServiceList->SetOnActivated([this](int index) { SelectRecord(index); });
  return m_pServiceList;
}

QMainWindow* CMotlogView::MainWindow() const {
  CFrameWnd* frame = GetParentFrame();
  return frame != nullptr ? qobject_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
}

void CMotlogView::SelectRecord(int index) { m_presenter.SelectRecord(index); }

void CMotlogView::RefreshServiceList() {
  CMotlogord* log = GetLog();
  QMainWindow* window = MainWindow();
  if (log == nullptr || window == nullptr) return;
  // Another profile (or a new one) starts afresh: what it has due is told,
  // but only a service that comes due while the user works brings the list up.
  const CString file = GetProfileFilePath();
  const bool sameProfile = log == m_pServiceLog && file == m_strServiceFile;
  if (!sameProfile) m_servicesDue.Reset();
  m_pServiceLog = log;
  m_strServiceFile = file;
  const std::vector<CServiceDue> list = CServiceList::Build(*log, CTime::GetCurrentTime());
  const QStringList newlyDue = m_servicesDue.Look(list, *log);
  if (!newlyDue.isEmpty()) MakeServiceList();
  if (m_pServiceList != nullptr) m_pServiceList->Fill(list, *log, m_formatter);
  if (!newlyDue.isEmpty()) {
    window->statusBar()->showMessage(
        ToQString(Motlog::Tr("Service due now: %1")).arg(newlyDue.join(QStringLiteral(", "))),
        kNoticeMilliseconds);
    if (m_pServiceList != nullptr) {
      m_pServiceList->show();
      m_pServiceList->raise();
    }
    return;
  }
  if (!sameProfile) {
    const auto dueNow = std::count_if(list.begin(), list.end(), [](const CServiceDue& entry) {
      return entry.urgency == CServiceDue::dueNow;
    });
    if (dueNow > 0) {
      window->statusBar()->showMessage(
          dueNow == 1
              ? ToQString(Motlog::Tr("1 service is due now (Tools, Service List)"))
              : ToQString(Motlog::Tr("%1 services are due now (Tools, Service List)"))
                    .arg(int(dueNow)),
          kNoticeMilliseconds);
    }
  }
}

void CMotlogView::OnServiceList() {
  CServiceListDock* dock = MakeServiceList();
  if (dock == nullptr) return;
  RefreshServiceList();
  dock->show();
  dock->raise();
  dock->GetList()->setFocus();
}
