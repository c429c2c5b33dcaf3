/*
 * Turns a car log into JSON, a text listing or CSV, on a stream or in a file. JSON goes to the
 * direct writer, the listing is printed from trees one record at a time, and CSV rows come from a
 * record table. The file exports build the complete text in memory first and only then replace the
 * target.
 */
#include "CLogExport.h"

#include <sstream>
#include <vector>

#include "CCsvWriter.h"
#include "CFile.h"
#include "CLogJson.h"
#include "CLogTree.h"
#include "CMotlogord.h"
#include "CRecordTable.h"

void CLogExport::WriteTree(CMotlogord& log, CTreePrinter::Form form, std::ostream& out) {
  if (form == CTreePrinter::json) {
    CLogJson::Write(log, out);
  } else {
    PrintTrees(log, form, out);
  }
}

void CLogExport::PrintTrees(CMotlogord& log, CTreePrinter::Form form, std::ostream& out) {
  // One record at a time: a long log is not copied into a second structure.
  CTreePrinter printer(out, form);
  printer.Begin();
  printer.Member("profile", CLogTree::Profile(*log.GetProfile()));
  // The emptiness given here has to agree with the loop below, since the printer writes the
  // brackets from it.
  printer.BeginArray("records", log.GetRecordCount() == 0);
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    printer.Element(CLogTree::Record(i, *log.GetRecord(i)));
  }
  printer.EndArray();
  printer.Member("figures", CLogTree::Figures(log));
  printer.Member("units", CLogTree::Units(*log.GetPrefs()));
  printer.End();
}

void CLogExport::WriteCsv(const CMotlogord& log, int kind, std::ostream& out) {
  // The writer's destructor flushes the last rows on return, so a caller such as ExportCsv may
  // read the stream straight afterwards.
  CCsvWriter csv(out);
  const CRecordTable table(static_cast<DWORD>(kind), log.GetPrefs()->GetCarCurrency().Name());
  table.WriteHeader(csv);
  for (int i = 0; i < log.GetRecordCount(); ++i) table.WriteRow(csv, i, *log.GetRecord(i));
}

namespace {
bool WriteText(const CString& path, const std::string& text, std::string* error) {
  return CAtomicFile::WriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()), error);
}
}  // namespace

bool CLogExport::ExportJson(const CString& path, CMotlogord& log, std::string* error) {
  std::ostringstream out;
  WriteTree(log, CTreePrinter::json, out);
  return WriteText(path, out.str(), error);
}

bool CLogExport::ExportCsv(const CString& path, const CMotlogord& log, std::string* error) {
  std::ostringstream out;
  WriteCsv(log, RECORD_ALL, out);
  return WriteText(path, out.str(), error);
}
