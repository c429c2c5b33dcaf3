// Record makers and the small log whose page is kept as a golden file and
// opened in a browser.
#pragma once

#include <memory>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "TestRecords.h"

// Two fill-ups and one service visit, added out of date order, with texts
// that need escaping and a two-line note. Dates in UTC.
inline std::unique_ptr<CMotlogord> SampleLog() {
  auto log = std::make_unique<CMotlogord>();
  CCarProfile* car = log->GetProfile();
  car->InitNew();
  car->SetName("Tom & Jerry's \"Roadster\"");
  car->SetMake("Acme");
  car->SetModel("R<2>");
  car->SetYear(2021);

  auto second = Fill(CTime(2021, 5, 20, 18, 30, 0), 1600.0f, 38.99f, 9.5f, 1250.5f);
  second->SetConditions("City & town");
  second->SetNote("first line\r\nsecond line");
  log->AddRecord(std::move(second));

  auto oil = Service(CTime(2021, 5, 10, 9, 0, 0), 1400.0f, 65.0f);
  oil->SetItem("Oil Change");
  oil->SetShop("Joe's <Garage>");
  oil->SetPartsCost(40.0f);
  oil->SetLaborCost(25.0f);
  oil->SetWarrantyLength(3);
  oil->SetNextServiceDate(CTime(2021, 11, 10, 9, 0, 0));
  oil->SetNextOdometer(4400.0f);
  log->AddRecord(std::move(oil));

  auto first = Fill(CTime(2021, 5, 3, 8, 0, 0), 1250.5f, 41.3f, 10.25f, 1000.0f);
  first->SetConditions("Highway");
  first->SetNote("Note <b>& here");
  log->AddRecord(std::move(first));
  return log;
}
