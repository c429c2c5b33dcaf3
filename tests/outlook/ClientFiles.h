// Files as calendar programs rewrite the store's appointments: the time in a
// named zone, in the ways Thunderbird, Evolution, Outlook and a server that
// drops the zone's description write it.
#pragma once

#include <string>
#include <utility>

#include "Types.h"

// The zones' descriptions as calendar programs put them into a file.
inline const std::string kNewYorkRules =
    "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nTZNAME:EDT\r\n"
    "DTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nTZNAME:EST\r\n"
    "DTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\r\nEND:STANDARD\r\n";
inline const std::string kKolkataRules =
    "BEGIN:STANDARD\r\nTZOFFSETFROM:+0530\r\nTZOFFSETTO:+0530\r\nTZNAME:IST\r\n"
    "DTSTART:19700101T000000\r\nEND:STANDARD\r\n";
// Outlook names zones its own way and starts their rules in 1601.
inline const std::string kOutlookEasternRules =
    "BEGIN:STANDARD\r\nDTSTART:16011104T020000\r\nRRULE:FREQ=YEARLY;BYDAY=1SU;BYMONTH=11\r\n"
    "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
    "BEGIN:DAYLIGHT\r\nDTSTART:16010311T020000\r\nRRULE:FREQ=YEARLY;BYDAY=2SU;BYMONTH=3\r\n"
    "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\n";
inline const std::string kOutlookIndiaRules =
    "BEGIN:STANDARD\r\nDTSTART:16010101T000000\r\nTZOFFSETFROM:+0530\r\nTZOFFSETTO:+0530\r\n"
    "END:STANDARD\r\n";

enum class Style {
  thunderbird,  // TZID=America/New_York with the zone's VTIMEZONE
  evolution,    // TZID=/freeassociation.sourceforge.net/America/New_York with its VTIMEZONE
  outlook,      // TZID=Eastern Standard Time, known only from the file's VTIMEZONE
  bareName,     // TZID=America/New_York without a VTIMEZONE (a server that dropped it)
};

// The VTIMEZONE (if the style writes one) and the TZID for `zone`
// ("America/New_York" or "Asia/Kolkata").
inline std::pair<std::string, std::string> ZoneAs(Style style, const std::string& zone) {
  const bool newYork = zone == "America/New_York";
  const std::string& rules = newYork ? kNewYorkRules : kKolkataRules;
  switch (style) {
    case Style::thunderbird:
      return {"BEGIN:VTIMEZONE\r\nTZID:" + zone + "\r\nX-LIC-LOCATION:" + zone + "\r\n" + rules +
                  "END:VTIMEZONE\r\n",
              zone};
    case Style::evolution: {
      const std::string tzid = "/freeassociation.sourceforge.net/" + zone;
      return {"BEGIN:VTIMEZONE\r\nTZID:" + tzid + "\r\nX-LIC-LOCATION:" + zone + "\r\n" + rules +
                  "END:VTIMEZONE\r\n",
              tzid};
    }
    case Style::outlook: {
      const std::string tzid = newYork ? "Eastern Standard Time" : "India Standard Time";
      return {"BEGIN:VTIMEZONE\r\nTZID:" + tzid + "\r\n" +
                  (newYork ? kOutlookEasternRules : kOutlookIndiaRules) + "END:VTIMEZONE\r\n",
              tzid};
    }
    case Style::bareName:
      break;
  }
  return {"", zone};
}

// An appointment of the program as a client rewrites it: `wallClock`
// (YYYYMMDDTHHMMSS) in `zone`, written in `style`.
inline std::string Rewritten(DWORD oid, Style style, const std::string& zone,
                             const std::string& wallClock) {
  const auto [vtimezone, tzid] = ZoneAs(style, zone);
  const std::string quoted = tzid.find(' ') != std::string::npos ? "\"" + tzid + "\"" : tzid;
  return "BEGIN:VCALENDAR\r\nPRODID:-//Some Client//EN\r\nVERSION:2.0\r\n" + vtimezone +
         "BEGIN:VEVENT\r\nCREATED:20040301T093000Z\r\nLAST-MODIFIED:20040302T101500Z\r\n"
         "DTSTAMP:20040302T101500Z\r\nUID:motlog-" +
         std::to_string(oid) + "\r\nSUMMARY:Acme Roadster: Oil Change\r\nDTSTART;TZID=" + quoted +
         ":" + wallClock + "\r\nDTEND;TZID=" + quoted + ":" + wallClock +
         "\r\nCATEGORIES:Motlog\r\nX-MOZ-GENERATION:2\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

inline const char* Name(Style style) {
  switch (style) {
    case Style::thunderbird:
      return "thunderbird";
    case Style::evolution:
      return "evolution";
    case Style::outlook:
      return "outlook";
    case Style::bareName:
      return "bare name";
  }
  return "";
}

inline constexpr Style kStyles[] = {Style::thunderbird, Style::evolution, Style::outlook,
                                    Style::bareName};
