// CCarProfile: the car a log is about. Its name is also the profile file's name.
#pragma once

#include "CObject.h"
#include "CString.h"
#include "CTime.h"
#include "Types.h"

class CCarProfile : public CObject {
  MOTLOG_DECLARE_SERIAL(CCarProfile)

 public:
  CCarProfile();

  // A fresh profile: "Untitled", bought now, this year's model.
  void InitNew();

  CString GetName() const { return m_strName; }
  void SetName(const CString& name) { m_strName = name; }
  CString GetMake() const { return m_strMake; }
  void SetMake(const CString& make) { m_strMake = make; }
  CString GetModel() const { return m_strModel; }
  void SetModel(const CString& model) { m_strModel = model; }
  float GetYear() const { return m_fYear; }
  void SetYear(float year) { m_fYear = year; }
  CString GetVIN() const { return m_strVIN; }
  void SetVIN(const CString& vin) { m_strVIN = vin; }
  CTime GetPurchaseDate() const { return m_timePurchase; }
  void SetPurchaseDate(CTime date) { m_timePurchase = date; }
  CString GetDealership() const { return m_strDealership; }
  void SetDealership(const CString& dealership) { m_strDealership = dealership; }
  float GetOriginalOdometer() const { return m_fOriginalOdometer; }
  void SetOriginalOdometer(float odometer) { m_fOriginalOdometer = odometer; }
  // The car in a few words: "2001 Acme Roadster", the model year only with a
  // make or model; empty when the profile names neither.
  CString GetDescription() const;
  // The text of the car's units, economy form and currency (CCarUnits), in
  // the field that older versions hold reserved; empty when the file has
  // none, or another program's text, which is kept as it came.
  CString GetUnitsText() const { return m_strUnits; }
  void SetUnitsText(const CString& text) { m_strUnits = text; }

  void Serialize(CArchive& ar) override;

 private:
  CTime m_timePurchase;
  CString m_strReserved1;
  CString m_strDealership;
  float m_fOriginalOdometer = 0;
  CString m_strVIN;
  float m_fYear = 0;
  CString m_strModel;
  CString m_strMake;
  CString m_strName;
  CString m_strUnits;
  float m_fReserved1 = 0;
  CTime m_timeReserved;
  float m_fReserved2 = 0;
  CString m_strReserved3;
  float m_fReserved3 = 0;
  DWORD m_dwReserved = 0;
};
