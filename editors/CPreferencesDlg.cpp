/*
 * Lets the user choose units, economy form, currency and reminder time for a car, working on
 * copies of the preferences. LoadFromPreferences fills the members, OnInitDialog builds the list
 * of currencies, DoDataExchange moves values to and from the controls, and SaveToPreferences
 * writes the members back. Units are kept in English in the members and translated just for
 * display, so both directions of the exchange go through ShownUnit and StoredUnit. A currency is
 * recognised by its displayed text, which is why CurrencyText serves the list and the exchange
 * alike.
 */
#include "CPreferencesDlg.h"

#include <QtGlobal>

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CFuelUnits.h"
#include "Locale.h"
#include "Resource.h"
#include "Translation.h"

const char CPreferencesDlg::kLetters[] = QT_TRANSLATE_NOOP("Motlog", "Automatic (from the units)");

namespace {
// The units the lists offer, as the settings keep them: in English, whatever
// language the dialog shows them in. A unit typed in stays as typed.
const char* const kUnitNames[] = {
    QT_TRANSLATE_NOOP("Motlog", "Kilometers"), QT_TRANSLATE_NOOP("Motlog", "Miles"),
    QT_TRANSLATE_NOOP("Motlog", "Gallons"),    QT_TRANSLATE_NOOP("Motlog", "Imperial Gallons"),
    QT_TRANSLATE_NOOP("Motlog", "Liters"),     QT_TRANSLATE_NOOP("Motlog", "Months"),
    QT_TRANSLATE_NOOP("Motlog", "Years"),      CPreferencesDlg::kLetters,
};

// The volume units' first three letters, as the record tree shows a
// quantity ("10.0 Gal"), each in the user's language's own short form.
[[maybe_unused]] const char* const kVolumeLetters[] = {QT_TRANSLATE_NOOP("Motlog", "Gal"),
                                                       QT_TRANSLATE_NOOP("Motlog", "Imp"),
                                                       QT_TRANSLATE_NOOP("Motlog", "Lit")};

// Compares the exact stored text with the known English names. "Miles" comes back translated,
// while a unit the user made up, such as "Furlongs", comes back as it is.
CString ShownUnit(const CString& stored) {
  for (const char* name : kUnitNames) {
    if (stored == CString(name)) return Motlog::Tr(name);
  }
  return stored;
}

// The inverse of ShownUnit: it translates the names one by one until one equals the shown text. It
// has to run in the same language as ShownUnit did, or a known unit would be kept as if the user
// had typed it.
CString StoredUnit(const CString& shown) {
  for (const char* name : kUnitNames) {
    if (shown == Motlog::Tr(name)) return CString(name);
  }
  return shown;
}
}  // namespace

CPreferencesDlg::CPreferencesDlg(CWnd* pParent) : CDialog(IDD_PREFERENCES, pParent) {}

void CPreferencesDlg::LoadFromPreferences(const CUserPreferences& prefs) {
  m_strDistanceUnits = prefs.GetDistanceUnits();
  m_strVolumeUnits = prefs.GetVolumeUnits();
  m_strWarrantyUnits = prefs.GetWarrantyUnits();
  m_bApptDefault = prefs.GetApptDefault();
  const CString form = CFuelUnits::FindEconomyForm(prefs.GetEconomyUnits());
  // An empty result means the preferences name no known economy form; the list then shows the
  // kLetters choice.
  m_strEconomyUnits = form.IsEmpty() ? CString(kLetters) : form;
  m_currency = prefs.GetCarCurrency();
}

void CPreferencesDlg::SaveToPreferences(CUserPreferences& prefs) const {
  prefs.SetDistanceUnits(m_strDistanceUnits);
  prefs.SetVolumeUnits(m_strVolumeUnits);
  prefs.SetWarrantyUnits(m_strWarrantyUnits);
  prefs.SetApptDefault(m_bApptDefault);
  // Looked up again instead of stored directly, because the member may hold kLetters, which is a
  // choice in the list and not an economy form.
  prefs.SetEconomyUnits(CFuelUnits::FindEconomyForm(m_strEconomyUnits));
  prefs.SetCarCurrency(m_currency);
}

CString CPreferencesDlg::CurrencyText(const CCurrency& currency) {
  if (currency.symbol.IsEmpty()) {
    return CString::Format(Motlog::Tr("Locale's currency (%s)"),
                           GetLocaleSource().GetLocaleInfo(LocaleItem::CurrencySymbol));
  }
  // A currency whose code equals its symbol is written once: "CHF" and not "CHF (CHF)".
  if (currency.code.IsEmpty() || currency.code == currency.symbol) return currency.symbol;
  return CString::Format("%s (%s)", currency.code, currency.symbol);
}

BOOL CPreferencesDlg::OnInitDialog() {
  // The locale's currency first, then the known ones, the locale's own with
  // the locale's symbol, and the car's when it is none of them.
  const ILocaleSource& locale = GetLocaleSource();
  const CCurrency own{locale.GetLocaleInfo(LocaleItem::CurrencyCode),
                      locale.GetLocaleInfo(LocaleItem::CurrencySymbol)};
  // The empty currency stands for the locale's own, whatever that is at the time; choosing it
  // differs from choosing the same currency by its code.
  m_offered = {CCurrency()};
  bool ownKnown = false;
  for (const CCurrency& known : CCurrencies::Known()) {
    const bool isOwn = !own.code.IsEmpty() && known.code == own.code;
    // The locale's symbol replaces the known one, so the user sees the currency as the system
    // writes it.
    m_offered.push_back(isOwn ? own : known);
    ownKnown = ownKnown || isOwn;
  }
  if (!ownKnown && !own.code.IsEmpty()) m_offered.push_back(own);
  const auto offered = [&](const CCurrency& c) {
    for (const CCurrency& o : m_offered) {
      if (o.code == c.code && o.symbol == c.symbol) return true;
    }
    return false;
  };
  // Code and symbol must both match, so a car's currency with a known code but another symbol gets
  // an entry of its own. Without it the current value would be missing from the list.
  if (!offered(m_currency)) m_offered.push_back(m_currency);
  if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CURRENCY))) {
    combo->ResetContent();
    for (const CCurrency& c : m_offered) combo->AddString(CurrencyText(c));
  }
  return CDialog::OnInitDialog();
}

void CPreferencesDlg::DoDataExchange(CDataExchange* pDX) {
  // The lists show the units in the user's language.
  CString distance = ShownUnit(m_strDistanceUnits);
  CString volume = ShownUnit(m_strVolumeUnits);
  CString warranty = ShownUnit(m_strWarrantyUnits);
  CString economy = ShownUnit(m_strEconomyUnits);
  DDX_CBString(pDX, IDC_DISTANCE_UNITS, distance);
  DDX_CBString(pDX, IDC_VOLUME_UNITS, volume);
  DDX_CBString(pDX, IDC_WARRANTY_UNITS, warranty);
  // The limit applies to the word as shown, in the user's language, not to the stored English
  // name.
  DDV_MaxChars(pDX, warranty, 7);
  DDX_Check(pDX, IDC_APPT_DEFAULT, m_bApptDefault);
  DDX_Text(pDX, IDC_REMINDER_MINUTES, m_nReminderMinutes);
  // The upper limit is 525600 minutes, which is 365 days.
  DDV_MinMaxInt(pDX, m_nReminderMinutes, 0, 365 * 24 * 60);
  DDX_CBString(pDX, IDC_ECONOMY_UNITS, economy);
  CString currency = CurrencyText(m_currency);
  DDX_CBString(pDX, IDC_CURRENCY, currency);
  if (pDX->m_bSaveAndValidate) {
    // Finds the choice by its text, so the position in the list does not matter. A text that
    // matches no entry leaves m_currency unchanged.
    for (const CCurrency& c : m_offered) {
      if (CurrencyText(c) == currency) m_currency = c;
    }
    m_strDistanceUnits = StoredUnit(distance);
    m_strVolumeUnits = StoredUnit(volume);
    m_strWarrantyUnits = StoredUnit(warranty);
    m_strEconomyUnits = StoredUnit(economy);
  }
}
