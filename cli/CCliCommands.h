// The commands of motlog-cli. Each reads its profile file first and throws
// CCliError(badFile) before producing anything when the file cannot be read.
#pragma once

#include <ostream>
#include <string>

class CCliCommands {
 public:
  // The car profile, every record with all its fields and the six figures:
  // a plain listing, or one JSON object.
  static void Show(const std::string& file, bool json, std::ostream& out);
  // Writes the log read from `in` to `out` as the program saves a profile
  // file. `out` is replaced atomically and left alone when `in` is unreadable.
  static void Resave(const std::string& in, const std::string& out);
  // The six summary panel texts, one per line.
  static void Summary(const std::string& file, std::ostream& out);
};
