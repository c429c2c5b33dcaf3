#include "CHtmlReport.h"

#include <charconv>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "CChartSvg.h"
#include "CFile.h"
#include "CLocaleFormatter.h"
#include "CLogStatistics.h"
#include "CMotlogord.h"
#include "CRecordFields.h"
#include "CTextFile.h"

namespace {
constexpr std::u16string_view kCell = u"</TD><TD>";
const char* const kFont = "<font face=\"Arial, Helvetica, sans-serif\">";

CString Tabs(int count) { return CString(u'\t', count); }

// The banner's two pictures, our own 64 by 64 drawings written into the
// page as data addresses, so that the page needs no files beside it. Their
// '<', '>' and '#' are percent-encoded, as an address wants them.
const char* const kSteeringWheel =
    "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='64' height='64' "
    "viewBox='0 0 64 64'%3E%3Cg fill='none' stroke='%2323323f' stroke-width='5'%3E"
    "%3Ccircle cx='32' cy='32' r='26'/%3E%3Cpath d='M7 30h19M38 30h19M32 38v19'/%3E%3C/g%3E"
    "%3Ccircle cx='32' cy='32' r='7' fill='%2323323f'/%3E%3C/svg%3E";
const char* const kCar =
    "data:image/svg+xml,%3Csvg xmlns='http://www.w3.org/2000/svg' width='64' height='64' "
    "viewBox='0 0 64 64'%3E%3Cpath d='M4 42l3-11 10-3 9-10h15l11 10 7 2 1 12z' fill='%232f6f9f'/%3E"
    "%3Cpath d='M28 21h7v7H21zM39 21h2l7 7H39z' fill='%23d8e6f0'/%3E%3Cg fill='%2323323f' "
    "stroke='%23f4f1e8' stroke-width='2'%3E%3Ccircle cx='17' cy='43' r='7'/%3E"
    "%3Ccircle cx='47' cy='43' r='7'/%3E%3C/g%3E%3C/svg%3E";

// `text` as HTML shows it literally (see CHtmlReport::EscapeText), handed to
// `add` in pieces: runs of plain characters and the replacements between them.
template <typename Add>
void Escape(std::u16string_view in, Add&& add) {
  std::size_t plain = 0;  // start of the run not handed on yet
  for (std::size_t i = 0; i < in.size(); ++i) {
    std::u16string_view replacement;
    std::size_t next = i + 1;
    switch (in[i]) {
      case u'&':
        replacement = u"&amp;";
        break;
      case u'<':
        replacement = u"&lt;";
        break;
      case u'>':
        replacement = u"&gt;";
        break;
      case u'"':
        replacement = u"&quot;";
        break;
      case u'\r':
        // A browser shows a bare line break inside a cell as a space.
        if (i + 1 < in.size() && in[i + 1] == u'\n') {
          replacement = u"<BR>\r\n";
          next = i + 2;
        } else {
          replacement = u"<BR>\r";
        }
        break;
      case u'\n':
        replacement = u"<BR>\n";
        break;
      default:
        continue;
    }
    if (i > plain) add(in.substr(plain, i - plain));
    add(replacement);
    plain = next;
    i = next - 1;
  }
  if (plain < in.size()) add(in.substr(plain));
}

void WriteEscaped(CTextFile& file, std::u16string_view text) {
  Escape(text, [&file](std::u16string_view piece) { file.WriteText(piece); });
}

void WriteInteger(CTextFile& file, long long value) {
  char text[24];
  file.WriteAscii(std::string_view(text, std::to_chars(text, text + sizeof text, value).ptr));
}

void Cell(CTextFile& file) { file.WriteText(kCell); }

// The formatter's dates and amounts with the locale's conventions read once
// (a page is written in one go, the locale unchanged), each made in a
// scratch text that keeps its room.
class Texts {
 public:
  std::u16string_view Date(CTime date) {
    m_text.clear();
    m_dates.Append(m_text, date.GetLocalTm());
    return m_text;
  }
  std::u16string_view Amount(float amount) {
    m_text.clear();
    m_money.Append(m_text, amount);
    return m_text;
  }

 private:
  const CLocaleFormatter::DateForm m_dates;
  // The page writes its numbers without digit groups, and its amounts too.
  const CLocaleFormatter::MoneyForm m_money{0, false};
  std::u16string m_text;
};

// The record's cells as its kind's table places them on the page, with
// the texts the user typed escaped, written straight into the file; a flag
// shows as yes or no.
void WriteRow(CTextFile& file, Texts& texts, const CRecordBase& record,
              const CUserPreferences& prefs) {
  bool first = true;
  for (const CRecordField* field : CRecordFields::PageCells(record.GetType())) {
    if (!first) Cell(file);
    first = false;
    if (field->pageText != nullptr) {
      WriteEscaped(file, field->pageText(record, prefs).str());
      continue;
    }
    field->VisitValue(record, COverloaded{
                                  [&](std::u16string_view v) { WriteEscaped(file, v); },
                                  [&](float v) {
                                    if (field->unit == CFieldUnit::money) {
                                      file.WriteText(texts.Amount(v));
                                    } else {
                                      file.WriteFixed(v, field->decimals);
                                    }
                                  },
                                  [&](long long v) { WriteInteger(file, v); },
                                  [&](bool v) { file.WriteAscii(v ? "yes" : "no"); },
                                  [&](CTime v) { file.WriteText(texts.Date(v)); },
                              });
  }
}

// The heading row of the table of `kind`'s records.
CString HeadingRow(DWORD kind) {
  std::u16string row = u"<TR>";
  for (const CRecordField* field : CRecordFields::PageCells(kind)) {
    row += u"<TD><B>";
    row += field->pageHeading;
    row += u"</B></TD>";
  }
  return CString(row + u"</TR>");
}

void WriteRows(CTextFile& file, const CMotlogord& log, int count, DWORD type) {
  const CString cell(kCell);
  Texts texts;
  for (int i = 0; i < count; ++i) {
    CRecordBase* record = log.GetRecord(i);
    if (record->GetType() != type) continue;
    file.WriteLine(u"<TR><TD>");
    record->SetSeparator(cell);
    WriteRow(file, texts, *record, *log.GetPrefs());
    file.EndLine();
    file.WriteLine(u"</TD></TR>");
  }
}
}  // namespace

CString CHtmlReport::GetHeadText() {
  return "<html><head><title>Motlog Log Report</title>" + Tabs(13) +
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-16\">" + Tabs(7) +
         "</head><body bgcolor=\"#FFFFFF\">" + Tabs(18) + kFont;
}

CString CHtmlReport::GetBannerText() {
  return "<table border=\"0\" cellpadding=\"2\">" + Tabs(15) + "<tr>" + Tabs(25) +
         "<td><img src=\"" + kSteeringWheel +
         "\" width=\"64\" height=\"64\" align=\"middle\" alt=\"Steering wheel\"></td>" + Tabs(7) +
         "<td valign=\"top\"><div align=\"center\"><font face=\"Arial, Helvetica, sans-serif\" "
         "size=\"+1\"><br>" +
         Tabs(6) +
         "Motlog for Windows Mobile</font><font face=\"Arial, Helvetica, "
         "sans-serif\"></div></td>" +
         Tabs(8) + "<td ><img src=\"" + kCar + "\" width=\"64\" height=\"64\" alt=\"Car\"></td>" +
         Tabs(9) + "</tr>" + Tabs(25) + "</table>";
}

CString CHtmlReport::GetFooterText(const CString& guideUrl) {
  return "<font face=\"Arial, Helvetica, sans-serif\" size=\"-1\"><BR>Generated by "
         "Motlog<BR>For the latest updates, visit the " +
         Tabs(3) + "<A HREF=\"" + EscapeText(guideUrl) +
         "\">Motlog support page.</A> </FONT></body></html>\r\n";
}

CString CHtmlReport::EscapeText(const CString& text) {
  std::u16string out;
  out.reserve(text.str().size());
  Escape(text.str(), [&out](std::u16string_view piece) { out += piece; });
  return CString(std::move(out));
}

void CHtmlReport::WritePage(CTextFile& file, CMotlogord& log, const CString& guideUrl) {
  file.WriteByteOrderMark();
  file.WriteLine(GetHeadText() + GetBannerText());
  log.WriteHtmlBody(&file, "\t");
  CChartSvg::WriteCharts(file, log);
  WriteStatistics(file, log);
  file.WriteLine(GetFooterText(guideUrl));
  file.FlushLines();
}

void CHtmlReport::WriteStatistics(CTextFile& file, CMotlogord& log) {
  const CLogStatistics statistics(log);
  const CUserPreferences& prefs = *log.GetPrefs();
  file.WriteLine(CString("<BR></font>") +
                 "<font face=\"Arial, Helvetica, sans-serif\" size=\"+1\">Statistics</font>" +
                 kFont);
  file.WriteLine(u"<TABLE>");
  // A column per year that holds a record, then one over all of them.
  std::vector<const CLogStatistics::Period*> periods;
  for (const CLogStatistics::Period& year : statistics.Years()) periods.push_back(&year);
  periods.push_back(&statistics.All());
  CString heading = "<TR><TD></TD>";
  for (const CLogStatistics::Period* period : periods) {
    heading += period->year == 0 ? CString("<TD><B>All</B></TD>")
                                 : CString::Format("<TD><B>%d</B></TD>", period->year);
  }
  file.WriteLine(heading + "</TR>");
  for (const CLogStatistics::Row& row : CLogStatistics::Rows()) {
    CString line = "<TR><TD><B>" + EscapeText(CLogStatistics::Label(row, prefs)) + "</B></TD>";
    for (const CLogStatistics::Period* period : periods) {
      line += "<TD>" + EscapeText(CLogStatistics::Text(row, *period, prefs, false)) + "</TD>";
    }
    file.WriteLine(line + "</TR>");
  }
  file.WriteLine(u"</TABLE>");
}

bool CHtmlReport::Export(const CString& path, CMotlogord& log, std::string* error,
                         const CString& guideUrl) noexcept {
  try {
    CAtomicFile out;
    if (!out.Open(path, error)) return false;
    CTextFile text(out.File());
    WritePage(text, log, guideUrl);
    return out.Commit(error);
  } catch (const std::exception& e) {
    // The uncommitted temporary file is removed; the old page stays.
    if (error != nullptr) *error = e.what();
  } catch (...) {
    if (error != nullptr) *error = "cannot write the page";
  }
  return false;
}

// The car log writes its own part of the page. Defined with the reports, so
// that the model does not depend on them.
void CMotlogord::WriteHtmlBody(CTextFile* file, const CString& /*separator*/) {
  // Whatever the caller passes, the fields are separated by a cell boundary.
  // The fill-ups' economies are those of their tanks, brought up to date.
  Recompute();
  const CCarProfile& car = m_profile;
  // A car that shows its economy in a form of its own (L/100 km, mpg) has
  // the summary's two economy figures under its name, in that form.
  CString economy;
  if (!m_prefs.GetEconomyForm().IsEmpty()) {
    const CString label = CHtmlReport::EscapeText(m_prefs.GetEconomyLabel());
    economy = CString::Format(
        "<font face=\"Arial, Helvetica, sans-serif\">Average economy %.1f %s, last full tank "
        "%.1f %s</font><BR>",
        m_prefs.ShowEconomy(GetEconomy()), label, m_prefs.ShowEconomy(GetLastEconomy()), label);
  }
  file->WriteLine(CString::Format(
      "</font><font face=\"Arial, Helvetica, sans-serif\" size=\"+1\">Data Log for "
      "%s</font><BR><font face=\"Arial, Helvetica, sans-serif\">%.0f %s %s</font><BR>%s<font "
      "face=\"Arial, Helvetica, sans-serif\">",
      CHtmlReport::EscapeText(car.GetName()), static_cast<double>(car.GetYear()),
      CHtmlReport::EscapeText(car.GetMake()), CHtmlReport::EscapeText(car.GetModel()), economy));
  const int count = GetRecordCount();
  file->WriteLine(CString("<BR></font>") +
                  "<font face=\"Arial, Helvetica, sans-serif\" size=\"+1\">Fuel Records</font>" +
                  kFont);
  file->WriteLine(u"<TABLE>");
  file->WriteLine(HeadingRow(RECORD_FUEL));
  WriteRows(*file, *this, count, RECORD_FUEL);
  file->WriteLine(u"</TABLE>");
  file->WriteLine(
      CString("<BR></font>") +
      "<font face=\"Arial, Helvetica, sans-serif\" size=\"+1\">Maintenance Records</font>" + kFont);
  file->WriteLine(u"<TABLE>");
  file->WriteLine(HeadingRow(RECORD_MAINTENANCE));
  WriteRows(*file, *this, count, RECORD_MAINTENANCE);
  file->WriteLine(u"</TABLE>");
}
