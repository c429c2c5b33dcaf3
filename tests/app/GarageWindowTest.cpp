// The Garage in the window, under a German desktop: every profile of the
// documents folder in its own units and currency with the figures worked by
// hand in GarageProfiles.h, the damaged one with the message the window
// gives when it is opened, columns that sort by value, and Enter opening a
// car the way Open Car Profile does. It comes up at start when there is more
// than one profile.
#include <QTreeWidget>
#include <QtTest/QTest>

#include "../support/GarageProfiles.h"
#include "AppFixture.h"
#include "CFileFaults.h"
#include "CGarageWindow.h"

#include <algorithm>
#include <cerrno>

namespace {
class GarageWindowTest : public AppFixture {
 protected:
  void SetUp() override {
    AppFixture::SetUp();
    m_locale = std::make_unique<DesktopLocale>("de_DE");
    CTime::OverrideCurrentTime(garage::LookedAt().GetTime());
    // The settings' own units are none of the cars': each keeps its file's.
    store.WriteProfileString("MotlogPrefs", "DistanceUnits", "Miles");
    store.WriteProfileString("MotlogPrefs", "VolumeUnits", "Imperial Gallons");
    store.WriteProfileString("MotlogPrefs", "EconomyUnits", "mpg (UK)");
    // The estate was copied here from another folder.
    QDir(ToQString(docs)).mkpath(QStringLiteral("../elsewhere"));
    const CString elsewhere = docs + "/../elsewhere/Estate.cmr";
    WriteFileBytes(elsewhere, garage::Estate());
    QFile::copy(ToQString(elsewhere), ToQString(docs + "/Estate.cmr"));
    WriteFileBytes(docs + "/Sedan.cmr", garage::Sedan());
    WriteFileBytes(docs + "/Wrecked.cmr", garage::Damaged());
    LastProfileIs(docs, "Sedan");
  }
  void TearDown() override {
    AppFixture::TearDown();
    CTime::OverrideCurrentTime(std::nullopt);
    m_locale.reset();  // the English language installed again
  }
  static void WriteFileBytes(const CString& path, const std::string& bytes) {
    ASSERT_TRUE(CAtomicFile::WriteAll(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end())));
  }
  CGarageWindow* Garage() const { return view->GetGarage(); }
  QTreeWidget* List() const { return Garage()->GetList(); }
  QStringList Row(int n) const {
    QStringList cells;
    const QTreeWidgetItem* item = List()->topLevelItem(n);
    for (int c = 0; item != nullptr && c < item->columnCount(); ++c) cells << item->text(c);
    return cells;
  }
  QStringList Cars() const {
    QStringList names;
    for (int n = 0; n < List()->topLevelItemCount(); ++n) names << Row(n).front();
    return names;
  }
  std::unique_ptr<DesktopLocale> m_locale;
};

TEST_F(GarageWindowTest, ShowsEveryCarAtStartInItsOwnUnitsAndCurrency) {
  Start();
  // The last profile is open under the Garage, and nothing else was touched.
  EXPECT_EQ(view->GetProfileFilePath(), docs + "/Sedan.cmr");
  ASSERT_NE(Garage(), nullptr);
  EXPECT_TRUE(Garage()->isVisible());
  EXPECT_EQ(Garage()->windowTitle(), "Garage");
  ASSERT_EQ(List()->topLevelItemCount(), 3);
  EXPECT_EQ(Row(0), QStringList({"Estate (2020 Bauer Kombi)", "20.5.2024", "51.100 km",
                                 "7,7 L/100 km", "403,00 \u20ac", "403,00 \u20ac", "0,37 \u20ac/km",
                                 "Inspection (30.6.2024)", ToQString(docs + "/Estate.cmr")}));
  EXPECT_EQ(Row(1),
            QStringList({"Sedan (2015 Acme Sedan)", "15.3.2024", "10.900 mi", "28,1 mpg",
                         "113,50 $", "149,50 $", "0,20 $/mi", "Oil Change (1.8.2024, 13.600 mi)",
                         ToQString(docs + "/Sedan.cmr")}));
  // The damaged one says what opening it says.
  const QString reason = Row(2).back();
  EXPECT_EQ(Row(2).front(), "Wrecked");
  driver.AnswerNextMessage(IDOK);
  List()->setCurrentItem(List()->topLevelItem(2));
  QTest::keyClick(List(), Qt::Key_Return);
  QCoreApplication::processEvents();
  Settle();
  ASSERT_EQ(driver.Messages().size(), 1u);
  EXPECT_EQ(reason, ToQString(driver.Messages()[0]).replace('\n', ' '));
  EXPECT_TRUE(reason.contains(QStringLiteral("Wrecked.cmr: "))) << reason.toStdString();
  EXPECT_TRUE(reason.endsWith(QStringLiteral(" lässt sich nicht öffnen"))) << reason.toStdString();
  EXPECT_EQ(view->GetProfileFilePath(), docs + "/Sedan.cmr");
  EXPECT_TRUE(Garage()->isVisible());
}

TEST_F(GarageWindowTest, SortsByValueAndOpensTheCarOnEnterAsOpenDoes) {
  Start();
  ASSERT_NE(Garage(), nullptr);
  const struct {
    CGarage::Column column;
    Qt::SortOrder order;
    QStringList cars;
  } sorts[] = {
      // 7,7 before 28,1: numbers as numbers; what a row lacks comes first.
      {CGarage::economyColumn, Qt::AscendingOrder, {"Wrecked", "Estate", "Sedan"}},
      {CGarage::odometerColumn, Qt::DescendingOrder, {"Estate", "Sedan", "Wrecked"}},
      {CGarage::lastRecordColumn, Qt::AscendingOrder, {"Wrecked", "Sedan", "Estate"}},
      {CGarage::last12MonthsColumn, Qt::AscendingOrder, {"Wrecked", "Sedan", "Estate"}},
      // The inspection is due soon, the oil change later.
      {CGarage::nextServiceColumn, Qt::AscendingOrder, {"Wrecked", "Estate", "Sedan"}},
      {CGarage::carColumn, Qt::DescendingOrder, {"Wrecked", "Sedan", "Estate"}},
  };
  for (const auto& sort : sorts) {
    SCOPED_TRACE(int(sort.column));
    List()->sortByColumn(sort.column, sort.order);
    QStringList cars = Cars();
    for (QString& car : cars) car = car.section(' ', 0, 0);
    EXPECT_EQ(cars, sort.cars);
  }

  // Enter on the estate: the unsaved change is offered a save first, then
  // the estate opens in its own units and the Garage goes.
  Doc()->SetModifiedFlag(TRUE);
  driver.OnNextDialog([](CDialogDriver& d) {
    EXPECT_EQ(d.GetTemplateID(), IDD_SAVE_CHANGES);
    d.PressCancel();
  });
  for (int n = 0; n < List()->topLevelItemCount(); ++n) {
    if (Row(n).front().startsWith("Estate")) List()->setCurrentItem(List()->topLevelItem(n));
  }
  QTest::keyClick(List(), Qt::Key_Return);
  QCoreApplication::processEvents();
  Settle();
  EXPECT_TRUE(driver.AllUsed());
  EXPECT_EQ(view->GetProfileFilePath(), docs + "/Estate.cmr");
  EXPECT_TRUE(view->HoldsProfileLock(docs + "/Estate.cmr"));
  EXPECT_EQ(Log()->GetPrefs()->GetDistanceUnits(), "Kilometers");
  EXPECT_FALSE(Garage()->isVisible());
  EXPECT_TRUE(driver.Unexpected().empty());
}

// A change of the open car, once saved, is in its row at once, made from the
// log in the window without reading the file the save just wrote (a long
// log would be read again after every edit). A change that could not be
// saved leaves the row as the file holds it.
TEST_F(GarageWindowTest, TheOpenCarsRowShowsWhatItsSaveWroteWithoutReadingItAgain) {
  Start();
  ASSERT_NE(Garage(), nullptr);
  ASSERT_TRUE(Garage()->isVisible());
  const CString sedan = docs + "/Sedan.cmr";
  auto rowOf = [this](const QString& car) {
    for (int n = 0; n < List()->topLevelItemCount(); ++n) {
      if (Row(n).front().startsWith(car)) return Row(n);
    }
    return QStringList();
  };
  auto fileRow = [&sedan] {
    return CGarageWindow::Cells(CGarage::Read(sedan, CTime::GetCurrentTime(), ShownToUser));
  };
  CFuelMileageRecord* fill = nullptr;
  for (int i = 0; fill == nullptr && i < Log()->GetRecordCount(); ++i) {
    fill = dynamic_cast<CFuelMileageRecord*>(Log()->GetRecord(i));
  }
  ASSERT_NE(fill, nullptr);
  const struct {
    const char* name;
    bool saved;
  } cases[] = {{"saved", true}, {"not saved", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QStringList before = rowOf("Sedan");
    std::vector<CString> read;
    CProfileFile::OnRead([&read](const CString& path) { read.push_back(path); });
    if (!c.saved) {
      CFileFaults::FailAt(FileStep::rename, 1, EIO);
      driver.AnswerNextMessage(IDOK);
    }
    fill->SetCost(fill->GetCost() + 100);
    view->OnRecordsChanged();
    Settle();
    CFileFaults::Clear();
    CProfileFile::OnRead(nullptr);
    EXPECT_EQ(rowOf("Sedan"), fileRow());
    EXPECT_EQ(rowOf("Sedan") != before, c.saved);
    EXPECT_EQ(std::count(read.begin(), read.end(), sedan) == 0, c.saved);
    // The other cars' rows are read as before.
    EXPECT_EQ(std::count(read.begin(), read.end(), docs + "/Estate.cmr"), 1);
  }
  EXPECT_TRUE(driver.AllUsed());
}

// File, Garage lists a profile opened from another folder too; with one
// profile in the documents folder the start shows no Garage.
TEST_F(GarageWindowTest, ListsTheRecentProfilesAndStaysAwayWithOneCar) {
  QFile::remove(ToQString(docs + "/Estate.cmr"));
  QFile::remove(ToQString(docs + "/Wrecked.cmr"));
  store.WriteProfileString(CRecentFileList::kProfilesSection, "File1",
                           docs + "/../elsewhere/Estate.cmr");
  Start();
  EXPECT_EQ(Garage(), nullptr);
  Command(ID_FILE_GARAGE);
  ASSERT_NE(Garage(), nullptr);
  EXPECT_EQ(Cars(), QStringList({"Estate (2020 Bauer Kombi)", "Sedan (2015 Acme Sedan)"}));
  EXPECT_EQ(Row(0)[CGarage::odometerColumn], "51.100 km");
  // The open profile's row is the one selected.
  EXPECT_EQ(List()->currentItem()->text(0), "Sedan (2015 Acme Sedan)");
}

// Two profiles of one car name, in the documents folder and elsewhere: each
// row names its folder after the car, the other cars stay as they are.
TEST_F(GarageWindowTest, CarsOfOneNameAreToldApartByTheirFolders) {
  QFile::remove(ToQString(docs + "/Wrecked.cmr"));
  store.WriteProfileString(CRecentFileList::kProfilesSection, "File1",
                           docs + "/../elsewhere/Estate.cmr");
  Start();
  Command(ID_FILE_GARAGE);
  ASSERT_NE(Garage(), nullptr);
  const QString folder = QFileInfo(ToQString(docs)).fileName();
  QStringList cars = Cars();
  cars.sort();
  EXPECT_EQ(cars, QStringList({"Estate (2020 Bauer Kombi) (" + folder + ")",
                               "Estate (2020 Bauer Kombi) (elsewhere)", "Sedan (2015 Acme Sedan)"}));
}
}  // namespace
