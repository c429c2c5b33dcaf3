// Speed of loading and saving profile files at every size a user can reach,
// each beside its floor: the same bytes written with fsync by a plain writer.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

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

// The sample of `records` records written to a file once for the run.
std::string FileOf(int records) {
  static std::map<int, std::string> files;
  std::string& path = files[records];
  if (path.empty()) {
    static const std::string folder = TempFolder();
    path = folder + "/Generated" + std::to_string(records) + ".cmr";
    if (!CProfileFile::Write(CString::FromUtf8(path), *SampleOf(records).log, nullptr)) std::abort();
  }
  return path;
}

// `work` run in a new process, as a start of the program runs it: the
// process's memory is all fresh, so every page it touches is a fault of the
// system and a cleared page. The time of `work` alone, as the child measured
// it, is the iteration's time.
template <typename Work>
void InFreshProcess(benchmark::State& state, Work work) {
  for (auto _ : state) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe[0]);
      const auto start = std::chrono::steady_clock::now();
      const bool ok = work();
      double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      if (!ok) seconds = -1;
      const ssize_t written = ::write(pipe[1], &seconds, sizeof seconds);
      ::_exit(written == sizeof seconds ? 0 : 1);  // no teardown: the process ends
    }
    ::close(pipe[1]);
    double seconds = -1;
    const bool got = child > 0 && ::read(pipe[0], &seconds, sizeof seconds) == sizeof seconds;
    ::close(pipe[0]);
    int status = 0;
    if (child > 0) ::waitpid(child, &status, 0);
    if (!got || seconds < 0) {
      state.SkipWithError("the fresh process failed");
      return;
    }
    state.SetIterationTime(seconds);
  }
}

// The first load of a program: the profile read from its file (in the page
// cache) into a process whose memory is all new, with its figures.
void BM_FirstLoad(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const CString path = CString::FromUtf8(FileOf(records));
  InFreshProcess(state, [&] {
    auto log = CProfileFile::Read(path, nullptr, nullptr);
    if (!log) return false;
    benchmark::DoNotOptimize(log->GetEconomy());
    (void)log.release();  // the process ends without taking it apart
    return true;
  });
  SetCounters(state, SampleOf(records));
}
BENCHMARK(BM_FirstLoad)->Apply(Sizes)->UseManualTime();

// Its floor in the same fresh memory: the file's bytes read into new memory
// and walked with the checks and the figures.
void BM_FirstLoadFloor(benchmark::State& state) {
  const int records = static_cast<int>(state.range(0));
  const std::string path = FileOf(records);
  InFreshProcess(state, [&] {
    std::vector<BYTE> bytes(std::filesystem::file_size(path));
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = fd >= 0 && ::read(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    if (fd >= 0) ::close(fd);
    WalkFigures figures;
    if (!read || !WalkProfile(bytes, figures)) return false;
    benchmark::DoNotOptimize(figures.distance / figures.volume);
    return true;
  });
  SetCounters(state, SampleOf(records));
}
BENCHMARK(BM_FirstLoadFloor)->Apply(Sizes)->UseManualTime();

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
