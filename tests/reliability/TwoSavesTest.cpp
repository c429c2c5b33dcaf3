// Saves side by side in one folder, each in a process of its own: a long
// save (a large page or profile being written) is still going on when
// another program saves in the same folder, which removes the temporary
// files that killed saves left there. The long save's own temporary file
// must survive that, so that it can put its file in place.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CFile.h"
#include "TempFolder.h"

extern char** environ;

namespace {
struct Helper {
  pid_t pid = -1;
  int input = -1;   // its standard input
  int output = -1;  // its standard output and error
};

// Starts save_helper MODE PATH.
Helper Start(const char* mode, const std::string& path) {
  Helper h;
  int in[2], out[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0) return h;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, in[1]);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char* args[] = {const_cast<char*>(MOTLOG_SAVE_HELPER), const_cast<char*>(mode),
                  const_cast<char*>(path.c_str()), nullptr};
  if (posix_spawn(&h.pid, MOTLOG_SAVE_HELPER, &actions, nullptr, args, environ) != 0) h.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(in[0]);
  ::close(out[1]);
  h.input = in[1];
  h.output = out[0];
  return h;
}

// Waits for the helper to end: its exit status, and what it wrote.
int Finish(Helper& h, std::string& said) {
  ::close(h.input);
  char buffer[512];
  ssize_t n = 0;
  while ((n = ::read(h.output, buffer, sizeof buffer)) > 0) said.append(buffer, std::size_t(n));
  ::close(h.output);
  int status = 0;
  ::waitpid(h.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

std::size_t FileSize(const std::string& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  return ec ? 0 : std::size_t(size);
}
}  // namespace

TEST(TwoSaves, ASaveInAnotherProcessLeavesALongSaveItsTemporaryFile) {
  const std::string folder = MakeTempFolder("motlog-two-saves");
  const std::string page = folder + "/page.htm";
  ASSERT_TRUE(CAtomicFile::WriteAll(CFile::FromNativePath(page), {'o', 'l', 'd'}));

  // The long save has written half of its page and waits; the saves that
  // start after it, of other files and of the same file, run to their end.
  Helper longSave = Start("hold", page);
  ASSERT_GT(longSave.pid, 0);
  char started = 0;
  ASSERT_EQ(::read(longSave.output, &started, 1), 1);
  ASSERT_EQ(started, 'h');
  for (const std::string& other : {folder + "/Van.cmr", folder + "/motlog.crd", page}) {
    SCOPED_TRACE(other);
    Helper save = Start("once", other);
    ASSERT_GT(save.pid, 0);
    std::string said;
    EXPECT_EQ(Finish(save, said), 0) << said;
    EXPECT_EQ(FileSize(other), std::size_t{128} << 10);
  }

  // The long save goes on, and its page is put in place.
  ASSERT_EQ(::write(longSave.input, "\n", 1), 1);
  std::string said;
  EXPECT_EQ(Finish(longSave, said), 0) << said;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(CFile::ReadAll(CFile::FromNativePath(page), bytes, nullptr));
  EXPECT_TRUE(bytes == std::vector<std::uint8_t>(std::size_t{128} << 10, 'h'))
      << "the page holds " << bytes.size() << " bytes, not the long save's";
  // Nothing is left behind.
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    EXPECT_FALSE(CAtomicFile::IsTempName(e.path().filename().string())) << e.path();
  }
  std::filesystem::remove_all(folder);
}
