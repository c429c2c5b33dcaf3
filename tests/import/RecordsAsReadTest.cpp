// The records an import makes of each row as it reads it are those made of
// the entries of the whole file, with the same lines and problems: for every
// fixture, and for files whose rows change after the reading (trips counted
// into odometers, fill-ups after rows left out, notes cut, amounts told).
#include <filesystem>
#include <string>
#include <vector>

#define MOTLOG_FUZZ_IMPORT
#include "FuzzTargets.h"
#include "ImportFixture.h"

namespace {
// Reads `text` both ways into a car kept in miles and US gallons and
// compares what they give.
void ExpectTheSameBothWays(const std::string& text, ImportFormat format,
                           const CColumnMapping& mapping) {
  auto log = std::make_unique<CMotlogord>();
  log->GetPrefs()->SetDistanceUnits("Miles");
  log->GetPrefs()->SetVolumeUnits("Gallons");
  const CImportFile file = CImportFormat::Read(text, format, mapping);
  const auto made = CImportMerge::MakeRecords(file, *log->GetPrefs());
  int asked = 0;
  const CImportRecords read = CImportFormat::ReadRecords(
      text, format, mapping, [&](const CImportFile& f) -> const CUserPreferences& {
        ++asked;
        EXPECT_EQ(f.distance, file.distance);
        EXPECT_EQ(f.volume, file.volume);
        return *log->GetPrefs();
      });
  EXPECT_EQ(asked, 1);  // once, when the first row comes
  EXPECT_EQ(read.file.format, file.format);
  EXPECT_EQ(read.file.startsGiven, file.startsGiven);
  ASSERT_EQ(read.records.size(), made.size());
  ASSERT_EQ(read.lines.size(), made.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    EXPECT_TRUE(FuzzSameRecord(*read.records[i], *made[i])) << "line " << file.entries[i].line;
    EXPECT_EQ(read.lines[i], file.entries[i].line);
  }
  ASSERT_EQ(read.file.problems.size(), file.problems.size());
  for (std::size_t i = 0; i < file.problems.size(); ++i) {
    const CImportProblem &a = read.file.problems[i], &b = file.problems[i];
    EXPECT_EQ(a.line, b.line);
    EXPECT_EQ(a.reason.English(), b.reason.English());
    EXPECT_EQ(a.notice, b.notice);
    EXPECT_EQ(a.fillUp, b.fillUp);
  }
  // The new car takes its purchase date from the records as from the entries.
  CMotlogord fromRecords, fromEntries;
  CImportMerge::DescribeNewCar(fromRecords, read, "Car");
  CImportMerge::DescribeNewCar(fromEntries, file, "Car");
  EXPECT_EQ(fromRecords.GetProfile()->GetPurchaseDate(),
            fromEntries.GetProfile()->GetPurchaseDate());
}

TEST_F(ImportTest, EachFixtureGivesTheSameRecordsReadRowByRowAsFromItsEntries) {
  TimeZone zone("Pacific/Kiritimati");
  for (const auto& entry : std::filesystem::directory_iterator(MOTLOG_TEST_DATA "/import")) {
    if (entry.path().extension() != ".csv") continue;
    SCOPED_TRACE(entry.path().filename().string());
    const std::string text = Fixture(entry.path().filename().string());
    const std::optional<ImportFormat> format = CImportFormat::Recognise(text);
    CColumnMapping mapping =
        format ? CColumnMapping() : CImportFormat::LayoutMapping(text, CImportOptions());
    if (mapping.date < 0) mapping.date = 0;
    mapping.dateOrder = DateOrder::dayMonthYear;  // the ambiguous fixture needs one
    ExpectTheSameBothWays(text, format.value_or(ImportFormat::generic), mapping);
  }
}

TEST_F(ImportTest, RowsChangedAfterTheReadingAreTheSameReadRowByRow) {
  const std::string note(1030, 'n');
  const std::string motlogHeader = "index,type,date,odometer,cost,note,quantity,startOdometer";
  const struct {
    const char* what;
    std::string text;
    ImportFormat format;
  } cases[] = {
      {"Fuelly trips counted in date order after every row is read",
       "car_name,model,odometer,miles,gallons,price,fuelup_date,missed_fuelup,partial_fuelup\n"
       "Van,T5,1000,0,10,1.5,2024-01-01,0,0\n"
       "Van,T5,,300,10,1.5,2024-01-20,0,0\n"
       "Van,T5,,200,10,1.5,2024-01-10,0,0\n"
       "Van,T5,,x,10,1.5,2024-01-30,0,0\n"
       "Van,T5,,150,10,1.5,2024-02-10,0,0\n",
       ImportFormat::fuelly},
      {"Motlog's CSV stating unknown starts: a row left out before a fill-up keeps it",
       motlogHeader + ",startUnknown\n0,fuel,2024-01-01 10:00:00,100,10,,5,0,false\n"
                      "1,fuel,2024-01-05 10:00:00,x,10,,5,100,false\n"
                      "2,fuel,2024-01-09 10:00:00,300,10,,5,200,false\n",
       ImportFormat::motlog},
      {"Motlog's CSV without the column: the fill-up after a row left out starts unknown",
       motlogHeader + "\n0,fuel,2024-01-01 10:00:00,100,10,,5,0\n"
                      "1,fuel,2024-01-05 10:00:00,x,10,,5,100\n"
                      "1,fuel,2024-01-06 10:00:00,y,10,,5,100\n"
                      "2,fuel,2024-01-09 10:00:00,300,10,,5,200\n",
       ImportFormat::motlog},
      {"Fuelio newest first, rows left out, a long note and an amount too precise",
       "\"## Vehicle\"\nName,DistUnit,FuelUnit\nCar,1,1\n\"## Log\"\n"
       "Data,Odo (mi),Fuel (gal),Full,Price (optional),Notes (optional),Missed\n"
       "2024-03-01,3000,10,1,123456.789,,0\n2024-02-01,2000,x,1,20,,0\n"
       "2024-01-01,1000,10,0,20," +
           note + ",0\n",
       ImportFormat::fuelio},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectTheSameBothWays(c.text, c.format, CColumnMapping());
  }
}
}  // namespace
