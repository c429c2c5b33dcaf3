// The record view: its controls, the passes before drawing and the drawing.
#include "CMotlogView.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "CDC.h"
#include "CFrameWnd.h"
#include "CMotlogDoc.h"
#include "CSearchField.h"
#include "CSummaryPanel.h"
#include "QtString.h"
#include "Resource.h"
#include "Translation.h"
#include "WindowStyles.h"

MOTLOG_IMPLEMENT_DYNCREATE(CMotlogView, CView)

namespace {
// The handheld layout the view grew from, in logical pixels: the strip of
// buttons 16 high, the tree 240 x 208 under it, and the summary panel below.
// On the desktop the tree and the panel take the view's whole width and the
// rows grow with the font.
constexpr int kMinViewWidth = 240;
constexpr int kStripHeight = 16;
constexpr int kStartTreeHeight = 208;
constexpr int kFilterButtonWidth = 16;
constexpr int kSortButtonWidth = 50;
}  // namespace

CMotlogView::CMotlogView()
    : m_presenter(m_tree, m_formatter, [this] { return GetLog(); }),
      m_reminders(m_formatter),
      m_files(*this),
      m_startup(*this, m_files),
      m_history(*this, m_files, m_reminders),
      m_windows(*this, m_formatter) {
  MapCommand(ID_FILE_NEW_PROFILE, &CMotlogView::OnNewProfile);
  MapCommand(ID_FILE_OPEN_PROFILE, &CMotlogView::OnOpenProfile);
  MapCommand(ID_FILE_EDIT_PROFILE, &CMotlogView::OnEditCarProfile);
  MapCommand(ID_FILE_GARAGE, &CMotlogView::OnGarage);
  MapCommand(ID_FILE_EXPORT_HTML, &CMotlogView::OnExportHtml);
  MapCommand(ID_FILE_IMPORT, &CMotlogView::OnImport);
  MapCommand(ID_FILE_EXPORT_CSV, &CMotlogView::OnExportCsv);
  MapCommand(ID_FILE_EXPORT_JSON, &CMotlogView::OnExportJson);
  MapCommand(ID_EDIT_DELETE_RECORD, &CMotlogView::OnDeleteRecord);
  MapCommand(ID_EDIT_EDIT_RECORD, &CMotlogView::OnEditRecord);
  MapCommand(ID_TREE_EDIT_RECORD, &CMotlogView::OnEditRecord);
  MapCommand(ID_ADD_FUEL_RECORD, &CMotlogView::OnAddFuelRecord);
  MapCommand(ID_ADD_MAINTENANCE_RECORD, &CMotlogView::OnAddMaintenanceRecord);
  MapCommand(ID_TOOLS_EXPENSE_LOG, &CMotlogView::OnExpenseLog);
  MapCommand(ID_TOOLS_SERVICE_LIST, &CMotlogView::OnServiceList);
  MapCommand(ID_TOOLS_CHARTS, &CMotlogView::OnCharts);
  MapCommand(ID_TOOLS_STATISTICS, [this] { m_windows.ShowStatistics(); });
  MapCommand(ID_TOOLS_PREFERENCES, &CMotlogView::OnPreferences);
  MapCommand(ID_HELP, &CMotlogView::OnHelp);
  MapCommand(ID_VIEW_REVERSE_SORT, &CMotlogView::OnReverseSort);
  MapCommand(ID_VIEW_TOGGLE_MAINTENANCE, &CMotlogView::OnToggleMaintenance);
  MapCommand(ID_VIEW_TOGGLE_FUEL, &CMotlogView::OnToggleFuel);
  MapCommand(ID_EDIT_FIND, &CMotlogView::OnEditFind);
  MapCommand(ID_EDIT_UNDO, &CMotlogView::OnEditUndo);
  MapCommand(ID_EDIT_REDO, &CMotlogView::OnEditRedo);
  MapCommandState(ID_EDIT_UNDO, [this] { return CanUndo(); });
  MapCommandState(ID_EDIT_REDO, [this] { return CanRedo(); });
  for (int n = 0; n < int(ID_FILE_MRU_COUNT); ++n) {
    MapCommand(ID_FILE_MRU_FILE1 + UINT(n), [this, n] { OnOpenRecentProfile(n); });
  }
}

// The Charts window, which asks this view for the log, goes with the
// window commands, the last member.
CMotlogView::~CMotlogView() { CLocaleFormatter::SetCurrencySymbol(CString()); }

CMotlogDoc* CMotlogView::GetDocument() const {
  return dynamic_cast<CMotlogDoc*>(CView::GetDocument());
}

CMotlogord* CMotlogView::GetLog() const {
  CMotlogDoc* doc = GetDocument();
  return doc != nullptr ? doc->GetCarLog() : nullptr;
}

int CMotlogView::OnCreate() {
  if (CView::OnCreate() == -1) return -1;
  m_btnSort.Create(Motlog::Tr("Sort +"), WS_CHILD | WS_VISIBLE, CRect(190, 0, 240, 16), this,
                   ID_VIEW_REVERSE_SORT);
  m_btnMaintenance.Create(CString(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(156, 0, 172, 16),
                          this, ID_VIEW_TOGGLE_MAINTENANCE);
  m_btnFuel.Create(CString(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(173, 0, 189, 16), this,
                   ID_VIEW_TOGGLE_FUEL);
  m_btnMaintenance.LoadBitmaps(IDB_MAINTENANCE_SHOWN);
  m_btnFuel.LoadBitmaps(IDB_FUEL_SHOWN);
  // The search comes before the tree, as it stands above it: Tab goes on
  // from it into the records.
  if (QWidget* view = GetWidget()) {
    m_pSearch = new CSearchField(view);
    m_pSearch->SetOnSearch([this](const QString& text) { OnSearch(text); });
  }
  m_imageList.Create(13, 13, ILC_COLOR, 3, 0);
  for (UINT icon : {IDI_WRENCH, IDI_PUMP, IDI_WHEEL, IDI_PAGE, IDI_WARNING}) m_imageList.Add(icon);
  m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT,
                CRect(0, kStripHeight, kMinViewWidth, kStripHeight + kStartTreeHeight), this,
                IDC_RECORD_TREE);
  m_tree.SetImageList(&m_imageList, TVSIL_NORMAL);
  m_presenter.Attach();
  m_tree.SetAccessibleName(Motlog::Tr("Records"));
  return 0;
}

void CMotlogView::OnInitialUpdate() {
  // Never narrower than the handheld layout, and always room for the strip,
  // a few lines of the tree and the panel.
  if (QWidget* view = GetWidget()) {
    view->setMinimumSize(kMinViewWidth,
                         StripHeight() + SearchHeight() + 4 * LineHeight() + PanelHeight());
  }
  // The service list comes back as the last run left it.
  m_windows.GetServiceList();
  // The keyboard starts in the records.
  m_tree.SetFocus();
  CView::OnInitialUpdate();
}

void CMotlogView::OnPreDraw() {
  CMotlogDoc* doc = GetDocument();
  if (doc != nullptr && doc->GetStartupCount() == 0) {
    // The window stands whole behind the start-up routine's first dialog:
    // the tree across the view, the summary written under it.
    LayOutView();
    if (QWidget* view = GetWidget()) view->update();
    LoadStartupProfile();
  } else {
    RunPendingAction();
  }
  LayOutView();
}

void CMotlogView::LayOutView() {
  LayOutTree();
  m_btnMaintenance.LoadBitmaps(IsShowingMaintenance() ? IDB_MAINTENANCE_SHOWN
                                                      : IDB_MAINTENANCE_HIDDEN);
  m_btnFuel.LoadBitmaps(IsShowingFuel() ? IDB_FUEL_SHOWN : IDB_FUEL_HIDDEN);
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

int CMotlogView::LineHeight() const {
  const QWidget* view = GetWidget();
  return view != nullptr ? std::max(14, view->fontMetrics().height() + 1) : 14;
}

int CMotlogView::StripHeight() const {
  // The strip's buttons keep their text and pictures whole in any font.
  const QWidget* sort = m_btnSort.GetWidget();
  return std::max(
      {kStripHeight, LineHeight() + 4, sort != nullptr ? sort->minimumSizeHint().height() : 0});
}

int CMotlogView::SearchHeight() const {
  return m_pSearch != nullptr ? m_pSearch->sizeHint().height() : 0;
}

std::vector<CString> CMotlogView::PanelTexts() const {
  std::vector<CString> texts;
  CMotlogord* log = GetLog();
  if (log == nullptr) return texts;
  // The panel's words in the user's language.
  for (const CString& text : CSummaryPanel::Texts(*log, ShownToUser, true)) texts.push_back(text);
  return texts;
}

CMotlogView::PanelGrid CMotlogView::GetPanelGrid(const std::vector<CString>& texts) const {
  // The texts after the profile's name, in columns as wide as the widest
  // text, as many columns as the view's width takes, filled top to bottom.
  PanelGrid grid;
  const QWidget* view = GetWidget();
  const int count = int(texts.size()) - 1;
  if (view == nullptr || count <= 0) return grid;
  const QFontMetrics metrics = view->fontMetrics();
  int widest = 0;
  for (std::size_t i = 1; i < texts.size(); ++i) {
    widest = std::max(widest, metrics.horizontalAdvance(ToQString(texts[i])));
  }
  const int gap = 2 * metrics.averageCharWidth();
  grid.width = std::max(view->width(), kMinViewWidth) - 2;
  grid.columns = std::clamp(grid.width / std::max(1, widest + gap), 1, count);
  grid.rows = (count + grid.columns - 1) / grid.columns;
  return grid;
}

int CMotlogView::PanelHeight() const {
  std::vector<CString> texts = PanelTexts();
  // Before a profile is open the panel keeps the room of its usual lines.
  if (texts.size() < 2) texts.assign(CSummaryPanel::kTextCount, Motlog::Tr("Total/Mo. 0000.00"));
  return GetPanelGrid(texts).rows * LineHeight() + 2;
}

void CMotlogView::LayOutTree() {
  // The strip of buttons across the top, its buttons at the right end; the
  // search under it and the tree under that across the whole width, the
  // tree as high as the view less the strip, the search and the summary
  // panel.
  CRect client;
  GetClientRect(&client);
  const int width = std::max(client.Width(), kMinViewWidth);
  const int strip = StripHeight();
  const QWidget* sort = m_btnSort.GetWidget();
  const int sortWidth = std::max(kSortButtonWidth, sort != nullptr ? sort->sizeHint().width() : 0);
  const int filterWidth = std::max(kFilterButtonWidth, strip);
  const int sortLeft = width - sortWidth;
  const int fuelLeft = sortLeft - 1 - filterWidth;
  const int maintenanceLeft = fuelLeft - 1 - filterWidth;
  m_btnSort.MoveWindow(CRect(sortLeft, 0, width, strip));
  m_btnFuel.MoveWindow(CRect(fuelLeft, 0, fuelLeft + filterWidth, strip));
  m_btnMaintenance.MoveWindow(CRect(maintenanceLeft, 0, maintenanceLeft + filterWidth, strip));
  const int search = SearchHeight();
  if (m_pSearch != nullptr) m_pSearch->setGeometry(0, strip, width, search);
  const int top = strip + search;
  const int height = std::max(0, client.Height() - top - PanelHeight());
  m_tree.MoveWindow(CRect(0, top, width, top + height));
  // The summary is drawn, not a control: a screen reader finds it as the
  // view's description.
  if (QWidget* view = GetWidget()) {
    QStringList texts;
    for (const CString& text : PanelTexts()) texts.push_back(ToQString(text));
    view->setAccessibleName(ToQString(Motlog::Tr("Summary")));
    view->setAccessibleDescription(texts.join(QStringLiteral(", ")));
  }
}

void CMotlogView::OnDraw(CDC* pDC) {
  const std::vector<CString> texts = PanelTexts();
  if (texts.empty()) return;
  const int line = LineHeight();
  const int strip = StripHeight();
  // The profile's name in the strip, left of the buttons.
  CRect maintenance;
  m_btnMaintenance.GetWindowRect(&maintenance);
  const int top = (strip - line) / 2;
  pDC->DrawText(texts[0], CRect(1, top, std::max(2, maintenance.left - 1), top + line), 0);
  // The panel's texts under the tree, across the width.
  CRect tree;
  m_tree.GetWindowRect(&tree);
  const PanelGrid grid = GetPanelGrid(texts);
  if (grid.rows == 0) return;
  const int columnWidth = grid.width / grid.columns;
  for (std::size_t i = 1; i < texts.size(); ++i) {
    const int n = int(i) - 1;
    const int left = 1 + (n / grid.rows) * columnWidth;
    const int y = tree.bottom + 1 + (n % grid.rows) * line;
    pDC->DrawText(texts[i], CRect(left, y, left + columnWidth, y + line), 0);
  }
}

void CMotlogView::RebuildTree() { FillTree(FALSE); }

void CMotlogView::UpdateTree() { FillTree(TRUE); }

void CMotlogView::FillTree(BOOL keepItems) {
  // Every amount from now on is shown in the open car's currency.
  if (CMotlogord* log = GetLog()) {
    CLocaleFormatter::SetCurrencySymbol(log->GetPrefs()->GetCarCurrency().symbol);
  }
  if (!m_presenter.Fill(keepItems)) return;
  // The caption names the car, whose details may just have changed.
  if (CFrameWnd* frame = GetParentFrame()) frame->OnUpdateFrameTitle();
  m_windows.Refresh();
}

int CMotlogView::GetSelectedRecordIndex() const { return m_presenter.GetSelectedRecordIndex(); }
