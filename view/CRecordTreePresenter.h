// CRecordTreePresenter: what the record tree shows of the open car log. The
// car's item at the top, under it an item per record in the chosen order
// and with the chosen kinds, each with its text, picture and tip, and under
// a record's item its detail lines. It fills the tree control it is given
// and asks for the log each time, so it never holds on to a replaced one.
//
// The order, the two filters and the search belong to the window alone:
// every start begins with the newest record first, both kinds shown and
// nothing searched for. A search shows only the records it finds
// (CRecordSearch) among those of the kinds shown.
#pragma once

#include <functional>
#include <vector>

#include "CFuelChecks.h"
#include "CLocaleFormatter.h"
#include "CRecordSearch.h"
#include "CRecordTreeCtrl.h"

class CMotlogord;
class CRecordBase;

class CRecordTreePresenter {
 public:
  // `log` gives the open log, or null while there is none.
  CRecordTreePresenter(CRecordTreeCtrl& tree, const CLocaleFormatter& formatter,
                       std::function<CMotlogord*()> log);
  CRecordTreePresenter(const CRecordTreePresenter&) = delete;
  CRecordTreePresenter& operator=(const CRecordTreePresenter&) = delete;

  // Gives the tree the makers of the records' looks and detail lines.
  // REQUIRES: the tree control exists.
  void Attach();
  // The tree from the log: emptied and filled again, or with `keepItems`
  // the items in place given their new records where the car is the same.
  // Either way nothing is selected; with `keepItems` the records whose
  // lines were open are open again, the others closed. FALSE when there is
  // no log (the tree is left as it was).
  BOOL Fill(BOOL keepItems);
  // Shows only the records `text` finds (all of them for a blank text),
  // searched in the texts gathered at the last Fill; the record or car
  // selected stays selected where it is still shown, and the keyboard
  // stays where it is. FALSE when there is no log.
  BOOL Search(const QString& text);
  const QString& GetSearchText() const { return m_strSearch; }

  // 1: newest record first; 2: oldest first.
  int GetSortOrder() const { return m_nSortOrder; }
  // Reverses the order; the tree follows at the next Fill.
  void ReverseSortOrder() { m_nSortOrder = m_nSortOrder == 2 ? 1 : 2; }
  BOOL IsShowingFuel() const { return m_bShowFuel; }
  BOOL IsShowingMaintenance() const { return m_bShowMaintenance; }
  void ShowFuel(BOOL bShow) { m_bShowFuel = bShow; }
  void ShowMaintenance(BOOL bShow) { m_bShowMaintenance = bShow; }

  // The record index in the selected item; -1 for none or the car's item.
  int GetSelectedRecordIndex() const;
  // Selects the record's item and gives the tree the keyboard.
  void SelectRecord(int index);
  // The text of the record's own item; empty when the tree does not show it.
  CString GetRecordText(int index) const;

 private:
  // Fill, with the texts to search gathered again when `reindex`.
  BOOL FillTree(BOOL keepItems, bool reindex);
  // The record's item among the children of `parent`; null when none.
  HTREEITEM FindRecordItem(HTREEITEM parent, int index) const;
  // What a record's item shows: its text, its picture and its tip.
  CTreeItemLook RecordLook(HTREEITEM item);
  // The detail lines under a record's item, made when it is first opened.
  std::vector<CTreeItemLook> DetailLines(HTREEITEM item);

  CRecordTreeCtrl& m_tree;
  const CLocaleFormatter& m_formatter;
  std::function<CMotlogord*()> m_log;
  int m_nSortOrder = 1;
  BOOL m_bShowMaintenance = TRUE;
  BOOL m_bShowFuel = TRUE;
  // The text searched for (blank: none) and the texts it is searched in.
  QString m_strSearch;
  CRecordSearch m_search;
  HTREEITEM m_hRootItem = nullptr;
  // The log's records by index when the tree was last filled, which its
  // items' data name: an open item's record is found again after a change.
  std::vector<const CRecordBase*> m_shownRecords;
  // What looks wrong with each record, from the last fill of the tree.
  CFuelChecks::LogChecks m_checks;
};
