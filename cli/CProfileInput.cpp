#include "CProfileInput.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "CCliError.h"
#include "CFile.h"
#include "CLocaleFormatter.h"
#include "CProfileFile.h"

namespace {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kTakeApartAtEnd = true;
#else
constexpr bool kTakeApartAtEnd = false;
#endif

// The logs of OpenForRun, never destroyed with the other statics.
std::vector<std::unique_ptr<CMotlogord>>& KeptLogs() {
  static auto* logs = new std::vector<std::unique_ptr<CMotlogord>>;
  return *logs;
}

std::string OneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}
}  // namespace

std::unique_ptr<CMotlogord> CProfileInput::Open(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    throw CCliError(CCliError::badFile, "cannot open " + path + ": " + std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) {
    throw CCliError(CCliError::badFile, "cannot open " + path + ": not a regular file");
  }
  CProfileFile::Status status = CProfileFile::Status::ok;
  std::string error;
  std::unique_ptr<CMotlogord> log =
      CProfileFile::Read(CFile::FromNativePath(path), &status, &error);
  if (!log) throw CCliError(CCliError::badFile, OneLine(error));
  log->GetMaxOdometer();  // as Open does: the figures are recomputed before use
  // Its amounts are shown in its own currency.
  CLocaleFormatter::SetCurrencySymbol(log->GetPrefs()->GetCarCurrency().symbol);
  return log;
}

CMotlogord& CProfileInput::OpenForRun(const std::string& path) {
  std::vector<std::unique_ptr<CMotlogord>>& logs = KeptLogs();
  logs.push_back(Open(path));
  return *logs.back();
}

void CProfileInput::EndOfRun() {
  // Otherwise they stay reachable until the process ends, and the system
  // takes their memory back in one piece.
  if (kTakeApartAtEnd) KeptLogs().clear();
}
