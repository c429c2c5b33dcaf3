// CFuelMileageRecord: one fill-up and its own fuel economy.
#pragma once

#include "CRecordBase.h"

class CFuelMileageRecord : public CRecordBase {
  MOTLOG_DECLARE_SERIAL(CFuelMileageRecord)

 public:
  CFuelMileageRecord() : CRecordBase(RECORD_FUEL, kTextCount) {}

  void InitNew();

  float GetQuantity() const { return m_fQuantity; }
  void SetQuantity(float quantity) { m_fQuantity = quantity; }
  float GetStartOdometer() const { return m_fStartOdometer; }
  void SetStartOdometer(float odometer) { m_fStartOdometer = odometer; }
  CString GetConditions() const { return GetText(kConditionsText); }
  // The conditions without a copy; valid while the record is unchanged.
  std::u16string_view GetConditionsView() const { return GetTextView(kConditionsText); }
  void SetConditions(const CString& conditions) { SetText(kConditionsText, conditions); }
  DWORD GetFlags() const { return m_dwFlags; }
  // Bit 0 of the flags; the other bits keep what a file brought.
  BOOL IsStartUnknown() const { return static_cast<BOOL>(m_dwFlags & kStartUnknown); }
  void SetStartUnknown(BOOL unknown);
  // Bit 1 of the flags, set when the tank was not filled up. Files written
  // before the bit had a meaning carry it as 0: every fill-up filled the tank.
  BOOL IsPartialFill() const {
    return static_cast<BOOL>((m_dwFlags & kPartialFill) >> kPartialFillBit);
  }
  void SetPartialFill(BOOL partial);

  float GetEconomy() const { return m_fEconomy; }
  // Distance per volume of this fill-up; 0 when the start is unknown, no
  // fuel was bought or the tank was not filled up (a partial fill-up has no
  // economy of its own).
  float ComputeEconomy() {
    if (IsStartUnknown() || IsPartialFill() || m_fQuantity == 0) {
      m_fEconomy = 0;
    } else {
      m_fEconomy = (m_fOdometer - m_fStartOdometer) / m_fQuantity;
    }
    return m_fEconomy;
  }
  // The car log sets the economy of the whole span a full tank closes
  // (CFuelSpans); for a fill-up after a full one it is the fill-up's own.
  void SetEconomy(float economy) { m_fEconomy = economy; }

  // The base row, then quantity, conditions and start odometer.
  CString FormatRow() const;

  // Loading also computes the economy.
  void Serialize(CArchive& ar) override;

 private:
  friend class CRecordCodec;
  enum : std::size_t { kConditionsText = kFirstOwnText, kTextCount };
  enum : int { kStartUnknownBit = 0, kPartialFillBit = 1 };
  enum : DWORD { kStartUnknown = 1u << kStartUnknownBit, kPartialFill = 1u << kPartialFillBit };

  DWORD m_dwFlags = 0;
  float m_fEconomy = 0;  // not stored
  float m_fStartOdometer = 0;
  float m_fQuantity = 0;
};
