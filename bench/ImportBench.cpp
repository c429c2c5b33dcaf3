// Importing years of records: Motlog's own CSV of a generated log read back
// through the generic reader and merged into an empty log, beside a plain
// reader of the same rows (the floor), and merged into the log it came from
// (every record a duplicate).
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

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

// The floor: the same rows read by a plain reader, as a short program
// would write one: each row split into fields (quotes, doubled quotes and
// line breaks inside them), the mapped columns' numbers read with
// from_chars, the date with sscanf and timegm (no time zone), the texts
// copied, into a vector of plain rows. No checks, no messages, no merge.
struct PlainRow {
  std::int64_t date = 0;
  double odometer = 0, cost = 0, quantity = 0;
  std::string kind, item, shop, note;
};

double PlainNumber(const std::string& text) {
  double value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

std::vector<PlainRow> PlainRead(std::string_view csv, const CColumnMapping& m) {
  std::vector<PlainRow> rows;
  std::vector<std::string> fields(1);
  std::size_t field = 0;
  bool quoted = false;
  bool header = true;
  const auto get = [&](int column) -> const std::string& {
    static const std::string none;
    return column >= 0 && static_cast<std::size_t>(column) <= field ? fields[column] : none;
  };
  const auto endRow = [&] {
    if (!header) {
      PlainRow row;
      struct tm t {};
      if (std::sscanf(get(m.date).c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday,
                      &t.tm_hour, &t.tm_min, &t.tm_sec) >= 3) {
        t.tm_year -= 1900;
        t.tm_mon -= 1;
        row.date = timegm(&t);
      }
      row.odometer = PlainNumber(get(m.odometer));
      row.cost = PlainNumber(get(m.cost));
      row.quantity = PlainNumber(get(m.quantity));
      row.kind = get(m.kind);
      row.item = get(m.item);
      row.shop = get(m.shop);
      row.note = get(m.note);
      rows.push_back(std::move(row));
    }
    header = false;
    for (std::size_t i = 0; i <= field; ++i) fields[i].clear();
    field = 0;
  };
  for (std::size_t i = 0; i < csv.size(); ++i) {
    const char c = csv[i];
    if (quoted) {
      if (c == '"' && i + 1 < csv.size() && csv[i + 1] == '"') {
        fields[field] += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        fields[field] += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      if (++field == fields.size()) fields.emplace_back();
    } else if (c == '\n') {
      endRow();
    } else if (c != '\r') {
      fields[field] += c;
    }
  }
  if (field > 0 || !fields[0].empty()) endRow();
  return rows;
}

// Motlog's own CSV of a generated log of `records` records, read back by
// `read` with the mapping its header suggests, once per iteration.
template <typename Read>
void RunOnCsv(benchmark::State& state, Read read) {
  LogGeneratorOptions options;
  options.records = static_cast<int>(state.range(0));
  const std::string csv = CsvOf(*GenerateLog(options));
  const CColumnMapping mapping = CGenericCsvReader::Suggest(csv);
  for (auto _ : state) read(csv, mapping);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * csv.size()));
}

void BM_ImportFloor(benchmark::State& state) {
  RunOnCsv(state, [](const std::string& csv, const CColumnMapping& mapping) {
    const std::vector<PlainRow> rows = PlainRead(csv, mapping);
    benchmark::DoNotOptimize(rows.data());
  });
}
BENCHMARK(BM_ImportFloor)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(
    benchmark::kMillisecond);

void BM_ImportCsv(benchmark::State& state) {
  RunOnCsv(state, [](const std::string& csv, const CColumnMapping& mapping) {
    CMotlogord log;
    CImportRecords read = CImportFormat::ReadRecords(
        csv, ImportFormat::generic, mapping,
        [&](const CImportFile&) -> const CUserPreferences& { return *log.GetPrefs(); });
    const CImportOutcome outcome = CImportMerge::Merge(log, std::move(read.records));
    benchmark::DoNotOptimize(outcome.added);
  });
}
BENCHMARK(BM_ImportCsv)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(
    benchmark::kMillisecond);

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
