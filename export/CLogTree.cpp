/*
 * Turns a car profile, a record or the log's figures into a tree of named members, each call
 * building its own tree and keeping no state. Texts, dates and floats pass through three small
 * converters first, so a value has the same form wherever it appears. Members stay in the order
 * they were added, and that order is what a printer shows. Record sets the common members, then
 * hands the same tree to the helper for the record's class.
 */
#include "CLogTree.h"

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CValueText.h"

using Tree = nlohmann::ordered_json;

namespace {
Tree Text(const CString& text) { return text.ToUtf8(); }
Tree Date(CTime date) { return CValueText::IsoDate(date); }
// Widening to double is exact, so CTreePrinter can cast back to the same float: 0.1f is held as
// about 0.10000000149 and still prints as 0.1.
Tree Number(float value) { return static_cast<double>(value); }

// Assigning to a key the tree lacks appends it, so the order of these statements is the order of
// the output. It has to match Record in CLogJson.cpp, which writes the same bytes without trees.
void AddFuel(Tree& r, const CFuelMileageRecord& f) {
  r["quantity"] = Number(f.GetQuantity());
  r["startOdometer"] = Number(f.GetStartOdometer());
  r["startUnknown"] = f.IsStartUnknown() != 0;
  r["conditions"] = Text(f.GetConditions());
  r["flags"] = f.GetFlags();
  r["economy"] = Number(f.GetEconomy());
}

void AddMaintenance(Tree& r, const CMaintenanceRecord& m) {
  r["item"] = Text(m.GetItem());
  r["shop"] = Text(m.GetShop());
  r["laborCost"] = Number(m.GetLaborCost());
  r["partsCost"] = Number(m.GetPartsCost());
  r["nextServiceDate"] = Date(m.GetNextServiceDate());
  r["nextServiceOdometer"] = Number(m.GetNextOdometer());
  r["warrantyLength"] = m.GetWarrantyLength();
  r["warrantyText"] = Text(m.GetWarrantyText());
  r["appointmentRequested"] = m.GetAppointment() != 0;
  r["appointmentId"] = m.GetAppointmentOid();
  r["taskId"] = m.GetTaskOid();
  r["taskRequested"] = m.IsTaskRequested() != 0;
  r["taskArmed"] = m.IsTaskArmed() != 0;
  r["flags"] = m.GetFlags();
}
}  // namespace

Tree CLogTree::Profile(const CCarProfile& p) {
  // nlohmann makes an object of a braced list only when each entry is a pair that starts with a
  // string; one entry of another shape would turn the whole list into an array.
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
  // The kind comes from the record's class, never from a stored code.
  const auto* fuel = dynamic_cast<const CFuelMileageRecord*>(&record);
  const auto* service = dynamic_cast<const CMaintenanceRecord*>(&record);
  Tree r{{"index", index},
         {"type", fuel ? "fuel" : "maintenance"},
         {"date", Date(record.GetDate())},
         {"odometer", Number(record.GetOdometer())},
         {"cost", Number(record.GetCost())},
         {"note", Text(record.GetNote())}};
  if (fuel) AddFuel(r, *fuel);
  if (service) AddMaintenance(r, *service);
  return r;
}

Tree CLogTree::Figures(CMotlogord& log) {
  // Braced entries are evaluated left to right, so the getters run in the same order as in the
  // direct JSON writer.
  return Tree{{"maxOdometer", Number(log.GetMaxOdometer())},
              {"economy", Number(log.GetEconomy())},
              {"fuelPerMonth", Number(log.GetFuelPerMonth())},
              {"totalPerMonth", Number(log.GetTotalPerMonth())},
              {"totalCost", Number(log.GetTotalCost())},
              {"costPerDistance", Number(log.GetCostPerDistance())}};
}
