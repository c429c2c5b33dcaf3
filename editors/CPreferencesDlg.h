// CPreferencesDlg: the names of the car's distance, volume and warranty
// units, how its economy is shown, its currency, and how long before a
// service the calendar reminds of it. The appointment default passes through a hidden
// check box unchanged.
#pragma once

#include <vector>

#include "CCurrencies.h"
#include "CDialog.h"
#include "CUserPreferences.h"

class CPreferencesDlg : public CDialog {
 public:
  explicit CPreferencesDlg(CWnd* pParent = nullptr);

  void LoadFromPreferences(const CUserPreferences& prefs);
  // Distance, volume and warranty units, the appointment default, the way
  // the economy is shown, then the currency.
  void SaveToPreferences(CUserPreferences& prefs) const;

  CString m_strDistanceUnits;
  CString m_strVolumeUnits;
  CString m_strWarrantyUnits;
  BOOL m_bApptDefault = 0;
  // The reminders' lead in minutes; the caller loads and stores it.
  int m_nReminderMinutes = 24 * 60;
  // One of CFuelUnits::EconomyForms, or kLetters for the units' letters.
  CString m_strEconomyUnits;
  static const char kLetters[];
  // The car's currency; an empty symbol: the locale's.
  CCurrency m_currency;

  // How a currency is offered: "EUR (€)", "CHF"; the locale's as "Locale's
  // currency (€)".
  static CString CurrencyText(const CCurrency& currency);

 protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

 private:
  // The currencies the list offers, in its order; the first is the locale's.
  std::vector<CCurrency> m_offered;
};
