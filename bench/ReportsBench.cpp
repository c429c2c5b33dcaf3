// Speed of the work every change and every report does over a long log:
// the figures, the expense buckets and the HTML page.
#include <benchmark/benchmark.h>
#include <unistd.h>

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
#include "Locale.h"

namespace {
constexpr DWORD kStart = 1072958400u;  // 2004-01-01 12:00:00 UTC
constexpr DWORD kDay = 86400u;

// `records` records a day apart, every third a service visit: three
// thousand records are about eight years of driving.
std::unique_ptr<CMotlogord> LongLog(int records) {
  auto log = std::make_unique<CMotlogord>();
  log->GetProfile()->InitNew();
  log->GetProfile()->SetName("Long log");
  float odometer = 1000;
  for (int i = 0; i < records; ++i) {
    const CTime date(kStart + static_cast<DWORD>(i) * kDay);
    if (i % 3 == 2) {
      auto service = std::make_unique<CMaintenanceRecord>();
      service->InitNew();
      service->SetDate(date);
      service->SetOdometer(odometer);
      service->SetCost(120);
      service->SetItem("Oil Change");
      service->SetShop("Joe's Garage");
      service->SetNextOdometer(odometer + 5000);
      log->AddRecord(std::move(service));
      continue;
    }
    auto fill = std::make_unique<CFuelMileageRecord>();
    fill->InitNew();
    fill->SetDate(date);
    fill->SetStartOdometer(odometer);
    odometer += 300;
    fill->SetOdometer(odometer);
    fill->SetQuantity(10.5f);
    fill->SetCost(31.25f);
    fill->SetConditions("City & highway");
    fill->SetNote(i % 10 == 0 ? "Filled up at the <corner> station\r\nsecond line" : "");
    fill->ComputeEconomy();
    log->AddRecord(std::move(fill));
  }
  log->GetMaxOdometer();
  return log;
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
  const CTime from(kStart - kDay);
  const CTime to(kStart + 9u * 365u * kDay);
  const int count = CExpenseReport::BucketCount(layout, from, to);
  std::vector<float> buckets(static_cast<std::size_t>(count));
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
  const CTime from(kStart - kDay);
  const CTime to(kStart + 9u * 365u * kDay);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        CExpenseReport::Build(*log, RECORD_ALL, EXPENSE_TOTALS, EXPENSE_ALL_MONTHS, from, to));
  }
}
BENCHMARK(BM_ExpenseReportText);

// The page as Export HTML writes it: a temporary file, synced and renamed.
void BM_ExportHtml(benchmark::State& state) {
  const Fixture fixture;
  auto log = LongLog(static_cast<int>(state.range(0)));
  std::string folderName =
      (std::filesystem::temp_directory_path() / "motlog-bench-XXXXXX").string();
  char* folder = folderName.data();
  if (mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const CString path = CString::FromUtf8(std::string(folder) + "/page.htm");
  std::string error;
  for (auto _ : state) {
    if (!CHtmlReport::Export(path, *log, &error)) state.SkipWithError(error.c_str());
  }
  std::vector<std::uint8_t> bytes;
  CFile::ReadAll(path, bytes, nullptr);
  state.counters["page_bytes"] = static_cast<double>(bytes.size());
  state.counters["records"] = log->GetRecordCount();
  unlink(CFile::NativePath(path).c_str());
  rmdir(folder);
}
BENCHMARK(BM_ExportHtml)->Arg(3000)->Unit(benchmark::kMillisecond);

// The page's text alone, written to /dev/null: formatting and escaping
// without the disk.
void BM_WritePageText(benchmark::State& state) {
  const Fixture fixture;
  auto log = LongLog(static_cast<int>(state.range(0)));
  CTextFile sink;
  if (!sink.Open("/dev/null", CFile::modeWrite)) {
    state.SkipWithError("cannot open /dev/null");
    return;
  }
  for (auto _ : state) CHtmlReport::WritePage(sink, *log);
  state.counters["records"] = log->GetRecordCount();
}
BENCHMARK(BM_WritePageText)->Arg(3000)->Unit(benchmark::kMillisecond);
}  // namespace
