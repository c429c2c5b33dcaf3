// Runs the built motlog-cli in a private home (its own settings folder and
// documents folder) and collects what it prints.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct CliResult {
  int status = -1;  // exit status; -1 when the program did not exit normally
  std::string out;
  std::string err;
};

class CliRunner {
 public:
  CliRunner();  // a fresh home under the system's temporary folder
  ~CliRunner();
  CliRunner(const CliRunner&) = delete;
  CliRunner& operator=(const CliRunner&) = delete;

  // `env` adds to or overrides the child's environment (LC_ALL=C, TZ=UTC,
  // HOME and XDG_CONFIG_HOME set to the private home). A `stdoutPath` (such
  // as /dev/full) takes the standard output instead, and `out` stays empty.
  CliResult Run(const std::vector<std::string>& args,
                const std::map<std::string, std::string>& env = {},
                const std::filesystem::path& stdoutPath = {}) const;

  const std::filesystem::path& Home() const { return m_home; }
  std::filesystem::path SettingsFile() const { return m_home / ".config/Quorvati/Motlog.conf"; }
  std::filesystem::path HistoryFile() const { return m_home / "Documents/Motlog/motlog.crd"; }

 private:
  std::filesystem::path m_home;
};

std::string ReadFileText(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
