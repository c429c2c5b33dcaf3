// One save in a process of its own, for the tests of saves side by side.
//   save_helper hold FILE    starts a save of FILE, writes half of it, says
//                            "h" on standard output and waits for a line on
//                            standard input before it writes the rest and
//                            puts the file in place: a long save
//   save_helper once FILE    saves FILE at once
// Exits 0 when the save is in place, 1 with the error on standard error.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "CFile.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::string mode = argv[1];
  const CString path = CFile::FromNativePath(argv[2]);
  const std::string half(64 << 10, mode == "hold" ? 'h' : 'o');
  CAtomicFile file;
  std::string error;
  if (!file.Open(path, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  try {
    file.File().Write(half.data(), half.size());
    if (mode == "hold") {
      if (::write(STDOUT_FILENO, "h", 1) != 1) return 2;
      char line = 0;
      while (::read(STDIN_FILENO, &line, 1) == 1 && line != '\n') {
      }
    }
    file.File().Write(half.data(), half.size());
  } catch (const CFileException& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
  if (!file.Commit(&error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
