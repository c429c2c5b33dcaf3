// motlog-cli import: the records of another tracker's export file, saved
// as a new profile or merged into an existing one.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "CImportFormat.h"

class CImportCommand {
 public:
  struct Choice {
    std::string in;                      // the export file
    std::string out;                     // the profile to write
    std::string into;                    // the profile to merge into; empty: a new profile
    std::optional<ImportFormat> format;  // null: recognised from the headers
    // The generic CSV: FIELD=COLUMN pairs separated by commas (a column by
    // its header name or its number from 1); empty: guessed from the header.
    std::string map;
    bool noHeader = false;
    // Every format, where the file does not say:
    std::string dateOrder = "auto";  // auto, ymd, dmy or mdy
    std::string decimal;             // "." or ","; empty: from the numbers
    std::string separator;           // ",", ";" or "tab"; empty: guessed
    std::string distance, volume;    // km or mi; l, gal or impgal; empty: the car's
    double startOdometer = 0;        // before the first trip of a log of trips
  };

  // Reads the file, merges, writes `out` atomically and prints what was
  // added and skipped; each row left out, and each row the user should look
  // at, goes to `err` as "IN:LINE: reason". A new profile takes the units
  // the file's numbers are in. Throws CCliError(badFile) when the file
  // cannot be read as the format, none of its rows can be read, its dates
  // need --date-order,
  // the profile to merge into cannot be read, or `out` would replace a file
  // without --into; nothing is written then. Throws CCliError(usage) for a
  // mapping that cannot be understood.
  static void Run(const Choice& choice, std::ostream& out, std::ostream& err);

  // The options every format takes, as chosen.
  static CImportOptions Options(const Choice& choice);
  // The mapping the options give for a file whose text is `text`.
  static CColumnMapping Mapping(const Choice& choice, std::string_view text);
};
