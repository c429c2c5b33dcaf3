// The export formats Motlog reads, told apart by their first lines, and the
// one way in: the file's bytes to entries and problems, by the reader of its
// format.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CGenericCsvReader.h"
#include "CImportTypes.h"

class CUserPreferences;

enum class ImportFormat { fuelio, lubeLogger, fuelly, motlog, generic };

class CImportFormat {
 public:
  // "fuelio", "lubelogger", "fuelly", "motlog", "generic": the names the
  // command line takes, in the order of ImportFormat.
  static const std::vector<std::string>& Names();
  static std::optional<ImportFormat> FromName(const std::string& name);
  static std::string DisplayName(ImportFormat format);

  // The format whose headers the text begins with; null when none of the
  // trackers' (a generic CSV file needs its columns mapped).
  static std::optional<ImportFormat> Recognise(std::string_view text);
  // The name of another layout that the text is, which Motlog reads as a
  // generic CSV file with the columns its header suggests: "Drivvo" for a
  // Drivvo export; empty for any other text.
  static std::string OtherLayout(std::string_view text);
  // The part of the text that holds the table a generic CSV reading reads:
  // the text, or of a Drivvo export with sections its refuelling section,
  // the lines before it blank, so that the line numbers stay the file's.
  static std::string TableText(std::string_view text);
  // The mapping for a text of OtherLayout: the suggested columns and
  // `options`.
  static CColumnMapping LayoutMapping(std::string_view text, const CImportOptions& options);

  // Reads the text as `format` (the generic CSV through `mapping`; a
  // tracker's file with the mapping's options), with the problems in line
  // order. Throws CImportError when the text is not of that format, saying
  // which format it looks like, or not text at all, or when no row of it
  // can be read; CImportDateOrderError when the options leave the order of
  // day and month to a file that cannot tell it.
  static CImportFile Read(std::string_view text, ImportFormat format,
                          const CColumnMapping& mapping = CColumnMapping());
  // Reads the text in the format it is recognised as, or of OtherLayout
  // through LayoutMapping; throws CImportError when it is none of them.
  static CImportFile Read(std::string_view text, const CImportOptions& options = CImportOptions());

  // The car whose units the records take, once the file's own are known:
  // a new car may take the file's.
  using CarOf = std::function<const CUserPreferences&(const CImportFile& file)>;
  // Reads the text as Read does, making each row into its record as it is
  // read, so that no list of every row's entry is held: the records are
  // those CImportMerge::MakeRecords makes of the entries Read gives, in the
  // units of the car `carOf` gives, and the file's problems the same.
  static CImportRecords ReadRecords(std::string_view text, ImportFormat format,
                                    const CColumnMapping& mapping, const CarOf& carOf);
  static CImportRecords ReadRecords(std::string_view text, const CImportOptions& options,
                                    const CarOf& carOf);

  // The largest file read: far more than years of records (over half a
  // million rows of Motlog's own CSV).
  static constexpr std::size_t kMaxFileBytes = 64u << 20;
  // Reads the file at `path` whole. Throws CImportError when it cannot be
  // read or is larger than kMaxFileBytes, naming the limit.
  static std::string ReadFile(const CString& path);

 private:
  // Reads the text as `format`, its entries to `sink`.
  static CImportFile ReadInto(std::string_view text, ImportFormat format,
                              const CColumnMapping& mapping, CImportSink& sink);
  // The format and mapping a text is read with by the Read that recognises it.
  static std::pair<ImportFormat, CColumnMapping> Choose(std::string_view text,
                                                        const CImportOptions& options);
};
