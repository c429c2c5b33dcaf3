// Importing years of records: Motlog's own CSV of a generated log read back
// through the generic reader and merged into an empty log, and into the log
// it came from (every record a duplicate).
#include <benchmark/benchmark.h>

#include <sstream>

#include "CImportFormat.h"
#include "CImportMerge.h"
#include "CLogExport.h"
#include "LogGenerator.h"

namespace {
std::string CsvOf(const CMotlogord& log) {
  std::ostringstream out;
  CLogExport::WriteCsv(log, RECORD_ALL, out);
  return out.str();
}

void BM_ImportCsv(benchmark::State& state) {
  LogGeneratorOptions options;
  options.records = static_cast<int>(state.range(0));
  const std::unique_ptr<CMotlogord> source = GenerateLog(options);
  const std::string csv = CsvOf(*source);
  const CColumnMapping mapping = CGenericCsvReader::Suggest(csv);
  for (auto _ : state) {
    CMotlogord log;
    const CImportFile file = CImportFormat::Read(csv, ImportFormat::generic, mapping);
    const CImportOutcome outcome =
        CImportMerge::Merge(log, CImportMerge::MakeRecords(file, *log.GetPrefs()));
    benchmark::DoNotOptimize(outcome.added);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}
BENCHMARK(BM_ImportCsv)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_MergeDuplicates(benchmark::State& state) {
  LogGeneratorOptions options;
  options.records = static_cast<int>(state.range(0));
  const std::unique_ptr<CMotlogord> log = GenerateLog(options);
  const std::string csv = CsvOf(*log);
  const CImportFile file =
      CImportFormat::Read(csv, ImportFormat::generic, CGenericCsvReader::Suggest(csv));
  for (auto _ : state) {
    const CImportOutcome outcome =
        CImportMerge::Merge(*log, CImportMerge::MakeRecords(file, *log->GetPrefs()));
    benchmark::DoNotOptimize(outcome.skipped);
  }
}
BENCHMARK(BM_MergeDuplicates)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
}  // namespace
