// Shared set-up of the motlog-cli tests: a private home for each test, the
// golden files, and a small log with what the worked examples lack.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliRunner.h"
#include "Types.h"

namespace fs = std::filesystem;

inline const fs::path kData = MOTLOG_TEST_DATA;
inline const fs::path kExample1 = kData / "example1-empty-log.cmr";
inline const fs::path kExample2 = kData / "example2-fill-up-and-service.cmr";

inline std::string Bytes(const std::vector<BYTE>& v) { return std::string(v.begin(), v.end()); }

// A fill-up with a note to escape, one with an unknown start, and a service
// visit with its reminder bits and identifiers, as a profile file's bytes.
std::string SmallLog();

class CliTest : public ::testing::Test {
 protected:
  fs::path Write(const std::string& name, const std::string& bytes) {
    const fs::path path = m_cli.Home() / name;
    WriteFileBytes(path, bytes);
    return path;
  }
  CliRunner m_cli;
};
