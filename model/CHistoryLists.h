// CHistoryLists: the texts remembered for the editors' drop-down lists
// (items serviced, shop names, driving conditions), shared by all profiles.
#pragma once

#include "CObject.h"
#include "CStringArray.h"

// The lists are named by the editor boxes that show them.
enum : int {
  HISTORY_ITEMS = 1033,
  HISTORY_SHOPS = 1034,
  HISTORY_CONDITIONS = 1048,
};

class CHistoryLists : public CObject {
  MOTLOG_DECLARE_SERIAL(CHistoryLists)

 public:
  // The list for 1033, 1034 or 1048; null for any other number.
  CStringArray* GetList(int nID);
  const CStringArray* GetList(int nID) const;
  // Appends the text unless the list already holds it in any mix of
  // capitals ("Oil change" is "Oil Change"): the first spelling stays.
  void AddEntry(const CString& strEntry, int nID);
  // Offers every built-in item and driving condition to AddEntry.
  void AddDefaultEntries();

  // Shops, items, driving conditions, then the reserved list. Loading
  // replaces all four only once the whole content has been read.
  void Serialize(CArchive& ar) override;

  friend bool operator==(const CHistoryLists& a, const CHistoryLists& b) {
    return a.m_listShops == b.m_listShops && a.m_listItems == b.m_listItems &&
           a.m_listConditions == b.m_listConditions && a.m_listReserved == b.m_listReserved;
  }

 private:
  CStringArray m_listReserved;
  CStringArray m_listShops;
  CStringArray m_listItems;
  CStringArray m_listConditions;
};
