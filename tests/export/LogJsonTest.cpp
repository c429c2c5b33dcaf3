// The JSON of the whole log, written straight from the records, against the
// same log's trees (CLogTree) printed member by member (CTreePrinter).
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <sstream>
#include <string>

#include "CLogJson.h"
#include "CLogExport.h"
#include "CMotlogord.h"
#include "RandomValues.h"
#include "CValueText.h"
#include "TestRecords.h"

namespace {
// Checks that two writers of a log's JSON agree byte for byte, and that date texts match what
// printf gives. Seeded generators fill a profile and its records with awkward texts, numbers and
// dates; the finished log then goes through both writers, and the first differing byte is
// reported. Equality alone would miss an error common to both, so the units test also compares the
// end of the text with a written-out literal.
std::string TreeJson(CMotlogord& log) {
  std::ostringstream out;
  CLogExport::PrintTrees(log, CTreePrinter::json, out);
  return out.str();
}

std::string DirectJson(CMotlogord& log) {
  std::ostringstream out;
  CLogJson::Write(log, out);
  return out.str();
}

// Control characters, quotes, backslashes, accents, characters outside the
// basic plane and surrogates without their other half.
CString AnyText(std::mt19937& random) {
  // Units are drawn singly, so 0xD83D directly followed by 0xDE97 forms a valid pair, while the
  // reverse order leaves two lone surrogates.
  static const char16_t kUnits[] = {0,      1,      8,      9,      10,     12,     13,
                                    0x1F,   u' ',   u'"',   u'\\',  u'/',   0x7F,   0x80,
                                    0x9F,   0xE9,   0x7FF,  0x800,  0x20AC, 0xFFFD, 0xFFFF,
                                    0xD83D, 0xDE97, 0xDBFF, 0xDC00, u'a',   u'Z',   u'<'};
  std::u16string text;
  // The length runs from 0 to 11, so empty texts occur too.
  const unsigned length = random() % 12;
  for (unsigned i = 0; i < length; ++i) text += kUnits[random() % std::size(kUnits)];
  return CString(std::move(text));
}

// InitNew comes first so that the random values set after it are the ones that stay.
void FillProfile(std::mt19937& random, CCarProfile& profile) {
  profile.InitNew();
  profile.SetName(AnyText(random));
  profile.SetMake(AnyText(random));
  profile.SetModel(AnyText(random));
  profile.SetYear(AnyFloat(random));
  profile.SetVIN(AnyText(random));
  profile.SetPurchaseDate(CTime(static_cast<DWORD>(random())));
  profile.SetDealership(AnyText(random));
  profile.SetOriginalOdometer(AnyFloat(random));
}

std::unique_ptr<CRecordBase> AnyRecord(std::mt19937& random) {
  const CTime date(static_cast<DWORD>(random()));
  if (random() % 3 == 0) {
    auto service = Service(date, AnyFloat(random), AnyFloat(random));
    service->SetNote(AnyText(random));
    service->SetItem(AnyText(random));
    service->SetShop(AnyText(random));
    service->SetLaborCost(AnyFloat(random));
    service->SetPartsCost(AnyFloat(random));
    service->SetNextServiceDate(CTime(static_cast<DWORD>(random())));
    service->SetNextOdometer(AnyFloat(random));
    // Draws above 0x7FFFFFFF turn negative in the cast, so negative lengths are written as well.
    service->SetWarrantyLength(static_cast<int>(random()));
    service->SetAppointment(random() % 2);
    service->SetAppointmentOid(random());
    service->SetTaskOid(random());
    service->SetTaskRequested(random() % 2);
    service->SetTaskArmed(random() % 2);
    return service;
  }
  auto fill = Fill(date, AnyFloat(random), AnyFloat(random), AnyFloat(random), AnyFloat(random));
  fill->SetNote(AnyText(random));
  fill->SetConditions(AnyText(random));
  fill->SetStartUnknown(random() % 2);
  fill->SetPartialFill(random() % 2);
  fill->SetEconomy(AnyFloat(random));
  return fill;
}
}  // namespace

TEST(LogJson, TheDirectWriterWritesTheTreesBytesOnRandomLogs) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    // Each seed gets its own generator, so the seed named in a failure can be run again without
    // the ones before it.
    std::mt19937 random(seed);
    CMotlogord log;
    FillProfile(random, *log.GetProfile());
    // Empty logs, small ones, and one larger than the writer's pieces.
    const int count = seed == 1 ? 0 : seed == 2 ? 5000 : static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) log.AddRecord(AnyRecord(random));
    // Bringing the figures up to date recomputes the records' economies:
    // both writers see the log as an opened profile has it.
    log.GetEconomy();
    const std::string tree = TreeJson(log);
    const std::string direct = DirectJson(log);
    // Everything below runs only on a mismatch, and FAIL then leaves the test at the first bad
    // seed.
    if (direct == tree) continue;
    std::size_t at = 0;
    while (at < direct.size() && at < tree.size() && direct[at] == tree[at]) ++at;
    // Shows up to 60 bytes before the difference and 60 from it on: a difference at byte 75 prints
    // bytes 15 to 134, one at byte 20 starts from 0. When one text is a prefix of the other, the
    // scan stops at the shorter one's end, so substr still gets a valid start.
    const std::size_t from = at > 60 ? at - 60 : 0;
    FAIL() << "seed " << seed << ", byte " << at << ":\n"
           << direct.substr(from, 120) << "\ninstead of\n"
           << tree.substr(from, 120);
  }
}

TEST(ValueText, DatesReadAsPrintfWritesThemInUtcAndInLocalTime) {
  std::mt19937 random(3);
  // 0 and 0xFFFFFFFF are the two ends of a DWORD's range; the random values fill the space
  // between.
  std::vector<DWORD> times = {0u, 1u, 951782400u, 4102444799u, 0xFFFFFFFFu};
  for (int i = 0; i < 2000; ++i) times.push_back(random());
  const auto printed = [](const struct tm& t, const char* format) {
    char text[64];
    // struct tm counts years from 1900 and months from 0, so tm_year 104 with tm_mon 2 prints as
    // 2004-03.
    std::snprintf(text, sizeof text, format, t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                  t.tm_min, t.tm_sec);
    return std::string(text);
  };
  // The zones include one 14 hours ahead of UTC, one with daylight saving time and one with a
  // half-hour offset. The UTC text is checked in each as well, since the zone must not affect it.
  for (const char* zone : {"UTC", "Pacific/Kiritimati", "America/New_York", "Asia/Kolkata"}) {
    ::setenv("TZ", zone, 1);
    ::tzset();
    for (const DWORD time : times) {
      const CTime date(time);
      ASSERT_EQ(CValueText::IsoDate(date),
                printed(date.GetGmtTm(), "%04d-%02d-%02dT%02d:%02d:%02dZ"))
          << zone << " " << time;
      ASSERT_EQ(CValueText::LocalDate(date),
                printed(date.GetLocalTm(), "%04d-%02d-%02d %02d:%02d:%02d"))
          << zone << " " << time;
    }
  }
  ::setenv("TZ", "UTC", 1);
  ::tzset();
}

// The JSON says what its numbers count, after the figures: the car's own
// units, its economy form and its currency, or the first-letter label and
// no currency for a car without them; both writers alike.
TEST(LogJson, TheUnitsObjectNamesTheCarsUnitsFormAndCurrency) {
  // The currency pair holds a code and a symbol: EUR is written although a symbol is there, and
  // "Fr." only because its code is empty. An empty form with miles and gallons gives "MPG".
  const struct {
    const char* distance;
    const char* volume;
    const char* form;
    CCurrency currency;
    const char* want;
  } cases[] = {
      {"Kilometers", "Liters", "L/100 km", {"EUR", u"\u20ac"},
       ",\n  \"units\": {\n    \"distance\": \"Kilometers\",\n    \"volume\": \"Liters\",\n"
       "    \"economyForm\": \"L/100 km\",\n    \"currency\": \"EUR\"\n  }\n}\n"},
      {"Miles", "Gallons", "", {"", ""},
       ",\n  \"units\": {\n    \"distance\": \"Miles\",\n    \"volume\": \"Gallons\",\n"
       "    \"economyForm\": \"MPG\",\n    \"currency\": \"\"\n  }\n}\n"},
      {"Miles", "Gallons", "", {"", "Fr."},
       ",\n  \"units\": {\n    \"distance\": \"Miles\",\n    \"volume\": \"Gallons\",\n"
       "    \"economyForm\": \"MPG\",\n    \"currency\": \"Fr.\"\n  }\n}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.want);
    CMotlogord log;
    log.GetProfile()->InitNew();
    log.GetPrefs()->SetDistanceUnits(c.distance);
    log.GetPrefs()->SetVolumeUnits(c.volume);
    log.GetPrefs()->SetEconomyUnits(c.form);
    log.GetPrefs()->SetCarCurrency(c.currency);
    log.AddRecord(Fill(CTime(2004, 3, 5, 12, 0, 0), 1300, 30, 10, 1000));
    const std::string direct = DirectJson(log);
    const std::string want = c.want;
    // Has to stop the test: with a shorter text the subtraction below would wrap around and substr
    // would throw.
    ASSERT_GE(direct.size(), want.size());
    // The expected text starts at the comma after the preceding member and runs to the final
    // newline, so this also proves that the units come last.
    EXPECT_EQ(direct.substr(direct.size() - want.size()), want);
    EXPECT_EQ(TreeJson(log), direct);
  }
}
