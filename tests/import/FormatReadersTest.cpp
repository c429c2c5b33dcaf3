// Each format's reader on its fixture: the entries, their kinds, units,
// partial and missed fill-ups and notes, the rows left out with their lines,
// and files of another format refused.
#include <unistd.h>

#include <cstdio>
#include <set>

#include "ImportFixture.h"

namespace {
// Takes text from a fixture file or a literal, passes it to CImportFormat::Read and compares the
// CImportFile that comes back with fixed values. Entries and problems both carry the line of the
// file they came from, so CountOf, At and ProblemsOf can turn a result into something short to
// compare. A generic file also needs a CColumnMapping, which the tests take from
// CGenericCsvReader::Suggest and adjust before the read. A file refused as a whole arrives as a
// CImportError, whose text is compared too. The fixture class gives each test its own settings
// store in memory, so the tests can run in any order.
struct Counts {
  // The order of these fields matters: the table of cases fills them by position, so {4, 2, 1, 1}
  // means four fill-ups, two services, one partial and one missed.
  int fuel = 0, service = 0, partial = 0, missed = 0;
};

// Whatever is not RECORD_FUEL counts as a service. The flags are added as 0 or 1 whatever the
// kind, so a partial fill-up counts under both fuel and partial.
Counts CountOf(const CImportFile& file) {
  Counts c;
  for (const CImportEntry& e : file.entries) {
    (e.kind == RECORD_FUEL ? c.fuel : c.service)++;
    c.partial += e.partial;
    c.missed += e.missed;
  }
  return c;
}

// Finds an entry by its line in the file, not by its index, so an expectation stays on its row
// when rows before it are left out. Returns nullptr when no entry came from that line. The pointer
// points into file.entries: keep the file in a named variable for as long as the result is used.
const CImportEntry* At(const CImportFile& file, int line) {
  for (const CImportEntry& e : file.entries) {
    if (e.line == line) return &e;
  }
  return nullptr;
}

TEST_F(ImportTest, EachFormatIsRecognisedAndReadWithItsUnitsAndFlags) {
  const struct {
    const char* fixture;
    ImportFormat format;
    DistanceUnit distance;
    VolumeUnit volume;
    Counts counts;
    // The line and the English reason of each expected problem, in the order the reader lists
    // them. An empty list is a check as well: the file must then be read without any problem.
    std::vector<std::pair<int, std::string>> problems;
  } cases[] = {
      {"fuelio-golf.csv",
       ImportFormat::fuelio,
       DistanceUnit::kilometers,
       VolumeUnit::liters,
       {4, 2, 1, 1},
       {{8, "the fuel quantity \"12x\" is not a number"},
        {19, "a reminder template, not a cost: left out"}}},
      {"fuelio-miles.csv",
       ImportFormat::fuelio,
       DistanceUnit::miles,
       VolumeUnit::usGallons,
       {2, 0, 0, 0},
       {}},
      {"lubelogger-fuel.csv",
       ImportFormat::lubeLogger,
       DistanceUnit::unknown,
       VolumeUnit::unknown,
       {4, 0, 1, 1},
       {{6, "the fuel consumed \"bad\" is not a number"}}},
      {"lubelogger-service.csv",
       ImportFormat::lubeLogger,
       DistanceUnit::unknown,
       VolumeUnit::unknown,
       {0, 2, 0, 0},
       {}},
      // Fuelly's headers say miles and gallons whatever the account counts.
      {"fuelly-classic.csv",
       ImportFormat::fuelly,
       DistanceUnit::unknown,
       VolumeUnit::unknown,
       {4, 0, 1, 1},
       {}},
      {"fuelly-app.csv",
       ImportFormat::fuelly,
       DistanceUnit::unknown,
       VolumeUnit::unknown,
       {3, 1, 1, 0},
       {{6, "the date \"06/31/2023\" is not a date"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string text = Fixture(c.fixture);
    // Recognise is checked apart from Read, so a wrong guess of the format shows up on its own and
    // not just as wrong entries.
    EXPECT_EQ(CImportFormat::Recognise(text), c.format);
    const CImportFile file = CImportFormat::Read(text);
    // The result holds the format's display name as text, not the enum value, hence the detour
    // through DisplayName.
    EXPECT_EQ(file.format, CImportFormat::DisplayName(c.format));
    EXPECT_EQ(file.distance, c.distance);
    EXPECT_EQ(file.volume, c.volume);
    const Counts counts = CountOf(file);
    EXPECT_EQ(counts.fuel, c.counts.fuel);
    EXPECT_EQ(counts.service, c.counts.service);
    EXPECT_EQ(counts.partial, c.counts.partial);
    EXPECT_EQ(counts.missed, c.counts.missed);
    std::vector<std::pair<int, std::string>> problems;
    for (const CImportProblem& p : file.problems) problems.emplace_back(p.line, p.reason.English());
    // Compares the whole list at once, so an extra problem, a missing one, another order or a
    // changed wording all fail here.
    EXPECT_EQ(problems, c.problems);
  }
}

TEST_F(ImportTest, FuelioFieldsCostsAndCategories) {
  const CImportFile file = CImportFormat::Read(Fixture("fuelio-golf.csv"));
  EXPECT_EQ(file.vehicle.name, CString("Golf"));
  EXPECT_EQ(file.vehicle.make, CString("Volkswagen"));
  EXPECT_EQ(file.vehicle.year, 2008);
  EXPECT_EQ(file.vehicle.vin, CString("WVWZZZ1KZ8W000001"));
  const CImportEntry* partial = At(file, 9);
  ASSERT_NE(partial, nullptr);
  EXPECT_TRUE(partial->partial);
  EXPECT_EQ(partial->odometer, 45620);
  EXPECT_EQ(partial->quantity, 20);
  // An exact comparison of doubles: it holds only while the cost reaches the entry as the double
  // nearest to 32.8. A detour through float would give about 32.799999 and fail.
  EXPECT_EQ(partial->cost, 32.8);
  // The note is put together from two values: the note's own text, with its comma and quotes
  // unescaped, then a CRLF and the city as a labelled line.
  EXPECT_EQ(partial->note, CString("top-up, \"half\" tank\r\nCity: Linz"));
  const CImportEntry* late = At(file, 6);
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->date, CTime(2024, 3, 2, 17, 45, 0));
  EXPECT_TRUE(At(file, 7)->missed);
  const CImportEntry* oil = At(file, 17);
  ASSERT_NE(oil, nullptr);
  EXPECT_EQ(oil->kind, static_cast<DWORD>(RECORD_MAINTENANCE));
  EXPECT_EQ(oil->item, CString("Oil change"));
  EXPECT_EQ(oil->note, CString("5W-30\r\nCategory: Service"));
  EXPECT_EQ(oil->cost, 89);
  EXPECT_EQ(oil->nextOdometer, 60300);
  EXPECT_EQ(oil->nextDate, CTime(2025, 1, 10, 0, 0, 0));
  EXPECT_EQ(At(file, 18)->nextDate, CTime());  // 2011-01-01: none
  EXPECT_EQ(At(file, 18)->note, CString("Category: Ferry"));
}

TEST_F(ImportTest, LubeLoggerAndFuellyNotesOdometersAndCosts) {
  const CImportFile lube = CImportFormat::Read(Fixture("lubelogger-fuel.csv"));
  const CImportEntry* rainy = At(lube, 3);
  ASSERT_NE(rainy, nullptr);
  EXPECT_EQ(rainy->date, CTime(2024, 1, 17, 0, 0, 0));
  EXPECT_EQ(rainy->note, CString("Cold, rainy\r\nTags: commute highway\r\nStation: Costco"));
  EXPECT_TRUE(At(lube, 4)->partial);
  EXPECT_TRUE(At(lube, 5)->missed);
  const CImportFile service = CImportFormat::Read(Fixture("lubelogger-service.csv"));
  // These entries are picked by index, not by line, so they depend on the reader keeping the order
  // of the file and leaving no row out before them.
  EXPECT_EQ(service.entries[0].item, CString("Oil and filter"));
  EXPECT_EQ(service.entries[0].note, CString("Synthetic 0W-20\r\nShop: Corner Garage"));
  EXPECT_EQ(service.entries[1].note, CString("Tags: spring"));

  const CImportFile classic = CImportFormat::Read(Fixture("fuelly-classic.csv"));
  EXPECT_EQ(classic.vehicle.name, CString("Blue Civic"));
  // The cost is worked out, 3.299 * 10.2 = 33.6498, so a tolerance takes the place of the exact
  // comparison used for costs read as they stand.
  EXPECT_NEAR(classic.entries[0].cost, 3.299 * 10.2, 1e-9);  // the price is per gallon
  EXPECT_EQ(classic.entries[0].conditions, CString("City 50%"));
  EXPECT_EQ(classic.entries[0].note, CString("first\r\nBrand: Shell"));
  // The reader adds the trip to the odometer before it: 52448 + 150 = 52598.
  EXPECT_EQ(classic.entries[2].odometer, 52448 + 150);  // only the distance was given
  EXPECT_TRUE(classic.entries[2].partial);
  EXPECT_TRUE(classic.entries[3].missed);

  const CImportFile app = CImportFormat::Read(Fixture("fuelly-app.csv"));
  EXPECT_EQ(app.vehicle.name, CString("Red Truck"));
  EXPECT_EQ(app.entries[1].date, CTime(2023, 6, 15, 18, 10, 0));
  EXPECT_EQ(app.entries[1].cost, 72.78);
  EXPECT_EQ(app.entries[2].kind, static_cast<DWORD>(RECORD_MAINTENANCE));
  EXPECT_EQ(app.entries[2].item, CString("Oil change"));
  EXPECT_EQ(app.entries[2].cost, 129.95);
  EXPECT_TRUE(app.entries[3].partial);
}

// A file no reader recognises is read in three steps: Suggest finds the separator, the caller
// assigns the columns, and Read takes the mapping along with ImportFormat::generic.
TEST_F(ImportTest, GenericCsvThroughAColumnMapping) {
  const std::string text = Fixture("generic-semicolon.csv");
  EXPECT_EQ(CImportFormat::Recognise(text), std::nullopt);
  CColumnMapping m = CGenericCsvReader::Suggest(text);
  EXPECT_EQ(m.separator, ';');
  const auto preview = CGenericCsvReader::Preview(text, m.separator, 3);
  ASSERT_EQ(preview.size(), 3u);
  EXPECT_EQ(preview[0][1], "Kilometerstand");
  // Column numbers count from 0, as in the preview: preview[0] is the heading row, and its cell 1,
  // "Kilometerstand", is the column given to the odometer here.
  m.date = 0;
  m.odometer = 1;
  m.quantity = 2;
  m.cost = 3;
  m.item = 5;
  m.shop = 6;
  m.note = 7;
  m.decimal = ',';
  m.distance = DistanceUnit::kilometers;
  m.volume = VolumeUnit::liters;
  const CImportFile file = CImportFormat::Read(text, ImportFormat::generic, m);
  EXPECT_TRUE(file.problems.empty());
  ASSERT_EQ(file.entries.size(), 3u);
  EXPECT_EQ(file.entries[0].date, CTime(2024, 1, 3, 0, 0, 0));  // day first: 15.01 decides
  EXPECT_EQ(file.entries[0].quantity, 40.5);
  EXPECT_EQ(file.entries[0].cost, 68.85);
  EXPECT_EQ(file.entries[1].note, CString("Autobahn"));
  EXPECT_EQ(file.entries[2].kind, static_cast<DWORD>(RECORD_MAINTENANCE));
  EXPECT_EQ(file.entries[2].item, CString("Jahresinspektion"));
  EXPECT_EQ(file.entries[2].shop, CString("Autohaus Berger"));
  EXPECT_EQ(file.entries[2].note, CString(u"mit Bremsfl\u00FCssigkeit"));

  // The rest of the mapping has just been read without a problem, so the date column alone causes
  // these refusals. Both -1 and 12 stop the whole import with an exception and do not give one
  // problem per row.
  m.date = -1;
  EXPECT_THROW(CImportFormat::Read(text, ImportFormat::generic, m), CImportError);
  m.date = 12;
  EXPECT_THROW(CImportFormat::Read(text, ImportFormat::generic, m), CImportError);
}

// The stored amounts are floats. Between 2^20 and 2^21 a float moves in steps of 0.125, so
// 1234567.89 becomes 1234567.875 and shows as 1234567.88: a warning. 1234567.88 becomes the same
// float but shows as given: no warning. At 999999999 the step is 64, which gives 1000000000.
// 99999.99 still comes back to the cent.
TEST_F(ImportTest, AnAmountAProfileCannotKeepAsGivenIsImportedWithAWarningLine) {
  const std::string text =
      "Date,Odometer,Litres,Cost\n"
      "2024-01-03,1000,40,1234567.89\n"
      "2024-01-10,1500,40,1234567.88\n"
      "2024-01-17,2000,40,999999999\n"
      "2024-01-24,2500,40,-2345678.91\n"
      "2024-01-31,3000,40,99999.99\n";
  const CImportFile file =
      CImportFormat::Read(text, ImportFormat::generic, CGenericCsvReader::Suggest(text));
  EXPECT_EQ(file.entries.size(), 5u);
  std::vector<std::pair<int, std::string>> warnings;
  for (const CImportProblem& w : file.problems) {
    // These problems are warnings: the row stays, which is why all five entries are there although
    // three lines are listed.
    EXPECT_FALSE(w.LeavesRowOut()) << w.line;
    warnings.emplace_back(w.line, w.reason.English());
  }
  const std::string because =
      " cannot be stored as the file gives it: an amount keeps about seven digits, so it is "
      "stored as ";
  EXPECT_EQ(warnings, (std::vector<std::pair<int, std::string>>{
                          {2, "the amount 1234567.89" + because + "$1234567.88"},
                          {4, "the amount 999999999" + because + "$1000000000.00"},
                          {5, "the amount -2345678.91" + because + "-$2345679.00"}}));
}

// The mapping's fields are the field tables' mapped fields and the kind
// column, each with a label and a column of its own in the mapping.
TEST_F(ImportTest, TheMappingsFieldsEachHaveALabelAndAColumn) {
  EXPECT_EQ(CColumnMapping::FieldNames(),
            (std::vector<std::string>{"date", "odometer", "quantity", "cost", "kind", "item",
                                      "shop", "note"}));
  CColumnMapping m;
  // Holds addresses of members of m. The insert fails when two field names lead to the same
  // member, in which case setting one column would silently change the other.
  std::set<int*> columns;
  for (const CColumnMapping::Field& field : CColumnMapping::Fields()) {
    SCOPED_TRACE(field.name);
    EXPECT_NE(field.label, nullptr);
    int* column = m.ColumnOf(field.name);
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(columns.insert(column).second);
  }
  EXPECT_EQ(m.ColumnOf("startOdometer"), nullptr);
}

// Two dates fit only month first (1/20, 2/25), one only day first (13/1), and 3/4 fits both and
// follows the file's order. The date that does not fit is refused, not turned round, since a row
// read the other way would hide the contradiction.
TEST_F(ImportTest, ADateThatReadsOnlyTheOtherWayIsRefusedWithItsLine) {
  // Month first, as its other dates say, with a day-first date first.
  const std::string text =
      "Date,Odometer,Litres,Cost\n"
      "13/1/2024,1000,40,50\n"
      "1/20/2024,1500,40,50\n"
      "2/25/2024,2000,40,50\n"
      "3/4/2024,2500,40,50\n";
  const CImportFile file =
      CImportFormat::Read(text, ImportFormat::generic, CGenericCsvReader::Suggest(text));
  ASSERT_EQ(file.entries.size(), 3u);
  EXPECT_EQ(file.entries[0].date, CTime(2024, 1, 20, 0, 0, 0));
  EXPECT_EQ(file.entries[2].date, CTime(2024, 3, 4, 0, 0, 0));  // 4 March, not 3 April
  ASSERT_FALSE(file.problems.empty());
  EXPECT_EQ(file.problems[0].line, 2);
  EXPECT_TRUE(file.problems[0].LeavesRowOut());
  EXPECT_EQ(file.problems[0].reason.English(),
            "the date \"13/1/2024\" reads only day first, and the file's dates are month first");

  // A file read day first says so the other way round.
  CColumnMapping dayFirst = CGenericCsvReader::Suggest(text);
  dayFirst.dateOrder = DateOrder::dayMonthYear;
  const CImportFile other = CImportFormat::Read(text, ImportFormat::generic, dayFirst);
  ASSERT_FALSE(other.problems.empty());
  EXPECT_EQ(other.problems[0].line, 3);
  EXPECT_EQ(other.problems[0].reason.English(),
            "the date \"1/20/2024\" reads only month first, and the file's dates are day first");
}

// A note longer than the editors take keeps its first 1024 characters (a
// character of two code units whole), and the file says so once; the row
// itself is not left out.
TEST_F(ImportTest, NotesLongerThanTheEditorsTakeAreCutAndTheFileSaysSo) {
  // The character after the 1023 b's takes two UTF-16 code units, so the text has 1023 + 2 + 1 =
  // 1026. A plain cut at 1024 would keep half of the pair; the reader drops the pair whole and
  // leaves 1023.
  const std::string surrogatePairAt1024 = std::string(1023, 'b') + "\xF0\x9F\x9A\x97" + "b";
  const std::string text = "Date;Litres;Note\n2024-01-03;40;" + std::string(2000, 'a') +
                           "\n2024-01-15;38;short\n2024-01-20;39;" + surrogatePairAt1024 + "\n";
  CColumnMapping m = CGenericCsvReader::Suggest(text);
  // The test rests on Suggest finding the note column by its heading. Without it there would be no
  // notes to cut, and the failures below would mislead.
  ASSERT_EQ(m.note, 2);
  const CImportFile file = CImportFormat::Read(text, ImportFormat::generic, m);
  ASSERT_EQ(file.entries.size(), 3u);
  EXPECT_EQ(file.entries[0].note, CString(std::u16string(1024, u'a')));
  EXPECT_EQ(file.entries[1].note, CString("short"));
  EXPECT_EQ(file.entries[2].note, CString(std::u16string(1023, u'b')));
  ASSERT_EQ(file.problems.size(), 1u);
  EXPECT_EQ(file.problems[0].line, 0);
  EXPECT_EQ(file.problems[0].reason.English(),
            "2 notes are longer than 1024 characters and keep only their first 1024 (the first "
            "of them on line 2).");
}

TEST_F(ImportTest, AFileOfAnotherFormatIsRefusedWithWhatItLooksLike) {
  // Returns the text of the refusal, or a sentence that matches no expected message, so a file
  // that is read by mistake fails the comparison. An exception of another type passes through and
  // fails the test.
  const auto message = [](const std::string& fixture, ImportFormat format) {
    try {
      CImportFormat::Read(Fixture(fixture), format);
    } catch (const CImportError& e) {
      return std::string(e.what());
    }
    return std::string("read without complaint");
  };
  EXPECT_EQ(message("lubelogger-fuel.csv", ImportFormat::fuelio),
            "The file is not a Fuelio export: it looks like a LubeLogger export.");
  EXPECT_EQ(message("fuelio-golf.csv", ImportFormat::fuelly),
            "The file is not a Fuelly export: it looks like a Fuelio export.");
  EXPECT_EQ(message("generic-semicolon.csv", ImportFormat::fuelio),
            "The file is not a Fuelio export: it does not begin with a section such as "
            "\"## Vehicle\".");
  // rfind with position 0 tests for a prefix: it gives 0 only if the message starts with this
  // text. The rest of the message is left open.
  EXPECT_EQ(message("generic-semicolon.csv", ImportFormat::lubeLogger)
                .rfind("The file is not a LubeLogger export: its first line names neither", 0),
            0u);
  // With no format named and none recognised, Read refuses; it does not fall back to the generic
  // reader by itself.
  EXPECT_THROW(CImportFormat::Read(Fixture("generic-semicolon.csv")), CImportError);
  // A profile chosen by mistake is no text at all, whatever the mapping.
  const std::string profile =
      CImportFormat::ReadFile(CString(MOTLOG_TEST_DATA "/example2-fill-up-and-service.cmr"));
  // The date column is set so that a missing one cannot be the reason for the refusal expected
  // below.
  CColumnMapping any;
  any.date = 0;
  try {
    CImportFormat::Read(profile, ImportFormat::generic, any);
    ADD_FAILURE() << "a profile file was read as CSV";
  } catch (const CImportError& e) {
    EXPECT_STREQ(e.what(), "The file is not a text file of records (CSV).");
  }
  EXPECT_THROW(CImportFormat::Read(""), CImportError);
  EXPECT_THROW(CImportFormat::Read("\"## Vehicle\"\nName\nCar\n"), CImportError);  // no log

  // A file over the limit is refused with both sizes named; one at it is read.
  const std::string path = ::testing::TempDir() + "import-limit.csv";
  // Opening with "w" empties the file left by the pass before, and ftruncate then stretches it to
  // the size wanted without 64 MiB being written.
  for (const std::size_t size : {CImportFormat::kMaxFileBytes + 1, CImportFormat::kMaxFileBytes}) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(ftruncate(fileno(file), static_cast<off_t>(size)), 0);  // a sparse file
    std::fclose(file);
    try {
      EXPECT_EQ(CImportFormat::ReadFile(CString::FromUtf8(path)).size(), size);
      // Reached only when ReadFile did not throw, so it asserts that the file that was read is the
      // one at the limit. The handler asserts the opposite for the other size. One byte over 64
      // MiB is shown as 65 MiB, because the message rounds up.
      EXPECT_EQ(size, CImportFormat::kMaxFileBytes);
    } catch (const CImportError& e) {
      EXPECT_EQ(size, CImportFormat::kMaxFileBytes + 1);
      EXPECT_STREQ(e.what(),
                   "The file is too large to import (65 MiB): the import reads files of up to 64 "
                   "MiB.");
    }
  }
  std::remove(path.c_str());
}
// Reduces problems to pairs of line and English text, which compare and print easily. Warnings are
// kept along with the rows left out.
std::vector<std::pair<int, std::string>> ProblemsOf(const CImportFile& file) {
  std::vector<std::pair<int, std::string>> problems;
  for (const CImportProblem& p : file.problems) problems.emplace_back(p.line, p.reason.English());
  return problems;
}

TEST_F(ImportTest, AFuelioFileWithTrailingCommasIsReadByItsHeadersNames) {
  const CImportFile file = CImportFormat::Read(Fixture("fuelio-trailing-commas.csv"));
  EXPECT_EQ(file.vehicle.name, CString("Swift"));
  EXPECT_EQ(file.vehicle.make, CString("Maruti"));
  ASSERT_EQ(file.entries.size(), 3u);
  EXPECT_EQ(At(file, 9)->note, CString("first\r\nCity: Pune"));
  EXPECT_EQ(At(file, 9)->cost, 3000);
  EXPECT_FALSE(At(file, 8)->missed);
  // The row without a date is left out, and the fill-up after it (the one
  // above it: Fuelio writes the newest first) cannot start where it ended.
  EXPECT_TRUE(At(file, 6)->missed);
  // DistUnit 1 says miles; the odometer's column says km, and wins.
  EXPECT_EQ(file.distance, DistanceUnit::kilometers);
  EXPECT_EQ(file.volume, VolumeUnit::liters);
  const std::vector<std::pair<int, std::string>> problems = {
      {0,
       "the vehicle's DistUnit code says Miles, but the log's column says Kilometers: the numbers "
       "are taken as Kilometers"},
      {6, "an unknown start: the fill-up before it, on line 7, is left out"},
      {7, "no date"}};
  EXPECT_EQ(ProblemsOf(file), problems);
  // The log is kept in kilometers and liters, the units the file is taken in, so the economy below
  // involves no conversion.
  auto log = Log();
  CImportMerge::Merge(*log, CImportMerge::MakeRecords(file, *log->GetPrefs()));
  EXPECT_FLOAT_EQ(log->GetEconomy(), 500.f / 28);  // not 980 km on the last two tanks
}

TEST_F(ImportTest, EuropeanAndGroupedNumbersSeparatorsAndOtherColumns) {
  const CImportFile german = CImportFormat::Read(Fixture("lubelogger-german.csv"));
  // The text after << is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(german.problems.empty()) << german.problems.front().reason.English();
  ASSERT_EQ(german.entries.size(), 3u);
  EXPECT_EQ(german.entries[0].date, CTime(2024, 1, 3, 0, 0, 0));
  EXPECT_EQ(german.entries[0].odometer, 30120);
  EXPECT_EQ(german.entries[0].quantity, 41.2);
  EXPECT_EQ(german.entries[0].cost, 69.85);
  EXPECT_EQ(german.entries[1].cost, 1065.40);
  // Tags, station and octane follow the note's own text as labelled lines. Entry 0 has no text of
  // its own, and its note starts with the tags, without an empty line before them.
  EXPECT_EQ(german.entries[0].note, CString("Tags: Pendeln\r\nStation: Aral\r\nOctane: 95"));
  EXPECT_EQ(german.entries[1].note, CString("Regen, kalt\r\nStation: Shell\r\nOctane: 98"));

  // Quoted decimal commas in a comma-separated file; the dates cannot tell
  // day from month, so the user's order decides.
  const std::string ambiguous = Fixture("lubelogger-ambiguous-dates.csv");
  // No part before the year is above 12, so either order would give valid dates. Read throws an
  // error of its own type, whose samples let the caller ask which order is meant, and the second
  // read below passes the answer.
  try {
    CImportFormat::Read(ambiguous);
    ADD_FAILURE() << "read month first without a word";
  } catch (const CImportDateOrderError& e) {
    EXPECT_EQ(e.Samples(), (std::vector<std::string>{"03/01/2026", "04/02/2026", "05/03/2026"}));
  }
  CImportOptions dayFirst;
  dayFirst.dateOrder = DateOrder::dayMonthYear;
  const CImportFile read = CImportFormat::Read(ambiguous, dayFirst);
  ASSERT_EQ(read.entries.size(), 3u);
  // 04/02/2026 read day first is 4 February; month first would make it 2 April.
  EXPECT_EQ(read.entries[1].date, CTime(2026, 2, 4, 0, 0, 0));
  EXPECT_EQ(read.entries[1].quantity, 10.1);
  EXPECT_EQ(read.entries[1].cost, 35.35);
}

// The first fill-up stands at the start odometer itself, and later trips add up from there: 1000,
// then 1000 + 310 = 1310, then 1310 + 290 = 1600. With no start given, the same trips end at 600.
TEST_F(ImportTest, FuellyTripsWithoutOdometersCountFromTheStartOdometer) {
  CImportOptions options;
  options.startOdometer = 1000;
  // Fuelly files are read with their distance unit unknown, so the unit in the result comes from
  // this option.
  options.distance = DistanceUnit::miles;
  const CImportFile file = CImportFormat::Read(Fixture("fuelly-trips.csv"), options);
  EXPECT_TRUE(file.problems.empty());
  EXPECT_EQ(file.distance, DistanceUnit::miles);
  ASSERT_EQ(file.entries.size(), 4u);
  EXPECT_EQ(file.entries[0].odometer, 1000);
  EXPECT_EQ(file.entries[1].odometer, 1310);
  EXPECT_EQ(file.entries[2].kind, static_cast<DWORD>(RECORD_MAINTENANCE));
  EXPECT_EQ(file.entries[2].cost, 1040.32);
  EXPECT_EQ(file.entries[3].odometer, 1600);
  // Without a start, the trips count from 0.
  EXPECT_EQ(CImportFormat::Read(Fixture("fuelly-trips.csv")).entries[3].odometer, 600);
}

// The layout has a name but no ImportFormat: Recognise finds nothing, while OtherLayout knows it.
// Read then needs neither a format nor a mapping from the caller, unlike the plain generic file,
// which it refuses.
TEST_F(ImportTest, ADrivvoExportIsNamedAndReadThroughTheSuggestedColumns) {
  const std::string text = Fixture("drivvo-refuelling.csv");
  EXPECT_EQ(CImportFormat::Recognise(text), std::nullopt);
  EXPECT_EQ(CImportFormat::OtherLayout(text), "Drivvo");
  const CImportFile file = CImportFormat::Read(text);
  EXPECT_EQ(file.format, "Drivvo");
  ASSERT_EQ(file.entries.size(), 2u);  // the refuelling section
  EXPECT_EQ(file.entries[0].line, 3);
  EXPECT_EQ(file.entries[0].odometer, 15230);
  EXPECT_EQ(file.entries[0].quantity, 40);
  EXPECT_EQ(file.entries[0].cost, 231.6);
  EXPECT_EQ(file.entries[1].date, CTime(2024, 3, 16, 18, 40, 0));
  try {
    CImportFormat::Read(text, ImportFormat::fuelio);
    ADD_FAILURE() << "a Drivvo file read as Fuelio";
  } catch (const CImportError& e) {
    EXPECT_STREQ(e.what(), "The file is not a Fuelio export: it looks like a Drivvo export.");
  }
}

// With some rows readable, the bad ones are listed as problems and the import goes on. With none
// left, Read throws: the message quotes the first problem, and Problems() holds one for each of
// the two rows.
TEST_F(ImportTest, AFileOfWhichNoRowCanBeReadIsRefused) {
  const std::string text =
      "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags\n"
      "1/13/2024,30120,lots,39.20,0,True,False,,\n"
      "someday,30410,10.1,35.35,0,True,False,,\n";
  try {
    CImportFormat::Read(text);
    ADD_FAILURE() << "nothing read, and no word";
  } catch (const CImportError& e) {
    EXPECT_STREQ(e.what(),
                 "No row of the file can be read; line 2: the fuel consumed \"lots\" is "
                 "not a number");
    EXPECT_EQ(e.Problems().size(), 2u);
  }
  // The + 1 keeps the line break, so what is read is a complete heading line with no rows under
  // it. That is refused as well, not returned as an empty import.
  EXPECT_THROW(CImportFormat::Read(text.substr(0, text.find('\n') + 1)), CImportError);
}
}  // namespace
