// Speed of the work every change and every report does over a long log:
// the figures, the expense buckets and the HTML page.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "CExpenseReport.h"
#include "CFile.h"
#include "CFuelMileageRecord.h"
#include "CHtmlReport.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CTextFile.h"
#include "LogGenerator.h"
#include "Locale.h"

namespace {
// A realistic log of `records` records (three thousand are three pool cars
// over about twenty years).
std::unique_ptr<CMotlogord> LongLog(int records) {
  LogGeneratorOptions options;
  options.records = records;
  auto log = GenerateLog(options);
  log->GetMaxOdometer();
  return log;
}

// The whole period of the log, a day either side.
std::pair<CTime, CTime> PeriodOf(const CMotlogord& log) {
  constexpr DWORD kDay = 86400u;
  if (log.GetRecordCount() == 0) return {CTime(0), CTime(0)};
  return {CTime(log.GetRecord(0)->GetDate().GetTime() - kDay),
          CTime(log.GetRecord(log.GetRecordCount() - 1)->GetDate().GetTime() + kDay)};
}

class Fixture {
 public:
  Fixture() {
    setenv("TZ", "UTC", 1);
    tzset();
    SetLocaleSource(&m_locale);
  }
  ~Fixture() { SetLocaleSource(nullptr); }

 private:
  CFixedLocale m_locale;
};

void BM_Recompute(benchmark::State& state) {
  const Fixture fixture;
  auto log = LongLog(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    log->Invalidate();
    benchmark::DoNotOptimize(log->GetTotalCost());
  }
  state.SetItemsProcessed(state.iterations() * log->GetRecordCount());
  state.counters["records"] = log->GetRecordCount();
}
BENCHMARK(BM_Recompute)->Arg(3000);

void BM_ComputeMonthlyExpenses(benchmark::State& state) {
  const Fixture fixture;
  auto log = LongLog(static_cast<int>(state.range(0)));
  const int layout = static_cast<int>(state.range(1));
  const auto [from, to] = PeriodOf(*log);
  const int count = CExpenseReport::BucketCount(layout, from, to);
  std::vector<double> buckets(static_cast<std::size_t>(count));
  for (auto _ : state) {
    log->ComputeMonthlyExpenses(buckets.data(), count, RECORD_ALL, layout, EXPENSE_AVERAGES, from,
                                to);
    benchmark::DoNotOptimize(buckets.data());
  }
  state.SetItemsProcessed(state.iterations() * log->GetRecordCount());
  state.counters["records"] = log->GetRecordCount();
}
BENCHMARK(BM_ComputeMonthlyExpenses)
    ->Args({3000, EXPENSE_HISTOGRAM})
    ->Args({3000, EXPENSE_ALL_MONTHS});

// The whole report text as the dialog shows it (computation and text).
void BM_ExpenseReportText(benchmark::State& state) {
  const Fixture fixture;
  auto log = LongLog(3000);
  const auto [from, to] = PeriodOf(*log);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        CExpenseReport::Build(*log, RECORD_ALL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS, from, to));
  }
}
BENCHMARK(BM_ExpenseReportText);

void Sizes(benchmark::internal::Benchmark* b) {
  for (int records : {1000, 10000, 100000, 1000000}) b->Arg(records);
  b->Unit(benchmark::kMillisecond);
}

struct TempFolder {
  TempFolder() {
    path = (std::filesystem::temp_directory_path() / "motlog-bench-XXXXXX").string();
    if (mkdtemp(path.data()) == nullptr) path.clear();
  }
  ~TempFolder() {
    if (!path.empty()) std::filesystem::remove_all(path);
  }
  std::string path;
};

// The records and the bytes written, for the figures beside their floors.
void SetOutputCounters(benchmark::State& state, const CMotlogord& log, std::uintmax_t bytes) {
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.counters["records"] = log.GetRecordCount();
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// The page as Export HTML and `motlog-cli html` write it: a temporary file,
// synced and renamed.
void BM_HtmlPage(benchmark::State& state) {
  const Fixture fixture;
  CMotlogord& log = SharedLog(static_cast<int>(state.range(0)));
  const TempFolder folder;
  const CString path = CString::FromUtf8(folder.path + "/page.htm");
  std::string error;
  for (auto _ : state) {
    if (!CHtmlReport::Export(path, log, &error)) state.SkipWithError(error.c_str());
  }
  const auto bytes = std::filesystem::file_size(CFile::NativePath(path));
  SetOutputCounters(state, log, bytes);
}
BENCHMARK(BM_HtmlPage)->Apply(Sizes);

// Floor of the page: as many bytes written to a file in pieces of a
// mebibyte, then one fsync.
void BM_HtmlPageFloor(benchmark::State& state) {
  const Fixture fixture;
  CMotlogord& log = SharedLog(static_cast<int>(state.range(0)));
  const TempFolder folder;
  const std::string path = folder.path + "/floor.htm";
  std::string error;
  if (!CHtmlReport::Export(CString::FromUtf8(path), log, &error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto bytes = std::filesystem::file_size(path);
  const std::vector<char> piece(1 << 20, 'x');
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (std::uintmax_t done = 0; ok && done < bytes; done += piece.size()) {
      const std::size_t count = std::min<std::uintmax_t>(piece.size(), bytes - done);
      ok = ::write(fd, piece.data(), count) == static_cast<ssize_t>(count);
    }
    if (!ok || ::fsync(fd) != 0) state.SkipWithError("cannot write the floor file");
    if (fd >= 0) ::close(fd);
  }
  SetOutputCounters(state, log, bytes);
}
BENCHMARK(BM_HtmlPageFloor)->Apply(Sizes);

// The page's text alone, written to a file without syncing it: formatting
// and escaping without waiting for the disk. (A device such as /dev/null is
// refused by the file layer.)
void BM_WritePageText(benchmark::State& state) {
  const Fixture fixture;
  auto log = LongLog(static_cast<int>(state.range(0)));
  const TempFolder folder;
  const CString path = CString::FromUtf8(folder.path + "/text.htm");
  for (auto _ : state) {
    CTextFile sink;
    if (!sink.Open(path, CFile::modeCreate | CFile::modeWrite)) {
      state.SkipWithError("cannot make the page's file");
      return;
    }
    CHtmlReport::WritePage(sink, *log);
  }
  state.counters["records"] = log->GetRecordCount();
}
BENCHMARK(BM_WritePageText)->Arg(3000)->Unit(benchmark::kMillisecond);
}  // namespace
