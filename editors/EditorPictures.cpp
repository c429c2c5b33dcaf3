/*
 * Builds a small sample log in memory, opens the editors on it one after another and saves what
 * they show as PNG files. Every dialog is run by a handler given to the scripted driver before
 * DoModal, because DoModal does not return until the dialog is closed; the handler takes the
 * pictures and then cancels. The result of the saves gathers in one flag that the handlers share
 * by reference.
 */
#include "EditorPictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

#include <cmath>

#include "CCurrencies.h"
#include "CDialogDriver.h"
#include "CExpenseReportDlg.h"
#include "CFuelMileageRecord.h"
#include "CFuelRecordDlg.h"
#include "CFuelUnits.h"
#include "CHistoryLists.h"
#include "CMaintenancePropertySheet.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CScriptedUiDriver.h"

namespace {
// The log owns the records; fill and service merely point at the two that the editors open, and
// are valid as long as the log keeps them.
struct SampleLog {
  CMotlogord log;
  CHistoryLists lists;
  CFuelMileageRecord* fill = nullptr;
  CMaintenanceRecord* service = nullptr;
};

// Fills `s` with fixed dates and amounts, so the pictures do not depend on the day they are made.
// The table is in miles, gallons and dollars, and the euro car's figures are computed from it.
void MakeSample(SampleLog& s, PictureCar car) {
  s.log.GetProfile()->InitNew();
  s.log.GetProfile()->SetName("Family car");
  s.log.GetProfile()->SetPurchaseDate(CTime(2023, 6, 1, 9, 0, 0));
  s.log.GetPrefs()->SetWarrantyUnits("Months");
  const bool euro = car == PictureCar::euro;
  // The same trips in kilometres and litres, at a price of about 1.75 € a litre.
  const float km = euro ? float(CFuelUnits::kKilometresPerMile) : 1;
  const float litres = euro ? float(CFuelUnits::kLitresPerUsGallon) : 1;
  // With this factor the first fill-up costs 41.20 * 1.8 = 74.16 for 11.2 gallons, or 42.4 litres,
  // which is about 1.75 a litre.
  const float price = euro ? 1.8f : 1;
  if (euro) {
    s.log.GetPrefs()->SetDistanceUnits("Kilometers");
    s.log.GetPrefs()->SetVolumeUnits("Liters");
    s.log.GetPrefs()->SetEconomyUnits("L/100 km");
    s.log.GetPrefs()->SetCarCurrency(CCurrencies::FindCode("EUR"));
  }
  s.lists.AddDefaultEntries();
  s.lists.AddEntry("Corner Garage", HISTORY_SHOPS);
  const struct {
    int month;
    float odometer, cost, quantity;
  } fills[] = {{1, 12410, 41.20f, 11.2f},
               {2, 12790, 38.75f, 10.4f},
               {3, 13205, 44.10f, 11.9f},
               {4, 13590, 40.05f, 10.8f},
               {5, 13980, 42.60f, 11.3f}};
  float start = 12050 * km;
  for (const auto& f : fills) {
    auto fill = std::make_unique<CFuelMileageRecord>();
    fill->InitNew();
    fill->SetDate(CTime(2024, f.month, 14, 18, 30, 0));
    fill->SetOdometer(std::round(f.odometer * km));
    fill->SetStartOdometer(start);
    // Rounded to cents, and the quantity below to tenths, so converted figures look like ones a
    // person would enter.
    fill->SetCost(std::round(f.cost * price * 100) / 100);
    fill->SetQuantity(std::round(f.quantity * litres * 10) / 10);
    fill->SetConditions("Mixed");
    fill->ComputeEconomy();
    // The next trip starts at the rounded reading just stored, so the trips join without gaps.
    start = std::round(f.odometer * km);
    // Taken before the move below empties the unique_ptr. After the loop it points at the last
    // fill-up, the one for May.
    s.fill = fill.get();
    s.log.AddRecord(std::move(fill));
  }
  s.fill->SetNote("Filled up before the trip north.");
  auto service = std::make_unique<CMaintenanceRecord>();
  service->InitNew();
  service->SetDate(CTime(2024, 3, 2, 10, 0, 0));
  service->SetOdometer(std::round(13100 * km));
  service->SetItem("Oil Change");
  service->SetShop("Corner Garage");
  service->SetWarrantyLength(6);
  service->SetNextServiceDate(CTime(2024, 9, 2, 10, 0, 0));
  service->SetNextOdometer(std::round(16100 * km));
  service->SetPartsCost(25);
  service->SetLaborCost(20);
  service->SetCost(45);
  service->SetAppointment(1);
  service->SetNote("Synthetic oil and a new filter.");
  s.service = service.get();
  s.log.AddRecord(std::move(service));
  s.log.Invalidate();
}

bool Save(const CDialogDriver& d, const QString& folder, const char* name) {
  // Let the window finish its layout, as it has by the time a person sees it.
  QCoreApplication::processEvents();
  return d.GetWidget()->grab().save(QDir(folder).filePath(QString::fromLatin1(name)), "PNG");
}
}  // namespace

bool RenderEditorPictures(const QString& folder, PictureCar car) {
  // Declared before the driver and the dialogs, so it is destroyed after them; they hold pointers
  // into it.
  SampleLog s;
  MakeSample(s, car);
  CScriptedUiDriver driver;
  bool ok = true;

  driver.OnNextDialog([&](CDialogDriver& d) {
    // Save stands left of `ok`, so this picture is attempted even when an earlier one failed.
    ok = Save(d, folder, "fuel-dialog.png") && ok;
    d.PressCancel();
  });
  CFuelRecordDlg fuel;
  fuel.SetHistoryLists(s.lists);
  fuel.LoadFromRecord(*s.fill);
  fuel.DoModal();

  driver.OnNextDialog([&](CDialogDriver& d) {
    ok = Save(d, folder, "maintenance-page1.png") && ok;
    // If page 2 cannot be selected, nothing is saved under its name and the result is false.
    ok = d.SelectPage(1) && Save(d, folder, "maintenance-page2.png") && ok;
    d.PressCancel();
  });
  CMaintenancePropertySheet sheet("Edit Maintenance Record");
  sheet.SetHistoryLists(s.lists);
  sheet.SetWarrantyUnits(s.log.GetPrefs()->GetWarrantyUnits());
  sheet.LoadFromRecord(*s.service);
  sheet.DoModal();

  driver.OnNextDialog([&](CDialogDriver& d) {
    // A fixed range, so the picture does not change with the day it is made.
    d.SetDate(CExpenseReportDlg::IDC_TO, CTime(2024, 5, 31, 12, 0, 0));
    // "All months in timespan": the last of the sorted list in every language.
    d.SetText(CExpenseReportDlg::IDC_LAYOUT, d.GetComboItems(CExpenseReportDlg::IDC_LAYOUT).back());
    ok = Save(d, folder, "expense-report.png") && ok;
    d.PressCancel();
  });
  CExpenseReportDlg expenses;
  expenses.SetCarLog(&s.log);
  expenses.DoModal();

  // A dialog the driver lists as unexpected makes the result false even when all the files were
  // written.
  return ok && driver.Unexpected().empty();
}
