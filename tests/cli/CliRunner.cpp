/*
 * Starts the built command-line tool as a child process in a temporary home folder and hands back
 * its exit status and output texts. The constructor makes the folder, Run sends the child's two
 * output streams to files in it and reads them once the child has ended, and the destructor
 * deletes the tree. Going through files instead of pipes means a child that prints a lot cannot
 * block while Run is still waiting for it. Runs of one object use the same capture file names, so
 * they must follow one another.
 */
#include "CliRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

CliRunner::CliRunner() {
  // mkdtemp overwrites the six X characters in place, so afterwards this string is the real path.
  std::string pattern = (std::filesystem::temp_directory_path() / "motlog-cli-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  m_home = pattern;
}

CliRunner::~CliRunner() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(m_home, ignored);
}

CliResult CliRunner::Run(const std::vector<std::string>& args,
                         const std::map<std::string, std::string>& env,
                         const std::filesystem::path& stdoutPath) const {
  std::map<std::string, std::string> vars;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const auto eq = entry.find('=');
    if (eq != std::string::npos) vars[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  vars["HOME"] = m_home.string();
  vars["XDG_CONFIG_HOME"] = (m_home / ".config").string();
  vars["LC_ALL"] = "C";
  vars["TZ"] = "UTC";
  // Applied last so that a test's value wins: an LC_ALL of "" replaces the "C" set above.
  for (const auto& [k, v] : env) vars[k] = v;
  std::vector<std::string> envText;
  for (const auto& [k, v] : vars) envText.push_back(k + "=" + v);

  std::vector<std::string> argText{MOTLOG_CLI_PATH};
  argText.insert(argText.end(), args.begin(), args.end());
  // The pointers lead into the strings of the list, so argText and envText must not change until
  // the child is spawned.
  auto pointers = [](std::vector<std::string>& list) {
    std::vector<char*> p;
    for (auto& s : list) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
  };
  std::vector<char*> argv = pointers(argText);
  std::vector<char*> envp = pointers(envText);

  const bool ownStdout = stdoutPath.empty();
  const std::string outPath = (ownStdout ? m_home / ".stdout" : stdoutPath).string();
  const std::string errPath = (m_home / ".stderr").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  CliResult result;
  // A tool that could not be started gives status -1 and empty texts.
  if (spawned != 0) return result;
  int wstatus = 0;
  // A signal can interrupt the wait before the child has ended; then it is taken up again.
  while (::waitpid(pid, &wstatus, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (ownStdout) {
    result.out = ReadFileText(outPath);
    // Tests list the home folder after a run, so the capture files must be gone by then.
    std::filesystem::remove(outPath);
  }
  result.err = ReadFileText(errPath);
  std::filesystem::remove(errPath);
  return result;
}
