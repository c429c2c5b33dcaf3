// The record view's commands that open other windows: the exports and the
// import, the expense report, the Charts and Statistics windows and the
// service list.
#include "CWindowCommands.h"

#include <QMainWindow>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>

#include "Browser.h"
#include "CChartsWindow.h"
#include "CStatisticsWindow.h"
#include "CExpenseReportDlg.h"
#include "CFileDialog.h"
#include "CFrameWnd.h"
#include "CGarageWindow.h"
#include "CHtmlReport.h"
#include "CImportDlg.h"
#include "CLogExport.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CTextFile.h"
#include "CWinApp.h"
#include "DocumentsFolder.h"
#include "MessageBox.h"
#include "QtString.h"
#include "Translation.h"
#include "UserGuide.h"

namespace {
constexpr int kNoticeMilliseconds = 15000;
// The share of the screen's width (in per cent) the service list takes at
// most when it is first shown.
constexpr int kServiceListShare = 40;

// The file the user chooses, proposed under the profile's name; replacing a
// file asks first. Empty when the user cancels.
CString AskExportPath(CWnd* parent, const CString& name, const char* extension,
                      const CString& filter) {
  CFileDialog dialog(FALSE, extension, name + "." + extension, OFN_EXPLORER | OFN_OVERWRITEPROMPT,
                     filter, parent);
  return dialog.DoModal() == IDOK ? dialog.GetPathName() : CString();
}

// Named like the failed save of a profile, with the reason under it.
void ReportFailure(const CString& path, const std::string& error) {
  AfxMessageBox(
      CString::Format(Motlog::Tr("Unable to export %s\n%s"), path, CString::FromUtf8(error)));
}
}  // namespace

CWindowCommands::CWindowCommands(CMotlogView& view, const CLocaleFormatter& formatter)
    : m_view(view), m_formatter(formatter) {}

CWindowCommands::~CWindowCommands() {
  delete m_pCharts.data();
  delete m_pGarage.data();
  delete m_pStatistics.data();
}

CMotlogord* CWindowCommands::GetLog() const {
  CMotlogDoc* doc = m_view.GetDocument();
  return doc != nullptr ? doc->GetCarLog() : nullptr;
}

void CWindowCommands::ExportHtml() {
  // The page is proposed under the profile's name; replacing a page asks first.
  CFileDialog dialog(FALSE, "htm", GetLog()->GetProfile()->GetName() + ".htm",
                     OFN_EXPLORER | OFN_OVERWRITEPROMPT, Motlog::Tr("HTML files (*.htm)|*.htm||"),
                     &m_view);
  dialog.SetInitialFolder(m_view.GetDialogFolder());
  if (dialog.DoModal() != IDOK) return;
  const CString path = dialog.GetPathName();
  // A page that cannot be made (a read-only file, a pipe, a folder without
  // room) or a write that fails on the way says why. Either way the older
  // page, if any, stays as it was.
  CAtomicFile page;
  std::string why;
  if (page.Open(path, &why)) {
    try {
      CTextFile text(page.File());
      CHtmlReport::WritePage(text, *GetLog(), UserGuideUrl());
    } catch (const CFileException& e) {
      why = e.what();
    }
    if (why.empty() && page.Commit(&why)) {
      OpenPageInBrowser(path);
      return;
    }
    page.Discard();
  }
  AfxMessageBox(CString::Format(Motlog::Tr("Unable to save %s\n%s"), path, ShownFileReason(why)));
}

void CWindowCommands::ExportCsv() {
  CMotlogord* log = GetLog();
  const CString path = AskExportPath(&m_view, log->GetProfile()->GetName(), "csv",
                                     Motlog::Tr("CSV files (*.csv)|*.csv||"));
  if (path.IsEmpty()) return;
  std::string error;
  if (!CLogExport::ExportCsv(path, *log, &error)) ReportFailure(path, error);
}

void CWindowCommands::ExportJson() {
  CMotlogord* log = GetLog();
  const CString path = AskExportPath(&m_view, log->GetProfile()->GetName(), "json",
                                     Motlog::Tr("JSON files (*.json)|*.json||"));
  if (path.IsEmpty()) return;
  std::string error;
  if (!CLogExport::ExportJson(path, *log, &error)) ReportFailure(path, error);
}

std::vector<std::unique_ptr<CRecordBase>> CWindowCommands::AskForImport(
    CImportMerge::Starts* starts, CString* path) {
  CFileDialog dialog(TRUE, CString(), CString(), OFN_EXPLORER | OFN_FILEMUSTEXIST,
                     Motlog::Tr("Export files (*.csv;*.txt)|*.csv;*.txt|All files (*)|*||"),
                     &m_view);
  if (dialog.DoModal() != IDOK) return {};
  *path = dialog.GetPathName();
  std::string text;
  try {
    text = CImportFormat::ReadFile(dialog.GetPathName());
  } catch (const CImportError& e) {
    AfxMessageBox(CString::Format(Motlog::Tr("Unable to import %s\n%s"), dialog.GetPathName(),
                                  e.GetMessage().Shown(ShownToUser)));
    return {};
  }
  CMotlogord* log = GetLog();
  CImportDlg importer(std::move(text), ToQString(dialog.GetFileName()), *log, m_view.GetWidget());
  // Nothing changes until the user presses Import.
  if (importer.Run() != QDialog::Accepted) return {};
  *starts = importer.Starts();
  return importer.TakeRecords();
}

void CWindowCommands::ShowExpenseLog() {
  CExpenseReportDlg dialog(&m_view);
  dialog.SetCarLog(GetLog());
  dialog.DoModal();
}

namespace {
// `window`, made on first use as a window of its own that closes with the
// main window (`parent`), brought up to date and to the front.
template <typename Window, typename Log>
void Present(QPointer<Window>& window, Log log, QWidget* parent) {
  if (window == nullptr) window = new Window(std::move(log), parent);
  window->Refresh();
  window->show();
  window->raise();
  window->activateWindow();
}
}  // namespace

QWidget* CWindowCommands::FrameWidget() const {
  CFrameWnd* frame = m_view.GetParentFrame();
  return frame != nullptr ? frame->GetWidget() : nullptr;
}

void CWindowCommands::ShowCharts() {
  Present(m_pCharts, [this]() -> const CMotlogord* { return GetLog(); }, FrameWidget());
}

CChartsWindow* CWindowCommands::GetChartsWindow() const { return m_pCharts.data(); }

void CWindowCommands::ShowGarage() {
  if (m_pGarage == nullptr) {
    CFrameWnd* frame = m_view.GetParentFrame();
    m_pGarage = new CGarageWindow(frame != nullptr ? frame->GetWidget() : nullptr);
    m_pGarage->SetOnOpen([this](const CString& path) {
      if (m_view.OpenListedProfile(path) && m_pGarage != nullptr) m_pGarage->close();
    });
  }
  RefreshGarage();
  m_pGarage->show();
  m_pGarage->raise();
  m_pGarage->activateWindow();
  m_pGarage->GetList()->setFocus();
}

CGarageWindow* CWindowCommands::GetGarage() const { return m_pGarage.data(); }

void CWindowCommands::RefreshGarage() {
  if (m_pGarage == nullptr) return;
  std::vector<CString> files;
  CGarage::ProfilesIn(GetDefaultDocumentsFolder(), &files);
  if (CWinApp* app = AfxGetApp()) {
    files = CGarage::Merge(std::move(files), app->GetRecentFileList().GetExisting());
  }
  const CTime now = CTime::GetCurrentTime();
  std::vector<CGarageRow> rows;
  // The open profile's row comes from its log while that holds what its
  // file holds (after every save of a change): the file is not read again.
  const CString open = m_view.GetProfileFilePath();
  CMotlogDoc* doc = m_view.GetDocument();
  CMotlogord* saved = doc != nullptr && !open.IsEmpty() ? doc->GetLogAsIn(open) : nullptr;
  for (const CString& file : files) {
    rows.push_back(saved != nullptr && CGarage::SameFile(file, open)
                       ? CGarage::RowOf(*saved, file, now)
                       : CGarage::Read(file, now, ShownToUser));
  }
  m_pGarage->Fill(std::move(rows), m_view.GetProfileFilePath());
}

void CWindowCommands::RefreshGarageLater() {
  if (m_bGarageRefreshQueued || m_pGarage == nullptr) return;
  m_bGarageRefreshQueued = true;
  // The Garage owns the call: it goes with the window (and with this).
  QTimer::singleShot(0, m_pGarage.data(), [this] {
    m_bGarageRefreshQueued = false;
    if (m_pGarage != nullptr && m_pGarage->isVisible()) RefreshGarage();
  });
}

void CWindowCommands::ShowStatistics() {
  Present(m_pStatistics, [this] { return GetLog(); }, FrameWidget());
}

CStatisticsWindow* CWindowCommands::GetStatisticsWindow() const { return m_pStatistics.data(); }

CServiceListDock* CWindowCommands::GetServiceList() {
  const bool made = m_pServiceList == nullptr;
  CServiceListDock* dock = MakeServiceList();
  if (made && dock != nullptr) {
    if (CMotlogord* log = GetLog()) {
      dock->Fill(CServiceList::Build(*log, CTime::GetCurrentTime()), *log, m_formatter);
    }
  }
  return dock;
}

CServiceListDock* CWindowCommands::MakeServiceList() {
  if (m_pServiceList != nullptr) return m_pServiceList;
  QMainWindow* window = MainWindow();
  if (window == nullptr) return nullptr;
  // The window owns it. It comes back where the user last left it, as
  // wide, floating or not, shown or not; the first time it waits hidden
  // beside the tree.
  m_pServiceList = new CServiceListDock(window);
  m_bServiceListSized = window->restoreDockWidget(m_pServiceList);
  if (!m_bServiceListSized) {
    window->addDockWidget(Qt::RightDockWidgetArea, m_pServiceList);
    m_pServiceList->hide();
  }
  m_pServiceList->SetOnActivated([this](int index) { m_view.SelectRecord(index); });
  return m_pServiceList;
}

QMainWindow* CWindowCommands::MainWindow() const {
  CFrameWnd* frame = m_view.GetParentFrame();
  return frame != nullptr ? qobject_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
}

void CWindowCommands::RefreshServiceList() {
  CMotlogord* log = GetLog();
  QMainWindow* window = MainWindow();
  if (log == nullptr || window == nullptr) return;
  // Another profile (or a new one) starts afresh: what it has due is told,
  // but only a service that comes due while the user works brings the list up.
  const CString file = m_view.GetProfileFilePath();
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
    if (m_pServiceList != nullptr) BringUpServiceList();
    return;
  }
  if (!sameProfile) TellDueNow(list);
}

void CWindowCommands::TellServicesDueNow() {
  if (CMotlogord* log = GetLog()) TellDueNow(CServiceList::Build(*log, CTime::GetCurrentTime()));
}

void CWindowCommands::TellDueNow(const std::vector<CServiceDue>& list) {
  QMainWindow* window = MainWindow();
  if (window == nullptr) return;
  const auto dueNow = std::count_if(list.begin(), list.end(), [](const CServiceDue& entry) {
    return entry.urgency == CServiceDue::dueNow;
  });
  if (dueNow > 0) {
    window->statusBar()->showMessage(
        ToQString(Motlog::Tr("%n services are due now (Tools, Service List)", nullptr, dueNow)),
        kNoticeMilliseconds);
  }
}

void CWindowCommands::ShowServiceList() {
  CServiceListDock* dock = MakeServiceList();
  if (dock == nullptr) return;
  RefreshServiceList();
  BringUpServiceList();
  dock->GetList()->setFocus();
}

void CWindowCommands::BringUpServiceList() {
  m_pServiceList->show();
  m_pServiceList->raise();
  QMainWindow* window = MainWindow();
  if (m_bServiceListSized || window == nullptr || m_pServiceList->isFloating()) return;
  // Shown for the first time: as wide as its columns, within a share of the
  // screen and the room the tree's lines leave in the window; from then on
  // as wide as the user makes it.
  m_bServiceListSized = true;
  const QScreen* screen = window->screen();
  const int share =
      screen != nullptr ? screen->availableGeometry().width() * kServiceListShare / 100 : 0;
  int width = std::min(m_pServiceList->GetColumnsWidth(), share);
  // The tree spans the view: the window keeps it as wide as its lines.
  const int separator = window->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
  width = std::min(width, window->width() - m_view.GetTree().GetLinesWidth() - separator);
  if (width > 0 && width != m_pServiceList->width()) {
    window->resizeDocks({m_pServiceList}, {width}, Qt::Horizontal);
  }
}

void CWindowCommands::Refresh() {
  RefreshServiceList();
  if (m_pCharts != nullptr && m_pCharts->isVisible()) m_pCharts->Refresh();
  // What the open profile saved shows in its row.
  if (m_pGarage != nullptr && m_pGarage->isVisible()) RefreshGarageLater();
  if (m_pStatistics != nullptr && m_pStatistics->isVisible()) m_pStatistics->Refresh();
}
