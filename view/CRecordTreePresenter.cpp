// The record tree's contents: the car, the records in the order and with
// the kinds chosen, their texts and pictures, and their detail lines.
#include "CRecordTreePresenter.h"

#include <algorithm>
#include <utility>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CRecordFields.h"
#include "Translation.h"

CRecordTreePresenter::CRecordTreePresenter(CRecordTreeCtrl& tree, const CLocaleFormatter& formatter,
                                           std::function<CMotlogord*()> log)
    : m_tree(tree), m_formatter(formatter), m_log(std::move(log)) {}

void CRecordTreePresenter::Attach() {
  m_tree.SetChildMaker([this](HTREEITEM item) { return DetailLines(item); });
  m_tree.SetLookMaker([this](HTREEITEM item) { return RecordLook(item); });
}

BOOL CRecordTreePresenter::Fill(BOOL keepItems) { return FillTree(keepItems, true); }

BOOL CRecordTreePresenter::Search(const QString& text) {
  const QString wanted = text.trimmed();
  if (wanted == m_strSearch) return m_log() != nullptr;
  m_strSearch = wanted;
  // What was selected is selected again where it is still shown.
  HTREEITEM selected = m_tree.GetSelectedItem();
  const bool car = selected != nullptr && selected == m_hRootItem;
  const int index = GetSelectedRecordIndex();
  if (!FillTree(FALSE, false)) return FALSE;
  if (car) {
    m_tree.SelectItem(m_hRootItem);
  } else if (HTREEITEM item = index >= 0 ? FindRecordItem(m_hRootItem, index) : nullptr) {
    m_tree.SelectItem(item);
  }
  return TRUE;
}

BOOL CRecordTreePresenter::FillTree(BOOL keepItems, bool reindex) {
  CMotlogord* log = m_log();
  if (log == nullptr) return FALSE;
  const int n = log->GetRecordCount();
  // The warnings behind the fill-ups' pictures: the log's sums now, each
  // fill-up's checks when its item is first drawn or read.
  m_checks = CFuelChecks::LogChecks(*log);
  const CCarProfile* profile = log->GetProfile();
  const CString car =
      CString::Format("%.0f %s %s", profile->GetYear(), profile->GetMake(), profile->GetModel());
  // The records shown, in the order shown. A record's item shows its texts
  // when it is first drawn or read, and its detail lines when it is first
  // opened.
  // A search looks through the texts gathered from the log as it is now:
  // after a change a record changed is found, or hidden, by its new texts.
  std::vector<bool> found;
  if (m_strSearch.isEmpty()) {
    m_search.Forget();
  } else {
    if (reindex || !m_search.IsIndexed()) m_search.Index(*log);
    found = m_search.Find(m_strSearch);
    if (found.size() != std::size_t(n)) {  // gathered from another log
      m_search.Index(*log);
      found = m_search.Find(m_strSearch);
    }
  }
  std::vector<DWORD_PTR> shown;
  shown.reserve(std::size_t(n));
  for (int step = 0; step < n; ++step) {
    const int index = m_nSortOrder == 1 ? n - 1 - step : step;
    const CRecordBase* record = log->GetRecord(index);
    if (record == nullptr) continue;
    if (!found.empty() && !found[std::size_t(index)]) continue;
    if ((record->GetType() == RECORD_MAINTENANCE && m_bShowMaintenance) ||
        (record->GetType() == RECORD_FUEL && m_bShowFuel)) {
      shown.push_back(DWORD_PTR(index));
    }
  }
  // After a change the records whose lines were open stay open, wherever
  // they now stand; the record items otherwise take the records as a new
  // tree would: the same texts in the same order, nothing selected.
  const bool sameTree = keepItems && m_hRootItem != nullptr && m_tree.GetRootItem() == m_hRootItem;
  std::vector<int> open;
  if (sameTree) {
    for (int row : m_tree.GetOpenChildRows(m_hRootItem)) {
      const std::size_t was = m_tree.GetItemData(m_tree.GetChildAt(m_hRootItem, row));
      const int index = was < m_shownRecords.size() ? log->FindRecord(m_shownRecords[was]) : -1;
      const auto at = std::find(shown.begin(), shown.end(), DWORD_PTR(index));
      if (index >= 0 && at != shown.end()) open.push_back(int(at - shown.begin()));
    }
  }
  const bool kept = sameTree && m_tree.GetItemText(m_hRootItem) == car &&
                    m_tree.RenewLaterChildren(m_hRootItem, shown, open);
  if (!kept) {
    m_tree.DeleteAllItems();
    // The car and its records are built away from the widget and shown in
    // one step: the widget then lays them out once, not once per line.
    m_hRootItem = m_tree.CreateDetachedItem(car, 2, 2);
    m_tree.SetItemData(m_hRootItem, DWORD_PTR(-1));
    m_tree.InsertLaterItems(m_hRootItem, shown);
    m_tree.InsertTopItem(m_hRootItem, TVI_FIRST);
  }
  m_tree.Expand(m_hRootItem, TVE_EXPAND);
  m_shownRecords.assign(std::size_t(n), nullptr);
  for (int index = 0; index < n; ++index) m_shownRecords[std::size_t(index)] = log->GetRecord(index);
  if (!kept) {
    for (int row : open) m_tree.Expand(m_tree.GetChildAt(m_hRootItem, row), TVE_EXPAND);
  }
  return TRUE;
}

CTreeItemLook CRecordTreePresenter::RecordLook(HTREEITEM item) {
  CTreeItemLook look;
  CMotlogord* log = m_log();
  const auto index = static_cast<int>(m_tree.GetItemData(item));
  const CRecordBase* record = log != nullptr ? log->GetRecord(index) : nullptr;
  if (record == nullptr) return look;
  if (record->GetType() == RECORD_MAINTENANCE) {
    const auto* service = static_cast<const CMaintenanceRecord*>(record);
    // A visit without an item ends at its cost.
    const CString date = m_formatter.FormatDate(service->GetDate());
    const CString cost = m_formatter.FormatCurrency(service->GetCost());
    const CString item = service->GetItem();
    look.text = item.IsEmpty() ? CString::Format("%s %s", date, cost)
                               : CString::Format("%s %s %s", date, cost, item);
    look.nImage = 0;
  } else if (record->GetType() == RECORD_FUEL) {
    const auto* fill = static_cast<const CFuelMileageRecord*>(record);
    const CUserPreferences* prefs = log->GetPrefs();
    // A full tank shows the economy of its whole span (the log computes it);
    // a top-up has none of its own. A fill-up that looks wrong wears a
    // warning and says why.
    const CString date = m_formatter.FormatDate(fill->GetDate());
    const CString cost = m_formatter.FormatCurrency(fill->GetCost());
    CString why;
    for (const CString& problem : m_checks.Of(*log, index, ShownToUser)) {
      why += (why.IsEmpty() ? "" : "\n") + problem;
    }
    // A full tank without an economy (its span reaches an unknown start)
    // shows a dash, not a figure of 0.
    if (fill->IsPartialFill()) {
      look.text = CString::Format(Motlog::Tr("%s %s (not filled up)"), date, cost);
    } else if (fill->GetEconomy() == 0) {
      look.text = CString::Format("%s %s %s", date, cost, CString(u"\u2013"));
    } else {
      look.text = m_formatter.FormatShown("%s %s %.1f %s", date, cost,
                                          prefs->ShowEconomy(fill->GetEconomy()),
                                          Motlog::Tr(prefs->GetEconomyLabel()));
    }
    look.nImage = why.IsEmpty() ? 1 : 4;
    // The tip keeps the item's own text first.
    if (!why.IsEmpty()) look.toolTip = look.text + "\n" + why;
  }
  return look;
}

std::vector<CTreeItemLook> CRecordTreePresenter::DetailLines(HTREEITEM item) {
  CMotlogord* log = m_log();
  const auto index = static_cast<int>(m_tree.GetItemData(item));
  const CRecordBase* record = log != nullptr ? log->GetRecord(index) : nullptr;
  if (record == nullptr) return {};
  // The lines the fields of the record's kind make, in their order.
  const CFieldShow show{m_formatter, *log->GetPrefs(), ShownToUser};
  std::vector<CTreeItemLook> lines;
  for (const CRecordField* field : CRecordFields::TreeLines(record->GetType())) {
    CString text = field->treeLine(*record, show);
    if (!text.IsEmpty()) lines.push_back({std::move(text), 3, CString(), DWORD_PTR(index)});
  }
  return lines;
}

int CRecordTreePresenter::GetSelectedRecordIndex() const {
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (selected == nullptr) return -1;
  return static_cast<int>(m_tree.GetItemData(selected));
}

void CRecordTreePresenter::SelectRecord(int index) {
  if (HTREEITEM item = FindRecordItem(m_tree.GetRootItem(), index)) {
    m_tree.SelectItem(item);
    m_tree.SetFocus();
  }
}

CString CRecordTreePresenter::GetRecordText(int index) const {
  HTREEITEM item = FindRecordItem(m_hRootItem, index);
  return item != nullptr ? m_tree.GetItemText(item) : CString();
}

HTREEITEM CRecordTreePresenter::FindRecordItem(HTREEITEM parent, int index) const {
  for (HTREEITEM item = m_tree.GetChildItem(parent); item != nullptr;
       item = m_tree.GetNextSiblingItem(item)) {
    if (static_cast<int>(m_tree.GetItemData(item)) == index) return item;
  }
  return nullptr;
}
