// Reads a profile file for motlog-cli as Open Car Profile reads it: the whole
// log or nothing, its figures brought up to date, its units and currency
// its file's (or, for a file without its own, the settings'). The history
// file is not read. Amounts are shown in the car's currency from then on.
#pragma once

#include <memory>
#include <string>

#include "CMotlogord.h"

class CProfileInput {
 public:
  // Throws CCliError(badFile) naming the file and what is wrong (for a damaged
  // file, what was being read and at which byte offset). Only regular files
  // are read, so that a pipe or a device cannot make the tool wait or read
  // without end.
  static std::unique_ptr<CMotlogord> Open(const std::string& path);
  // The same for a command that reads one profile: the log lives until the
  // process ends, which takes its memory back at once instead of the log
  // taking itself apart record by record. A build with a sanitizer takes
  // it apart in EndOfRun, so that the leak check sees every byte given back.
  static CMotlogord& OpenForRun(const std::string& path);
  static void EndOfRun();
};
