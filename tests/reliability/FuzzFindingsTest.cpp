// Every input on which a fuzzer once found a fault goes through its fuzz
// target again (tests/data/fuzz/<target>/): the inputs of all four targets,
// each ending as tests/data/README.md says it does (read or refused). A
// folder that no target runs, an input the README does not describe, or one
// it describes that is not kept, fails the test. The sanitizer build stops
// at the first report, so a fault that comes back fails there too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#define MOTLOG_FUZZ_CALENDAR
#define MOTLOG_FUZZ_IMPORT
#include "CFile.h"
#include "FuzzTargets.h"
#include "Locale.h"
#include "Settings.h"

namespace {
namespace fs = std::filesystem;

// "fuzz/TARGET/FILE" -> true when the README says the input is read, false
// when it says it is refused: the rows "| `fuzz/...` | read | ..." of its table.
std::map<std::string, bool> DescribedInputs() {
  std::ifstream readme(std::string(MOTLOG_TEST_DATA) + "/README.md");
  EXPECT_TRUE(readme.good());
  const std::regex row(R"(^\| `(fuzz/[^`]+)` \| (read|refused) \|)");
  std::map<std::string, bool> described;
  std::string line;
  std::smatch m;
  while (std::getline(readme, line)) {
    if (std::regex_search(line, m, row)) described[m[1]] = m[2] == "read";
  }
  return described;
}

TEST(FuzzFindings, EveryKeptInputOfTheFourTargetsRunsAsItsFindingSays) {
  SetLocaleSource(nullptr);  // the C locale's formatting, as in the fuzzers
  CMemorySettingsStore settings;
  SetSettingsStore(&settings);
  const std::map<std::string, std::function<bool(const std::uint8_t*, std::size_t)>> targets = {
      {"profile_reader", FuzzProfileReader},
      {"history_reader", FuzzHistoryReader},
      {"calendar_item", FuzzCalendarItem},
      {"import_reader", FuzzImportReader},
  };
  std::map<std::string, bool> described = DescribedInputs();
  int inputs = 0;
  for (const auto& folder : fs::directory_iterator(fs::path(MOTLOG_TEST_DATA) / "fuzz")) {
    const std::string target = folder.path().filename().string();
    const auto run = targets.find(target);
    if (!folder.is_directory() || run == targets.end()) {
      ADD_FAILURE() << "no fuzz target runs tests/data/fuzz/" << target;
      continue;
    }
    for (const auto& e : fs::directory_iterator(folder.path())) {
      const std::string name = "fuzz/" + target + "/" + e.path().filename().string();
      SCOPED_TRACE(name);
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(CFile::ReadAll(CFile::FromNativePath(e.path().string()), bytes, nullptr));
      const bool read = run->second(bytes.data(), bytes.size());
      ++inputs;
      const auto said = described.find(name);
      if (said == described.end()) {
        ADD_FAILURE() << name << " is not described in tests/data/README.md";
        continue;
      }
      EXPECT_EQ(read, said->second) << name << " was " << (read ? "read" : "refused");
      described.erase(said);
    }
  }
  for (const auto& [name, read] : described) {
    ADD_FAILURE() << "tests/data/README.md describes " << name << ", which is not kept";
  }
  EXPECT_GT(inputs, 0);
  SetSettingsStore(nullptr);
}
}  // namespace
