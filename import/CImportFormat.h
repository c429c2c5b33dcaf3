// The export formats Motlog reads, told apart by their first lines, and the
// one way in: the file's bytes to entries and problems, by the reader of its
// format.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CGenericCsvReader.h"
#include "CImportTypes.h"

enum class ImportFormat { fuelio, lubeLogger, fuelly, generic };

class CImportFormat {
 public:
  // "fuelio", "lubelogger", "fuelly", "generic": the names the command line takes.
  static const std::vector<std::string>& Names();
  static std::optional<ImportFormat> FromName(const std::string& name);
  static std::string DisplayName(ImportFormat format);

  // The format whose headers the text begins with; null when none of the
  // trackers' (a generic CSV file needs its columns mapped).
  static std::optional<ImportFormat> Recognise(std::string_view text);

  // Reads the text as `format` (the generic CSV through `mapping`), with the
  // problems in line order. Throws CImportError when the text is not of that
  // format, saying which format it looks like, or not text at all.
  static CImportFile Read(std::string_view text, ImportFormat format,
                          const CColumnMapping& mapping = CColumnMapping());
  // Reads the text in the format it is recognised as; throws CImportError
  // when it is none of the trackers' formats.
  static CImportFile Read(std::string_view text);

  // The largest file read: far more than years of records.
  static constexpr std::size_t kMaxFileBytes = 64u << 20;
  // Reads the file at `path` whole. Throws CImportError when it cannot be
  // read or is larger than kMaxFileBytes.
  static std::string ReadFile(const CString& path);
};
