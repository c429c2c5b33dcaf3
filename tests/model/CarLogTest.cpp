// Filing records by date, and the figures derived from them.
#include <cstdlib>
#include <functional>
#include <random>

#include "CSummaryPanel.h"
#include "ModelFixture.h"

namespace {
// Checks how a log files records by date, breaks ties by odometer, and derives costs, economy and
// the highest odometer from what it holds. The cases build records at times given by Day, noon
// unless an hour is passed, and hand them over as unique pointers; the log then answers by index
// or with a figure. A change made straight on a record has to be followed by ResortRecord or
// Invalidate before the log is asked again. Some cases also go through CProfileFile, to see what a
// log keeps once its bytes are stored and loaded.
CTime Day(int y, int m, int d, int h = 12) { return CTime(y, m, d, h, 0, 0); }
}  // namespace

// AddRecord returns the index at which the record lands. The 5 March record is at 0 until the 1
// March one pushes it to 1, and the 3 March one then goes between them at 1. At equal times the
// odometer decides, and a full tie goes after the record already held.
TEST_F(ModelTest, RecordsAreFiledByDateWithTheOdometerTieRule) {
  CMotlogord log;
  EXPECT_EQ(log.AddRecord(Fill(Day(2004, 3, 5), 500, 1, 1, 0)), 0);
  EXPECT_EQ(log.AddRecord(Fill(Day(2004, 3, 1), 100, 1, 1, 0)), 0);
  EXPECT_EQ(log.AddRecord(Fill(Day(2004, 3, 3), 300, 1, 1, 0)), 1);
  EXPECT_EQ(log.AddRecord(Service(Day(2004, 3, 3), 300, 1)), 2);  // equal odometer: after
  EXPECT_EQ(log.AddRecord(Service(Day(2004, 3, 3), 299, 1)), 1);  // smaller odometer: before
  const float want[] = {100, 299, 300, 300, 500};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(log.GetRecord(i)->GetOdometer(), want[i]);
  EXPECT_EQ(log.GetRecord(5), nullptr);
  EXPECT_EQ(log.GetRecord(-1), nullptr);
}

// Records filed at once land where filing them one by one puts them, also
// among records held and among many of the same second. Each record's cost
// tells it from the others.
TEST_F(ModelTest, RecordsFiledAtOnceLandAsOneByOne) {
  // The fixed seed gives the same sequence on every run, so a failing round can be reproduced from
  // its number.
  std::mt19937 random(3);
  const auto make = [&](float cost) -> std::unique_ptr<CRecordBase> {
    // Four times and five odometers make only 20 combinations, so records often tie on both, and
    // then neither can decide the place.
    const CTime when(Day(2004, 3, 1).GetTime() + 3600 * (random() % 4));  // four seconds in all
    const auto odometer = static_cast<float>(random() % 5);
    if (random() % 2) return Fill(when, odometer, cost);
    return Service(when, odometer, cost);
  };
  // A log takes ownership of what it is given, so the two logs need separate records with the same
  // date, odometer and cost.
  const auto copy = [](const CRecordBase& r) -> std::unique_ptr<CRecordBase> {
    if (r.GetType() == RECORD_FUEL) return Fill(r.GetDate(), r.GetOdometer(), r.GetCost());
    return Service(r.GetDate(), r.GetOdometer(), r.GetCost());
  };
  for (int round = 0; round < 300; ++round) {
    CMotlogord one, all;
    float cost = 1;
    for (int i = static_cast<int>(random() % 6); i > 0; --i) {
      const std::unique_ptr<CRecordBase> held = make(cost++);
      one.AddRecord(copy(*held));
      all.AddRecord(copy(*held));
    }
    std::vector<std::unique_ptr<CRecordBase>> records;
    // Between 0 and 11 records, so the batch may also be empty.
    for (int i = static_cast<int>(random() % 12); i > 0; --i) records.push_back(make(cost++));
    // The copies must be taken before the batch is moved into the other log, as the vector's
    // records are gone after that.
    for (const auto& record : records) one.AddRecord(copy(*record));
    all.AddRecords(std::move(records));
    ASSERT_EQ(all.GetRecordCount(), one.GetRecordCount());
    for (int i = 0; i < one.GetRecordCount(); ++i) {
      ASSERT_EQ(all.GetRecord(i)->GetCost(), one.GetRecord(i)->GetCost()) << round << " " << i;
    }
    EXPECT_TRUE(all.IsDateOrdered());
  }
}

TEST_F(ModelTest, AFileOutOfDateOrderLoadsAsItIsAndLaterRecordsScanFromTheStart) {
  auto log = ExampleTwo();
  // swap the two records' dates in the file: the service now comes first by date
  auto bytes = CProfileFile::Store(*log);
  // Swaps the two stored dates, four bytes each. The offsets hold only while everything stored
  // before them in this example keeps its length.
  std::swap_ranges(bytes.begin() + 126, bytes.begin() + 130, bytes.begin() + 210);
  auto back = CProfileFile::Load(bytes);
  EXPECT_EQ(back->GetRecord(0)->GetType(), RECORD_FUEL);
  // 10 March goes before the first record dated later: the fill-up, now 20 March
  EXPECT_EQ(back->AddRecord(Fill(Day(2004, 3, 10), 1, 1, 1, 0)), 0);
}

// The highest odometer comes from fill-ups alone and is worked out again when one is deleted, not
// just raised as records arrive.
TEST_F(ModelTest, EditingAndDeletingRefileAndLowerTheHighestOdometer) {
  CMotlogord log;
  log.AddRecord(Fill(Day(2004, 3, 1), 1000, 10, 5, 900));
  log.AddRecord(Fill(Day(2004, 3, 2), 1300, 10, 5, 1000));
  log.AddRecord(Service(Day(2004, 3, 3), 5000, 10));  // services never raise it
  EXPECT_EQ(log.GetMaxOdometer(), 1300);
  log.AddRecord(Fill(Day(2004, 3, 4), 1200, 10, 5, 1000));
  EXPECT_EQ(log.GetMaxOdometer(), 1300);

  CRecordBase* first = log.GetRecord(0);
  first->SetDate(Day(2004, 3, 10));
  // SetDate changes only the record, so it has to be filed again. The same pointer stays valid:
  // the record moves from index 0 to 3, behind 1300, 5000 and 1200.
  log.ResortRecord(first);
  EXPECT_EQ(log.FindRecord(first), 3);
  EXPECT_EQ(log.GetMaxOdometer(), 1300);

  log.DeleteRecordAt(0);  // the 1300 fill-up
  EXPECT_EQ(log.GetMaxOdometer(), 1200);
  log.DeleteRecordAt(7);  // out of range: nothing
  EXPECT_EQ(log.GetRecordCount(), 3);
  // The log now holds the service, the 1200 fill-up and the 1000 one. Deleting index 1 twice takes
  // both fill-ups, as the second slides into the place of the first.
  log.DeleteRecordAt(1);
  log.DeleteRecordAt(1);
  EXPECT_EQ(log.GetMaxOdometer(), 0);  // no fill-up remains

  // A seed has no fill-up behind it, yet Invalidate must not drop it to 0. Only RemoveAllRecords
  // clears it here.
  log.SetMaxOdometer(25000);  // seeded from the original odometer
  log.Invalidate();
  EXPECT_EQ(log.GetMaxOdometer(), 25000);
  log.RemoveAllRecords();
  EXPECT_EQ(log.GetRecordCount(), 0);
  EXPECT_EQ(log.GetMaxOdometer(), 0);
}

TEST_F(ModelTest, TheHighestOdometerSeedSurvivesSavingAndOpening) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.SetMaxOdometer(25000);
  const auto bytes = CProfileFile::Store(log);
  EXPECT_EQ(CProfileFile::Load(bytes)->GetMaxOdometer(), 25000);
}

// Economy is distance over quantity, (1300 - 1000) / 10 = 30, and cost per distance is the total
// over the same 300. Monthly figures divide by the calendar months touched, first and last
// included. In the last case 30 over March, April and May gives 10, which relies on the fixture's
// present month being March 2004.
TEST_F(ModelTest, Figures) {
  struct Case {
    const char* what;
    std::function<void(CMotlogord&)> fill;
    float economy, costPerDistance, fuelPerMonth, totalPerMonth, total;
  };
  auto oneFill = [](CMotlogord& log) { log.AddRecord(Fill(Day(2004, 3, 5), 1300, 30, 10, 1000)); };
  const Case cases[] = {
      {"no records", [](CMotlogord&) {}, 0, 0, 0, 0, 0},
      {"one fill-up", oneFill, 30, 0.1f, 30, 30, 30},
      {"and a service in the next month",
       [&](CMotlogord& log) {
         oneFill(log);
         // The service adds its cost but no distance: 90 / 300 = 0.3, although its odometer reads
         // 1400. March and April make two months, so fuel is 30 / 2 = 15 and the total 90 / 2 =
         // 45.
         log.AddRecord(Service(Day(2004, 4, 20), 1400, 60));
       },
       30, 0.3f, 15, 45, 90},
      {"start unknown",
       [](CMotlogord& log) {
         auto f = Fill(Day(2004, 3, 5), 1300, 30, 10, 1000);
         // Without a known start there is no distance, so economy and cost per distance are 0
         // while the money still counts. The flag is set after the record was built, hence the
         // second computation of its economy.
         f->SetStartUnknown(TRUE);
         f->ComputeEconomy();
         log.AddRecord(std::move(f));
       },
       0, 0, 30, 30, 30},
      {"no fuel quantity",
       [](CMotlogord& log) { log.AddRecord(Fill(Day(2004, 3, 5), 1300, 30, 0, 1000)); }, 0, 0.1f,
       30, 30, 30},
      {"31 December and 1 January",
       [](CMotlogord& log) {
         // One day apart but in two months, so 60 / 2 = 30. The next case is 30 days apart within
         // one month and gives 60.
         log.AddRecord(Fill(Day(2002, 12, 31), 1300, 30, 10, 1000));
         log.AddRecord(Fill(Day(2003, 1, 1), 1600, 30, 10, 1300));
       },
       30, 0.1f, 30, 30, 60},
      {"1 and 31 January",
       [](CMotlogord& log) {
         log.AddRecord(Fill(Day(2003, 1, 1), 1300, 30, 10, 1000));
         log.AddRecord(Fill(Day(2003, 1, 31), 1600, 30, 10, 1300));
       },
       30, 0.1f, 60, 60, 60},
      {"records in the future count from this month",
       [](CMotlogord& log) { log.AddRecord(Fill(Day(2004, 5, 5), 1300, 30, 10, 1000)); }, 30, 0.1f,
       10, 10, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CMotlogord log;
    c.fill(log);
    EXPECT_FLOAT_EQ(log.GetEconomy(), c.economy);
    EXPECT_FLOAT_EQ(log.GetCostPerDistance(), c.costPerDistance);
    EXPECT_FLOAT_EQ(log.GetFuelPerMonth(), c.fuelPerMonth);
    EXPECT_FLOAT_EQ(log.GetTotalPerMonth(), c.totalPerMonth);
    EXPECT_FLOAT_EQ(log.GetTotalCost(), c.total);
  }
}

// Loading must not rely on the stored figures: the log reports itself stale and works them out
// from its records. Otherwise both getters would return the zeros written here.
TEST_F(ModelTest, AStoredStaleFlagOfZeroIsRecomputedAnyway) {
  auto bytes = ReadTestData("example2-fill-up-and-service.cmr");
  for (int i = 314; i < 322; ++i) bytes[i] = 0;  // stored economy and fuel per month 0
  auto log = CProfileFile::Load(bytes);
  EXPECT_TRUE(log->IsStale());
  EXPECT_FLOAT_EQ(log->GetEconomy(), 32.91425f);
  EXPECT_FLOAT_EQ(log->GetFuelPerMonth(), 25.5f);
}

TEST_F(ModelTest, MonthsAreCountedInLocalTime) {
  const char* old = std::getenv("TZ");
  // Copied because the text getenv points to may change once setenv is called.
  const std::string saved = old ? old : "";
  CMotlogord log;
  log.AddRecord(Fill(CTime(0x3E121D30u), 1300, 30, 10, 1000));  // 2002-12-31 23:00:00 UTC
  log.AddRecord(Fill(CTime(0x3E12BC40u), 1600, 30, 10, 1300));  // 2003-01-01 10:00:00 UTC
  log.GetMaxOdometer();
  EXPECT_FLOAT_EQ(log.GetFuelPerMonth(), 30);  // two months in UTC
  setenv("TZ", "Pacific/Kiritimati", 1);       // UTC+14: both on 1 and 2 January
  tzset();
  // No record changed, so the log has to be told to derive its figures again under the new zone.
  // The cost of 60 then falls in one month instead of two.
  log.Invalidate();
  EXPECT_FLOAT_EQ(log.GetFuelPerMonth(), 60);
  setenv("TZ", saved.c_str(), 1);
  tzset();
}

TEST_F(ModelTest, SummaryPanelTexts) {
  CMotlogord empty;
  empty.GetProfile()->InitNew();
  const auto none = CSummaryPanel::Texts(empty);
  const char* const wantNone[] = {"Untitled",       "Cost/M $0.00",    "Avg MPG 0.0",
                                  "Fuel/Mo. $0.00", "Total/Mo. $0.00", "Total $0.00"};
  for (int i = 0; i < CSummaryPanel::kTextCount; ++i) EXPECT_EQ(none[i].ToUtf8(), wantNone[i]);

  CMotlogord log;
  log.GetProfile()->SetName("Roadster");
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  // The units change only the labels, not the numbers: 300 / 10 is shown as 30.0 KPL without
  // conversion.
  log.AddRecord(Fill(Day(2004, 3, 5), 1300, 30, 10, 1000));
  log.AddRecord(Service(Day(2004, 4, 20), 1400, 60));
  const auto texts = CSummaryPanel::Texts(log);
  const char* const want[] = {"Roadster",        "Cost/K $0.30",     "Avg KPL 30.0",
                              "Fuel/Mo. $15.00", "Total/Mo. $45.00", "Total $90.00"};
  for (int i = 0; i < CSummaryPanel::kTextCount; ++i) EXPECT_EQ(texts[i].ToUtf8(), want[i]);
}

// Every member that changes the log, and Invalidate, which ends every change
// of a record's fields, gives the log a new change stamp; reading it, its
// figures and its bytes keeps the stamp. A new log, or one read from bytes,
// never has a stamp another log had.
TEST_F(ModelTest, EveryChangeOfTheLogGivesItANewChangeStamp) {
  const auto filled = [] {
    auto log = std::make_unique<CMotlogord>();
    log->AddRecord(Fill(Day(2004, 3, 1), 1000, 10, 5, 800));
    log->AddRecord(Service(Day(2004, 3, 2), 1100, 40));
    log->AddRecord(Fill(Day(2004, 3, 5), 1300, 12, 6, 1000));
    log->Invalidate();
    return log;
  };
  const struct {
    const char* change;
    std::function<void(CMotlogord&)> make;
  } changes[] = {
      {"AddRecord", [](CMotlogord& l) { l.AddRecord(Service(Day(2004, 3, 3), 1200, 5)); }},
      {"AddRecords",
       [](CMotlogord& l) {
         std::vector<std::unique_ptr<CRecordBase>> more;
         more.push_back(Service(Day(2004, 3, 4), 1250, 5));
         l.AddRecords(std::move(more));
       }},
      {"ResortRecord", [](CMotlogord& l) { l.ResortRecord(l.GetRecord(1)); }},
      {"DeleteRecordAt", [](CMotlogord& l) { l.DeleteRecordAt(0); }},
      {"RemoveAllRecords", [](CMotlogord& l) { l.RemoveAllRecords(); }},
      {"SetMaxOdometer", [](CMotlogord& l) { l.SetMaxOdometer(5000); }},
      {"a record's cost, then Invalidate",
       [](CMotlogord& l) {
         l.GetRecord(0)->SetCost(11);
         l.Invalidate();
       }},
  };
  for (const auto& c : changes) {
    // A new log for each change, so that one change cannot hide that another left the stamp alone.
    auto log = filled();
    const std::uint64_t before = log->GetChangeStamp();
    c.make(*log);
    EXPECT_NE(log->GetChangeStamp(), before) << c.change;
  }
  auto log = filled();
  const std::uint64_t stamp = log->GetChangeStamp();
  const std::vector<BYTE> bytes = CProfileFile::Store(*log);
  log->GetEconomy();
  log->GetMaxOdometer();
  EXPECT_EQ(log->GetChangeStamp(), stamp) << "read only";
  // Comparing the bytes as well shows that working out the figures in between altered nothing that
  // is stored.
  EXPECT_EQ(CProfileFile::Store(*log), bytes);
  const auto again = CProfileFile::Load(bytes);
  const CMotlogord fresh;
  EXPECT_NE(again->GetChangeStamp(), stamp);
  EXPECT_NE(fresh.GetChangeStamp(), stamp);
  EXPECT_NE(fresh.GetChangeStamp(), again->GetChangeStamp());
}
