// CHtmlReport: the HTML page of a whole car log (fixed head and banner, the
// car, a table of fill-ups, a table of service visits, the charts, the
// statistics, fixed footer), as the Export HTML command writes it.
#pragma once

#include <string>

#include "CString.h"

class CMotlogord;
class CTextFile;

class CHtmlReport {
 public:
  // The footer's "Motlog support page." link where the caller gives none:
  // the user guide as the installed package keeps it. The program and the
  // tool pass the address of the guide they ship (UserGuideUrl).
  static constexpr const char* INSTALLED_GUIDE_URL = "file:///usr/share/doc/motlog/user-guide.html";

  // The first line of the page: the head text directly followed by the
  // banner text.
  static CString GetHeadText();
  static CString GetBannerText();
  // The last line, linking to `guideUrl`; it ends with its own CR LF, so
  // the page ends with two.
  static CString GetFooterText(const CString& guideUrl = INSTALLED_GUIDE_URL);

  // `text` as HTML shows it literally: & < > and " escaped, and every line
  // break (CR LF, LF or CR) kept and preceded by <BR>, so that it also
  // breaks the line in a browser.
  static CString EscapeText(const CString& text);

  // Writes the whole page into the open `file`: byte-order mark, head and
  // banner, the log's body (CMotlogord::WriteHtmlBody), footer. The records
  // keep the cell separator as their row separator afterwards. Throws
  // CFileException when a write fails.
  static void WritePage(CTextFile& file, CMotlogord& log,
                        const CString& guideUrl = INSTALLED_GUIDE_URL);

  // The statistics of the log (CLogStatistics) under a heading of their
  // own: a table with a column per year and one over all, a line per figure.
  // The page writes them after its charts.
  static void WriteStatistics(CTextFile& file, CMotlogord& log);

  // Writes the page to `path`, replacing an existing file only once the
  // whole page is on disk; a failure leaves any older file untouched.
  // Returns false with a one-line `error` instead of throwing.
  static bool Export(const CString& path, CMotlogord& log, std::string* error,
                     const CString& guideUrl = INSTALLED_GUIDE_URL) noexcept;
};
