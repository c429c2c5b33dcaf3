// CRecordBase: what every dated record of a car log shares.
#pragma once

#include <cstdint>

#include "CObject.h"
#include "CRecordTexts.h"
#include "CString.h"
#include "CTime.h"
#include "Types.h"

// Record type codes. RECORD_ALL is used only to ask the expense report for
// every record.
enum : DWORD {
  RECORD_NONE = 0,
  RECORD_FUEL = 1,
  RECORD_MAINTENANCE = 2,
  RECORD_ALL = 3,
};

class CRecordBase : public CObject {
  MOTLOG_DECLARE_SERIAL(CRecordBase)

 public:
  CRecordBase() : CRecordBase(RECORD_NONE) {}

  // The defaults of a record the user is about to enter: dated now, zero
  // amounts, marked overdue until the next due check.
  void InitNew();

  CTime GetDate() const { return m_timeDate; }
  void SetDate(CTime date) { m_timeDate = date; }
  float GetOdometer() const { return m_fOdometer; }
  void SetOdometer(float odometer) { m_fOdometer = odometer; }
  float GetCost() const { return m_fCost; }
  void SetCost(float cost) { m_fCost = cost; }
  // The longest note the editors take and an import keeps, in UTF-16 code
  // units. A file may hold longer ones (older versions took any): they are
  // read and saved as they are.
  static constexpr int kMaxNoteLength = 1024;
  CString GetNote() const { return CString(m_texts.Get(kNoteText)); }
  // The note without a copy; valid while the record is unchanged.
  std::u16string_view GetNoteView() const { return m_texts.Get(kNoteText); }
  void SetNote(const CString& note) { SetText(kNoteText, note); }
  // The kind of record; always the code of the record's class.
  DWORD GetType() const { return m_nType; }
  BOOL IsOverdue() const { return m_bOverdue; }
  void SetOverdue(BOOL overdue) { m_bOverdue = overdue; }
  CString GetSeparator() const { return CString(m_separator.Get(0)); }
  void SetSeparator(const CString& separator) { m_separator.Set(1, 0, separator.str()); }

  // Date, odometer, cost and note, with the separator between them.
  CString FormatRow() const;

  // Loading refuses a stored type code that is not the code of this class,
  // so that a record's kind has one source.
  void Serialize(CArchive& ar) override;

  // True for a record placed in a car log's CRecordStore (never for a copy).
  bool IsInStore() const { return m_inStore.placed; }

 protected:
  // The texts of every record; a kind of record numbers its own from
  // kFirstOwnText on and gives their count.
  enum : std::size_t { kNoteText = 0, kReservedText = 1, kFirstOwnText = 2 };
  CRecordBase(DWORD classType, std::size_t textCount)
      : m_nType(classType), m_nClassType(classType), m_nTextCount(static_cast<std::uint8_t>(textCount)) {}
  explicit CRecordBase(DWORD classType) : CRecordBase(classType, kFirstOwnText) {}

  CString GetText(std::size_t i) const { return CString(m_texts.Get(i)); }
  std::u16string_view GetTextView(std::size_t i) const { return m_texts.Get(i); }
  void SetText(std::size_t i, const CString& text) { m_texts.Set(m_nTextCount, i, text.str()); }

  CRecordTexts m_separator;  // not stored
  CRecordTexts m_texts;
  BOOL m_bOverdue = 0;       // not stored
  DWORD m_nType;
  float m_fCost = 0;
  float m_fOdometer = 0;
  CTime m_timeDate;
  DWORD m_dwReserved1 = 0;
  DWORD m_dwReserved2 = 0;
  float m_fReserved = 0;

 private:
  friend class CRecordCodec;
  // Set only by the store's placement; a copy of a record is not in the store.
  struct InStore {
    bool placed = false;
    InStore() = default;
    InStore(const InStore&) {}
    InStore& operator=(const InStore&) { return *this; }
  };

  DWORD m_nClassType;
  std::uint8_t m_nTextCount;
  InStore m_inStore;
};

// Destroys a record: in place when it lives in a store, else with delete.
struct CRecordDeleter {
  void operator()(CRecordBase* record) const {
    if (record == nullptr) return;
    if (record->IsInStore()) {
      record->~CRecordBase();
    } else {
      delete record;
    }
  }
};
