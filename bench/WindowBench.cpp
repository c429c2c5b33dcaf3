// Speed of the window at every size a user can reach, in the real widgets
// (offscreen): the program started until it is idle with the profile shown,
// the record tree built again, and one record changed until idle (with the
// atomic save). Each stands beside its floor, measured in the same run: the
// load of the same file alone, and the save of the same file alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>
#include <memory>

#include <sys/resource.h>

#include "CChartsWindow.h"
#include "CFuelMileageRecord.h"
#include "CFuelRecordDlg.h"
#include "CGarageWindow.h"
#include "CMaintenancePropertyPage1.h"
#include "CMotlogApp.h"
#include "CMotlogDoc.h"
#include "CMotlogView.h"
#include "CProfileFile.h"
#include "CFrameWnd.h"
#include "CLogUndoHistory.h"
#include "CScriptedUiDriver.h"
#include "DocumentsFolder.h"
#include "Locale.h"
#include "LogGenerator.h"
#include "MotlogResources.h"
#include "QtString.h"
#include "Resource.h"
#include "Settings.h"

namespace {
// One private home for the whole run: settings in memory, a documents
// folder, and a profile file per size.
struct Home {
  Home() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "UTC", 1);
    tzset();
    static int argc = 1;
    static char name[] = "motlog_window_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* qt = new QApplication(argc, argv);
    (void)qt;
    RegisterMotlogResources();
    setenv("HOME", dir.path().toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8().constData(), 1);
    setenv("XDG_DATA_HOME", dir.filePath("data").toUtf8().constData(), 1);
    SetSettingsStore(&store);
    SetLocaleSource(nullptr);
    docs = GetDefaultDocumentsFolder();
  }
  // The profile "Bench<records>" written once, and chosen as the last one.
  CString ProfileOf(int records) {
    const CString name = CString::Format("Bench%d", records);
    const CString path = docs + "/" + name + ".cmr";
    if (written.insert(records).second) {
      LogGeneratorOptions options;
      options.records = records;
      auto log = GenerateLog(options);
      log->GetProfile()->SetName(name);
      if (!CProfileFile::Write(path, *log, nullptr)) std::abort();
    }
    store.WriteProfileInt("Motlog", "RunOnce", 1);
    store.WriteProfileString("Motlog", "FilePath", docs);
    store.WriteProfileString("Motlog", "ProfileName", name);
    return path;
  }

  QTemporaryDir dir;
  CMemorySettingsStore store;
  CScriptedUiDriver driver;
  CString docs;
  std::set<int> written;
};

Home& TheHome() {
  static Home* home = new Home;
  return *home;
}

CMotlogView* ViewOf(CMotlogApp& app) {
  return dynamic_cast<CMotlogView*>(app.m_pMainWnd->GetActiveView());
}

// Every queued pass of the view and every queued event.
void Settle(CMotlogView* view) {
  for (int i = 0; i < 20 && view->IsPassPending(); ++i) QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int records : {1000, 10000, 100000, 1000000}) b->Arg(records);
  b->Unit(benchmark::kMillisecond);
}

// The program started until idle, the profile shown.
void BM_WindowStart(benchmark::State& state) {
  Home& home = TheHome();
  home.ProfileOf(int(state.range(0)));
  for (auto _ : state) {
    auto app = std::make_unique<CMotlogApp>();
    if (!app->InitInstance()) state.SkipWithError("the program did not start");
    CMotlogView* view = ViewOf(*app);
    Settle(view);
    if (view->GetDocument()->GetCarLog()->GetRecordCount() != int(state.range(0))) state.SkipWithError("not opened");
    state.PauseTiming();
    app.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WindowStart)->Apply(Sizes)->Iterations(3);

// Floor of the start: the same file loaded alone.
void BM_WindowStartFloor(benchmark::State& state) {
  const CString path = TheHome().ProfileOf(int(state.range(0)));
  for (auto _ : state) {
    auto log = CProfileFile::Read(path, nullptr, nullptr);
    if (!log) state.SkipWithError("unreadable");
    benchmark::DoNotOptimize(log->GetEconomy());
  }
}
BENCHMARK(BM_WindowStartFloor)->Apply(Sizes);

// A started program, kept for the benchmarks of one size.
struct Running {
  std::unique_ptr<CMotlogApp> app;
  CMotlogView* view = nullptr;
};
Running& RunningWith(int records) {
  static auto& running = *new std::map<int, Running>;
  Running& r = running[records];
  if (!r.app) {
    for (auto& [size, other] : running) other.app.reset();
    TheHome().ProfileOf(records);
    r.app = std::make_unique<CMotlogApp>();
    r.app->InitInstance();
    r.view = ViewOf(*r.app);
    Settle(r.view);
    // With the profiles of the other sizes in the folder the start shows the
    // Garage, which every change brings up to date: closed, each size runs as
    // it does alone in the folder.
    if (CGarageWindow* garage = r.view->GetGarage()) garage->close();
    Settle(r.view);
  }
  return r;
}

// The record tree built again in the real widget, until idle.
void BM_TreeRebuild(benchmark::State& state) {
  Running& r = RunningWith(int(state.range(0)));
  for (auto _ : state) {
    r.view->RebuildTree();
    Settle(r.view);
  }
  // The record items (their detail lines are made when a record is opened).
  CRecordTreeCtrl& tree = r.view->GetTree();
  int items = 0;
  for (HTREEITEM h = tree.GetChildItem(tree.GetRootItem()); h != nullptr;
       h = tree.GetNextSiblingItem(h)) {
    ++items;
  }
  state.counters["records"] = items;
}
BENCHMARK(BM_TreeRebuild)->Apply(Sizes);

// One record edited (its cost) and the routine after every change, with
// the atomic save, until idle.
void BM_RecordChange(benchmark::State& state) {
  Running& r = RunningWith(int(state.range(0)));
  CMotlogord* log = r.view->GetDocument()->GetCarLog();
  auto* fill = dynamic_cast<CFuelMileageRecord*>(log->GetRecord(log->GetRecordCount() / 2));
  double cost = fill != nullptr ? fill->GetCost() : 0;
  for (auto _ : state) {
    if (fill != nullptr) fill->SetCost(cost += 0.01);
    r.view->OnRecordsChanged();
    Settle(r.view);
  }
}
BENCHMARK(BM_RecordChange)->Apply(Sizes);

// The item of the tree that shows `record`, chosen.
void Choose(CRecordTreeCtrl& tree, const CMotlogord& log, const CRecordBase* record) {
  for (HTREEITEM h = tree.GetChildItem(tree.GetRootItem()); h != nullptr;
       h = tree.GetNextSiblingItem(h)) {
    if (log.GetRecord(int(tree.GetItemData(h))) == record) {
      tree.SelectItem(h);
      return;
    }
  }
}

// A record of `kind` near the middle of the log.
CRecordBase* MiddleRecord(const CMotlogord& log, DWORD kind) {
  for (int i = log.GetRecordCount() / 2; i < log.GetRecordCount(); ++i) {
    if (log.GetRecord(i)->GetType() == kind) return log.GetRecord(i);
  }
  return nullptr;
}

// A record edited as the user edits it: Edit Record on the chosen record,
// its dialog given a new value and OK pressed, then everything the program
// does until it is idle: the record filed again, the profile kept for undo
// before and after, the atomic save, the history file, the calendar's items
// of a service visit and the tree and panel brought up to date. The time
// is from OK to idle; `command_ms` also counts opening the dialog.
void EditUntilIdle(benchmark::State& state, DWORD kind) {
  Running& r = RunningWith(int(state.range(0)));
  CMotlogord* log = r.view->GetDocument()->GetCarLog();
  CRecordBase* record = MiddleRecord(*log, kind);
  if (record == nullptr) {
    state.SkipWithError("no such record");
    return;
  }
  CScriptedUiDriver& driver = TheHome().driver;
  using Clock = std::chrono::steady_clock;
  double whole = 0;
  int edit = 0;
  for (auto _ : state) {
    Choose(r.view->GetTree(), *log, record);
    Clock::time_point pressed;
    const CString value = CString::Format("%d", 10 + edit++ % 20);
    driver.OnNextDialog([&](CDialogDriver& d) {
      if (kind == RECORD_FUEL) {
        d.SetText(CFuelRecordDlg::IDC_FUEL_COST, value);
      } else {
        d.SetText(CMaintenancePropertyPage1::IDC_WARRANTY, value);
      }
      pressed = Clock::now();
      if (!d.PressOK()) state.SkipWithError("the dialog refused OK");
    });
    const Clock::time_point opened = Clock::now();
    r.app->m_pMainWnd->SendCommand(ID_EDIT_EDIT_RECORD);
    Settle(r.view);
    const Clock::time_point idle = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(idle - pressed).count());
    whole += std::chrono::duration<double, std::milli>(idle - opened).count();
    if (!driver.AllUsed() || !driver.Unexpected().empty()) {
      state.SkipWithError("the edit did not go as scripted");
      break;
    }
  }
  state.counters["command_ms"] = whole / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}
void BM_EditFillUp(benchmark::State& state) { EditUntilIdle(state, RECORD_FUEL); }
BENCHMARK(BM_EditFillUp)->Apply(Sizes)->UseManualTime();
void BM_EditServiceVisit(benchmark::State& state) { EditUntilIdle(state, RECORD_MAINTENANCE); }
BENCHMARK(BM_EditServiceVisit)->Apply(Sizes)->UseManualTime();

// Ten record edits on the undo history, each with its snapshots taken fresh
// from the log as the view takes them: the memory the history holds after
// them, beside what a history holding two copies of the profile per step
// would hold.
void BM_UndoHistoryOfTenEdits(benchmark::State& state) {
  TheHome();
  auto log = GenerateLog(LogGeneratorOptions{int(state.range(0))});
  auto* fill = dynamic_cast<CFuelMileageRecord*>(log->GetRecord(log->GetRecordCount() / 2));
  auto take = [&log] {
    CLogSnapshot snapshot;
    snapshot.profile = std::make_shared<const std::vector<BYTE>>(CProfileFile::Store(*log));
    return snapshot;
  };
  std::size_t held = 0;
  std::size_t twoCopies = 0;
  int steps = 0;
  for (auto _ : state) {
    CLogUndoHistory history;
    twoCopies = 0;
    for (int edit = 0; edit < 10; ++edit) {
      CLogSnapshot before = take();
      if (fill != nullptr) fill->SetCost(fill->GetCost() + 0.01);
      CLogSnapshot after = take();
      twoCopies += before.BytesHeld() + after.BytesHeld();
      history.Push(std::make_unique<CLogChangeCommand>("edit", std::move(before), std::move(after),
                                                       [](const CLogSnapshot&) {}));
    }
    held = history.GetBytesHeld();
    steps = history.GetStepCount();
  }
  state.counters["steps_kept"] = steps;
  state.counters["held_MiB"] = double(held) / (1 << 20);
  state.counters["two_copies_MiB"] = double(twoCopies) / (1 << 20);
}
BENCHMARK(BM_UndoHistoryOfTenEdits)->Apply(Sizes)->Iterations(1);

// Floor of a change: the same file saved alone (atomic, with fsync).
void BM_RecordChangeFloor(benchmark::State& state) {
  Running& r = RunningWith(int(state.range(0)));
  const CString path = r.view->GetProfileFilePath();
  for (auto _ : state) {
    if (!CProfileFile::Write(path, *r.view->GetDocument()->GetCarLog(), nullptr)) state.SkipWithError("not saved");
  }
}
BENCHMARK(BM_RecordChangeFloor)->Apply(Sizes);

// The Charts window opened over the log until it is drawn and idle: the
// four charts made from the log, shown, every queued event handled (the
// charts' layout) and painted once.
void BM_ChartsOpen(benchmark::State& state) {
  TheHome();
  const CMotlogord& log = SharedLog(int(state.range(0)));
  for (auto _ : state) {
    CChartsWindow window([&log]() -> const CMotlogord* { return &log; });
    window.Refresh();
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.grab());
    QCoreApplication::processEvents();
  }
}
BENCHMARK(BM_ChartsOpen)->Apply(Sizes);

// The real program started on the profile and Tools, Charts... chosen, until
// the window is drawn and idle; `peak_MiB` is the whole process's peak
// memory, the program's own figure when one size runs alone
// (--benchmark_filter='BM_ChartsOpenInProgram/100000').
void BM_ChartsOpenInProgram(benchmark::State& state) {
  Running& r = RunningWith(int(state.range(0)));
  for (auto _ : state) {
    r.app->m_pMainWnd->SendCommand(ID_TOOLS_CHARTS);
    Settle(r.view);
    CChartsWindow* window = r.view->GetChartsWindow();
    if (window == nullptr) {
      state.SkipWithError("no Charts window");
      break;
    }
    benchmark::DoNotOptimize(window->grab());
    QCoreApplication::processEvents();
  }
  // Closed, it is not drawn again by the benchmarks that change the log.
  if (CChartsWindow* window = r.view->GetChartsWindow()) window->close();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MiB"] = double(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_ChartsOpenInProgram)->Apply(Sizes)->Iterations(1);

// A search typed above the tree until idle: every key's search after the
// field's short wait, one word and then an amount, each over the texts
// gathered at the first search (as typing does after a change).
void BM_Search(benchmark::State& state) {
  Running& r = RunningWith(int(state.range(0)));
  const QString words[] = {QStringLiteral("oil"), QStringLiteral("42.5")};
  std::size_t n = 0;
  for (auto _ : state) {
    r.view->OnSearch(words[n++ % 2]);
    Settle(r.view);
  }
  state.counters["records_found"] = double(r.view->GetTree().GetCount());
  r.view->OnSearch(QString());
  Settle(r.view);
}
BENCHMARK(BM_Search)->Apply(Sizes);

// One record changed while a search is on, until idle: the routine after a
// change, with the texts to search gathered again.
void BM_RecordChangeWhileSearching(benchmark::State& state) {
  Running& r = RunningWith(int(state.range(0)));
  r.view->OnSearch(QStringLiteral("oil"));
  BM_RecordChange(state);
  r.view->OnSearch(QString());
  Settle(r.view);
}
BENCHMARK(BM_RecordChangeWhileSearching)->Apply(Sizes);
}  // namespace
