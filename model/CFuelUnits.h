// CFuelUnits: what the unit names of a car's preferences mean, conversions
// between them, and the ways a fuel economy can be shown.
//
// The numbers of a log are kept in the car's own units and never converted
// in the file; these functions convert them for display (and for bringing
// in numbers measured in other units). A unit is known by its preference
// name ("Miles", "Kilometers", "Gallons", "Imperial Gallons", "Liters",
// "kWh") or a usual short form ("mi", "km", "gal", "US gal", "UK gal",
// "imp gal", "L", "litres"); names compare without regard to case.
#pragma once

#include <vector>

#include "CString.h"

class CFuelUnits {
 public:
  // The exact factors.
  static constexpr double kKilometresPerMile = 1.609344;
  static constexpr double kLitresPerUsGallon = 3.785411784;
  static constexpr double kLitresPerUkGallon = 4.54609;

  // Kilometres in one `distanceUnits`; 0 when the name is not a known
  // distance unit.
  static double KilometresPerUnit(const CString& distanceUnits);
  // Litres in one `volumeUnits`; 0 when the name is not a known volume of
  // fuel (an energy unit such as "kWh" is not one).
  static double LitresPerUnit(const CString& volumeUnits);
  // Kilowatt-hours in one `volumeUnits` for an electric car's "volume"
  // unit ("kWh", "kilowatt-hours"); 0 otherwise.
  static double KilowattHoursPerUnit(const CString& volumeUnits);
  // TRUE when the volume unit measures energy (an electric car).
  static bool IsEnergy(const CString& volumeUnits) { return KilowattHoursPerUnit(volumeUnits) > 0; }

  // `value` measured in `from` expressed in `to`. False (and `*result`
  // untouched) when either name is unknown or they measure different things
  // (litres and kWh).
  static bool ConvertDistance(double value, const CString& from, const CString& to,
                              double* result);
  static bool ConvertVolume(double value, const CString& from, const CString& to,
                            double* result);

  // The ways of showing an economy, by the label each is shown with:
  // "mpg" (miles per US gallon), "mpg (UK)" (miles per imperial gallon),
  // "km/L", "L/100 km", "kWh/100 km" and "mi/kWh".
  static const std::vector<CString>& EconomyForms();
  // The form named `text` (a label above, any case, spaces ignored) as
  // EconomyForms spells it; empty when it names none.
  static CString FindEconomyForm(const CString& text);
  // TRUE when `form` can show the economy of a car whose numbers are in
  // `distanceUnits` and `volumeUnits`: both units known, a fuel form for
  // litres or gallons, an electric form for kWh.
  static bool FormFits(const CString& form, const CString& distanceUnits,
                       const CString& volumeUnits);
  // `distancePerVolume`, in the car's units, shown in `form`. A form that
  // divides the other way (L/100 km, kWh/100 km) shows 0 for 0. Requires
  // FormFits.
  static double ShowEconomy(double distancePerVolume, const CString& form,
                            const CString& distanceUnits, const CString& volumeUnits);
  // ShowEconomy for many figures of one car, its form and units looked up
  // once: Show gives the same numbers.
  class EconomyShown {
   public:
    EconomyShown(const CString& form, const CString& distanceUnits, const CString& volumeUnits);
    double Show(double distancePerVolume) const;

   private:
    double m_kilometresPerUnit;
    double m_volumePerUnit;  // litres or kWh
    bool m_per100;
    double m_kilometresPerShown;  // 1 for km, kKilometresPerMile for mi
    double m_litresPerShown;      // the form's gallon; 1 otherwise
  };
  // The distance a form counts in: "km" or "mi".
  static CString FormDistance(const CString& form);
  // A cost per one of the car's distance units, per one FormDistance of
  // `form`. Requires FormFits.
  static double ShowCostPerDistance(double costPerUnit, const CString& form,
                                    const CString& distanceUnits);
  // The form a car shows when it has not chosen one: none (the labels made
  // of the units' first letters, as always) except for an electric car in
  // known units, which shows "kWh/100 km" or, in miles, "mi/kWh".
  static CString DefaultForm(const CString& distanceUnits, const CString& volumeUnits);
};
