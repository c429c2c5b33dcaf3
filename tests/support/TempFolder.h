// A new, empty folder under the system's temporary folder (TMPDIR), for tests
// that write files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string MakeTempFolder(const char* name = "motlog-test") {
  std::string pattern = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
  const char* made = mkdtemp(pattern.data());
  return made ? std::string(made) : std::string();
}
