// motlog-genlog RECORDS OUT.cmr [SEED]: writes a realistic profile of
// RECORDS records, to try the program and the tool with long logs.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CProfileFile.h"
#include "LogGenerator.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "Usage: motlog-genlog RECORDS OUT.cmr [SEED]\n");
    return 1;
  }
  LogGeneratorOptions options;
  options.records = std::atoi(argv[1]);
  if (argc == 4) options.seed = static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10));
  auto log = GenerateLog(options);
  std::string error;
  if (!CProfileFile::Write(CString::FromUtf8(argv[2]), *log, &error)) {
    std::fprintf(stderr, "motlog-genlog: %s\n", error.c_str());
    return 2;
  }
  return 0;
}
