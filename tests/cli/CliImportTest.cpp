// motlog-cli import: a new profile from an export file, a merge into an
// existing one, rows left out, files refused, and the generic CSV mapping.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "CFuelMileageRecord.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "CliFixture.h"

namespace {
const fs::path kImport = kData / "import";

// Reads a profile back through the program itself, so the tests check what was written to disk. A
// function that returns a value cannot use ASSERT; if show fails and prints no JSON, parse throws,
// which fails the test as well.
nlohmann::json Show(const CliRunner& cli, const fs::path& profile) {
  const CliResult shown = cli.Run({"show", "--json", profile.string()});
  EXPECT_EQ(shown.status, 0) << shown.err;
  return nlohmann::json::parse(shown.out);
}

// Rows that cannot be used do not fail the import: the counts go to standard output, each row left
// out gets a "path:line: reason" on standard error, and the status stays 0.
TEST_F(CliTest, ImportMakesANewProfileAndListsTheRowsLeftOut) {
  const fs::path golf = m_cli.Home() / "Golf.cmr";
  const std::string in = (kImport / "fuelio-golf.csv").string();
  const CliResult r = m_cli.Run({"import", in, golf.string()}, {{"TZ", "America/New_York"}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "Fuelio: 6 added, 0 skipped as duplicates, 2 rows left out\n");
  EXPECT_EQ(r.err, in + ":8: the fuel quantity \"12x\" is not a number\n" + in +
                       ":19: a reminder template, not a cost: left out\n");
  const nlohmann::json log = Show(m_cli, golf);
  EXPECT_EQ(log["profile"]["name"], "Golf");
  EXPECT_EQ(log["profile"]["make"], "Volkswagen");
  EXPECT_EQ(log["profile"]["year"], 2008);
  // Asserted before the records are indexed: log is const, and reading past the end of a const
  // JSON array is undefined behaviour.
  ASSERT_EQ(log["records"].size(), 6u);
  // Dates are the file's local days, here in New York.
  EXPECT_EQ(log["records"][0]["date"], "2024-01-05T05:00:00Z");
  EXPECT_EQ(log["records"][2]["flags"], 2);  // partial
  // Kilometres and litres in the file: the new car counts them as they are,
  // and its file says so.
  EXPECT_EQ(log["records"][2]["startOdometer"], 45210);
  const CliResult summary = m_cli.Run({"summary", golf.string()});
  ASSERT_EQ(summary.status, 0) << summary.err;
  EXPECT_NE(summary.out.find("\nAvg KPL "), std::string::npos) << summary.out;
  EXPECT_EQ(log["records"][3]["item"], "Ferry ticket");
  EXPECT_EQ(log["records"][4]["startUnknown"], true);  // after a missed fill-up
}

TEST_F(CliTest, ImportIntoAProfileSkipsDuplicatesAndNeverReplacesUnasked) {
  const fs::path civic = m_cli.Home() / "Civic.cmr";
  const std::string fuelly = (kImport / "fuelly-classic.csv").string();
  ASSERT_EQ(m_cli.Run({"import", "--format", "fuelly", fuelly, civic.string()}).status, 0);
  const std::string before = ReadFileText(civic);

  // A second import over the file without --into is refused; nothing changes.
  const CliResult refused = m_cli.Run({"import", fuelly, civic.string()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "motlog-cli: " + civic.string() + " exists; give --into " +
                             civic.string() + " to add the records to it\n");
  EXPECT_EQ(ReadFileText(civic), before);

  // Naming the same file as output and as --into is what permits writing to an existing profile.
  // Its four records match the four rows, so none is added.
  const CliResult again = m_cli.Run({"import", fuelly, civic.string(), "--into", civic.string()});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "Fuelly: 0 added, 4 skipped as duplicates, 0 rows left out\n");
  const fs::path both = m_cli.Home() / "Both.cmr";
  // Here the output is a new file, which gets Civic's four records and the two imported ones.
  const CliResult more = m_cli.Run({"import", (kImport / "lubelogger-service.csv").string(),
                                    both.string(), "--into", civic.string()});
  ASSERT_EQ(more.status, 0) << more.err;
  EXPECT_EQ(more.out, "LubeLogger: 2 added, 0 skipped as duplicates, 0 rows left out\n");
  EXPECT_EQ(Show(m_cli, both)["records"].size(), 6u);
  EXPECT_EQ(Show(m_cli, civic)["records"].size(), 4u);  // --into is only read
}

// A --format that does not fit the file's content is refused rather than forced, and an
// unrecognised file is not quietly read as generic CSV.
TEST_F(CliTest, ImportRefusesAFileOfAnotherFormatAndWritesNothing) {
  const fs::path out = m_cli.Home() / "Out.cmr";
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{"--format", "fuelio", (kImport / "lubelogger-fuel.csv").string()},
       "The file is not a Fuelio export: it looks like a LubeLogger export."},
      {{(kImport / "generic-semicolon.csv").string()},
       "The file is not an export of Fuelio, LubeLogger or Fuelly; read it as a generic CSV "
       "file with its columns mapped."},
      {{(kImport / "missing.csv").string()}, "cannot open"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{"import"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    // The output path goes last, after the input. The cases share it, so each run must leave
    // nothing there for the next one to start clean.
    args.push_back(out.string());
    const CliResult r = m_cli.Run(args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST_F(CliTest, ImportWarnsAboutAnAmountAProfileCannotKeepAsGiven) {
  const fs::path in = m_cli.Home() / "big.csv";
  WriteFileBytes(in, "Date,Odometer,Litres,Cost\n2024-01-03,1000,40,1234567.89\n");
  const fs::path out = m_cli.Home() / "Big.cmr";
  const CliResult r = m_cli.Run({"import", "--format", "generic", in.string(), out.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "CSV: 1 added, 0 skipped as duplicates, 0 rows left out\n");
  EXPECT_NE(r.err.find(in.string() +
                       ":2: the amount 1234567.89 cannot be stored as the file gives it: an "
                       "amount keeps about seven digits, so it is stored as $1234567.88\n"),
            std::string::npos)
      << r.err;
}

TEST_F(CliTest, ImportReadsAGenericCsvThroughTheMappingGiven) {
  const fs::path out = m_cli.Home() / "Mapped.cmr";
  // The mapping takes a column by its heading or by its number, and one list can mix the two.
  // --decimal makes the comma the decimal mark.
  const CliResult r =
      m_cli.Run({"import", "--format", "generic", "--decimal", ",", "--date-order", "dmy", "--map",
                 "date=Datum,odometer=2,quantity=Liter,cost=4,item=6,shop=7,note=8",
                 (kImport / "generic-semicolon.csv").string(), out.string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "CSV: 3 added, 0 skipped as duplicates, 0 rows left out\n");
  const nlohmann::json log = Show(m_cli, out);
  EXPECT_EQ(log["records"][0]["quantity"], 40.5);
  EXPECT_EQ(log["records"][2]["shop"], "Autohaus Berger");
  EXPECT_EQ(log["records"][2]["cost"], 149);

  // An unknown field is a mistake in the command line and gives status 1, while a file that cannot
  // be imported gives 2.
  const CliResult bad = m_cli.Run({"import", "--format", "generic", "--map", "colour=2",
                                   (kImport / "generic-semicolon.csv").string(),
                                   (m_cli.Home() / "Bad.cmr").string()});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("--map takes FIELD=COLUMN pairs"), std::string::npos) << bad.err;
}
TEST_F(CliTest, ImportRefusesAFileOfWhichNoRowCanBeReadAndWritesNothing) {
  // 13 can only be a day, so the date order is not in question and the refusal comes from the
  // quantity "lots".
  const fs::path in = Write("bad.csv",
                            "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,"
                            "Notes,Tags\n1/13/2024,30120,lots,39.20,0,True,False,,\n");
  const fs::path out = m_cli.Home() / "Out.cmr";
  const CliResult r = m_cli.Run({"import", in.string(), out.string()});
  EXPECT_EQ(r.status, 2);
  // The row's own message comes first, then the refusal, which repeats the reason. It takes a file
  // without one usable row to get here; the Golf import above loses two rows and still succeeds.
  EXPECT_EQ(r.err, in.string() + ":2: the fuel consumed \"lots\" is not a number\nmotlog-cli: " +
                       in.string() +
                       ": No row of the file can be read; line 2: the fuel consumed \"lots\" is "
                       "not a number\n");
  EXPECT_FALSE(fs::exists(out));
}

// In each date the message quotes, both leading numbers are at most 12, so they cannot settle the
// order and the import asks instead of guessing. For missing units it does assume some, and says
// which.
TEST_F(CliTest, ImportAsksForTheDateOrderAndSaysWhichUnitsItTakes) {
  const std::string in = (kImport / "lubelogger-ambiguous-dates.csv").string();
  const fs::path out = m_cli.Home() / "Dates.cmr";
  const CliResult refused = m_cli.Run({"import", in, out.string()});
  EXPECT_EQ(refused.status, 2);
  EXPECT_EQ(refused.err, "motlog-cli: " + in +
                             ": the dates can be read day first or month first (03/01/2026, "
                             "04/02/2026, 05/03/2026); give --date-order dmy or mdy\n");
  EXPECT_FALSE(fs::exists(out));

  // Only the distance unit is given, so volumes are taken as Gallons and the message names both.
  // Read day first, 04/02/2026 begins at midnight in Kolkata, five and a half hours ahead of UTC,
  // which is 18:30 on 3 February.
  const CliResult r =
      m_cli.Run({"import", "--date-order", "dmy", "--distance", "km", in, out.string()},
                {{"TZ", "Asia/Kolkata"}});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, in + ": the file does not say its units: its distances are taken as Kilometers "
                        "and its volumes as Gallons\n");
  const nlohmann::json log = Show(m_cli, out);
  EXPECT_EQ(log["records"][1]["date"], "2026-02-03T18:30:00Z");  // 4 February in Kolkata
  // This equals the double 10.1 only because the JSON carries the short text of the stored float,
  // not its widened value 10.10000038.
  EXPECT_EQ(log["records"][1]["quantity"], 10.1);

  // Fuelly trips counted from the odometer given.
  const fs::path van = m_cli.Home() / "Van.cmr";
  // With both units given there is nothing to assume, so standard error stays empty. The 1600
  // below is the starting 1000 plus 600 of trips up to the fourth record.
  const CliResult trips =
      m_cli.Run({"import", "--start-odometer", "1000", "--distance", "mi", "--volume", "gal",
                 (kImport / "fuelly-trips.csv").string(), van.string()});
  ASSERT_EQ(trips.status, 0) << trips.err;
  EXPECT_EQ(trips.err, "");
  EXPECT_EQ(Show(m_cli, van)["records"][3]["odometer"], 1600);
}
}  // namespace

// The shortest text of the float 100000 is 1e+05, so plain digits need a rule of their own. The
// values go from a profile to CSV and back into a profile, and must come out as the same floats.
TEST_F(CliTest, CsvWritesRoundNumbersInDigitsThatItsImportReadsBack) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  struct Fill {
    float odometer, cost;
  } const fills[] = {{100000, 100000}, {1200000, 45.5f}, {2000000, 1e-7f}};
  int minute = 0;
  for (const Fill& f : fills) {
    auto r = std::make_unique<CFuelMileageRecord>();
    r->InitNew();
    r->SetDate(CTime(2004, 3, 5, 8, minute++, 0));
    r->SetOdometer(f.odometer);
    r->SetCost(f.cost);
    r->SetQuantity(10);
    log.AddRecord(std::move(r));
  }
  const fs::path file = Write("round.cmr", Bytes(CProfileFile::Store(log)));
  const CliResult csv = m_cli.Run({"csv", file.string()});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find(",fuel,2004-03-05 08:00:00,100000,100000,"), std::string::npos) << csv.out;
  EXPECT_NE(csv.out.find(",1200000,45.5,"), std::string::npos) << csv.out;
  // Below a millionth the shortest text keeps its exponent; the import reads it.
  EXPECT_NE(csv.out.find(",2000000,1e-07,"), std::string::npos) << csv.out;
  const CliResult json = m_cli.Run({"show", "--json", file.string()});
  ASSERT_EQ(json.status, 0) << json.err;
  // The JSON keeps large numbers free of exponents too; 1e-07 does not match this search.
  EXPECT_EQ(json.out.find("e+0"), std::string::npos) << json.out;

  const fs::path back = m_cli.Home() / "Back.cmr";
  // Write saves the CSV and returns its path before Run starts. No --format is given, so the
  // import has to recognise the file by itself.
  const CliResult imported = m_cli.Run({"import", Write("round.csv", csv.out).string(), back.string()});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, "Motlog CSV: 3 added, 0 skipped as duplicates, 0 rows left out\n");
  // A copy, not a reference: Show returns a temporary, and a reference into it would dangle after
  // this line.
  const nlohmann::json records = Show(m_cli, back)["records"];
  ASSERT_EQ(records.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    // The comparison is made in float because the parsed JSON number is a double, and 1e-07 as a
    // double differs from 1e-7f.
    EXPECT_EQ(records[i]["odometer"].get<float>(), fills[i].odometer);
    EXPECT_EQ(records[i]["cost"].get<float>(), fills[i].cost);
  }
}
