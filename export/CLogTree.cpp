/*
 * Converts the parts of a car log into ordered JSON values that a printer can write without
 * knowing the log's classes. Members keep the order in which they are inserted here, so that order
 * is also the order of the output. Small overloads turn texts into UTF-8, dates into ISO texts and
 * floats into doubles, and a record's members follow the field table of its kind.
 */
#include "CLogTree.h"

#include "CMotlogord.h"
#include "CRecordFields.h"
#include "CValueText.h"

using Tree = nlohmann::ordered_json;

namespace {
Tree Text(const CString& text) { return text.ToUtf8(); }
Tree Date(CTime date) { return CValueText::IsoDate(date); }
// Widening is exact, so narrowing the double gives the same float back.
Tree Number(float value) { return static_cast<double>(value); }
// A money figure, an exact sum (CMoneySum).
Tree Number(double value) { return value; }
}  // namespace

Tree CLogTree::Profile(const CCarProfile& p) {
  // A list of pairs that each begin with a string becomes an object, not an array.
  return Tree{{"name", Text(p.GetName())},
              {"make", Text(p.GetMake())},
              {"model", Text(p.GetModel())},
              {"year", Number(p.GetYear())},
              {"vin", Text(p.GetVIN())},
              {"purchaseDate", Date(p.GetPurchaseDate())},
              {"dealership", Text(p.GetDealership())},
              {"originalOdometer", Number(p.GetOriginalOdometer())}};
}

Tree CLogTree::Record(int index, const CRecordBase& record) {
  struct Value {
    Tree& member;
    void operator()(std::u16string_view text) const { member = Text(CString(text)); }
    void operator()(float number) const { member = Number(number); }
    void operator()(long long integer) const { member = integer; }
    void operator()(bool flag) const { member = flag; }
    void operator()(CTime date) const { member = Date(date); }
  };
  const DWORD kind = CRecordFields::KindOf(record);
  Tree r{{"index", index}, {"type", CRecordFields::KindName(kind)}};
  for (const CRecordField& field : CRecordFields::Of(kind)) {
    // r[field.name] adds the member as null and the visitor then fills it in. The reference is
    // good only until the next member is added, which may move the others, so each visit has to
    // finish before the next one starts.
    if ((field.outputs & CRecordField::json) != 0) field.VisitValue(record, Value{r[field.name]});
  }
  return r;
}

Tree CLogTree::Figures(CMotlogord& log) {
  return Tree{{"maxOdometer", Number(log.GetMaxOdometer())},
              {"economy", Number(log.GetEconomy())},
              {"fuelPerMonth", Number(log.GetFuelPerMonth())},
              {"totalPerMonth", Number(log.GetTotalPerMonth())},
              {"totalCost", Number(log.GetTotalCost())},
              {"costPerDistance", Number(log.GetCostPerDistance())}};
}

Tree CLogTree::Units(const CUserPreferences& prefs) {
  return Tree{{"distance", Text(prefs.GetDistanceUnits())},
              {"volume", Text(prefs.GetVolumeUnits())},
              {"economyForm", Text(prefs.GetEconomyLabel())},
              {"currency", Text(prefs.GetCarCurrency().Name())}};
}
