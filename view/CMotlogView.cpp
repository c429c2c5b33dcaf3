// The record view: its controls, the passes before drawing, the drawing and
// the tree's contents.
#include "CMotlogView.h"

#include <QWidget>

#include <algorithm>
#include <vector>

#include "CDC.h"
#include "CFrameWnd.h"
#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogDoc.h"
#include "CSummaryPanel.h"
#include "Resource.h"
#include "WindowStyles.h"

MOTLOG_IMPLEMENT_DYNCREATE(CMotlogView, CView)

namespace {
// The view's layout, in logical pixels: 240 wide, as it has always been.
constexpr int kViewWidth = 240;
constexpr int kTreeTop = 16;
constexpr int kStartTreeHeight = 208;
// What the tree leaves below itself for the summary panel.
constexpr int kPanelSpace = 60;
}  // namespace

CMotlogView::CMotlogView() {
  MapCommand(ID_FILE_NEW_PROFILE, &CMotlogView::OnNewProfile);
  MapCommand(ID_FILE_OPEN_PROFILE, &CMotlogView::OnOpenProfile);
  MapCommand(ID_FILE_EDIT_PROFILE, &CMotlogView::OnEditCarProfile);
  MapCommand(ID_FILE_EXPORT_HTML, &CMotlogView::OnExportHtml);
  MapCommand(ID_FILE_EXPORT_CSV, &CMotlogView::OnExportCsv);
  MapCommand(ID_FILE_EXPORT_JSON, &CMotlogView::OnExportJson);
  MapCommand(ID_EDIT_DELETE_RECORD, &CMotlogView::OnDeleteRecord);
  MapCommand(ID_EDIT_EDIT_RECORD, &CMotlogView::OnEditRecord);
  MapCommand(ID_TREE_EDIT_RECORD, &CMotlogView::OnEditRecord);
  MapCommand(ID_ADD_FUEL_RECORD, &CMotlogView::OnAddFuelRecord);
  MapCommand(ID_ADD_MAINTENANCE_RECORD, &CMotlogView::OnAddMaintenanceRecord);
  MapCommand(ID_TOOLS_EXPENSE_LOG, &CMotlogView::OnExpenseLog);
  MapCommand(ID_TOOLS_PREFERENCES, &CMotlogView::OnPreferences);
  MapCommand(ID_HELP, &CMotlogView::OnHelp);
  MapCommand(ID_VIEW_REVERSE_SORT, &CMotlogView::OnReverseSort);
  MapCommand(ID_VIEW_TOGGLE_MAINTENANCE, &CMotlogView::OnToggleMaintenance);
  MapCommand(ID_VIEW_TOGGLE_FUEL, &CMotlogView::OnToggleFuel);
}

CMotlogView::~CMotlogView() = default;

CMotlogDoc* CMotlogView::GetDocument() const {
  return dynamic_cast<CMotlogDoc*>(CView::GetDocument());
}

CMotlogord* CMotlogView::GetLog() const {
  CMotlogDoc* doc = GetDocument();
  return doc != nullptr ? doc->GetCarLog() : nullptr;
}

int CMotlogView::OnCreate() {
  if (CView::OnCreate() == -1) return -1;
  m_btnSort.Create("Sort +", WS_CHILD | WS_VISIBLE, CRect(190, 0, 240, 16), this,
                   ID_VIEW_REVERSE_SORT);
  m_btnMaintenance.Create(CString(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(156, 0, 172, 16),
                          this, ID_VIEW_TOGGLE_MAINTENANCE);
  m_btnFuel.Create(CString(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(173, 0, 189, 16), this,
                   ID_VIEW_TOGGLE_FUEL);
  m_btnMaintenance.LoadBitmaps(IDB_MAINTENANCE_SHOWN);
  m_btnFuel.LoadBitmaps(IDB_FUEL_SHOWN);
  m_imageList.Create(13, 13, ILC_COLOR, 3, 0);
  for (UINT icon : {IDI_WRENCH, IDI_PUMP, IDI_WHEEL, IDI_PAGE}) m_imageList.Add(icon);
  m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                CRect(0, kTreeTop, kViewWidth, kTreeTop + kStartTreeHeight), this, IDC_RECORD_TREE);
  m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);
  return 0;
}

void CMotlogView::OnInitialUpdate() {
  // The window opens at its classic size (tree 240 x 208) and keeps its width.
  if (QWidget* view = GetWidget()) {
    view->setFixedWidth(kViewWidth);
    view->setMinimumHeight(kStartTreeHeight + kPanelSpace);
    if (CWnd* frame = GetParentFrame()) frame->GetWidget()->adjustSize();
    view->setMinimumHeight(kTreeTop + kPanelSpace);
  }
  CView::OnInitialUpdate();
}

void CMotlogView::OnPreDraw() {
  CMotlogDoc* doc = GetDocument();
  if (doc != nullptr && doc->GetStartupCount() == 0) {
    LoadStartupProfile();
  } else {
    RunPendingAction();
  }
  LayOutTree();
  m_btnMaintenance.LoadBitmaps(m_bShowMaintenance ? IDB_MAINTENANCE_SHOWN : IDB_MAINTENANCE_HIDDEN);
  m_btnFuel.LoadBitmaps(m_bShowFuel ? IDB_FUEL_SHOWN : IDB_FUEL_HIDDEN);
}

void CMotlogView::RunPendingAction() {
  // Each action is cleared before its command runs: the command's dialogs
  // let passes happen, and none of them may run it again.
  if (m_tree.GetPendingAction() == PENDING_EDIT_RECORD) {
    m_tree.SetPendingAction(PENDING_NONE);
    OnEditRecord();
  }
  if (m_tree.GetPendingAction() == PENDING_DELETE_RECORD) {
    m_tree.SetPendingAction(PENDING_NONE);
    OnDeleteRecord();
  }
  if (m_tree.GetPendingAction() == PENDING_EDIT_PROFILE) {
    m_tree.SetPendingAction(PENDING_NONE);
    OnEditCarProfile();
  }
}

void CMotlogView::LayOutTree() {
  // The view's client area stands for the visible desktop without the
  // command bar; the summary panel takes the 60 pixels under the tree.
  CRect client;
  GetClientRect(&client);
  const int height = std::max(0, client.Height() - kPanelSpace);
  m_tree.SetWindowPos(nullptr, 0, 0, kViewWidth, height, SWP_NOMOVE | SWP_NOZORDER);
}

void CMotlogView::OnDraw(CDC* pDC) {
  CMotlogord* log = GetLog();
  if (log == nullptr) return;
  CRect tree;
  m_tree.GetWindowRect(&tree);
  const int h = tree.Height();
  const auto texts = CSummaryPanel::Texts(*log);
  // The last span's economy, when the panel has it, fills the right
  // column's first line.
  const CRect places[] = {{1, 0, 120, 14},          {1, h + 15, 120, h + 29},
                          {1, h + 30, 120, h + 44}, {1, h + 45, 120, h + 59},
                          {120, h + 30, 240, h + 44}, {120, h + 45, 240, h + 59},
                          {120, h + 15, 240, h + 29}};
  for (std::size_t i = 0; i < texts.size() && i < std::size(places); ++i)
    pDC->DrawText(texts[i], places[i], 0);
}

void CMotlogView::RebuildTree() {
  CMotlogord* log = GetLog();
  if (log == nullptr) return;
  const int n = log->GetRecordCount();
  m_tree.DeleteAllItems();
  const CCarProfile* profile = log->GetProfile();
  m_hRootItem = m_tree.InsertItem(
      CString::Format("%.0f %s %s", profile->GetYear(), profile->GetMake(), profile->GetModel()), 2,
      2, TVI_ROOT, TVI_FIRST);
  m_tree.SetItemData(m_hRootItem, DWORD_PTR(-1));
  for (int step = 0; step < n; ++step) {
    const int index = m_nSortOrder == 1 ? n - 1 - step : step;
    const CRecordBase* record = log->GetRecord(index);
    if (record == nullptr) continue;
    if (record->GetType() == RECORD_MAINTENANCE && m_bShowMaintenance) {
      AddMaintenanceItems(m_hRootItem, index);
    } else if (record->GetType() == RECORD_FUEL && m_bShowFuel) {
      AddFuelItems(m_hRootItem, index);
    }
  }
  m_tree.Expand(m_hRootItem, TVE_EXPAND);
}

void CMotlogView::AddMaintenanceItems(HTREEITEM parent, int index) {
  const auto* record = static_cast<const CMaintenanceRecord*>(GetLog()->GetRecord(index));
  const CUserPreferences* prefs = GetLog()->GetPrefs();
  HTREEITEM item = m_tree.InsertItem(
      CString::Format("%s %s %s", m_formatter.FormatDate(record->GetDate()),
                      m_formatter.FormatCurrency(record->GetCost()), record->GetItem()),
      0, 0, parent);
  m_tree.SetItemData(item, DWORD_PTR(index));
  std::vector<CString> lines = {
      CString::Format("Odom: %.1f", record->GetOdometer()),
      CString::Format("Next Service: %s or %.0f %s",
                      m_formatter.FormatDate(record->GetNextServiceDate()),
                      record->GetNextOdometer(), prefs->GetDistanceUnits()),
      CString::Format("Parts: %s  Labor: %s", m_formatter.FormatCurrency(record->GetPartsCost()),
                      m_formatter.FormatCurrency(record->GetLaborCost())),
      CString::Format("Shop: %s", record->GetShop()),
      CString::Format("Warranty: %d %s %s", record->GetWarrantyLength(), record->GetWarrantyText(),
                      prefs->GetWarrantyUnits())};
  if (!record->GetNote().IsEmpty())
    lines.push_back(CString::Format("Notes: %s", record->GetNote()));
  for (const CString& line : lines) {
    m_tree.SetItemData(m_tree.InsertItem(line, 3, 3, item), DWORD_PTR(index));
  }
}

void CMotlogView::AddFuelItems(HTREEITEM parent, int index) {
  const auto* record = static_cast<const CFuelMileageRecord*>(GetLog()->GetRecord(index));
  const CUserPreferences* prefs = GetLog()->GetPrefs();
  // A full tank shows the economy of its whole span (the log computes it);
  // a top-up has none of its own.
  const CString date = m_formatter.FormatDate(record->GetDate());
  const CString cost = m_formatter.FormatCurrency(record->GetCost());
  HTREEITEM item = m_tree.InsertItem(
      record->IsPartialFill()
          ? CString::Format("%s %s (not filled up)", date, cost)
          : CString::Format("%s %s %.1f %s", date, cost, prefs->ShowEconomy(record->GetEconomy()),
                            prefs->GetEconomyLabel()),
      1, 1, parent);
  m_tree.SetItemData(item, DWORD_PTR(index));
  std::vector<CString> lines = {
      CString::Format(" %.1f %s", record->GetQuantity(), prefs->GetVolumeUnits().Left(3)),
      CString::Format("Odom: %.1f-%.1f", record->GetStartOdometer(), record->GetOdometer()),
      CString::Format("Conditions: %s", record->GetConditions())};
  if (!record->GetNote().IsEmpty())
    lines.push_back(CString::Format("Notes: %s", record->GetNote()));
  for (const CString& line : lines) {
    m_tree.SetItemData(m_tree.InsertItem(line, 3, 3, item), DWORD_PTR(index));
  }
}

int CMotlogView::GetSelectedRecordIndex() const {
  HTREEITEM selected = m_tree.GetSelectedItem();
  if (selected == nullptr) return -1;
  return static_cast<int>(m_tree.GetItemData(selected));
}
