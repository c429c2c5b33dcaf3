// motlog_pictures DIR: renders the main window with a sample log, the car
// profile dialog, the preferences dialog, the about box and the record
// editors (the fuel dialog, both pages of the maintenance sheet, the expense
// report), the import dialog, the Charts and Statistics windows and the
// Garage to PNG files in DIR. Runs without a screen (QT_QPA_PLATFORM=offscreen)
// in a private HOME. Under a German or French locale the pictures show a
// European car (kilometres, litres, euros), its numbers, amounts and dates as
// the locale writes them.
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "CChartsWindow.h"
#include "CCurrencies.h"
#include "CFile.h"
#include "CFrameWnd.h"
#include "CFuelMileageRecord.h"
#include "CFuelUnits.h"
#include "CGarageWindow.h"
#include "CImportDlg.h"
#include "CMaintenanceRecord.h"
#include "CMotlogApp.h"
#include "CMotlogView.h"
#include "CProfileFile.h"
#include "CQtLocaleSource.h"
#include "CScriptedUiDriver.h"
#include "DateField.h"
#include "CStatisticsWindow.h"
#include "DocumentsFolder.h"
#include "EditorPictures.h"
#include "Locale.h"
#include "MotlogResources.h"
#include "QtString.h"
#include "Resource.h"
#include "Settings.h"
#include "Translation.h"

namespace {
// Builds one fill-up and hands it to the log. ComputeEconomy takes no arguments, so the record's
// own fields have to be set before it runs. Adding the record moves it, and fill is null
// afterwards.
void AddFill(CMotlogord& log, CTime date, float start, float end, float quantity, float cost,
             const char* conditions) {
  auto fill = std::make_unique<CFuelMileageRecord>();
  fill->SetDate(date);
  fill->SetStartOdometer(start);
  fill->SetOdometer(end);
  fill->SetQuantity(quantity);
  fill->SetCost(cost);
  fill->SetConditions(conditions);
  fill->ComputeEconomy();
  log.AddRecord(std::move(fill));
}

// A European car: kilometres, litres, L/100 km and euros.
void MakeEuroCar(CUserPreferences& prefs) {
  prefs.SetDistanceUnits("Kilometers");
  prefs.SetVolumeUnits("Liters");
  prefs.SetEconomyUnits("L/100 km");
  prefs.SetCarCurrency(CCurrencies::FindCode("EUR"));
}

// A new profile for the car of `year`, `make` and `model`, named `name`.
void NameCar(CMotlogord& log, const char* name, float year, const char* make, const char* model) {
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName(name);
  log.GetProfile()->SetYear(year);
  log.GetProfile()->SetMake(make);
  log.GetProfile()->SetModel(model);
}

// A service visit with its next service due on `next` or at `nextOdometer`.
std::unique_ptr<CMaintenanceRecord> Visit(CTime date, float odometer, CTime next,
                                          float nextOdometer, const char* item) {
  auto service = std::make_unique<CMaintenanceRecord>();
  service->SetDate(date);
  service->SetNextServiceDate(next);
  service->SetOdometer(odometer);
  service->SetNextOdometer(nextOdometer);
  service->SetItem(item);
  return service;
}

bool WriteSampleLog(const CString& path, PictureCar car) {
  CMotlogord log;
  NameCar(log, "Roadster", 2001, "Acme", "Roadster");
  log.GetPrefs()->LoadFromSettings();
  // The same trips in kilometres and litres, at about 1.05 € a litre.
  const bool euro = car == PictureCar::euro;
  if (euro) MakeEuroCar(*log.GetPrefs());
  const float km = euro ? float(CFuelUnits::kKilometresPerMile) : 1;
  const float litres = euro ? float(CFuelUnits::kLitresPerUsGallon) : 1;
  const float price = euro ? 2.6f : 1;
  const auto fill = [&](CTime date, float start, float end, float quantity, float cost,
                        const char* conditions) {
    AddFill(log, date, std::round(start * km), std::round(end * km),
            std::round(quantity * litres * 10) / 10, std::round(cost * price * 100) / 100,
            conditions);
  };
  fill(CTime(2003, 3, 5, 12, 0, 0), 41000, 41310, 10.2f, 15.80f, "Highway");
  fill(CTime(2003, 3, 19, 12, 0, 0), 41310, 41570, 9.6f, 14.90f, "City");
  fill(CTime(2003, 4, 2, 12, 0, 0), 41570, 41880, 10.0f, 15.50f, "Mixed");
  auto service = std::make_unique<CMaintenanceRecord>();
  service->SetDate(CTime(2003, 3, 28, 12, 0, 0));
  service->SetNextServiceDate(CTime(2003, 9, 28, 12, 0, 0));
  service->SetOdometer(std::round(41500 * km));
  service->SetNextOdometer(std::round(44500 * km));
  service->SetItem("Oil Change");
  service->SetShop("Corner Garage");
  service->SetPartsCost(18);
  service->SetLaborCost(12);
  service->SetCost(30);
  service->SetWarrantyLength(3);
  service->SetNote(
      "Synthetic 5W-30 & a new filter; tyres rotated and pressures set for the summer");
  log.AddRecord(std::move(service));
  return CProfileFile::Write(path, log, nullptr);
}

// A Fuelio export of a few fill-ups and a service, one of them damaged.
const char kFuelioSample[] =
    "\"## Vehicle\"\n\"Name\",\"DistUnit\",\"FuelUnit\",\"Make\",\"Model\",\"Year\"\n"
    "\"Golf\",\"0\",\"0\",\"Volkswagen\",\"Golf\",\"2008\"\n"
    "\"## Log\"\n\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\","
    "\"City (optional)\",\"Notes (optional)\",\"Missed\"\n"
    "\"2024-03-02\",\"47310\",\"38.50\",\"1\",\"61.60\",\"Graz\",\"\",\"0\"\n"
    "\"2024-02-20\",\"46700\",\"21.00\",\"1\",\"33.60\",\"\",\"after a trip abroad\",\"1\"\n"
    "\"2024-02-01\",\"46050\",\"12x\",\"1\",\"19.20\",\"\",\"\",\"0\"\n"
    "\"2024-01-19\",\"45620\",\"20.00\",\"0\",\"32.80\",\"Linz\",\"top-up\",\"0\"\n"
    "\"## Costs\"\n\"CostTitle\",\"Date\",\"Odo\",\"CostTypeID\",\"Notes\",\"Cost\"\n"
    "\"Oil change\",\"2024-01-10\",\"45300\",\"1\",\"5W-30\",\"89.00\"\n";

// A second car in the documents folder beside the sample, for the Garage:
// the other side of the ocean's, kept in its own units and currency (beside
// a US sample a European estate, beside a European sample a US pickup).
bool WriteSecondCar(const CString& docs, PictureCar sample) {
  CMotlogord log;
  const bool euro = sample == PictureCar::us;
  if (euro) {
    NameCar(log, "Kombi", 2002, "Bauer", "Kombi");
    MakeEuroCar(*log.GetPrefs());
  } else {
    NameCar(log, "Pickup", 2002, "Acme", "Pickup");
    log.GetPrefs()->SetDistanceUnits("Miles");
    log.GetPrefs()->SetVolumeUnits("Gallons");
    log.GetPrefs()->SetEconomyUnits("mpg");
    log.GetPrefs()->SetCarCurrency(CCurrencies::FindCode("USD"));
  }
  // About 380 miles (610 km) a tank.
  const float start = euro ? 61200 : 38000;
  const float step = euro ? 610 : 380;
  const float quantity = euro ? 41.5f : 17.2f;
  const float cost = euro ? 39.40f : 29.80f;
  const int months[] = {2, 3, 4};
  for (int i = 0; i < 3; ++i) {
    AddFill(log, CTime(2003, months[i], 20 + i * 4, 12, 0, 0), start + float(i) * step,
            start + float(i + 1) * step, quantity + float(i), cost + float(i) * 1.5f,
            i == 0 ? "Highway" : "Mixed");
  }
  auto service = Visit(CTime(2003, 4, 10, 12, 0, 0), start + 2 * step, CTime(2003, 7, 10, 12, 0, 0),
                       start + 2 * step + (euro ? 15000 : 9000), "Inspection");
  service->SetCost(240);
  log.AddRecord(std::move(service));
  return CProfileFile::Write(docs + (euro ? "/Kombi.cmr" : "/Pickup.cmr"), log, nullptr);
}

// The Charts window over a year of a car's fill-ups (every 16 days, the
// economy and the price wandering as they do) and three service visits.
bool SaveChartsPicture(const QDir& dir, PictureCar car);

bool Save(QWidget* widget, const QDir& dir, const char* name) {
  const QString path = dir.filePath(QString::fromUtf8(name));
  const bool ok = widget != nullptr && widget->grab().save(path, "PNG");
  std::printf("%s %s\n", ok ? "wrote" : "could not write", path.toUtf8().constData());
  return ok;
}

// A car in kilometres and litres from January 2023 (a European one with
// `car` euro): `fills` fill-ups every 16 days and three service visits in
// each year they reach.
void AddDrivingLog(CMotlogord& log, int fills, PictureCar car) {
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName("Roadster");
  log.GetProfile()->SetPurchaseDate(CTime(2023, 1, 1, 9, 0, 0));
  log.GetPrefs()->SetDistanceUnits("Kilometers");
  log.GetPrefs()->SetVolumeUnits("Liters");
  log.GetPrefs()->SetEconomyUnits("L/100 km");
  if (car == PictureCar::euro) MakeEuroCar(*log.GetPrefs());
  float odometer = 24000;
  for (int i = 0; i < fills; ++i) {
    const float distance = 420.0f + float((i * 37) % 90);
    const float per100 = 6.2f + 0.9f * float((i * 5) % 7) / 6.0f;  // litres per 100 km
    const float litres = distance * per100 / 100.0f;
    const float price = 1.72f + 0.015f * float((i * 3) % 11);
    AddFill(log, CTime(2023, 1, 8 + 16 * i, 12, 0, 0), odometer, odometer + distance, litres,
            litres * price, "Mixed");
    odometer += distance;
  }
  const struct {
    int month;
    float cost;
    const char* item;
  } services[] = {{3, 89, "Oil Change"}, {6, 240, "Brakes"}, {10, 120, "Tyres"}};
  const int last = CTime(2023, 1, 8 + 16 * (fills - 1), 12, 0, 0).GetYear();
  for (int year = 2023; year <= last; ++year) {
    for (const auto& s : services) {
      auto service = std::make_unique<CMaintenanceRecord>();
      service->SetDate(CTime(year, s.month, 14, 10, 0, 0));
      service->SetCost(s.cost);
      service->SetItem(s.item);
      log.AddRecord(std::move(service));
    }
  }
  log.Invalidate();
}

bool SaveChartsPicture(const QDir& dir, PictureCar car) {
  CMotlogord log;
  AddDrivingLog(log, 23, car);
  CChartsWindow window([&log]() -> const CMotlogord* { return &log; });
  window.Refresh();
  window.To()->SetDateTime(QDateTime::fromSecsSinceEpoch(CTime(2023, 12, 31, 12, 0, 0).GetTime()));
  window.resize(1000, 680);
  window.show();
  QApplication::processEvents();
  return Save(&window, dir, "charts-window.png");
}

// The Statistics window over two years of the same car.
bool SaveStatisticsPicture(const QDir& dir, PictureCar car) {
  CMotlogord log;
  AddDrivingLog(log, 45, car);
  CStatisticsWindow window([&log]() -> CMotlogord* { return &log; });
  window.Refresh();
  window.show();
  QApplication::processEvents();
  return Save(&window, dir, "statistics-window.png");
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("Usage: motlog_pictures DIR\n", stderr);
    return 1;
  }
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir home;
  setenv("HOME", home.path().toUtf8().constData(), 1);
  setenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8().constData(), 1);
  setenv("XDG_DATA_HOME", home.filePath("data").toUtf8().constData(), 1);
  QApplication qtApp(argc, argv);
  // In the language of the locale it runs under, as the program writes it.
  InstallUserLanguage();
  static const CQtLocaleSource locale;
  SetLocaleSource(&locale);
  const PictureCar car = GetUserLanguage().IsEmpty() ? PictureCar::us : PictureCar::euro;
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) return 1;

  CMemorySettingsStore store;
  SetSettingsStore(&store);
  RegisterMotlogResources();
  const CString docs = GetDefaultDocumentsFolder();
  if (!WriteSampleLog(docs + "/Roadster.cmr", car)) return 1;
  store.WriteProfileInt("Motlog", "RunOnce", 1);
  store.WriteProfileString("Motlog", "FilePath", docs);
  store.WriteProfileString("Motlog", "ProfileName", "Roadster");

  CScriptedUiDriver driver;
  CMotlogApp app;
  if (!app.InitInstance()) return 1;
  auto* view = dynamic_cast<CMotlogView*>(app.m_pMainWnd->GetActiveView());
  for (int i = 0; i < 20 && view->IsPassPending(); ++i) QApplication::processEvents();
  // A desktop-sized window with the newest fill-up and the service visit
  // open, the fill-up selected, as a user looking at them would have it.
  app.m_pMainWnd->GetWidget()->resize(760, 520);
  QApplication::processEvents();
  for (int i = 0; i < 20 && view->IsPassPending(); ++i) QApplication::processEvents();
  CRecordTreeCtrl& tree = view->GetTree();
  HTREEITEM newest = tree.GetChildItem(tree.GetRootItem());
  tree.Expand(newest, TVE_EXPAND);
  tree.Expand(tree.GetNextSiblingItem(newest), TVE_EXPAND);
  tree.SelectItem(newest);
  QApplication::processEvents();

  bool ok = Save(app.m_pMainWnd->GetWidget(), out, "main-window.png");
  const struct {
    UINT command;
    const char* file;
  } dialogs[] = {{ID_FILE_EDIT_PROFILE, "car-profile.png"},
                 {ID_TOOLS_PREFERENCES, "preferences.png"},
                 {ID_APP_ABOUT, "about.png"}};
  for (const auto& dialog : dialogs) {
    driver.OnNextDialog([&](CDialogDriver& d) {
      ok = Save(d.GetWidget(), out, dialog.file) && ok;
      d.PressCancel();
    });
    app.m_pMainWnd->SendCommand(dialog.command);
  }
  // The import dialog with a Fuelio file, as File, Import... shows it.
  const CString sample = FromQString(home.filePath("fuelio-golf.csv"));
  if (CAtomicFile::WriteAll(sample, std::vector<std::uint8_t>(std::begin(kFuelioSample),
                                                              std::end(kFuelioSample) - 1))) {
    driver.AnswerNextFileDialog(sample);
    CImportDlg::SetDriver([&](CImportDlg& d) {
      d.resize(760, 620);
      d.show();
      QApplication::processEvents();
      ok = Save(&d, out, "import-dialog.png") && ok;
      return int(QDialog::Rejected);
    });
    app.m_pMainWnd->SendCommand(ID_FILE_IMPORT);
    CImportDlg::SetDriver(nullptr);
  } else {
    ok = false;
  }
  ok = SaveChartsPicture(out, car) && ok;
  ok = SaveStatisticsPicture(out, car) && ok;
  // The Garage with both cars, as File, Garage shows it in May 2003.
  // Its save leaves the settings' units as the sample's, which has none of
  // its own.
  const CMemorySettingsStore settings = store;
  ok = WriteSecondCar(docs, car) && ok;
  store = settings;
  CTime::OverrideCurrentTime(CTime(2003, 5, 15, 12, 0, 0).GetTime());
  app.m_pMainWnd->SendCommand(ID_FILE_GARAGE);
  if (CGarageWindow* garage = view->GetGarage()) {
    // The files' column would show the renderer's own folder.
    QTreeWidget* list = garage->GetList();
    list->setColumnHidden(CGarage::fileColumn, true);
    garage->resize(list->header()->length() + 2 * list->frameWidth(), 120);
    QApplication::processEvents();
    ok = Save(garage, out, "garage-window.png") && ok;
    garage->close();
  } else {
    ok = false;
  }
  CTime::OverrideCurrentTime(std::nullopt);
  const bool editors = RenderEditorPictures(out.path(), car);
  std::printf("%s the editors' pictures\n", editors ? "wrote" : "could not write");
  ok = editors && ok;
  app.ExitInstance();
  SetSettingsStore(nullptr);
  return ok ? 0 : 1;
}
