/*
 * Holds the units and currency of a car and decides which source each comes from. LoadFromSettings
 * lays three layers over one another: the shared settings, then the car's own section, then the
 * units read from the car's file. SetProfileFile and TakeProfileText only prepare the last two
 * layers, so they take effect at the next load. m_bOwnUnits records whether the car has units of
 * its own, and it governs what SaveToSettings and ProfileTextFor write. The remaining methods
 * derive labels and shown figures from the units in force.
 */
#include "CUserPreferences.h"

#include "ShownText.h"

#include <filesystem>
#include <system_error>

#include "CArchive.h"
#include "CFuelUnits.h"
#include "Settings.h"
#include "ShownText.h"

MOTLOG_IMPLEMENT_SERIAL(CUserPreferences, CObject)

namespace {
const CString kSection("MotlogPrefs");
const CString kCarsSection("MotlogCars");
// No value a setting can hold: a key the car's section lacks.
const CString kAbsent(u"\u0001");

CString FirstLetter(const CString& text) { return text.Left(1); }
}  // namespace

CUserPreferences::CUserPreferences()
    : m_strDistanceUnits("Miles"),
      m_strVolumeUnits("Gallons"),
      m_strWarrantyUnits("Months"),
      m_strCurrency("$") {}

// The section's name is built from the absolute, normalized path, so different spellings of a path
// share one section: "logs/../car" opened from /data gives "MotlogCars/data/car". Normalizing
// works on the text alone and does not follow symbolic links. An empty path gives an empty name,
// which the other methods take as no section.
CString CUserPreferences::CarSectionFor(const CString& path) {
  if (path.IsEmpty()) return CString();
  std::error_code error;
  std::filesystem::path file(path.ToUtf8());
  std::filesystem::path absolute = std::filesystem::absolute(file, error);
  // The path as given still makes a usable name when the current directory cannot be had.
  if (error) absolute = file;
  std::string normal = absolute.lexically_normal().generic_string();
  // Keeps a slash between the section's prefix and a path that does not start with one.
  if (normal.empty() || normal.front() != '/') normal.insert(normal.begin(), '/');
  return kCarsSection + CString::FromUtf8(normal);
}

void CUserPreferences::SetProfileFile(const CString& path) {
  m_strCarSection = CarSectionFor(path);
}

BOOL CUserPreferences::LoadFromSettings() {
  ISettingsStore& store = GetSettingsStore();
  m_strDistanceUnits = store.GetProfileString(kSection, "DistanceUnits", "Miles");
  m_strVolumeUnits = store.GetProfileString(kSection, "VolumeUnits", "Gallons");
  m_strWarrantyUnits = store.GetProfileString(kSection, "WarrantyUnits", "Months");
  m_bApptDefault = store.GetProfileInt(kSection, "ApptDefault", 0) != 0 ? 1 : 0;
  m_strCurrency = store.GetProfileString(kSection, "DollarString", "$");
  m_strEconomyUnits = store.GetProfileString(kSection, "EconomyUnits", "");
  // Cleared first, so that the currency of a car loaded earlier does not stay when this one names
  // none.
  m_carCurrency = CCurrency();
  m_bOwnUnits = false;
  if (!m_strCarSection.IsEmpty()) {
    // Each value the car has of its own replaces the shared one.
    const auto own = [&](const char* key, CString& value) {
      const CString kept = store.GetProfileString(m_strCarSection, key, kAbsent);
      // Comparing with kAbsent tells a missing key from one stored empty; a stored empty value
      // does replace the shared one and counts as the car's own.
      if (kept == kAbsent) return;
      value = kept;
      m_bOwnUnits = true;
    };
    own(CCarUnits::kDistance, m_strDistanceUnits);
    own(CCarUnits::kVolume, m_strVolumeUnits);
    own(CCarUnits::kWarranty, m_strWarrantyUnits);
    own(CCarUnits::kEconomy, m_strEconomyUnits);
    own(CCarUnits::kCurrency, m_carCurrency.code);
    own(CCarUnits::kCurrencySymbol, m_carCurrency.symbol);
  }
  if (!m_fileUnits.IsEmpty()) {
    // What the file says wins; a unit it leaves out is the settings'.
    const auto fromFile = [&](const char* key, CString& value) {
      if (const auto kept = m_fileUnits.Get(key)) value = *kept;
    };
    fromFile(CCarUnits::kDistance, m_strDistanceUnits);
    fromFile(CCarUnits::kVolume, m_strVolumeUnits);
    fromFile(CCarUnits::kWarranty, m_strWarrantyUnits);
    fromFile(CCarUnits::kEconomy, m_strEconomyUnits);
    // Unlike the units, the currency is taken from the file as a whole: a missing code or symbol
    // becomes empty and does not fall back to the car's section, so a code is not paired with a
    // symbol from elsewhere.
    m_carCurrency.code = m_fileUnits.Get(CCarUnits::kCurrency).value_or(CString());
    m_carCurrency.symbol = m_fileUnits.Get(CCarUnits::kCurrencySymbol).value_or(CString());
    m_bOwnUnits = true;
  }
  return TRUE;
}

// The shared section is written for every car, so the units saved last become the defaults of cars
// without their own.
void CUserPreferences::SaveToSettings() const {
  ISettingsStore& store = GetSettingsStore();
  store.WriteProfileString(kSection, "DistanceUnits", m_strDistanceUnits);
  store.WriteProfileString(kSection, "VolumeUnits", m_strVolumeUnits);
  store.WriteProfileString(kSection, "WarrantyUnits", m_strWarrantyUnits);
  store.WriteProfileInt(kSection, "ApptDefault", m_bApptDefault ? 1 : 0);
  // The symbol the car's amounts are shown with, when it has one.
  store.WriteProfileString(kSection, "DollarString",
                           m_carCurrency.symbol.IsEmpty() ? m_strCurrency : m_carCurrency.symbol);
  store.WriteProfileString(kSection, "EconomyUnits", m_strEconomyUnits);
  // A car that only follows the shared units gets no section; otherwise it would stop following
  // them from then on.
  if (m_strCarSection.IsEmpty() || !m_bOwnUnits) return;
  store.WriteProfileString(m_strCarSection, CCarUnits::kDistance, m_strDistanceUnits);
  store.WriteProfileString(m_strCarSection, CCarUnits::kVolume, m_strVolumeUnits);
  store.WriteProfileString(m_strCarSection, CCarUnits::kWarranty, m_strWarrantyUnits);
  store.WriteProfileString(m_strCarSection, CCarUnits::kEconomy, m_strEconomyUnits);
  store.WriteProfileString(m_strCarSection, CCarUnits::kCurrency, m_carCurrency.code);
  store.WriteProfileString(m_strCarSection, CCarUnits::kCurrencySymbol, m_carCurrency.symbol);
}

void CUserPreferences::TakeProfileText(const CString& text) {
  CCarUnits units;
  // Text that cannot be read counts as no units at all, so the next load uses the settings alone.
  m_fileUnits = units.Read(text) ? units : CCarUnits();
}

// Gives the text to store in the car's file. `current` comes back unchanged when the car has no
// units of its own or when its text cannot be read as units.
CString CUserPreferences::ProfileTextFor(const CString& current) {
  if (!m_bOwnUnits) return current;
  CCarUnits units = m_fileUnits;
  if (!current.IsEmpty() && !units.Read(current)) return current;  // another program's
  units.Set(CCarUnits::kDistance, m_strDistanceUnits);
  units.Set(CCarUnits::kVolume, m_strVolumeUnits);
  units.Set(CCarUnits::kWarranty, m_strWarrantyUnits);
  units.Set(CCarUnits::kEconomy, m_strEconomyUnits);
  // The code and symbol stay together: without a symbol both are removed, even if a code is set.
  if (m_carCurrency.symbol.IsEmpty()) {
    units.Remove(CCarUnits::kCurrency);
    units.Remove(CCarUnits::kCurrencySymbol);
  } else {
    units.Set(CCarUnits::kCurrency, m_carCurrency.code);
    units.Set(CCarUnits::kCurrencySymbol, m_carCurrency.symbol);
  }
  // Remembered so that a later load finds the units just written and not the earlier ones of the
  // file.
  m_fileUnits = units;
  return units.Write();
}

// Keeps the units in force but marks them as the car's own. A load afterwards sets the mark anew
// from the car's section and file, so call this after loading.
void CUserPreferences::StartNewCar() {
  m_fileUnits = CCarUnits();
  m_bOwnUnits = true;
}

// The chosen form counts only while it fits the distance and volume units; otherwise their default
// form is used. The result may be empty, which callers take as plain distance per volume.
CString CUserPreferences::GetEconomyForm() const {
  if (CFuelUnits::FormFits(m_strEconomyUnits, m_strDistanceUnits, m_strVolumeUnits)) {
    return m_strEconomyUnits;
  }
  return CFuelUnits::DefaultForm(m_strDistanceUnits, m_strVolumeUnits);
}

// The labels the units' letters make from the units the lists offer, for
// the translators: each language writes them with its own abbreviations
// ("km/l", "Coût/km").
[[maybe_unused]] const char* const kLetterLabels[] = {
    MOTLOG_TEXT("Motlog", "MPG"),    MOTLOG_TEXT("Motlog", "MPI"),   MOTLOG_TEXT("Motlog", "MPL"),
    MOTLOG_TEXT("Motlog", "KPG"),    MOTLOG_TEXT("Motlog", "KPI"),   MOTLOG_TEXT("Motlog", "KPL"),
    MOTLOG_TEXT("Motlog", "Cost/M"), MOTLOG_TEXT("Motlog", "Cost/K")};

CString CUserPreferences::GetEconomyLabel() const {
  const CString form = GetEconomyForm();
  if (!form.IsEmpty()) return form;
  // "Miles" and "Gallons" give "MPG".
  return CString::Format("%sP%s", FirstLetter(m_strDistanceUnits), FirstLetter(m_strVolumeUnits));
}

CString CUserPreferences::GetCostPerDistanceLabel() const {
  const CString form = GetEconomyForm();
  // Both branches start with "Cost/", five characters that CSummaryPanel::CostLabel relies on when
  // it cuts off the unit.
  if (!form.IsEmpty()) return "Cost/" + CFuelUnits::FormDistance(form);
  return CString::Format("Cost/%s", FirstLetter(m_strDistanceUnits));
}

float CUserPreferences::ShowEconomy(float distancePerVolume) const {
  return ShowEconomy(distancePerVolume, GetEconomyForm());
}

float CUserPreferences::ShowEconomy(float distancePerVolume, const CString& form) const {
  if (form.IsEmpty()) return distancePerVolume;
  return static_cast<float>(
      CFuelUnits::ShowEconomy(distancePerVolume, form, m_strDistanceUnits, m_strVolumeUnits));
}

// Uses the same form as GetCostPerDistanceLabel, so the figure matches the distance named in its
// label.
float CUserPreferences::ShowCostPerDistance(float costPerUnit) const {
  const CString form = GetEconomyForm();
  if (form.IsEmpty()) return costPerUnit;
  return static_cast<float>(CFuelUnits::ShowCostPerDistance(costPerUnit, form, m_strDistanceUnits));
}

// The archive only gives the direction: nothing is read from it or written to it, and the values
// go through the settings store.
void CUserPreferences::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    SaveToSettings();
  } else {
    LoadFromSettings();
  }
}
