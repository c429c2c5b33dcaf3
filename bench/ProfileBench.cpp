// Speed of loading and saving profile files at every size a user can reach,
// each beside its floor: the same bytes written with fsync by a plain writer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CFile.h"
#include "CProfileFile.h"
#include "CheckedWalk.h"
#include "LogGenerator.h"

namespace {
// Generated logs and their bytes, made once per size for the whole run.
struct Sample {
  std::unique_ptr<CMotlogord> log;
  std::vector<BYTE> bytes;
};

Sample& SampleOf(int records) {
  static std::map<int, Sample> samples;
  Sample& sample = samples[records];
  if (!sample.log) {
    setenv("TZ", "UTC", 1);
    tzset();
    LogGeneratorOptions options;
    options.records = records;
    sample.log = GenerateLog(options);
    sample.bytes = CProfileFile::Store(*sample.log);
  }
  return sample;
}

std::string TempFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "motlog-bench-XXXXXX").string();
  if (mkdtemp(name.data()) == nullptr) return {};
  return name;
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int records : {1000, 10000, 100000, 1000000}) b->Arg(records);
  b->Unit(benchmark::kMillisecond);
}

void SetCounters(benchmark::State& state, const Sample& sample) {
  state.counters["records"] = sample.log->GetRecordCount();
  state.counters["file_bytes"] = static_cast<double>(sample.bytes.size());
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sample.bytes.size()));
}

// The log from the file's bytes, with its figures (what opening a profile does).
void BM_LoadProfile(benchmark::State& state) {
  Sample& sample = SampleOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto log = CProfileFile::Load(sample.bytes);
    benchmark::DoNotOptimize(log->GetEconomy());
  }
  SetCounters(state, sample);
}
BENCHMARK(BM_LoadProfile)->Apply(Sizes);

// Floor of loading: a checked walk of the same bytes that sums the figures.
void BM_LoadFloor(benchmark::State& state) {
  Sample& sample = SampleOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    WalkFigures figures;
    if (!WalkProfile(sample.bytes, figures)) state.SkipWithError("walk refused the file");
    benchmark::DoNotOptimize(figures.distance / figures.volume);
  }
  SetCounters(state, sample);
}
BENCHMARK(BM_LoadFloor)->Apply(Sizes);

// The bytes of a profile file for the log (the save without the disk).
void BM_StoreProfile(benchmark::State& state) {
  Sample& sample = SampleOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(CProfileFile::Store(*sample.log));
  SetCounters(state, sample);
}
BENCHMARK(BM_StoreProfile)->Apply(Sizes);

// The whole save: bytes, temporary file, fsync, rename, fsync of the folder.
void BM_SaveProfile(benchmark::State& state) {
  Sample& sample = SampleOf(static_cast<int>(state.range(0)));
  const std::string folder = TempFolder();
  const CString path = CString::FromUtf8(folder + "/Generated.cmr");
  std::string error;
  for (auto _ : state) {
    if (!CProfileFile::Write(path, *sample.log, &error)) state.SkipWithError(error.c_str());
  }
  SetCounters(state, sample);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveProfile)->Apply(Sizes);

// Floor of the save: the same bytes written to one file with one write and
// one fsync.
void BM_SaveFloor(benchmark::State& state) {
  Sample& sample = SampleOf(static_cast<int>(state.range(0)));
  const std::string folder = TempFolder();
  const std::string path = folder + "/floor.cmr";
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, sample.bytes.data(), sample.bytes.size()) < 0 || ::fsync(fd) != 0) {
      state.SkipWithError("cannot write the floor file");
    }
    if (fd >= 0) ::close(fd);
  }
  SetCounters(state, sample);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveFloor)->Apply(Sizes);
}  // namespace
