/*
 * Turns unit names into factors to kilometres, litres or kilowatt-hours, and uses these to convert
 * quantities and to show an economy in a chosen form. Names are first reduced by Key and matched
 * against fixed lists; a factor of 0 marks an unknown name, which must be ruled out before
 * dividing by it. FindEconomyForm turns free text into a label, FormFits checks that label against
 * a car's units, and only then may ShowEconomy or ShowCostPerDistance be used with them.
 */
#include "CFuelUnits.h"

#include <string>

namespace {
// The name in ASCII lower case with blanks, dots and hyphens dropped, so
// that "Imperial Gallons", "imperial-gallons" and "imp. gal" compare alike.
std::string Key(const CString& name) {
  std::string key;
  for (char16_t c : name.str()) {
    if (c == u' ' || c == u'\t' || c == u'.' || c == u'-' || c == u'_') continue;
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    // The empty key matches none of the listed names, so a name with such a letter counts as
    // unknown as a whole.
    if (c > 0x7F) return std::string();  // no unit name of ours has one
    key += static_cast<char>(c);
  }
  return key;
}

bool OneOf(const std::string& key, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (key == n) return true;
  }
  return false;
}

const CString kMpg("mpg");
const CString kMpgUk("mpg (UK)");
const CString kKmPerL("km/L");
const CString kLPer100("L/100 km");
const CString kKWhPer100("kWh/100 km");
const CString kMiPerKWh("mi/kWh");

bool IsElectricForm(const CString& form) { return form == kKWhPer100 || form == kMiPerKWh; }
bool IsPer100(const CString& form) { return form == kLPer100 || form == kKWhPer100; }
}  // namespace

double CFuelUnits::KilometresPerUnit(const CString& distanceUnits) {
  const std::string k = Key(distanceUnits);
  if (OneOf(k, {"miles", "mile", "mi"})) return kKilometresPerMile;
  if (OneOf(k, {"kilometers", "kilometer", "kilometres", "kilometre", "km", "kms"})) return 1.0;
  return 0;
}

double CFuelUnits::LitresPerUnit(const CString& volumeUnits) {
  const std::string k = Key(volumeUnits);
  if (OneOf(k, {"gallons", "gallon", "gal", "usgallons", "usgallon", "usgal"})) {
    return kLitresPerUsGallon;
  }
  if (OneOf(k, {"imperialgallons", "imperialgallon", "impgal", "ukgallons", "ukgallon", "ukgal"})) {
    return kLitresPerUkGallon;
  }
  if (OneOf(k, {"liters", "liter", "litres", "litre", "l"})) return 1.0;
  return 0;
}

double CFuelUnits::KilowattHoursPerUnit(const CString& volumeUnits) {
  const std::string k = Key(volumeUnits);
  if (OneOf(k, {"kwh", "kilowatthours", "kilowatthour"})) return 1.0;
  return 0;
}

bool CFuelUnits::ConvertDistance(double value, const CString& from, const CString& to,
                                 double* result) {
  const double a = KilometresPerUnit(from);
  const double b = KilometresPerUnit(to);
  // A known unit never has the factor 0, so 0 can stand for an unknown name. 10 miles to km gives
  // 10 * 1.609344 / 1 = 16.09344; equal factors hand the value back without rounding.
  if (a == 0 || b == 0) return false;
  *result = a == b ? value : value * a / b;
  return true;
}

bool CFuelUnits::ConvertVolume(double value, const CString& from, const CString& to,
                               double* result) {
  double a = LitresPerUnit(from);
  double b = LitresPerUnit(to);
  // Energy is tried only when neither name is a fuel volume. Litres with kWh leaves one factor at
  // 0 here, so the next test refuses the pair.
  if (a == 0 && b == 0) {
    a = KilowattHoursPerUnit(from);
    b = KilowattHoursPerUnit(to);
  }
  if (a == 0 || b == 0) return false;
  *result = a == b ? value : value * a / b;
  return true;
}

const std::vector<CString>& CFuelUnits::EconomyForms() {
  static const std::vector<CString> forms = {kMpg,      kMpgUk,     kKmPerL,
                                             kLPer100,  kKWhPer100, kMiPerKWh};
  return forms;
}

CString CFuelUnits::FindEconomyForm(const CString& text) {
  const std::string k = Key(text);
  if (k.empty()) return CString();
  for (const CString& form : EconomyForms()) {
    // Both sides go through Key because the labels hold blanks and capitals too: "mpg (UK)"
    // becomes "mpg(uk)". The label is returned, not the caller's spelling.
    if (Key(form) == k) return form;
  }
  // Usual spellings that are not our labels.
  if (OneOf(k, {"mpgus", "mpg(us)"})) return kMpg;
  if (OneOf(k, {"mpguk", "mpgimp", "mpg(imp)"})) return kMpgUk;
  if (OneOf(k, {"kpl", "kmpl", "kmperl"})) return kKmPerL;
  if (OneOf(k, {"l/100km", "l100km", "lper100km"})) return kLPer100;
  if (OneOf(k, {"kwh/100km", "kwh100km"})) return kKWhPer100;
  if (OneOf(k, {"mi/kwh", "miperkwh", "milesperkwh"})) return kMiPerKWh;
  return CString();
}

bool CFuelUnits::FormFits(const CString& form, const CString& distanceUnits,
                          const CString& volumeUnits) {
  // Only the exact label passes: "mpgus" finds "mpg" and is refused. An empty form equals the
  // empty result for no match, so it needs its own test.
  if (FindEconomyForm(form) != form || form.IsEmpty()) return false;
  if (KilometresPerUnit(distanceUnits) == 0) return false;
  return IsElectricForm(form) ? IsEnergy(volumeUnits) : LitresPerUnit(volumeUnits) > 0;
}

CFuelUnits::EconomyShown::EconomyShown(const CString& form, const CString& distanceUnits,
                                       const CString& volumeUnits)
    : m_kilometresPerUnit(KilometresPerUnit(distanceUnits)),
      // Kilometres per litre (or per kWh) first, then the form's own measure.
      m_volumePerUnit(IsElectricForm(form) ? KilowattHoursPerUnit(volumeUnits)
                                           : LitresPerUnit(volumeUnits)),
      m_per100(IsPer100(form)),
      m_kilometresPerShown(form == kMpg || form == kMpgUk || form == kMiPerKWh ? kKilometresPerMile
                                                                               : 1.0),
      m_litresPerShown(form == kMpg     ? kLitresPerUsGallon
                       : form == kMpgUk ? kLitresPerUkGallon
                                        : 1.0) {}

double CFuelUnits::EconomyShown::Show(double distancePerVolume) const {
  // FormFits must have ruled out a zero divisor. 30 miles per US gallon is 30 * 1.609344 /
  // 3.785411784 = 12.754 km per litre, which L/100 km shows as 100 / 12.754 = 7.84.
  const double kmPer = distancePerVolume * m_kilometresPerUnit / m_volumePerUnit;
  if (m_per100) return kmPer == 0 ? 0.0 : 100.0 / kmPer;
  // Exactly kmPer for km/L, and kmPer over a mile for mi/kWh.
  return kmPer * m_litresPerShown / m_kilometresPerShown;
}

double CFuelUnits::ShowEconomy(double distancePerVolume, const CString& form,
                               const CString& distanceUnits, const CString& volumeUnits) {
  return EconomyShown(form, distanceUnits, volumeUnits).Show(distancePerVolume);
}

CString CFuelUnits::FormDistance(const CString& form) {
  return (form == kMpg || form == kMpgUk || form == kMiPerKWh) ? CString("mi") : CString("km");
}

double CFuelUnits::ShowCostPerDistance(double costPerUnit, const CString& form,
                                       const CString& distanceUnits) {
  // The form's distance in kilometres over the car's unit in kilometres scales the cost: 0.10 per
  // mile becomes 0.10 * 1 / 1.609344 = 0.062 per km.
  const double km = FormDistance(form) == CString("mi") ? kKilometresPerMile : 1.0;
  return costPerUnit * km / KilometresPerUnit(distanceUnits);
}

CString CFuelUnits::DefaultForm(const CString& distanceUnits, const CString& volumeUnits) {
  if (!IsEnergy(volumeUnits)) return CString();
  const double km = KilometresPerUnit(distanceUnits);
  if (km == 0) return CString();
  // The exact comparison holds because KilometresPerUnit returns the literal 1.0 for kilometres;
  // its only other nonzero result is the mile's.
  return km == 1.0 ? kKWhPer100 : kMiPerKWh;
}
