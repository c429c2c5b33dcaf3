// Shared set-up of the import tests: settings in memory, the fixtures of
// tests/data/import, and a car log in chosen units.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "CFuelMileageRecord.h"
#include "CImportFormat.h"
#include "CImportMerge.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "Settings.h"

inline std::string Fixture(const std::string& name) {
  return CImportFormat::ReadFile(CString(MOTLOG_TEST_DATA "/import/") + CString(name.c_str()));
}

// Runs the test body's dates in another time zone and restores the old one.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    const char* old = std::getenv("TZ");
    m_old = old ? old : "";
    setenv("TZ", zone, 1);
    tzset();
  }
  ~TimeZone() {
    setenv("TZ", m_old.c_str(), 1);
    tzset();
  }

 private:
  std::string m_old;
};

class ImportTest : public ::testing::Test {
 protected:
  void SetUp() override { SetSettingsStore(&m_settings); }
  void TearDown() override { SetSettingsStore(nullptr); }

  // An empty log whose car is kept in `distance` and `volume`.
  static std::unique_ptr<CMotlogord> Log(const char* distance = "Kilometers",
                                         const char* volume = "Liters") {
    auto log = std::make_unique<CMotlogord>();
    log->GetProfile()->InitNew();
    log->GetPrefs()->SetDistanceUnits(distance);
    log->GetPrefs()->SetVolumeUnits(volume);
    return log;
  }
  // Reads the fixture and merges it into `log`.
  static CImportOutcome Import(CMotlogord& log, const std::string& name) {
    const CImportFile file = CImportFormat::Read(Fixture(name));
    return CImportMerge::Merge(log, CImportMerge::MakeRecords(file, *log.GetPrefs()));
  }
  static CFuelMileageRecord* FuelAt(CMotlogord& log, int i) {
    return dynamic_cast<CFuelMileageRecord*>(log.GetRecord(i));
  }
  static CMaintenanceRecord* ServiceAt(CMotlogord& log, int i) {
    return dynamic_cast<CMaintenanceRecord*>(log.GetRecord(i));
  }

  CMemorySettingsStore m_settings;
};
