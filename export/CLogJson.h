// The car log as one JSON object (profile, records, figures), written
// straight from the records: the same bytes as the trees of CLogTree printed
// by CTreePrinter, without a tree per record, in pieces of about a mebibyte.
#pragma once

#include <ostream>

class CMotlogord;

class CLogJson {
 public:
  // Brings the figures up to date first. A failing stream is left failing;
  // the caller looks at it.
  static void Write(CMotlogord& log, std::ostream& out);
};
