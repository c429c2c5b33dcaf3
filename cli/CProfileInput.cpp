#include "CProfileInput.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "CCliError.h"
#include "CFile.h"
#include "CLocaleFormatter.h"
#include "CProfileFile.h"

namespace {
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
