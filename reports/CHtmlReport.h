// CHtmlReport: the HTML page of a whole car log (fixed head and banner, the
// car, a table of fill-ups, a table of service visits, fixed footer), as the
// Export HTML command writes it.
#pragma once

#include <string>

#include "CString.h"

class CMotlogord;
class CTextFile;

class CHtmlReport {
 public:
  // The footer's "Motlog support page." link: the user guide the program
  // ships, referred to by bare file name like the banner's two pictures.
  static constexpr const char* SUPPORT_URL = "user-guide.html";

  // The first line of the page: the head text directly followed by the
  // banner text.
  static CString GetHeadText();
  static CString GetBannerText();
  // The last line; it ends with its own CR LF, so the page ends with two.
  static CString GetFooterText();

  // `text` as HTML shows it literally: & < > and " escaped, and every line
  // break (CR LF, LF or CR) kept and preceded by <BR>, so that it also
  // breaks the line in a browser.
  static CString EscapeText(const CString& text);

  // Writes the whole page into the open `file`: byte-order mark, head and
  // banner, the log's body (CMotlogord::WriteHtmlBody), footer. The records
  // keep the cell separator as their row separator afterwards. Throws
  // CFileException when a write fails.
  static void WritePage(CTextFile& file, CMotlogord& log);

  // Writes the page to `path`, replacing an existing file only once the
  // whole page is on disk; a failure leaves any older file untouched.
  // Returns false with a one-line `error` instead of throwing.
  static bool Export(const CString& path, CMotlogord& log, std::string* error) noexcept;
};
