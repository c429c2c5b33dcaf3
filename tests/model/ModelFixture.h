// Shared set-up of the model tests: settings in memory, US English
// formatting, and a clock fixed at 2004-03-01 09:30:00 UTC.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CFile.h"
#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "Locale.h"
#include "Settings.h"
#include "TestRecords.h"

inline constexpr DWORD k1March2004 = 0x40430298u;  // 2004-03-01 09:30:00 UTC

inline std::vector<BYTE> ReadTestData(const std::string& name) {
  std::ifstream in(std::string(MOTLOG_TEST_DATA) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
}

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsStore(&m_settings);
    SetLocaleSource(&m_locale);
    CTime::OverrideCurrentTime(k1March2004);
  }
  void TearDown() override {
    SetSettingsStore(nullptr);
    SetLocaleSource(nullptr);
    CTime::OverrideCurrentTime(std::nullopt);
  }

  // The log of the second worked example: a fill-up and an oil change.
  static std::unique_ptr<CMotlogord> ExampleTwo() {
    auto log = std::make_unique<CMotlogord>();
    log->GetProfile()->InitNew();
    log->AddRecord(Fill(CTime(2004, 3, 5, 8, 15, 0), 12345.6f, 25.5f, 10.5f, 12000.0f, "City"));
    auto oil = Service(CTime(2004, 3, 20, 17, 0, 0), 12400.0f, 45.0f, "Oil Change");
    oil->SetLaborCost(20.0f);
    oil->SetPartsCost(25.0f);
    oil->SetNextServiceDate(CTime(2004, 6, 20, 17, 0, 0));
    oil->SetNextOdometer(15400.0f);
    oil->SetWarrantyLength(3);
    log->AddRecord(std::move(oil));
    log->GetMaxOdometer();
    return log;
  }

  // Reads `bytes` as Open does (figures brought up to date) and stores it again.
  static std::vector<BYTE> Resave(const std::vector<BYTE>& bytes) {
    auto log = CProfileFile::Load(bytes);
    log->GetMaxOdometer();
    return CProfileFile::Store(*log);
  }

  CMemorySettingsStore m_settings;
  CFixedLocale m_locale;
};
