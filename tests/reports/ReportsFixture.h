// Shared set-up of the report tests: settings in memory, US English
// formatting, a fixed clock, and the small log the page tests write.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "Locale.h"
#include "SampleLog.h"
#include "Settings.h"

class ReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSettingsStore(&m_settings);
    SetLocaleSource(&m_locale);
    CTime::OverrideCurrentTime(CTime(2004, 6, 15, 12, 0, 0).GetTime());
  }
  void TearDown() override {
    SetSettingsStore(nullptr);
    SetLocaleSource(nullptr);
    CTime::OverrideCurrentTime(std::nullopt);
  }

  CMemorySettingsStore m_settings;
  CFixedLocale m_locale;
};
