// Fuel economy over tank spans (full, partial and missed fill-ups), the
// unit conversions with their exact factors, and each car's own units.
#include <cmath>

#include "CFuelUnits.h"
#include "CSummaryPanel.h"
#include "ModelFixture.h"
#include "TempFolder.h"

namespace {
CTime Day(int y, int m, int d) { return CTime(y, m, d, 12, 0, 0); }
}  // namespace

namespace {
// One fill-up of a row: its odometer span and quantity; 'F' a full tank,
// 'P' not filled up, 'U' a full tank with an unknown start, 'Q' not filled
// up with an unknown start. Each costs 2 per unit of fuel.
struct Fill {
  char kind;
  float start, odometer, quantity;
  float economy;  // hand-worked figure the fill-up shows
};

struct Row {
  const char* name;
  std::vector<Fill> fills;
  float average, last;
  float costPerDistance;  // 2 x fuel of the complete spans / their distance
};

std::unique_ptr<CMotlogord> LogOf(const Row& row) {
  auto log = std::make_unique<CMotlogord>();
  int day = 1;
  for (const Fill& f : row.fills) {
    auto r =
        ::Fill(CTime(2004, 3, day++, 12, 0, 0), f.odometer, 2 * f.quantity, f.quantity, f.start);
    r->SetPartialFill(f.kind == 'P' || f.kind == 'Q');
    r->SetStartUnknown(f.kind == 'U' || f.kind == 'Q');
    r->ComputeEconomy();
    log->AddRecord(std::move(r));
  }
  return log;
}

TEST_F(ModelTest, EconomyFollowsTankSpans) {
  const Row rows[] = {
      {"full, full",
       {{'F', 1000, 1300, 10, 30}, {'F', 1300, 1500, 10, 20}},
       25,
       20,
       2 * 20 / 500.f},
      // 300 / 15 = 20; the top-ups carry on: (100 + 100 + 200) / (2 + 8 + 15) = 16;
      // average (300 + 400) / (15 + 25).
      {"full, partial, partial, full",
       {{'F', 1000, 1300, 15, 20},
        {'P', 1300, 1400, 2, 0},
        {'P', 1400, 1500, 8, 0},
        {'F', 1500, 1700, 15, 16}},
       17.5f,
       16,
       2 * 40 / 700.f},
      // A 20-litre top-up after 316 km used to show 15.8 and the full tank
      // after it 272 / 20 = 13.6; together they are 588 / 40 = 14.7.
      {"top-up of 20 litres",
       {{'F', 1000, 1500, 40, 12.5f}, {'P', 1500, 1816, 20, 0}, {'F', 1816, 2088, 20, 14.7f}},
       13.6f,
       14.7f,
       2 * 80 / 1088.f},
      // The missed fill-up's 400 cannot be matched to its 20 units.
      {"full, unknown start, full",
       {{'F', 1000, 1300, 10, 30}, {'U', 1300, 1700, 20, 0}, {'F', 1700, 2000, 15, 20}},
       24,
       20,
       2 * 25 / 600.f},
      // The top-up's span reaches an unknown start: both are dropped.
      {"partial, unknown start",
       {{'F', 1000, 1300, 10, 30},
        {'P', 1300, 1400, 5, 0},
        {'U', 1400, 1800, 20, 0},
        {'F', 1800, 2100, 10, 30}},
       30,
       30,
       2 * 20 / 600.f},
      {"partial with an unknown start",
       {{'F', 1000, 1300, 10, 30}, {'Q', 1300, 1500, 5, 0}, {'F', 1500, 1700, 10, 0}},
       30,
       30,
       2 * 10 / 300.f},
      // The log's start counts as a full tank: (100 + 300) / (5 + 15).
      {"starts with a partial",
       {{'P', 1000, 1100, 5, 0}, {'F', 1100, 1400, 15, 20}},
       20,
       20,
       2 * 20 / 400.f},
      {"only partials", {{'P', 1000, 1100, 5, 0}, {'P', 1100, 1300, 8, 0}}, 0, 0, 0},
      // An odometer below its start (a misread date filed the fill-up out of
      // place) gives that tank no economy and no negative distance.
      {"a span that runs backwards",
       {{'F', 1000, 1300, 10, 30}, {'F', 1300, 1200, 10, 0}, {'F', 1200, 1500, 10, 30}},
       30,
       30,
       2 * 20 / 600.f},
      {"a top-up that runs backwards",
       {{'F', 1000, 1300, 10, 30}, {'P', 1300, 1250, 5, 0}, {'F', 1250, 1260, 5, 0}},
       30,
       30,
       2 * 10 / 300.f},
      // A top-up after the last full tank waits for the next one.
      {"open span at the end",
       {{'F', 1000, 1300, 10, 30}, {'P', 1300, 1350, 4, 0}},
       30,
       30,
       2 * 10 / 300.f},
      // (300 + 600) / (10 + 30); the last is the span from 1800 to 2400.
      {"unknown starts mixed in",
       {{'U', 900, 1000, 30, 0},
        {'F', 1000, 1300, 10, 30},
        {'P', 1300, 1450, 5, 0},
        {'Q', 1450, 1600, 5, 0},
        {'F', 1600, 1800, 10, 0},
        {'F', 1800, 2400, 30, 20}},
       22.5f,
       20,
       2 * 40 / 900.f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    auto log = LogOf(row);
    EXPECT_FLOAT_EQ(log->GetEconomy(), row.average);
    EXPECT_FLOAT_EQ(log->GetLastEconomy(), row.last);
    EXPECT_FLOAT_EQ(log->GetCostPerDistance(), row.costPerDistance);
    float fuel = 0;
    for (std::size_t i = 0; i < row.fills.size(); ++i) {
      const auto* fill = static_cast<const CFuelMileageRecord*>(log->GetRecord(int(i)));
      EXPECT_FLOAT_EQ(fill->GetEconomy(), row.fills[i].economy) << "fill-up " << i;
      fuel += 2 * row.fills[i].quantity;
    }
    // Every cost counts in the totals, matched or not.
    EXPECT_FLOAT_EQ(log->GetTotalCost(), fuel);
  }
}

TEST_F(ModelTest, PartialBitSurvivesTheFileAndTheFiguresFollowIt) {
  const Row row = {
      "top-up then full", {{'P', 1000, 1100, 20, 0}, {'F', 1100, 1300, 10, 10}}, 10, 10, 0.2f};
  auto log = LogOf(row);
  log->GetMaxOdometer();
  const auto bytes = CProfileFile::Store(*log);
  auto back = CProfileFile::Load(bytes);
  const auto* top = static_cast<const CFuelMileageRecord*>(back->GetRecord(0));
  EXPECT_TRUE(top->IsPartialFill());
  EXPECT_EQ(top->GetFlags(), 2u);
  EXPECT_FLOAT_EQ(back->GetEconomy(), 10);
  EXPECT_FLOAT_EQ(static_cast<const CFuelMileageRecord*>(back->GetRecord(1))->GetEconomy(), 10);
  EXPECT_EQ(CProfileFile::Store(*back), bytes);
}

TEST_F(ModelTest, UnitFactorsAreExact) {
  EXPECT_EQ(CFuelUnits::KilometresPerUnit("Miles"), 1.609344);
  EXPECT_EQ(CFuelUnits::KilometresPerUnit("km"), 1.0);
  EXPECT_EQ(CFuelUnits::LitresPerUnit("Gallons"), 3.785411784);
  EXPECT_EQ(CFuelUnits::LitresPerUnit("Imperial Gallons"), 4.54609);
  EXPECT_EQ(CFuelUnits::LitresPerUnit("UK gal"), 4.54609);
  EXPECT_EQ(CFuelUnits::LitresPerUnit("Liters"), 1.0);
  EXPECT_EQ(CFuelUnits::LitresPerUnit("kWh"), 0.0);
  EXPECT_EQ(CFuelUnits::KilowattHoursPerUnit("kWh"), 1.0);
  EXPECT_EQ(CFuelUnits::KilometresPerUnit("furlongs"), 0.0);

  double out = 0;
  ASSERT_TRUE(CFuelUnits::ConvertDistance(100, "Miles", "Kilometers", &out));
  EXPECT_DOUBLE_EQ(out, 160.9344);
  ASSERT_TRUE(CFuelUnits::ConvertVolume(10, "Gallons", "L", &out));
  EXPECT_DOUBLE_EQ(out, 37.85411784);
  ASSERT_TRUE(CFuelUnits::ConvertVolume(1, "Imperial Gallons", "Gallons", &out));
  EXPECT_DOUBLE_EQ(out, 1.200949925504855);
  EXPECT_FALSE(CFuelUnits::ConvertVolume(1, "Liters", "kWh", &out));
  EXPECT_FALSE(CFuelUnits::ConvertDistance(1, "Miles", "furlongs", &out));
}

TEST_F(ModelTest, EconomyShownInEveryForm) {
  // Reference values: 1 mpg = 0.425143707430272 km/L, 1 mpg (UK) =
  // 0.3540061899346471 km/L.
  const struct {
    double economy;  // distance per volume in the car's units
    const char *distance, *volume, *form;
    double shown;
  } cases[] = {
      {30, "Miles", "Gallons", "mpg", 30},
      {30, "Miles", "Gallons", "L/100 km", 100 / (30 * 0.425143707430272)},
      {30, "Miles", "Gallons", "km/L", 30 * 0.425143707430272},
      {20, "Kilometers", "Liters", "mpg (UK)", 20 / 0.3540061899346471},
      {20, "Kilometers", "Liters", "mpg", 20 / 0.425143707430272},
      {12.5, "Kilometers", "Liters", "L/100 km", 8},
      {30, "Miles", "Imperial Gallons", "mpg (UK)", 30},
      {6.25, "Kilometers", "kWh", "kWh/100 km", 16},
      {6.25, "Kilometers", "kWh", "mi/kWh", 6.25 / 1.609344},
      {4, "Miles", "kWh", "kWh/100 km", 100 / (4 * 1.609344)},
      {0, "Kilometers", "Liters", "L/100 km", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form);
    ASSERT_TRUE(CFuelUnits::FormFits(c.form, c.distance, c.volume));
    const double shown = CFuelUnits::ShowEconomy(c.economy, c.form, c.distance, c.volume);
    EXPECT_NEAR(shown, c.shown, 1e-12 * std::max(1.0, c.shown));
  }
  EXPECT_FALSE(CFuelUnits::FormFits("mpg", "Miles", "kWh"));
  EXPECT_FALSE(CFuelUnits::FormFits("kWh/100 km", "Kilometers", "Liters"));
  EXPECT_FALSE(CFuelUnits::FormFits("L/100 km", "leagues", "Liters"));
  EXPECT_EQ(CFuelUnits::FindEconomyForm("l/100km"), CString("L/100 km"));
  EXPECT_EQ(CFuelUnits::FindEconomyForm("MPG-UK"), CString("mpg (UK)"));
  EXPECT_EQ(CFuelUnits::FindEconomyForm("furlongs"), CString());
  // A cost per mile is 1.609344 times the cost per kilometre.
  EXPECT_DOUBLE_EQ(CFuelUnits::ShowCostPerDistance(0.1, "mpg", "Kilometers"), 0.1609344);
}

TEST_F(ModelTest, LabelsSayWhatTheFiguresAre) {
  CUserPreferences prefs;
  EXPECT_EQ(prefs.GetEconomyLabel(), CString("MPG"));  // nothing chosen: as always
  EXPECT_EQ(prefs.GetCostPerDistanceLabel(), CString("Cost/M"));
  EXPECT_EQ(prefs.ShowEconomy(32.91425f), 32.91425f);
  prefs.SetDistanceUnits("Kilometers");
  prefs.SetVolumeUnits("Liters");
  prefs.SetEconomyUnits("L/100 km");
  EXPECT_EQ(prefs.GetEconomyLabel(), CString("L/100 km"));
  EXPECT_EQ(prefs.GetCostPerDistanceLabel(), CString("Cost/km"));
  EXPECT_FLOAT_EQ(prefs.ShowEconomy(12.5f), 8);
  prefs.SetVolumeUnits("kWh");  // L/100 km does not fit an electric car
  EXPECT_EQ(prefs.GetEconomyLabel(), CString("kWh/100 km"));
  prefs.SetEconomyUnits("mi/kWh");
  EXPECT_EQ(prefs.GetCostPerDistanceLabel(), CString("Cost/mi"));

  // The panel in the car's form, with the last complete span.
  CMotlogord log;
  log.GetProfile()->SetName("Volt");
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  log.GetPrefs()->SetEconomyUnits("L/100 km");
  log.AddRecord(::Fill(Day(2004, 3, 5), 1500, 40, 40, 1000));   // 12.5 km/L
  log.AddRecord(::Fill(Day(2004, 3, 20), 2000, 30, 25, 1500));  // 20 km/L
  const auto texts = CSummaryPanel::Texts(log);
  EXPECT_EQ(texts[1].ToUtf8(), "Cost/km $0.07");
  EXPECT_EQ(texts[2].ToUtf8(), "Avg 6.5 L/100 km");
  EXPECT_EQ(texts[6].ToUtf8(), "Last 5.0 L/100 km");
}

TEST_F(ModelTest, EachCarKeepsItsOwnUnits) {
  const std::string dir = MakeTempFolder("motlog-units");
  const CString petrol = CString::FromUtf8(dir + "/Petrol.cmr");
  const CString electric = CString::FromUtf8(dir + "/Electric.cmr");
  auto a = ExampleTwo();
  a->GetPrefs()->SetDistanceUnits("Kilometers");
  a->GetPrefs()->SetVolumeUnits("Liters");
  a->GetPrefs()->SetEconomyUnits("L/100 km");
  ASSERT_TRUE(CProfileFile::Write(petrol, *a, nullptr));
  auto b = ExampleTwo();
  b->GetPrefs()->SetDistanceUnits("Miles");
  b->GetPrefs()->SetVolumeUnits("kWh");
  b->GetPrefs()->SetEconomyUnits("mi/kWh");
  ASSERT_TRUE(CProfileFile::Write(electric, *b, nullptr));

  auto readA = CProfileFile::Read(petrol, nullptr, nullptr);
  ASSERT_NE(readA, nullptr);
  EXPECT_EQ(readA->GetPrefs()->GetEconomyLabel(), CString("L/100 km"));
  EXPECT_EQ(readA->GetPrefs()->GetVolumeUnits(), CString("Liters"));
  auto readB = CProfileFile::Read(electric, nullptr, nullptr);
  EXPECT_EQ(readB->GetPrefs()->GetEconomyLabel(), CString("mi/kWh"));
  // The car's section is named by its file; "MotlogPrefs" keeps the last saved.
  EXPECT_EQ(
      m_settings.GetProfileString(CUserPreferences::CarSectionFor(petrol), "DistanceUnits", ""),
      CString("Kilometers"));
  EXPECT_EQ(CUserPreferences::CarSectionFor(CString::FromUtf8(dir + "/./x/../Petrol.cmr")),
            CString("MotlogCars") + CString::FromUtf8(dir) + "/Petrol.cmr");
  EXPECT_EQ(m_settings.GetProfileString("MotlogPrefs", "VolumeUnits", ""), CString("kWh"));

  // A file this version never saved takes the shared values; its bytes stay.
  const CString old = CString::FromUtf8(dir + "/Old.cmr");
  const auto example = ReadTestData("example2-fill-up-and-service.cmr");
  ASSERT_TRUE(CAtomicFile::WriteAll(old, example, nullptr));
  auto readOld = CProfileFile::Read(old, nullptr, nullptr);
  EXPECT_EQ(readOld->GetPrefs()->GetVolumeUnits(), CString("kWh"));
  readOld->GetMaxOdometer();
  EXPECT_EQ(CProfileFile::Store(*readOld), example);
}
}  // namespace
