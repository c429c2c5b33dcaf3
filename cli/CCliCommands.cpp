#include "CCliCommands.h"

#include "CCliError.h"
#include "CLogTree.h"
#include "CProfileFile.h"
#include "CProfileInput.h"
#include "CSummaryPanel.h"
#include "CTreePrinter.h"
#include "CValueText.h"

void CCliCommands::Show(const std::string& file, bool json, std::ostream& out) {
  const auto log = CProfileInput::Open(file);
  const auto tree = CLogTree::Build(*log);
  if (json) {
    CTreePrinter::PrintJson(out, tree);
  } else {
    CTreePrinter::PrintText(out, tree);
  }
}

void CCliCommands::Resave(const std::string& in, const std::string& out) {
  const auto log = CProfileInput::Open(in);
  std::string error;
  if (!CProfileFile::Write(CString::FromUtf8(out), *log, &error)) {
    throw CCliError(CCliError::badFile, error);
  }
}

void CCliCommands::Summary(const std::string& file, std::ostream& out) {
  const auto log = CProfileInput::Open(file);
  // The name is the user's text; keep it on its one line.
  bool name = true;
  for (const CString& line : CSummaryPanel::Texts(*log)) {
    out << (name ? CValueText::Printable(line) : line.ToUtf8()) << '\n';
    name = false;
  }
}
