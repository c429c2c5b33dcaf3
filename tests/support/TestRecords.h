// Record makers shared by the tests: a fill-up or a service visit with the
// fields a test cares about, the rest at their defaults for a new record.
#pragma once

#include <memory>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"

inline std::unique_ptr<CFuelMileageRecord> Fill(CTime date, float odometer, float cost,
                                                float quantity = 10, float start = 0,
                                                const char* conditions = "") {
  auto r = std::make_unique<CFuelMileageRecord>();
  r->InitNew();
  r->SetDate(date);
  r->SetOdometer(odometer);
  r->SetCost(cost);
  r->SetQuantity(quantity);
  r->SetStartOdometer(start);
  r->SetConditions(conditions);
  r->ComputeEconomy();
  return r;
}

inline std::unique_ptr<CMaintenanceRecord> Service(CTime date, float odometer, float cost,
                                                   const char* item = "") {
  auto r = std::make_unique<CMaintenanceRecord>();
  r->InitNew();
  r->SetDate(date);
  r->SetOdometer(odometer);
  r->SetCost(cost);
  r->SetItem(item);
  return r;
}
