// CMotlogord: the car log, everything one profile file holds: the car
// profile, the records in date order (owned) and the figures derived from
// them, kept as a cache that is recomputed when stale.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "CCarProfile.h"
#include "CObject.h"
#include "CRecordBase.h"
#include "CRecordStore.h"
#include "CUserPreferences.h"

class CTextFile;

class CMotlogord : public CObject {
  MOTLOG_DECLARE_SERIAL(CMotlogord)

 public:
  CMotlogord() = default;
  CMotlogord(const CMotlogord&) = delete;
  CMotlogord& operator=(const CMotlogord&) = delete;
  ~CMotlogord() override;

  // A new record of the kind `nType` (RECORD_FUEL makes a fill-up, any other
  // value a service visit), constructed only: the caller runs its InitNew.
  static std::unique_ptr<CRecordBase> CreateRecord(int nType);

  // Files the record by date: after every record of an earlier date; among
  // records of the same second, after the first one found when its odometer
  // is at least that record's, else before it. Returns its index and marks
  // the figures stale.
  int AddRecord(std::unique_ptr<CRecordBase> record);
  // Files the records as AddRecord files each of them in turn, in one pass
  // over the log.
  void AddRecords(std::vector<std::unique_ptr<CRecordBase>> records);
  // Index of the record, -1 when the log does not hold it.
  int FindRecord(const CRecordBase* record) const;
  // After an edit: files the record again by its date and marks the
  // figures stale (recomputed when next asked for, or by Invalidate).
  void ResortRecord(CRecordBase* record);
  // Removes and destroys the record at `nIndex`; invalid indexes do nothing.
  void DeleteRecordAt(int nIndex);
  void RemoveAllRecords();
  // Null when the index is out of range.
  CRecordBase* GetRecord(int nIndex) const;
  int GetRecordCount() const { return static_cast<int>(m_records.size()); }
  // True when the records' dates never decrease from the first to the last
  // (always, unless a file brought another order).
  bool IsDateOrdered() const { return m_bDateOrdered; }

  CCarProfile* GetProfile() { return &m_profile; }
  const CCarProfile* GetProfile() const { return &m_profile; }
  CUserPreferences* GetPrefs() { return &m_prefs; }
  const CUserPreferences* GetPrefs() const { return &m_prefs; }

  // The figures, brought up to date first. The money figures are exact
  // sums of the amounts as they are shown (CMoneySum), divided once.
  float GetMaxOdometer();
  float GetEconomy();
  double GetFuelPerMonth();
  double GetTotalPerMonth();
  double GetTotalCost();
  float GetCostPerDistance();
  // The economy of the most recent complete tank span (CFuelSpans); 0 when
  // there is none. Not stored.
  float GetLastEconomy();
  // The running highest odometer is a floor that recomputing only raises.
  void SetMaxOdometer(float odometer) {
    m_fMaxOdometer = odometer;
    Touch();
  }
  bool IsStale() const { return m_bStale != 0; }

  // Marks the figures stale and recomputes them at once.
  void Invalidate();
  // Recomputes the figures when they are stale.
  void Recompute();

  // A number that names the log's contents at one moment, never the same
  // for two moments of any logs of this process: a new log takes a new one,
  // and so does every member that changes the log and Invalidate, which
  // every change of a record's fields ends in. While it stays, the log's
  // bytes stay what they were.
  std::uint64_t GetChangeStamp() const { return m_nChangeStamp; }

  // The log's part of a profile file: profile, records, stored figures.
  // Loading refuses any element of the record list that is not a new fill-up
  // or service visit. The car's own units and currency go into the profile
  // and come from it (CUserPreferences::ProfileTextFor); the preferences
  // also go to and come from the settings.
  void Serialize(CArchive& ar) override;

  // Money per month of the records of `kind` (RECORD_FUEL, RECORD_MAINTENANCE
  // or RECORD_ALL) dated From..To (both ends included). `layout` 0: twelve
  // calendar months; 1: one bucket per month from From's month on. `summary`
  // 0 averages (per occurrence of the calendar month, or per record), 1
  // totals. Fills `count` buckets. Defined with the reports.
  void ComputeMonthlyExpenses(double* buckets, int count, int kind, int layout, int summary,
                              CTime from, CTime to) const;
  // Writes the page lines from the car line to the end of the service table,
  // with record and profile texts escaped for HTML. Defined with the reports.
  void WriteHtmlBody(CTextFile* file, const CString& separator);

 private:
  using StoredRecord = std::unique_ptr<CRecordBase, CRecordDeleter>;
  // AddRecord for a record that may live in the store.
  int File(StoredRecord record);
  // A new change stamp.
  void Touch();

  float m_fCostPerDistance = 0;
  double m_dTotalCost = 0;
  double m_dTotalPerMonth = 0;
  double m_dFuelPerMonth = 0;
  // The fuel per month as the file stores it: summed in single precision,
  // as every version has written it, so that a file saves back unchanged.
  float m_fFuelPerMonth = 0;
  float m_fEconomy = 0;
  float m_fLastEconomy = 0;
  DWORD m_bStale = 1;
  float m_fMaxOdometer = 0;
  std::uint64_t m_nChangeStamp = NextChangeStamp();
  // The bytes the records took when last stored, for the room of the next.
  std::size_t m_nRecordBytes = 0;
  static std::uint64_t NextChangeStamp();
  // Room for the records read from the file; declared before the records,
  // so that it goes after them.
  std::unique_ptr<CRecordStore> m_store;
  std::vector<StoredRecord> m_records;
  // True while the dates never decrease along m_records (always, unless a
  // file brought another order); then filing can search instead of scan.
  bool m_bDateOrdered = true;
  CCarProfile m_profile;
  CUserPreferences m_prefs;
};
