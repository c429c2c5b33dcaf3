/*
 * Picks the reader for an export's text and hands back its entries, with the problems sorted by
 * line. ReadFile supplies the bytes. Read with a format checks that choice against what Recognise
 * finds before a reader parses the text; Read without one takes the format from Recognise. A file
 * refused as a whole leaves as a CImportError, while rows that could not be read come back in the
 * problems list. Nothing is kept between calls.
 */
#include "CImportFormat.h"

#include <sys/stat.h>

#include <algorithm>

#include "CCsvReader.h"
#include "CFile.h"
#include "CFuelioReader.h"
#include "CFuellyReader.h"
#include "CLubeLoggerReader.h"

namespace {
// The header that the recognisers compare: blank rows before it are skipped and the spaces around
// its names are cut. Text without a filled row gives an empty header.
std::vector<std::string> FirstRow(std::string_view text) {
  CCsvReader reader(text, CCsvReader::GuessSeparator(text));
  CCsvRow row;
  while (reader.Next(row)) {
    if (!row.IsBlank()) {
      for (std::string& f : row.fields) {
        while (!f.empty() && f.back() == ' ') f.pop_back();
        while (!f.empty() && f.front() == ' ') f.erase(0, 1);
      }
      return row.fields;
    }
  }
  return {};
}
}  // namespace

const std::vector<std::string>& CImportFormat::Names() {
  // The order must follow the enumerators of ImportFormat, because FromName casts the index:
  // "fuelly" is found at 2, which is ImportFormat::fuelly.
  static const std::vector<std::string> names = {"fuelio", "lubelogger", "fuelly", "generic"};
  return names;
}

std::optional<ImportFormat> CImportFormat::FromName(const std::string& name) {
  const std::vector<std::string>& names = Names();
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::nullopt;
  return static_cast<ImportFormat>(it - names.begin());
}

std::string CImportFormat::DisplayName(ImportFormat format) {
  switch (format) {
    case ImportFormat::fuelio:
      return "Fuelio";
    case ImportFormat::lubeLogger:
      return "LubeLogger";
    case ImportFormat::fuelly:
      return "Fuelly";
    case ImportFormat::generic:
      return "CSV";
  }
  return "CSV";
}

std::optional<ImportFormat> CImportFormat::Recognise(std::string_view text) {
  // Fuelio is tested on the whole text, the other two on the first row that is not blank.
  if (CFuelioReader::Recognises(text)) return ImportFormat::fuelio;
  const std::vector<std::string> header = FirstRow(text);
  if (CLubeLoggerReader::Recognise(header) != CLubeLoggerReader::none) {
    return ImportFormat::lubeLogger;
  }
  if (CFuellyReader::Recognise(header) != CFuellyReader::none) return ImportFormat::fuelly;
  return std::nullopt;
}

CImportFile CImportFormat::Read(std::string_view text, ImportFormat format,
                                const CColumnMapping& mapping) {
  // A text file holds no zero bytes; a profile, a picture or a packed file does.
  if (text.find('\0') != std::string_view::npos) {
    throw CImportError(MOTLOG_TEXT("Motlog", "The file is not a text file of records (CSV)."));
  }
  const std::optional<ImportFormat> actual = Recognise(text);
  // Only a clash with a recognised tracker format is refused here. Generic is accepted even for a
  // tracker's file, and text that is not recognised goes on to the chosen reader;
  // CLubeLoggerReader, for one, then throws by itself.
  if (format != ImportFormat::generic && actual && *actual != format) {
    throw CImportError(
        {MOTLOG_TEXT("Motlog", "The file is not a %1 export: it looks like a %2 export."),
         {CMessageText::Value(DisplayName(format)), CMessageText::Value(DisplayName(*actual))}});
  }
  CImportFile file;
  switch (format) {
    case ImportFormat::fuelio:
      file = CFuelioReader::Read(text);
      break;
    case ImportFormat::lubeLogger:
      file = CLubeLoggerReader::Read(text);
      break;
    case ImportFormat::fuelly:
      file = CFuellyReader::Read(text);
      break;
    case ImportFormat::generic:
      file = CGenericCsvReader::Read(text, mapping);
      break;
  }
  std::stable_sort(
      file.problems.begin(), file.problems.end(),
      [](const CImportProblem& a, const CImportProblem& b) { return a.line < b.line; });
  return file;
}

CImportFile CImportFormat::Read(std::string_view text) {
  const std::optional<ImportFormat> format = Recognise(text);
  if (!format) {
    throw CImportError(MOTLOG_TEXT("Motlog",
                                   "The file is not an export of Fuelio, LubeLogger or Fuelly; "
                                   "read it as a generic CSV file with its columns mapped."));
  }
  // Recognise never returns generic, so the default mapping passed on here plays no part.
  return Read(text, *format);
}

std::string CImportFormat::ReadFile(const CString& path) {
  // A pipe or a device could make the reader wait or read without end.
  struct stat st {};
  // A path that stat cannot look up is left to ReadAll below, whose error text becomes the
  // message.
  if (::stat(CFile::NativePath(path).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    throw CImportError({MOTLOG_TEXT("Motlog", "cannot open %1: not a regular file"),
                        {CMessageText::Value(path.ToUtf8())}});
  }
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!CFile::ReadAll(path, bytes, &error, kMaxFileBytes)) {
    throw CImportError(CMessageText::Value(error));
  }
  return std::string(bytes.begin(), bytes.end());
}
