/*
 * Keeps the remembered texts in separate lists chosen by number, and stores and loads them as one
 * object. AddEntry finds its list through GetList and compares without regard to case, so a list
 * grows only by texts it lacks, and an unknown number is ignored. Serialize writes and reads the
 * lists in one fixed order.
 */
#include "CHistoryLists.h"

#include "CArchive.h"

MOTLOG_IMPLEMENT_SERIAL(CHistoryLists, CObject)

namespace {
const char* const kDefaultItems[] = {
    "Accessory Belts", "Accessory Belts", "Alignment",    "Air Conditioning", "Battery",
    "Brake Drums",     "Brake Pads",      "Brake Rotors", "Clutch",           "CV joints",
    "Engine",          "Fuel Pump",       "Oil Change",   "PCV Valve",        "Radiator Flush",
    "Tires (Rotate)",  "Tires (Balance)", "Transmission", "Water Pump"};
const char* const kDefaultConditions[] = {"Highway", "City", "Mixed"};

// A letter in lower case: the Latin letters of ASCII and Latin-1 (what the
// lists' English, German and French texts use); any other unit as it is.
char16_t Lower(char16_t c) {
  // Capitals lie 0x20 below their small letters in both ranges: 0xC4 becomes 0xE4. 0xD7 is the
  // multiplication sign, not a letter, and would otherwise turn into the division sign 0xF7.
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  return c;
}

bool SameTextIgnoringCase(const CString& a, const CString& b) {
  const std::u16string& x = a.str();
  const std::u16string& y = b.str();
  // Comparing the sizes first also keeps the index within y.
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (Lower(x[i]) != Lower(y[i])) return false;
  }
  return true;
}
}  // namespace

CStringArray* CHistoryLists::GetList(int nID) {
  return const_cast<CStringArray*>(static_cast<const CHistoryLists*>(this)->GetList(nID));
}

const CStringArray* CHistoryLists::GetList(int nID) const {
  switch (nID) {
    case HISTORY_ITEMS:
      return &m_listItems;
    case HISTORY_SHOPS:
      return &m_listShops;
    case HISTORY_CONDITIONS:
      return &m_listConditions;
    default:
      return nullptr;
  }
}

void CHistoryLists::AddEntry(const CString& strEntry, int nID) {
  CStringArray* list = GetList(nID);
  if (list == nullptr) return;
  for (const CString& entry : list->Items()) {
    if (SameTextIgnoringCase(entry, strEntry)) return;
  }
  list->Add(strEntry);
}

void CHistoryLists::AddDefaultEntries() {
  // AddEntry skips texts already held, so a second call adds nothing and a user's own spelling of
  // an item stays.
  for (const char* item : kDefaultItems) AddEntry(item, HISTORY_ITEMS);
  for (const char* condition : kDefaultConditions) AddEntry(condition, HISTORY_CONDITIONS);
}

void CHistoryLists::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    // This order is the stored format and differs from the order of the members' declaration; the
    // reading below must match it.
    m_listShops.Serialize(ar);
    m_listItems.Serialize(ar);
    m_listConditions.Serialize(ar);
    m_listReserved.Serialize(ar);
    return;
  }
  CStringArray shops, items, conditions, reserved;
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "shop list"));
    shops.Serialize(ar);
  }
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "item list"));
    items.Serialize(ar);
  }
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "driving condition list"));
    conditions.Serialize(ar);
  }
  {
    CArchive::Field f(ar, MOTLOG_TEXT("Motlog", "reserved list"));
    reserved.Serialize(ar);
  }
  m_listShops = std::move(shops);
  m_listItems = std::move(items);
  m_listConditions = std::move(conditions);
  m_listReserved = std::move(reserved);
}
