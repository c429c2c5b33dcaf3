// CWindowCommands: the record view's commands that open other windows. The
// exports (HTML page, CSV, JSON) and the import's file and preview, the
// expense report, the Charts and Statistics windows and the dock of services
// to come. They
// only read the log; the import hands the records it brings back to the
// view, which adds them as every change is made.
#pragma once

#include <QPointer>
#include <memory>
#include <vector>

#include "CImportMerge.h"
#include "CLocaleFormatter.h"
#include "CServiceListDock.h"

class CChartsWindow;
class CGarageWindow;
class CStatisticsWindow;
class CMotlogView;
class CMotlogord;
class CRecordBase;
class QMainWindow;
class QWidget;

class CWindowCommands {
 public:
  // `view` holds the document and gives the windows their parent.
  CWindowCommands(CMotlogView& view, const CLocaleFormatter& formatter);
  // The Charts and Statistics windows ask the view for the log: they go first.
  ~CWindowCommands();
  CWindowCommands(const CWindowCommands&) = delete;
  CWindowCommands& operator=(const CWindowCommands&) = delete;

  // File, Export HTML: the page, then the browser shows it.
  void ExportHtml();
  void ExportCsv();
  void ExportJson();
  // File, Import: reads another tracker's export file and shows what it
  // brings in the import dialog. The records the user chose to import, and
  // in `starts` where their fill-ups' starts come from and in `path` the
  // file's path; none when the user cancelled or the file could not be read
  // (said so).
  std::vector<std::unique_ptr<CRecordBase>> AskForImport(CImportMerge::Starts* starts,
                                                         CString* path);
  void ShowExpenseLog();

  // Tools, Charts...: shows the Charts window of the open log (one per
  // view, kept up to date as the tree is).
  void ShowCharts();
  // The Charts window, once it was opened; else null.
  CChartsWindow* GetChartsWindow() const;
  // Tools, Statistics...: shows the Statistics window of the open log (one
  // per view, kept up to date as the tree is).
  void ShowStatistics();
  CStatisticsWindow* GetStatisticsWindow() const;

  // File, Garage: shows the Garage window, its rows read afresh: every
  // profile of the documents folder and of Recent Profiles. A row the user
  // opens is opened through the view's files, and the window then closes.
  void ShowGarage();
  CGarageWindow* GetGarage() const;

  // Tools, Service List: shows the dock of services to come.
  void ShowServiceList();
  // The dock, made on first use (the view makes it at its start, so that it
  // comes back as the last run left it); null before the view has a frame.
  CServiceListDock* GetServiceList();
  // After the tree was filled: the service list looks at the services to
  // come again (a service that has come due since the last time brings it
  // up with a notice in the status bar), and open Charts and Statistics
  // windows show what the tree shows.
  void Refresh();
  // Tells in the status bar how many services of the open profile are due
  // now, as opening it does: again after a message that stood over the
  // window while the notice of its opening ran out. Nothing due: nothing.
  void TellServicesDueNow();

 private:
  CMotlogord* GetLog() const;
  // The dock of services to come, made (empty) if it is not there yet.
  CServiceListDock* MakeServiceList();
  void RefreshServiceList();
  // The notice of how many services of `list` are due now, if any are.
  void TellDueNow(const std::vector<CServiceDue>& list);
  // Shows the dock and brings it to the front; the first time it is shown
  // it is made as wide as its columns.
  void BringUpServiceList();
  // The Garage's rows read again from the files.
  void RefreshGarage();
  // The same once the command under way is done (a change is saved after
  // the windows are brought up to date); several asks make one refresh.
  void RefreshGarageLater();
  // The window the view lies in; null before it has one.
  QMainWindow* MainWindow() const;
  // The frame's widget, the parent of the windows of their own; null before
  // the view has a frame.
  QWidget* FrameWidget() const;

  CMotlogView& m_view;
  const CLocaleFormatter& m_formatter;
  QPointer<CChartsWindow> m_pCharts;
  QPointer<CGarageWindow> m_pGarage;
  QPointer<CStatisticsWindow> m_pStatistics;
  bool m_bGarageRefreshQueued = false;
  // The service list dock (owned by the frame's window), which services were
  // due at the last look, and the log and file it last showed.
  CServiceListDock* m_pServiceList = nullptr;
  // Whether the dock has had its width: from the last run, or when first shown.
  bool m_bServiceListSized = false;
  CServicesDueNow m_servicesDue;
  const CMotlogord* m_pServiceLog = nullptr;
  CString m_strServiceFile;
};
