// Every input on which a fuzzer once found a fault goes through its fuzz
// target again (tests/data/fuzz/<target>/). The sanitizer build stops at the
// first report, so a fault that comes back fails this test there.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#define MOTLOG_FUZZ_CALENDAR
#define MOTLOG_FUZZ_IMPORT
#include "CFile.h"
#include "FuzzTargets.h"
#include "Locale.h"

namespace {
namespace fs = std::filesystem;

TEST(FuzzFindings, EachKeptInputRunsCleanlyThroughItsTarget) {
  SetLocaleSource(nullptr);  // the C locale's formatting, as in the fuzzers
  const std::map<std::string, std::function<void(const std::uint8_t*, std::size_t)>> targets = {
      {"profile_reader", FuzzProfileReader},
      {"history_reader", FuzzHistoryReader},
      {"calendar_item", FuzzCalendarItem},
      {"import_reader", FuzzImportReader},
  };
  int inputs = 0;
  for (const auto& [name, run] : targets) {
    const fs::path folder = fs::path(MOTLOG_TEST_DATA) / "fuzz" / name;
    if (!fs::exists(folder)) continue;
    for (const auto& e : fs::directory_iterator(folder)) {
      SCOPED_TRACE(e.path().string());
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(CFile::ReadAll(CFile::FromNativePath(e.path().string()), bytes, nullptr));
      run(bytes.data(), bytes.size());
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0);
}
}  // namespace
