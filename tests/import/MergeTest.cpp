// The entries as records of a car log: the car's units, the start odometer
// of each fill-up, partial and missed fill-ups, the merge by date that
// leaves out duplicates, and Motlog's own CSV read back.
#include <random>
#include <sstream>

#include "CLogExport.h"
#include "CProfileFile.h"
#include "ImportFixture.h"

namespace {
TEST_F(ImportTest, AFuelioFileBecomesRecordsInDateOrderWithTheirStartsAndFlags) {
  auto log = Log();
  const CImportOutcome outcome = Import(*log, "fuelio-golf.csv");
  EXPECT_EQ(outcome.added, 6);
  EXPECT_EQ(outcome.skipped, 0);
  ASSERT_EQ(log->GetRecordCount(), 6);
  const struct {
    DWORD kind;
    int day, month;
    float odometer, cost;
  } want[] = {
      {RECORD_FUEL, 5, 1, 45210, 68.9f},  {RECORD_MAINTENANCE, 10, 1, 45300, 89},
      {RECORD_FUEL, 19, 1, 45620, 32.8f}, {RECORD_MAINTENANCE, 11, 2, 0, 25},
      {RECORD_FUEL, 20, 2, 46700, 33.6f}, {RECORD_FUEL, 2, 3, 47310, 61.6f},
  };
  for (int i = 0; i < 6; ++i) {
    const CRecordBase* r = log->GetRecord(i);
    EXPECT_EQ(r->GetType(), want[i].kind) << i;
    EXPECT_EQ(r->GetDate().GetDay(), want[i].day) << i;
    EXPECT_EQ(r->GetDate().GetMonth(), want[i].month) << i;
    EXPECT_EQ(r->GetOdometer(), want[i].odometer) << i;
    EXPECT_EQ(r->GetCost(), want[i].cost) << i;
  }
  // The first fill-up has nothing before it; the second starts where the
  // first ended and did not fill the tank; the third follows a missed one.
  const CFuelMileageRecord* first = FuelAt(*log, 0);
  EXPECT_TRUE(first->IsStartUnknown());
  EXPECT_EQ(first->GetEconomy(), 0);
  const CFuelMileageRecord* partial = FuelAt(*log, 2);
  EXPECT_FALSE(partial->IsStartUnknown());
  EXPECT_TRUE(partial->IsPartialFill());
  EXPECT_EQ(partial->GetStartOdometer(), 45210);
  const CFuelMileageRecord* missed = FuelAt(*log, 4);
  EXPECT_TRUE(missed->IsStartUnknown());
  EXPECT_FALSE(missed->IsPartialFill());
  EXPECT_EQ(missed->GetStartOdometer(), 45620);
  const CFuelMileageRecord* last = FuelAt(*log, 5);
  EXPECT_EQ(last->GetStartOdometer(), 46700);
  EXPECT_FLOAT_EQ(last->GetEconomy(), 610.0f / 38.5f);
  EXPECT_EQ(last->GetQuantity(), 38.5f);
  // A service visit: its item, all of its cost as parts (so that editing it
  // keeps the total), its next service as the file says (else on its own
  // date), no appointment or task.
  const CMaintenanceRecord* oil = ServiceAt(*log, 1);
  EXPECT_EQ(oil->GetItem(), CString("Oil change"));
  EXPECT_EQ(oil->GetPartsCost() + oil->GetLaborCost(), oil->GetCost());
  EXPECT_EQ(oil->GetNextServiceDate(), CTime(2025, 1, 10, 0, 0, 0));
  EXPECT_EQ(oil->GetNextOdometer(), 60300);
  EXPECT_EQ(ServiceAt(*log, 3)->GetNextServiceDate(), ServiceAt(*log, 3)->GetDate());
  EXPECT_FALSE(oil->GetAppointment());
  EXPECT_FALSE(oil->IsTaskRequested());
  EXPECT_EQ(log->GetMaxOdometer(), 47310);
}

TEST_F(ImportTest, UnitsAreConvertedIntoTheCarsAndMoneyIsKept) {
  auto metric = Log("Kilometers", "Liters");
  Import(*metric, "fuelio-miles.csv");
  ASSERT_EQ(metric->GetRecordCount(), 2);
  EXPECT_FLOAT_EQ(FuelAt(*metric, 0)->GetOdometer(), 15 * 1.609344f);
  EXPECT_FLOAT_EQ(FuelAt(*metric, 1)->GetOdometer(), 315 * 1.609344f);
  EXPECT_FLOAT_EQ(FuelAt(*metric, 0)->GetQuantity(), 10 * 3.785411784f);
  EXPECT_EQ(FuelAt(*metric, 1)->GetCost(), 20.9f);
  EXPECT_FLOAT_EQ(FuelAt(*metric, 1)->GetEconomy(), 300 * 1.609344f / (9.5f * 3.785411784f));

  auto imperial = Log("Miles", "Imperial Gallons");
  Import(*imperial, "fuelio-miles.csv");
  EXPECT_EQ(FuelAt(*imperial, 1)->GetOdometer(), 315);
  EXPECT_FLOAT_EQ(FuelAt(*imperial, 1)->GetQuantity(), 9.5f * 3.785411784f / 4.54609f);

  // Fuel does not become energy: an electric car keeps the file's number.
  auto electric = Log("Kilometers", "kWh");
  Import(*electric, "fuelio-miles.csv");
  EXPECT_FLOAT_EQ(FuelAt(*electric, 1)->GetOdometer(), 315 * 1.609344f);
  EXPECT_EQ(FuelAt(*electric, 1)->GetQuantity(), 9.5f);

  // LubeLogger states no unit: its numbers are the car's, whatever they are.
  auto lube = Log("Kilometers", "Liters");
  Import(*lube, "lubelogger-fuel.csv");
  EXPECT_EQ(FuelAt(*lube, 0)->GetOdometer(), 30120);
  EXPECT_EQ(FuelAt(*lube, 0)->GetQuantity(), 11.2f);
}

TEST_F(ImportTest, MergingFilesByDateAndLeavesOutExactDuplicates) {
  auto log = Log("Miles", "Gallons");
  // The user's own fill-up between the first two of the file, and one that
  // the file holds too.
  auto own = std::make_unique<CFuelMileageRecord>();
  own->InitNew();
  own->SetDate(CTime(2024, 1, 10, 12, 0, 0));
  own->SetOdometer(30250);
  own->SetCost(20);
  own->SetQuantity(6);
  log->AddRecord(std::move(own));
  auto same = std::make_unique<CFuelMileageRecord>();
  same->InitNew();
  same->SetDate(CTime(2024, 2, 2, 0, 0, 0));
  same->SetOdometer(30598);
  same->SetCost(17.5f);
  log->AddRecord(std::move(same));

  const CImportOutcome first = Import(*log, "lubelogger-fuel.csv");
  EXPECT_EQ(first.added, 3);
  EXPECT_EQ(first.skipped, 1);
  ASSERT_EQ(log->GetRecordCount(), 5);
  EXPECT_EQ(log->GetRecord(1)->GetOdometer(), 30250);  // the user's, by date
  // The file's fill-up after the user's starts where the user's ended.
  EXPECT_EQ(FuelAt(*log, 2)->GetOdometer(), 30410);
  EXPECT_EQ(FuelAt(*log, 2)->GetStartOdometer(), 30250);
  EXPECT_FALSE(FuelAt(*log, 2)->IsStartUnknown());

  // The same file again adds nothing; a file of service visits adds its own.
  const CImportOutcome again = Import(*log, "lubelogger-fuel.csv");
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(again.skipped, 4);
  const CImportFile services = CImportFormat::Read(Fixture("lubelogger-service.csv"));
  const auto records = CImportMerge::MakeRecords(services, *log->GetPrefs());
  EXPECT_EQ(CImportMerge::CountDuplicates(*log, records), 0);
  EXPECT_EQ(CImportMerge::Merge(*log, CImportMerge::MakeRecords(services, *log->GetPrefs())).added,
            2);
  EXPECT_EQ(log->GetRecordCount(), 7);
}

TEST_F(ImportTest, MotlogsOwnCsvReadsBackThroughTheSuggestedMapping) {
  auto log = Log("Miles", "Gallons");
  Import(*log, "fuelly-app.csv");
  std::ostringstream csv;
  CLogExport::WriteCsv(*log, RECORD_ALL, csv);
  const CColumnMapping m = CGenericCsvReader::Suggest(csv.str());
  const CImportFile file = CImportFormat::Read(csv.str(), ImportFormat::generic, m);
  EXPECT_TRUE(file.problems.empty());
  auto copy = Log("Miles", "Gallons");
  CImportMerge::Merge(*copy, CImportMerge::MakeRecords(file, *copy->GetPrefs()));
  ASSERT_EQ(copy->GetRecordCount(), log->GetRecordCount());
  for (int i = 0; i < log->GetRecordCount(); ++i) {
    EXPECT_EQ(copy->GetRecord(i)->GetType(), log->GetRecord(i)->GetType()) << i;
    EXPECT_EQ(copy->GetRecord(i)->GetDate(), log->GetRecord(i)->GetDate()) << i;
    EXPECT_EQ(copy->GetRecord(i)->GetOdometer(), log->GetRecord(i)->GetOdometer()) << i;
    EXPECT_EQ(copy->GetRecord(i)->GetCost(), log->GetRecord(i)->GetCost()) << i;
  }
  EXPECT_EQ(ServiceAt(*copy, 2)->GetItem(), CString("Oil change"));
  // Everything read back is a duplicate of what it came from.
  EXPECT_EQ(CImportMerge::CountDuplicates(*log, CImportMerge::MakeRecords(file, *log->GetPrefs())),
            log->GetRecordCount());
}
// A random history: fill-ups (some partial, some after a missed one) and
// service visits on days in order, the odometer rising.
CImportFile RandomHistory(std::mt19937& random, int count) {
  CImportFile file;
  file.format = "test";
  double odometer = 1000 + random() % 5000;
  CTime date(2021, 1, 1, 8, 0, 0);
  for (int i = 0; i < count; ++i) {
    CImportEntry e;
    e.line = i + 2;
    date = CTime(date.GetTime() + 86400 + random() % (20 * 86400));
    e.date = date;
    odometer += 50 + random() % 700;
    e.odometer = odometer;
    e.cost = 10 + random() % 9000 / 100.0;
    if (random() % 5 == 0) {
      e.kind = RECORD_MAINTENANCE;
      e.item = "Oil";
    } else {
      e.quantity = 5 + random() % 4000 / 100.0;
      e.partial = random() % 4 == 0;
      e.missed = random() % 8 == 0;
    }
    file.entries.push_back(e);
  }
  return file;
}

struct Figures {
  float economy, last, costPerDistance;
  double total, fuelPerMonth;
  std::vector<float> fillEconomies;
};

Figures FiguresOf(CMotlogord& log) {
  Figures f{log.GetEconomy(),   log.GetLastEconomy(),  log.GetCostPerDistance(),
            log.GetTotalCost(), log.GetFuelPerMonth(), {}};
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    if (const auto* fuel = dynamic_cast<const CFuelMileageRecord*>(log.GetRecord(i))) {
      f.fillEconomies.push_back(fuel->GetEconomy());
    }
  }
  return f;
}

TEST_F(ImportTest, MergingPartsOfAHistoryGivesTheFiguresOfImportingItAtOnce) {
  std::mt19937 random(20240105);
  for (int trial = 0; trial < 150; ++trial) {
    SCOPED_TRACE(trial);
    const CImportFile whole = RandomHistory(random, 2 + static_cast<int>(random() % 30));
    // The parts in any number and any mix, merged one after the other.
    const int parts = 2 + static_cast<int>(random() % 3);
    std::vector<CImportFile> part(static_cast<std::size_t>(parts), whole);
    for (CImportFile& p : part) p.entries.clear();
    for (const CImportEntry& e : whole.entries) part[random() % parts].entries.push_back(e);

    auto atOnce = Log();
    CImportMerge::Merge(*atOnce, CImportMerge::MakeRecords(whole, *atOnce->GetPrefs()));
    auto merged = Log();
    for (const CImportFile& p : part) {
      const auto preview =
          CImportMerge::Preview(*merged, CImportMerge::MakeRecords(p, *merged->GetPrefs()));
      const CImportOutcome outcome =
          CImportMerge::Merge(*merged, CImportMerge::MakeRecords(p, *merged->GetPrefs()));
      EXPECT_EQ(preview.added, outcome.added);
      EXPECT_EQ(outcome.skipped, 0);
      EXPECT_TRUE(outcome.backwards.empty());
    }
    // As saved: the starts are part of the file.
    merged = CProfileFile::Load(CProfileFile::Store(*merged));
    ASSERT_EQ(merged->GetRecordCount(), atOnce->GetRecordCount());
    for (int i = 0; i < atOnce->GetRecordCount(); ++i) {
      const CFuelMileageRecord* a = FuelAt(*atOnce, i);
      const CFuelMileageRecord* b = FuelAt(*merged, i);
      ASSERT_EQ(a == nullptr, b == nullptr) << i;
      if (a == nullptr) continue;
      EXPECT_EQ(a->IsStartUnknown(), b->IsStartUnknown()) << i;
      if (!a->IsStartUnknown()) {
        EXPECT_EQ(a->GetStartOdometer(), b->GetStartOdometer()) << i;
      }
    }
    const Figures a = FiguresOf(*atOnce), b = FiguresOf(*merged);
    EXPECT_EQ(a.economy, b.economy);
    EXPECT_EQ(a.last, b.last);
    EXPECT_EQ(a.costPerDistance, b.costPerDistance);
    EXPECT_EQ(a.total, b.total);
    EXPECT_EQ(a.fuelPerMonth, b.fuelPerMonth);
    EXPECT_EQ(a.fillEconomies, b.fillEconomies);
  }
}

TEST_F(ImportTest, ARecordFiledBeforeTheOwnFillUpsGivesThemTheirNewStart) {
  // The user's two fill-ups of 10 L, the first started at the car's
  // original 1000 km; an older history comes in before and between them.
  auto log = Log();
  for (auto [day, odometer, start] : {std::tuple{10, 1300.f, 1000.f}, {20, 1500.f, 1300.f}}) {
    auto own = std::make_unique<CFuelMileageRecord>();
    own->InitNew();
    own->SetDate(CTime(2024, 3, day, 12, 0, 0));
    own->SetOdometer(odometer);
    own->SetStartOdometer(start);
    own->SetQuantity(10);
    own->ComputeEconomy();
    log->AddRecord(std::move(own));
  }
  CImportFile file;
  for (auto [day, odometer] : {std::pair{1, 1100.0}, {15, 1400.0}}) {
    CImportEntry e;
    e.date = CTime(2024, 3, day, 9, 0, 0);
    e.odometer = odometer;
    e.quantity = 5;
    file.entries.push_back(e);
  }
  const CImportOutcome outcome =
      CImportMerge::Merge(*log, CImportMerge::MakeRecords(file, *log->GetPrefs()));
  EXPECT_EQ(outcome.added, 2);
  const float starts[] = {1100, 1100, 1300, 1400};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(FuelAt(*log, i)->GetStartOdometer(), starts[i]) << i;
  EXPECT_TRUE(FuelAt(*log, 0)->IsStartUnknown());
  EXPECT_FALSE(FuelAt(*log, 1)->IsStartUnknown());
  // 200 km on 10 L, not 300 counted twice; (200 + 100 + 100) / 25 L.
  EXPECT_FLOAT_EQ(FuelAt(*log, 1)->GetEconomy(), 20);
  EXPECT_FLOAT_EQ(log->GetEconomy(), 400.f / 25);
}

TEST_F(ImportTest, DuplicatesAreTheSameDayOdometerAndCostAtAnyTimeOfDay) {
  TimeZone zone("America/New_York");
  auto log = Log();
  CImportFile file;
  CImportEntry e;
  e.date = CTime(2024, 5, 4, 8, 0, 0);
  e.odometer = 1200;
  e.cost = 40.5;
  e.quantity = 30;
  file.entries.push_back(e);
  CImportMerge::Merge(*log, CImportMerge::MakeRecords(file, *log->GetPrefs()));
  const struct {
    CTime date;
    double odometer, cost;
    DWORD kind;
    bool duplicate;
  } cases[] = {
      {CTime(2024, 5, 4, 23, 30, 0), 1200, 40.5, RECORD_FUEL, true},  // the other tracker's time
      {CTime(2024, 5, 5, 0, 30, 0), 1200, 40.5, RECORD_FUEL, false},  // the next local day
      {CTime(2024, 5, 4, 8, 0, 0), 1201, 40.5, RECORD_FUEL, false},
      {CTime(2024, 5, 4, 8, 0, 0), 1200, 40.4, RECORD_FUEL, false},
      {CTime(2024, 5, 4, 8, 0, 0), 1200, 40.5, RECORD_MAINTENANCE, false},
  };
  for (const auto& c : cases) {
    CImportFile other;
    CImportEntry o = e;
    o.date = c.date;
    o.odometer = c.odometer;
    o.cost = c.cost;
    o.kind = c.kind;
    other.entries.push_back(o);
    EXPECT_EQ(
        CImportMerge::CountDuplicates(*log, CImportMerge::MakeRecords(other, *log->GetPrefs())),
        c.duplicate ? 1 : 0)
        << c.date.GetTime();
  }
}

TEST_F(ImportTest, ATankThatRunsBackwardsIsListedAndNoFigureIsNegative) {
  auto log = Log();
  CImportFile file;
  for (auto [day, odometer, cost] :
       {std::tuple{1, 1000.0, 30.0}, {5, 1400.0, 30.0}, {9, 900.0, 30.0}, {12, 1200.0, -200.0}}) {
    CImportEntry e;
    e.date = CTime(2024, 6, day, 9, 0, 0);
    e.odometer = odometer;
    e.cost = cost;
    e.quantity = 20;
    file.entries.push_back(e);
  }
  const CImportOutcome outcome =
      CImportMerge::Merge(*log, CImportMerge::MakeRecords(file, *log->GetPrefs()));
  EXPECT_EQ(outcome.backwards, std::vector<int>{2});
  // 400 + 300 km on 40 L; the refund outweighs every cost.
  EXPECT_FLOAT_EQ(log->GetEconomy(), 700.f / 40);
  EXPECT_EQ(FuelAt(*log, 2)->GetEconomy(), 0);
  EXPECT_EQ(log->GetCostPerDistance(), 0);
}
// A random log as a user keeps it: fill-ups full and partial, some after a
// missed one, starts that do not always follow the fill-up before (a
// record deleted), service visits with labour, parts, a next service and
// its reminder, and texts a spreadsheet would take for formulas.
std::unique_ptr<CMotlogord> RandomOwnLog(std::mt19937& random) {
  auto log = std::make_unique<CMotlogord>();
  log->GetProfile()->InitNew();
  const char* const texts[] = {"", "City", "=1+1", "-cold", "Trip, \"fast\"\r\nback", " space"};
  const auto text = [&] { return CString(texts[random() % std::size(texts)]); };
  float odometer = 1000 + static_cast<float>(random() % 3000);
  CTime date(2019, 6, 1, 7, 30, 0);
  const int count = 1 + static_cast<int>(random() % 25);
  for (int i = 0; i < count; ++i) {
    date = CTime(date.GetTime() + 3600 + random() % (15 * 86400));
    const float start = odometer;
    odometer += static_cast<float>(random() % 90000) / 100;
    if (random() % 4 == 0) {
      auto service = std::make_unique<CMaintenanceRecord>();
      service->InitNew();
      service->SetDate(date);
      service->SetOdometer(odometer);
      service->SetLaborCost(static_cast<float>(random() % 10000) / 100);
      service->SetPartsCost(static_cast<float>(random() % 10000) / 100);
      service->SetCost(service->GetLaborCost() + service->GetPartsCost());
      service->SetItem(text());
      service->SetShop(text());
      service->SetNote(text());
      service->SetNextServiceDate(CTime(date.GetTime() + 180 * 86400));
      service->SetNextOdometer(odometer + 5000);
      service->SetWarrantyLength(static_cast<int>(random() % 24));
      service->SetTaskRequested(random() % 2 == 0);
      log->AddRecord(std::move(service));
    } else {
      auto fill = std::make_unique<CFuelMileageRecord>();
      fill->InitNew();
      fill->SetDate(date);
      fill->SetOdometer(odometer);
      fill->SetStartOdometer(random() % 6 == 0 ? start - 100 : start);
      fill->SetQuantity(static_cast<float>(1 + random() % 6000) / 100);
      fill->SetCost(static_cast<float>(random() % 12000) / 100);
      fill->SetPartialFill(random() % 4 == 0);
      fill->SetStartUnknown(random() % 7 == 0);
      fill->SetConditions(text());
      fill->SetNote(text());
      fill->ComputeEconomy();
      log->AddRecord(std::move(fill));
    }
  }
  return log;
}

std::string CsvOf(CMotlogord& log) {
  log.GetMaxOdometer();  // the economies as the figures make them
  std::ostringstream csv;
  CLogExport::WriteCsv(log, RECORD_ALL, csv);
  return csv.str();
}

TEST_F(ImportTest, MotlogsOwnCsvComesBackWholeWithTheSameFigures) {
  TimeZone zone("America/New_York");
  std::mt19937 random(19700101);
  for (int trial = 0; trial < 100; ++trial) {
    SCOPED_TRACE(trial);
    auto log = RandomOwnLog(random);
    const std::string csv = CsvOf(*log);
    EXPECT_EQ(CImportFormat::Recognise(csv), ImportFormat::motlog);
    const CImportFile file = CImportFormat::Read(csv);
    EXPECT_EQ(file.format, "Motlog CSV");
    auto copy = Log(log->GetPrefs()->GetDistanceUnits().ToUtf8().c_str(),
                    log->GetPrefs()->GetVolumeUnits().ToUtf8().c_str());
    const CImportOutcome outcome =
        CImportMerge::Merge(*copy, CImportMerge::MakeRecords(file, *copy->GetPrefs()),
                            CImportMerge::Starts::asRecorded);
    EXPECT_EQ(outcome.skipped, 0);
    // Every field the CSV holds, record by record, and every figure.
    EXPECT_EQ(CsvOf(*copy), csv);
    EXPECT_EQ(copy->GetEconomy(), log->GetEconomy());
    EXPECT_EQ(copy->GetLastEconomy(), log->GetLastEconomy());
    EXPECT_EQ(copy->GetCostPerDistance(), log->GetCostPerDistance());
    EXPECT_EQ(copy->GetTotalCost(), log->GetTotalCost());
    EXPECT_EQ(copy->GetFuelPerMonth(), log->GetFuelPerMonth());
    EXPECT_EQ(copy->GetMaxOdometer(), log->GetMaxOdometer());
  }
}
}  // namespace
