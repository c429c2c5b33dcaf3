// Shared set-up of the calendar tests: a calendar store in a fresh temporary
// folder (named by the "CalendarFolder" setting), settings in memory, US
// English formatting and a clock fixed at 2004-03-01 09:30:00 UTC.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "CCalendarStore.h"
#include "CLocaleFormatter.h"
#include "CMotlogord.h"
#include "CServiceScheduler.h"
#include "Locale.h"
#include "Settings.h"
#include "TestRecords.h"

inline constexpr DWORD k1March2004 = 0x40430298u;  // 2004-03-01 09:30:00 UTC

// The process time zone for the scope (the tests run in UTC otherwise).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) m_old = old;
    Set(zone);
  }
  ~ScopedTimeZone() { Set(m_old.c_str()); }
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  static void Set(const char* zone) {
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  std::string m_old = "UTC";
};

// A moment given in UTC calendar fields, whatever the process zone.
inline CTime Utc(int year, int month, int day, int hour, int minute) {
  tm fields{};
  fields.tm_year = year - 1900;
  fields.tm_mon = month - 1;
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  return CTime(static_cast<DWORD>(::timegm(&fields)));
}

class OutlookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "motlog-cal-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    m_root = m_dir + "/calendar";
    m_settings.WriteProfileString(u"Motlog", u"CalendarFolder", CString::FromUtf8(m_root));
    SetSettingsStore(&m_settings);
    SetLocaleSource(&m_locale);
    CTime::OverrideCurrentTime(k1March2004);
    m_log.GetProfile()->SetMake(u"Acme");
    m_log.GetProfile()->SetModel(u"Roadster");
  }
  void TearDown() override {
    SetSettingsStore(nullptr);
    SetLocaleSource(nullptr);
    CTime::OverrideCurrentTime(std::nullopt);
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }

  // An oil change on 2004-03-20 17:00 UTC at 12400, next due 2004-06-20
  // 17:00 UTC at 15400, filed in the log.
  CMaintenanceRecord* AddOilChange(const char* shop = "", const char* note = "") {
    auto r = Service(CTime(2004, 3, 20, 17, 0, 0), 12400.0f, 0, "Oil Change");
    r->SetShop(CString::FromUtf8(shop));
    r->SetNote(CString::FromUtf8(note));
    r->SetNextServiceDate(CTime(2004, 6, 20, 17, 0, 0));
    r->SetNextOdometer(15400.0f);
    CMaintenanceRecord* p = r.get();
    m_log.AddRecord(std::move(r));
    return p;
  }

  void AddFillUp(float odometer) { m_log.AddRecord(Fill(CTime::GetCurrentTime(), odometer, 0)); }

  std::string Collection(int kind) const {
    return m_root + (kind == ITEM_TASK ? "/tasks" : "/appointments");
  }
  // The .ics files of a collection.
  std::vector<std::string> Items(int kind) const {
    std::vector<std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(Collection(kind), ec)) {
      if (e.path().extension() == ".ics") files.push_back(e.path().string());
    }
    return files;
  }
  static std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // The item the identifier names, read back from the store (left open).
  std::unique_ptr<CCalendarItem> Find(DWORD oid) {
    if (!m_store.Open()) return nullptr;
    return m_store.GetItemFromOid(oid);
  }

  std::string m_dir;
  std::string m_root;
  CMemorySettingsStore m_settings;
  CFixedLocale m_locale;
  CMotlogord m_log;
  CLocaleFormatter m_formatter;
  CCalendarStore m_store;  // follows the setting
  CServiceScheduler m_scheduler{&m_log, &m_formatter, &m_store};
};
