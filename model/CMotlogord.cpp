#include "CMotlogord.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <deque>
#include <numeric>

#include "CArchive.h"
#include "CFuelMileageRecord.h"
#include "CFuelSpans.h"
#include "CLocaleFormatter.h"
#include "CMaintenanceRecord.h"
#include "CMoneySum.h"
#include "CRecordCodec.h"

MOTLOG_IMPLEMENT_SERIAL(CMotlogord, CObject)

namespace {
// The fewest bytes a stored record takes: its tag, seven numbers and two
// one-byte texts.
constexpr std::size_t kMinRecordBytes = 2 + 7 * 4 + 2;
}  // namespace

std::uint64_t CMotlogord::NextChangeStamp() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void CMotlogord::Touch() { m_nChangeStamp = NextChangeStamp(); }

CMotlogord::~CMotlogord() {
  while (!m_records.empty()) m_records.pop_back();
}

std::unique_ptr<CRecordBase> CMotlogord::CreateRecord(int nType) {
  if (nType == static_cast<int>(RECORD_FUEL)) return std::make_unique<CFuelMileageRecord>();
  return std::make_unique<CMaintenanceRecord>();
}

int CMotlogord::AddRecord(std::unique_ptr<CRecordBase> record) {
  return File(StoredRecord(record.release()));
}

void CMotlogord::AddRecords(std::vector<std::unique_ptr<CRecordBase>> records) {
  if (!m_bDateOrdered) {
    for (std::unique_ptr<CRecordBase>& record : records) AddRecord(std::move(record));
    return;
  }
  m_bStale = 1;
  Touch();
  // The new records by date, those of one date in their order.
  std::vector<std::size_t> order(records.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return records[a]->GetDate() < records[b]->GetDate();
  });
  std::vector<StoredRecord> merged;
  merged.reserve(m_records.size() + records.size());
  std::size_t held = 0;
  for (std::size_t k = 0; k < order.size();) {
    const CTime t = records[order[k]]->GetDate();
    while (held < m_records.size() && m_records[held]->GetDate() < t) {
      merged.push_back(std::move(m_records[held++]));
    }
    // The records of this second: those held, and each new one where File
    // puts it, before the first of them or just after it.
    std::deque<StoredRecord> same;
    while (held < m_records.size() && m_records[held]->GetDate() == t) {
      same.push_back(std::move(m_records[held++]));
    }
    for (; k < order.size() && records[order[k]]->GetDate() == t; ++k) {
      StoredRecord record(records[order[k]].release());
      if (!same.empty() && record->GetOdometer() >= same.front()->GetOdometer()) {
        same.insert(same.begin() + 1, std::move(record));
      } else {
        same.push_front(std::move(record));
      }
    }
    for (StoredRecord& record : same) merged.push_back(std::move(record));
  }
  while (held < m_records.size()) merged.push_back(std::move(m_records[held++]));
  m_records = std::move(merged);
}

int CMotlogord::File(StoredRecord record) {
  m_bStale = 1;
  Touch();
  const CTime t = record->GetDate();
  const float d = record->GetOdometer();
  // The first record dated at or after t, found by a scan from the start; in
  // a date-ordered list a binary search finds the same record.
  std::size_t i = 0;
  if (m_bDateOrdered) {
    i = static_cast<std::size_t>(
        std::lower_bound(m_records.begin(), m_records.end(), t,
                         [](const auto& r, CTime when) { return r->GetDate() < when; }) -
        m_records.begin());
  } else {
    while (i < m_records.size() && m_records[i]->GetDate() < t) ++i;
  }
  if (i < m_records.size() && m_records[i]->GetDate() == t && d >= m_records[i]->GetOdometer()) {
    ++i;
  }
  m_records.insert(m_records.begin() + static_cast<std::ptrdiff_t>(i), std::move(record));
  return static_cast<int>(i);
}

int CMotlogord::FindRecord(const CRecordBase* record) const {
  for (std::size_t i = 0; i < m_records.size(); ++i) {
    if (m_records[i].get() == record) return static_cast<int>(i);
  }
  return -1;
}

void CMotlogord::ResortRecord(CRecordBase* record) {
  const int i = FindRecord(record);
  if (i < 0) return;
  StoredRecord owned = std::move(m_records[static_cast<std::size_t>(i)]);
  m_records.erase(m_records.begin() + i);
  File(std::move(owned));
  SetMaxOdometer(0);
}

void CMotlogord::DeleteRecordAt(int nIndex) {
  if (nIndex < 0 || nIndex >= GetRecordCount()) return;
  m_records.erase(m_records.begin() + nIndex);
  SetMaxOdometer(0);
  Invalidate();
}

void CMotlogord::RemoveAllRecords() {
  while (!m_records.empty()) m_records.pop_back();
  m_store.reset();
  m_bDateOrdered = true;
  m_fMaxOdometer = 0;
  m_fEconomy = 0;
  m_bStale = 1;
  Touch();
}

CRecordBase* CMotlogord::GetRecord(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetRecordCount()) return nullptr;
  return m_records[static_cast<std::size_t>(nIndex)].get();
}

float CMotlogord::GetMaxOdometer() {
  Recompute();
  return m_fMaxOdometer;
}

float CMotlogord::GetEconomy() {
  Recompute();
  return m_fEconomy;
}

double CMotlogord::GetFuelPerMonth() {
  Recompute();
  return m_dFuelPerMonth;
}

double CMotlogord::GetTotalPerMonth() {
  Recompute();
  return m_dTotalPerMonth;
}

double CMotlogord::GetTotalCost() {
  Recompute();
  return m_dTotalCost;
}

float CMotlogord::GetLastEconomy() {
  Recompute();
  return m_fLastEconomy;
}

float CMotlogord::GetCostPerDistance() {
  Recompute();
  return m_fCostPerDistance;
}

void CMotlogord::Invalidate() {
  m_bStale = 1;
  Touch();
  Recompute();
}

void CMotlogord::Recompute() {
  if (m_bStale == 0) return;
  const int digits = CLocaleFormatter::GetMoneyDigits();
  CMoneySum total(digits);
  CMoneySum fuelCost(digits);
  // The costs of fill-ups whose distance cannot be matched: those of a
  // span that closes incomplete, and of the open span at the end.
  CMoneySum unmatched(digits);
  CMoneySum spanCost(digits);
  float storedFuelCost = 0;
  CTime earliest = CTime::GetCurrentTime();
  CTime latest(0);
  // Distance and fuel are matched over tank spans: without partial
  // fill-ups, each fill-up whose start is known is a span of its own.
  CFuelSpans::Running spans;
  for (const auto& record : m_records) {
    total.Add(record->GetCost());
    if (record->GetType() == RECORD_FUEL) {
      auto& fill = static_cast<CFuelMileageRecord&>(*record);
      if (m_fMaxOdometer < fill.GetOdometer()) m_fMaxOdometer = fill.GetOdometer();
      fuelCost.Add(fill.GetCost());
      storedFuelCost += fill.GetCost();
      spanCost.Add(fill.GetCost());
      const CFuelSpans::Span* closed = spans.Add(fill);
      if (closed != nullptr) {
        if (!closed->complete) unmatched.Add(spanCost);
        spanCost.Clear();
      }
      const float economy = closed != nullptr && closed->complete ? closed->economy : 0.0f;
      // Mostly the fill-up's own economy already: written only when it is not,
      // so that a pass over a long log reads its records without writing them.
      if (std::bit_cast<DWORD>(fill.GetEconomy()) != std::bit_cast<DWORD>(economy)) {
        fill.SetEconomy(economy);
      }
    }
    if (record->GetDate() > latest) latest = record->GetDate();
    if (record->GetDate() < earliest) earliest = record->GetDate();
  }
  spans.Finish();
  unmatched.Add(spanCost);
  m_dTotalCost = total.Get();
  m_dTotalPerMonth = 0;
  m_dFuelPerMonth = 0;
  m_fFuelPerMonth = 0;
  const float distance = spans.GetDistance();
  m_fEconomy = spans.GetAverage();
  m_fLastEconomy = spans.GetLastEconomy();
  if (earliest <= latest) {
    const struct tm a = earliest.GetLocalTm();
    const struct tm b = latest.GetLocalTm();
    const int months = 12 * (b.tm_year - a.tm_year) + (b.tm_mon - a.tm_mon) + 1;
    m_dFuelPerMonth = fuelCost.Get() / months;
    m_dTotalPerMonth = m_dTotalCost / months;
    const float r = 1.0f / static_cast<float>(months);
    m_fFuelPerMonth = storedFuelCost * r;
  }
  // Costs whose distance cannot be matched are left out. Refunds that
  // outweigh the costs give 0, never a negative cost per distance.
  m_fCostPerDistance =
      distance == 0
          ? 0.0f
          : std::max(0.0f, static_cast<float>((m_dTotalCost - unmatched.Get()) / distance));
  m_bStale = 0;
}

void CMotlogord::Serialize(CArchive& ar) {
  // The car's own units travel in a field of the profile.
  if (ar.IsStoring()) m_profile.SetUnitsText(m_prefs.ProfileTextFor(m_profile.GetUnitsText()));
  m_profile.Serialize(ar);
  if (!ar.IsStoring()) m_prefs.TakeProfileText(m_profile.GetUnitsText());
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD>(m_records.size()));
    if (ar.IsStoringToMemory()) {
      // The room for the records, asked for at once: what they took the
      // last time with room for a few more (a change touches a record or
      // two), or measured record by record the first time.
      std::size_t bytes = m_nRecordBytes + m_nRecordBytes / 64 + 4096;
      if (m_nRecordBytes == 0) {
        bytes = 4 * sizeof(DWORD);
        for (const auto& record : m_records) bytes += 6 + CRecordCodec::StoredBytes(*record);
      }
      ar.Reserve(bytes);
    }
    const std::size_t start = ar.GetStoredSize();
    for (const auto& record : m_records) CRecordCodec::Write(ar, *record);
    m_nRecordBytes = ar.GetStoredSize() - start;
    ar << m_fMaxOdometer << m_fEconomy << m_fFuelPerMonth << m_bStale;
    m_prefs.SaveToSettings();
    return;
  }
  // A record takes at least a two-byte tag, which bounds the count.
  DWORD count = 0;
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "record count"));
    count = ar.ReadCount(2);
  }
  static const CRuntimeClass* const kRecordClasses[] = {RUNTIME_CLASS(CFuelMileageRecord),
                                                        RUNTIME_CLASS(CMaintenanceRecord)};
  // The store goes after the records (declared first), also when reading fails.
  auto store = std::make_unique<CRecordStore>();
  // A record takes less than twice its bytes in the file (its texts as
  // many), so a large file's records fit one piece of room.
  store->Reserve(2 * ar.GetRemaining());
  std::vector<StoredRecord> records;
  // Room for as many records as the bytes left can hold.
  records.reserve(std::min<std::size_t>(count, ar.GetRemaining() / kMinRecordBytes));
  bool ordered = true;
  for (DWORD i = 0; i < count; ++i) {
    CRecordBase* record = CRecordCodec::Read(ar, *store);
    if (record == nullptr) {
      CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "record"), static_cast<long>(i + 1));
      std::unique_ptr<CObject> object = ar.ReadNewObject(kRecordClasses);
      record = static_cast<CRecordBase*>(object.release());
    }
    StoredRecord owned(record);
    records.push_back(std::move(owned));
    ordered = ordered && (i == 0 || !(record->GetDate() < records[i - 1]->GetDate()));
  }
  float maxOdometer = 0;
  float economy = 0;
  float fuelPerMonth = 0;
  DWORD stale = 0;
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "stored figures"));
    ar >> maxOdometer >> economy >> fuelPerMonth >> stale;
  }
  m_records = std::move(records);  // the old records first, then their store
  m_store = std::move(store);
  m_bDateOrdered = ordered;
  m_fMaxOdometer = maxOdometer;
  m_fEconomy = economy;
  m_fFuelPerMonth = fuelPerMonth;
  m_bStale = 1;  // the stored figures are recomputed from the records
  Touch();
  m_prefs.LoadFromSettings();
}
