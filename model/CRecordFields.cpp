#include "CRecordFields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "CFuelMileageRecord.h"
#include "CLocaleFormatter.h"
#include "CMaintenanceRecord.h"
#include "CUserPreferences.h"

namespace {
using V = CFieldValue;
using U = CFieldUnit;
using R = const CRecordBase&;
using W = CRecordBase&;
using S = const CFieldShow&;
using C = CFieldControl;

const CFuelMileageRecord& Fuel(R r) { return static_cast<const CFuelMileageRecord&>(r); }
CFuelMileageRecord& Fuel(W r) { return static_cast<CFuelMileageRecord&>(r); }
const CMaintenanceRecord& Service(R r) { return static_cast<const CMaintenanceRecord&>(r); }
CMaintenanceRecord& Service(W r) { return static_cast<CMaintenanceRecord&>(r); }

CString Shown(S show, const char* english) { return ShowText(show.shown, english); }
CString Shown(S show, const CString& english) { return ShowText(show.shown, english); }

// A line whose last value is empty (no shop, no units) ends at what comes
// before it, with no blank left over after it.
CString EndingIn(CString line, const CString& last) {
  if (!last.IsEmpty()) return line;
  int length = line.GetLength();
  while (length > 0 && line[length - 1] == u' ') --length;
  return line.Left(length);
}

// The warranty line of a unit the preferences offer, as the window shows it:
// the unit in the form its number takes ("1 Month", "2 Monate", "1 an"),
// %1 the record's warranty text. A unit typed in, the command line and the
// files keep the line as the program always wrote it.
struct CountedUnit {
  const char* stored;  // the unit as the settings keep it
  const char* one;
  const char* many;
};
constexpr CountedUnit kWarrantyUnitsCounted[] = {
    {"Months", "Warranty: %n %1 Month", MOTLOG_COUNTED_TEXT("Motlog", "Warranty: %n %1 Months")},
    {"Years", "Warranty: %n %1 Year", MOTLOG_COUNTED_TEXT("Motlog", "Warranty: %n %1 Years")},
};
const CountedUnit* WarrantyUnitCounted(const CString& stored) {
  for (const CountedUnit& unit : kWarrantyUnitsCounted) {
    if (stored == CString(unit.stored)) return &unit;
  }
  return nullptr;
}

// Cost over quantity; NaN without a quantity.
float PricePerVolume(const CFuelMileageRecord& fill) {
  return fill.GetQuantity() == 0 ? std::numeric_limits<float>::quiet_NaN()
                                 : fill.GetCost() / fill.GetQuantity();
}

// The fields every record has, as both kinds' tables begin. A mapped field's
// name is also how the import's messages name it to the user, so it is
// marked for the translators; mapping field 5 is the import's kind column.
constexpr CRecordField kDate{.name = MOTLOG_TEXT("Motlog", "date"),
                             .label = MOTLOG_TEXT("Motlog", "Date:"),
                             .value = V::date,
                             .shared = true,
                             .getDate = [](R r) { return r.GetDate(); },
                             .setDate = [](W r, CTime v) { r.SetDate(v); },
                             .pageColumn = 1,
                             .pageHeading = u"Date",
                             .importOrder = 1};
constexpr CRecordField kOdometer{.name = MOTLOG_TEXT("Motlog", "odometer"),
                                 .label = MOTLOG_TEXT("Motlog", "Odometer:"),
                                 .value = V::number,
                                 .unit = U::distance,
                                 .shared = true,
                                 .getNumber = [](R r) { return r.GetOdometer(); },
                                 .setNumber = [](W r, float v) { r.SetOdometer(v); },
                                 .pageColumn = 2,
                                 .pageHeading = u"Mileage",
                                 .importOrder = 2};
constexpr CRecordField kCost{.name = MOTLOG_TEXT("Motlog", "cost"),
                             .label = MOTLOG_TEXT("Motlog", "Cost:"),
                             .value = V::number,
                             .unit = U::money,
                             .shared = true,
                             .getNumber = [](R r) { return r.GetCost(); },
                             .setNumber = [](W r, float v) { r.SetCost(v); },
                             .pageColumn = 3,
                             .pageHeading = u"Cost",
                             .importOrder = 4};
constexpr CRecordField kNote{
    .name = MOTLOG_TEXT("Motlog", "note"),
    .label = MOTLOG_TEXT("Motlog", "Note:"),
    .value = V::text,
    .shared = true,
    .getText = [](R r) { return r.GetNoteView(); },
    .setText = [](W r, const CString& v) { r.SetNote(v); },
    .pageColumn = 4,
    .pageHeading = u"Note",
    .treeOrder = 99,  // below the lines of the kind, above those of computed figures
    .treeLine =
        [](R r, S show) {
          const CString note = r.GetNote();
          return note.IsEmpty()
                     ? CString()
                     : CString::Format(Shown(show, MOTLOG_TEXT("Motlog", "Notes: %s")), note);
        },
    .importOrder = 8};

// A service visit shows its odometer on a line of its own; a fill-up with
// the start of its distance.
constexpr CRecordField ServiceOdometer() {
  CRecordField field = kOdometer;
  field.treeOrder = 1;
  field.treeLine = [](R r, S show) {
    return show.formatter.FormatShown(Shown(show, MOTLOG_TEXT("Motlog", "Odom: %.1f")),
                                      r.GetOdometer());
  };
  return field;
}

// A shared field with its row in the fuel record dialog.
constexpr CRecordField InFuelEditor(CRecordField field, CFieldEditor editor) {
  field.editor = editor;
  return field;
}

// The fuel record dialog's rows: the data exchange takes the start
// odometer, the conditions, the date, the quantity, the current odometer,
// the notes, the cost and the two check boxes in this turn.
const CRecordField kFuelFields[] = {
    InFuelEditor(kDate, {.control = C::date,
                         .id = 1024,
                         .labelId = 1023,
                         .text = MOTLOG_TEXT("Motlog", "Date:"),
                         .line = 1,
                         .width = 80,
                         .exchange = 3}),
    InFuelEditor(kOdometer, {.control = C::number,
                             .id = 1026,
                             .labelId = 1050,
                             .text = MOTLOG_TEXT("Motlog", "Current Odometer:"),
                             .line = 3,
                             .exchange = 5}),
    InFuelEditor(kCost, {.control = C::number,
                         .id = 1052,
                         .labelId = 1051,
                         .text = MOTLOG_TEXT("Motlog", "Fuel Cost:"),
                         .line = 5,
                         .exchange = 7}),
    InFuelEditor(kNote, {.control = C::notes,
                         .id = 1044,
                         .labelId = 1043,
                         .text = MOTLOG_TEXT("Motlog", "Notes:"),
                         .line = 6,
                         .width = 127,
                         .height = 32,
                         .exchange = 6,
                         .maxChars = CRecordBase::kMaxNoteLength}),
    {.name = MOTLOG_TEXT("Motlog", "quantity"),
     .label = MOTLOG_TEXT("Motlog", "Quantity:"),
     .value = V::number,
     .unit = U::volume,
     .getNumber = [](R r) { return Fuel(r).GetQuantity(); },
     .setNumber = [](W r, float v) { Fuel(r).SetQuantity(v); },
     .pageColumn = 5,
     .pageHeading = u"Fuel<BR>Quantity",
     .decimals = 2,
     .treeOrder = 1,
     .treeLine =
         [](R r, S show) {
           const CString unit = Shown(show, show.prefs.GetVolumeUnits().Left(3));
           return EndingIn(show.formatter.FormatShown(" %.1f %s", Fuel(r).GetQuantity(), unit),
                           unit);
         },
     .importOrder = 3,
     .editor = {.control = C::number,
                .id = 1047,
                .labelId = 1053,
                .text = MOTLOG_TEXT("Motlog", "Quantity: "),
                .line = 4,
                .exchange = 4}},
    {.name = "startOdometer",
     .label = MOTLOG_TEXT("Motlog", "Start Odometer:"),
     .value = V::number,
     .unit = U::distance,
     .getNumber = [](R r) { return Fuel(r).GetStartOdometer(); },
     .setNumber = [](W r, float v) { Fuel(r).SetStartOdometer(v); },
     .pageColumn = 7,
     .pageHeading = u"Start<BR>Mileage",
     // A start marked unknown is not claimed: the line shows a dash for it.
     .treeOrder = 2,
     .treeLine =
         [](R r, S show) {
           if (Fuel(r).IsStartUnknown()) {
             return show.formatter.FormatShown(Shown(show, MOTLOG_TEXT("Motlog", "Odom: %s-%.1f")),
                                               CString(u"\u2013"), r.GetOdometer());
           }
           return show.formatter.FormatShown(Shown(show, MOTLOG_TEXT("Motlog", "Odom: %.1f-%.1f")),
                                             Fuel(r).GetStartOdometer(), r.GetOdometer());
         },
     // The label and the check box give up room so that the field shows an
     // odometer of ten million with its decimal.
     .editor = {.control = C::number,
                .id = 1027,
                .labelId = 1028,
                .text = MOTLOG_TEXT("Motlog", "Start Odometer:"),
                .line = 2,
                .width = 50,
                .exchange = 1,
                .low = 0,
                .high = 10000000}},
    {.name = "startUnknown",
     .label = MOTLOG_TEXT("Motlog", "Unknown"),
     .value = V::flag,
     .getFlag = [](R r) { return Fuel(r).IsStartUnknown() != 0; },
     .setFlag = [](W r, bool v) { Fuel(r).SetStartUnknown(v); },
     // Between the start odometer's label and its field, which it greys.
     .editor = {.control = C::check,
                .id = 1078,
                .text = MOTLOG_TEXT("Motlog", "Unknown"),
                .line = 2,
                .width = 48,
                .exchange = 8,
                .tip = MOTLOG_TEXT("Motlog",
                                   "A fill-up was missed before this one: the distance since the "
                                   "last fill-up cannot be matched to fuel, so it counts in no "
                                   "economy. Its cost still counts in the totals.")}},
    // The JSON has it among the flags.
    {.name = "partialFill",
     .label = MOTLOG_TEXT("Motlog", "Not filled up"),
     .value = V::flag,
     .outputs = CRecordField::csv,
     .getFlag = [](R r) { return Fuel(r).IsPartialFill() != 0; },
     .setFlag = [](W r, bool v) { Fuel(r).SetPartialFill(v); },
     .editor = {.control = C::check,
                .id = 1079,
                .text = MOTLOG_TEXT("Motlog", "Filled up"),
                .line = 4,
                .trailing = true,
                .width = 44,
                .exchange = 9,
                .inverse = true,
                .tip =
                    MOTLOG_TEXT("Motlog",
                                "Clear for a top-up: its fuel and distance count toward the next "
                                "full tank's economy.")}},
    {.name = "conditions",
     .label = MOTLOG_TEXT("Motlog", "Driving Conditions:"),
     .value = V::text,
     .getText = [](R r) { return Fuel(r).GetConditionsView(); },
     .setText = [](W r, const CString& v) { Fuel(r).SetConditions(v); },
     .pageColumn = 6,
     .pageHeading = u"Driving<BR>Conditions",
     .treeOrder = 3,
     .treeLine =
         [](R r, S show) {
           const CString conditions = Fuel(r).GetConditions();
           return EndingIn(
               CString::Format(Shown(show, MOTLOG_TEXT("Motlog", "Conditions: %s")), conditions),
               conditions);
         },
     .editor = {.control = C::history,
                .id = 1048,
                .labelId = 1049,
                .text = MOTLOG_TEXT("Motlog", "Driving Conditions:"),
                .line = 7,
                .width = 127,
                .exchange = 2,
                .maxChars = 255}},
    // Every bit, also those the program gives no meaning to.
    {.name = "flags",
     .label = nullptr,
     .value = V::integer,
     .outputs = CRecordField::json,
     .getInteger = [](R r) { return static_cast<long long>(Fuel(r).GetFlags()); }},
    {.name = "economy",
     .label = MOTLOG_TEXT("Motlog", "Fuel economy"),
     .value = V::number,
     .unit = U::economy,
     // A fill-up without an economy (a top-up, the end of a span that
     // reaches an unknown start) has no number: NaN, which the CSV shows
     // as a dash and the JSON as null.
     .getNumber =
         [](R r) {
           const float economy = Fuel(r).GetEconomy();
           return economy != 0 ? economy : std::numeric_limits<float>::quiet_NaN();
         },
     // After the cells of the stored fields; marked as the tree marks it.
     .pageColumn = 8,
     .pageHeading = u"Economy",
     .pageText =
         [](R r, const CUserPreferences& prefs) {
           if (Fuel(r).IsPartialFill()) return CString("(not filled up)");
           if (Fuel(r).GetEconomy() == 0) return CString(u"\u2013");
           return CString::Format("%.1f %s", prefs.ShowEconomy(Fuel(r).GetEconomy()),
                                  prefs.GetEconomyLabel());
         }},
    // The price per volume unit, computed: nothing is stored. The line
    // follows the fill-up's other lines.
    {.name = "pricePerVolume",
     .label = MOTLOG_TEXT("Motlog", "Price per unit"),
     .value = V::number,
     .unit = U::money,
     .outputs = CRecordField::csvEnd,
     .getNumber = [](R r) { return PricePerVolume(Fuel(r)); },
     .treeOrder = 100,
     .treeLine =
         [](R r, S show) {
           const float price = PricePerVolume(Fuel(r));
           if (std::isnan(price)) return CString();
           const CString unit = Shown(show, show.prefs.GetVolumeUnits().Left(3));
           CString line =
               CString::Format(Shown(show, MOTLOG_TEXT("Motlog", "Price: %s/%s")),
                               show.formatter.FormatUnitPrice(price), unit);
           // Without a unit the line ends at the amount.
           if (unit.IsEmpty() && line.GetLength() > 0 && line[line.GetLength() - 1] == u'/') {
             line = line.Left(line.GetLength() - 1);
           }
           return line;
         }},
};

const CRecordField kServiceFields[] = {
    kDate,
    ServiceOdometer(),
    kCost,
    kNote,
    {.name = MOTLOG_TEXT("Motlog", "item"),
     .label = MOTLOG_TEXT("Motlog", "Item:"),
     .value = V::text,
     .getText = [](R r) { return Service(r).GetItemView(); },
     .setText = [](W r, const CString& v) { Service(r).SetItem(v); },
     .pageColumn = 5,
     .pageHeading = u"Part",
     .importOrder = 6},
    {.name = MOTLOG_TEXT("Motlog", "shop"),
     .label = MOTLOG_TEXT("Motlog", "Shop:"),
     .value = V::text,
     .getText = [](R r) { return Service(r).GetShopView(); },
     .setText = [](W r, const CString& v) { Service(r).SetShop(v); },
     .pageColumn = 6,
     .pageHeading = u"Shop<BR>Name",
     .treeOrder = 4,
     .treeLine =
         [](R r, S show) {
           const CString shop = Service(r).GetShop();
           return EndingIn(CString::Format(Shown(show, MOTLOG_TEXT("Motlog", "Shop: %s")), shop),
                           shop);
         },
     .importOrder = 7},
    {.name = "laborCost",
     .label = MOTLOG_TEXT("Motlog", "Labor:"),
     .value = V::number,
     .unit = U::money,
     .getNumber = [](R r) { return Service(r).GetLaborCost(); },
     .setNumber = [](W r, float v) { Service(r).SetLaborCost(v); },
     .pageColumn = 11,
     .pageHeading = u"Labor<BR>Cost"},
    {.name = "partsCost",
     .label = MOTLOG_TEXT("Motlog", "Parts:"),
     .value = V::number,
     .unit = U::money,
     .getNumber = [](R r) { return Service(r).GetPartsCost(); },
     .setNumber = [](W r, float v) { Service(r).SetPartsCost(v); },
     .pageColumn = 10,
     .pageHeading = u"Part<BR>Cost",
     .treeOrder = 3,
     .treeLine =
         [](R r, S show) {
           return CString::Format(Shown(show, MOTLOG_TEXT("Motlog", "Parts: %s  Labor: %s")),
                                  show.formatter.FormatCurrency(Service(r).GetPartsCost()),
                                  show.formatter.FormatCurrency(Service(r).GetLaborCost()));
         }},
    {.name = "nextServiceDate",
     .label = MOTLOG_TEXT("Motlog", "Next date"),
     .value = V::date,
     .getDate = [](R r) { return Service(r).GetNextServiceDate(); },
     .setDate = [](W r, CTime v) { Service(r).SetNextServiceDate(v); },
     .pageColumn = 8,
     .pageHeading = u"Next<BR>Service<BR>Due",
     .treeOrder = 2,
     .treeLine =
         [](R r, S show) {
           const CString unit = Shown(show, show.prefs.GetDistanceUnits());
           return EndingIn(show.formatter.FormatShown(
                               Shown(show, MOTLOG_TEXT("Motlog", "Next Service: %s or %.0f %s")),
                               show.formatter.FormatDate(Service(r).GetNextServiceDate()),
                               Service(r).GetNextOdometer(), unit),
                           unit);
         }},
    {.name = "nextServiceOdometer",
     .label = MOTLOG_TEXT("Motlog", "Next odometer"),
     .value = V::number,
     .unit = U::distance,
     .getNumber = [](R r) { return Service(r).GetNextOdometer(); },
     .setNumber = [](W r, float v) { Service(r).SetNextOdometer(v); },
     .pageColumn = 9,
     .pageHeading = u"Next<BR>Service<BR>Mileage"},
    {.name = "warrantyLength",
     .label = MOTLOG_TEXT("Motlog", "Warranty:"),
     .value = V::integer,
     .getInteger = [](R r) { return static_cast<long long>(Service(r).GetWarrantyLength()); },
     .setInteger = [](W r, long long v) { Service(r).SetWarrantyLength(static_cast<int>(v)); },
     .pageColumn = 7,
     .pageHeading = u"Warranty<BR>Length",
     .treeOrder = 5,
     .treeLine =
         [](R r, S show) {
           // Two blanks between the length and the unit where the stored
           // warranty text is empty, as the program always wrote it.
           const CMaintenanceRecord& service = Service(r);
           if (const CountedUnit* unit = WarrantyUnitCounted(show.prefs.GetWarrantyUnits());
               unit != nullptr && show.shown != nullptr) {
             return CMessageText::Counted(unit->one, unit->many, service.GetWarrantyLength(),
                                          {CMessageText::Value(service.GetWarrantyText().ToUtf8())})
                 .Shown(show.shown);
           }
           return CString::Format(Shown(show, MOTLOG_TEXT("Motlog", "Warranty: %d %s %s")),
                                  service.GetWarrantyLength(), service.GetWarrantyText(),
                                  Shown(show, show.prefs.GetWarrantyUnits()));
         }},
    // Only a file brings it; the program keeps it as it came.
    {.name = "warrantyText",
     .label = nullptr,
     .value = V::text,
     .outputs = CRecordField::json,
     .getText = [](R r) { return Service(r).GetWarrantyTextView(); }},
    {.name = "appointmentRequested",
     .label = MOTLOG_TEXT("Motlog", "Appt?"),
     .value = V::flag,
     .outputs = CRecordField::json,
     .getFlag = [](R r) { return Service(r).GetAppointment() != 0; },
     .setFlag = [](W r, bool v) { Service(r).SetAppointment(v); }},
    {.name = "appointmentId",
     .label = nullptr,
     .value = V::integer,
     .outputs = CRecordField::json,
     .getInteger = [](R r) { return static_cast<long long>(Service(r).GetAppointmentOid()); },
     .setInteger = [](W r, long long v) { Service(r).SetAppointmentOid(static_cast<DWORD>(v)); }},
    {.name = "taskId",
     .label = nullptr,
     .value = V::integer,
     .outputs = CRecordField::json,
     .getInteger = [](R r) { return static_cast<long long>(Service(r).GetTaskOid()); },
     .setInteger = [](W r, long long v) { Service(r).SetTaskOid(static_cast<DWORD>(v)); }},
    // The reminder of the next service travels with the CSV; the calendar's
    // identifiers do not.
    {.name = "taskRequested",
     .label = MOTLOG_TEXT("Motlog", "Task?"),
     .value = V::flag,
     .getFlag = [](R r) { return Service(r).IsTaskRequested() != 0; },
     .setFlag = [](W r, bool v) { Service(r).SetTaskRequested(v); }},
    {.name = "taskArmed",
     .label = nullptr,
     .value = V::flag,
     .outputs = CRecordField::json,
     .getFlag = [](R r) { return Service(r).IsTaskArmed() != 0; },
     .setFlag = [](W r, bool v) { Service(r).SetTaskArmed(v); }},
    {.name = "flags",
     .label = nullptr,
     .value = V::integer,
     .outputs = CRecordField::json,
     .getInteger = [](R r) { return static_cast<long long>(Service(r).GetFlags()); }},
};

// The fields of `kind` with a place in an output (`place` of a field above
// 0), in the order of their places.
template <typename Place>
std::vector<const CRecordField*> Placed(DWORD kind, Place place) {
  std::vector<const CRecordField*> fields;
  for (const CRecordField& field : CRecordFields::Of(kind)) {
    if (place(field) > 0) fields.push_back(&field);
  }
  std::stable_sort(
      fields.begin(), fields.end(),
      [&place](const CRecordField* a, const CRecordField* b) { return place(*a) < place(*b); });
  return fields;
}

int PageColumn(const CRecordField& field) { return field.pageColumn; }
int TreeOrder(const CRecordField& field) { return field.treeOrder; }
int ExchangeTurn(const CRecordField& field) { return field.editor.exchange; }

// Indexes by kind code: none for RECORD_NONE and any other code.
std::size_t Slot(DWORD kind) { return kind <= RECORD_MAINTENANCE ? kind : RECORD_NONE; }
}  // namespace

std::span<const CRecordField> CRecordFields::Of(DWORD kind) {
  if (kind == RECORD_FUEL) return kFuelFields;
  if (kind == RECORD_MAINTENANCE) return kServiceFields;
  std::size_t shared = 0;
  while (kFuelFields[shared].shared) ++shared;
  return std::span<const CRecordField>(kFuelFields).first(shared);
}

DWORD CRecordFields::KindOf(const CRecordBase& record) {
  const CRuntimeClass* cls = record.GetRuntimeClass();
  if (cls == RUNTIME_CLASS(CFuelMileageRecord)) return RECORD_FUEL;
  if (cls == RUNTIME_CLASS(CMaintenanceRecord)) return RECORD_MAINTENANCE;
  return RECORD_NONE;
}

const char* CRecordFields::KindName(DWORD kind) {
  // A record of neither kind has been written as a service visit.
  return kind == RECORD_FUEL ? "fuel" : "maintenance";
}

const std::vector<const CRecordField*>& CRecordFields::PageCells(DWORD kind) {
  static const std::vector<const CRecordField*> cells[] = {
      {}, Placed(RECORD_FUEL, PageColumn), Placed(RECORD_MAINTENANCE, PageColumn)};
  return cells[Slot(kind)];
}

const std::vector<const CRecordField*>& CRecordFields::TreeLines(DWORD kind) {
  static const std::vector<const CRecordField*> lines[] = {
      {}, Placed(RECORD_FUEL, TreeOrder), Placed(RECORD_MAINTENANCE, TreeOrder)};
  return lines[Slot(kind)];
}

const std::vector<const CRecordField*>& CRecordFields::EditorRows(DWORD kind) {
  static const std::vector<const CRecordField*> rows[] = {
      {}, Placed(RECORD_FUEL, ExchangeTurn), Placed(RECORD_MAINTENANCE, ExchangeTurn)};
  return rows[Slot(kind)];
}
