// The whole car log for other programs, as the Export commands of the window
// and motlog-cli write it.
#pragma once

#include <ostream>
#include <string>

#include "CString.h"
#include "CTreePrinter.h"

class CMotlogord;

class CLogExport {
 public:
  // The car profile, every record with all its fields and the six figures
  // (brought up to date first), as one JSON object or a plain listing.
  static void WriteTree(CMotlogord& log, CTreePrinter::Form form, std::ostream& out);
  // The same, by way of a tree per record (CLogTree) printed member by
  // member: the listing's way, and for JSON the reference that the direct
  // writer (CLogJson) is held to.
  static void PrintTrees(CMotlogord& log, CTreePrinter::Form form, std::ostream& out);
  // The records of `kind` (RECORD_ALL, RECORD_FUEL or RECORD_MAINTENANCE) as
  // CSV with one header line (see CRecordTable).
  static void WriteCsv(const CMotlogord& log, int kind, std::ostream& out);

  // Writes the JSON or the CSV of every record to `path`, replacing it
  // atomically; false with `error` when it cannot be written, and the older
  // file stays as it was.
  static bool ExportJson(const CString& path, CMotlogord& log, std::string* error);
  static bool ExportCsv(const CString& path, const CMotlogord& log, std::string* error);
};
