#include "CExpenseReportDlg.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <QLayout>
#include <QWidget>
#include <algorithm>

#include "CChartSeries.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "CEdit.h"
#include "CExpenseReport.h"
#include "CMotlogord.h"
#include "ChartViews.h"
#include "EditorResources.h"
#include "QtString.h"
#include "Translation.h"

MOTLOG_IMPLEMENT_DYNAMIC(CExpenseReportDlg, CDialog)

namespace {
// The report fills the dialog below the choices: from this height (in
// pixels) down, or lower where a larger font pushes the choices down.
constexpr int kReportTop = 90;
// The bar chart of the months beside the report, in pixels.
constexpr int kChartWidth = 420;
// The view is not kept in a member: Recalculate finds it by this object name, so both places must
// use the same constant.
const char* const kChartName = "expenseChart";
}  // namespace

CExpenseReportDlg::CExpenseReportDlg(CWnd* pParent) : CDialog(IDD, pParent) {
  RegisterEditorResources();
  for (int id : {IDC_KIND, IDC_SUMMARY, IDC_LAYOUT}) {
    MapNotify(id, CBN_SELCHANGE, &CExpenseReportDlg::OnSelectionChange);
  }
  MapNotify(IDC_FROM, DTN_DATETIMECHANGE, &CExpenseReportDlg::OnFromDateChange);
  MapNotify(IDC_TO, DTN_DATETIMECHANGE, &CExpenseReportDlg::OnToDateChange);
}

void CExpenseReportDlg::DoDataExchange(CDataExchange* pDX) {
  CDialog::DoDataExchange(pDX);
  // Only the report text is exchanged; the choices and dates are read straight from their
  // controls.
  DDX_Text(pDX, IDC_REPORT, m_strReport);
}

BOOL CExpenseReportDlg::OnInitDialog() {
  m_bSettingControls = TRUE;
  CDialog::OnInitDialog();
  auto* report = dynamic_cast<CEdit*>(GetDlgItem(IDC_REPORT));
  if (report != nullptr) report->SetTabStops(24);
  // The choices are named by their labels; the report has none of its own.
  if (CWnd* control = GetDlgItem(IDC_REPORT)) {
    control->SetAccessibleName(Motlog::Tr(QT_TRANSLATE_NOOP("Motlog", "Expenses")));
  }
  const struct {
    int control;
    int position;
  } choices[] = {{IDC_KIND, 0}, {IDC_SUMMARY, 1}, {IDC_LAYOUT, 0}};
  int choicesBottom = 0;
  for (const auto& choice : choices) {
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(choice.control))) {
      combo->SetCurSel(choice.position);
    }
  }
  for (int id : {IDC_LABEL_EXPENSES, IDC_FROM, IDC_TO, IDC_KIND, IDC_SUMMARY, IDC_LAYOUT}) {
    if (CWnd* control = GetDlgItem(id)) {
      CRect rect;
      control->GetWindowRect(&rect);
      choicesBottom = std::max(choicesBottom, rect.bottom + 1);
    }
  }
  // The report and the chart take the room below and beside the choices,
  // which the layout has placed; from here on the dialog keeps its size and
  // its places.
  if (QWidget* window = GetWidget(); window != nullptr && window->layout() != nullptr) {
    window->layout()->setEnabled(false);
  }
  if (report != nullptr) {
    CRect client;
    GetClientRect(&client);
    const int top = std::max(kReportTop, choicesBottom);
    report->MoveWindow(CRect(1, top, client.Width() - 1, client.Height() - 1));
  }
  // The months as a bar chart beside the choices and the report: the dialog
  // grows to the right by the chart's width.
  if (QWidget* window = GetWidget()) {
    CRect client;
    GetClientRect(&client);
    window->setFixedSize(client.Width() + kChartWidth, client.Height());
    auto* chart = new QChartView(window);
    chart->setObjectName(QString::fromUtf8(kChartName));
    chart->setAccessibleName(ToQString(Motlog::Tr("Expenses chart")));
    chart->setRenderHint(QPainter::Antialiasing);
    chart->setFocusPolicy(Qt::NoFocus);
    chart->setGeometry(client.Width() + 1, 1, kChartWidth - 2, client.Height() - 2);
    chart->show();
  }
  auto* to = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_TO));
  if (to != nullptr) to->SetTime(CTime::GetCurrentTime());
  if (m_pCarLog != nullptr) {
    if (auto* from = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_FROM))) {
      from->SetTime(m_pCarLog->GetProfile()->GetPurchaseDate());
    }
    Recalculate();
  }
  m_bSettingControls = FALSE;
  return TRUE;
}

void CExpenseReportDlg::Recalculate() {
  if (m_pCarLog == nullptr) return;
  auto* kind = dynamic_cast<CComboBox*>(GetDlgItem(IDC_KIND));
  auto* summary = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SUMMARY));
  auto* layout = dynamic_cast<CComboBox*>(GetDlgItem(IDC_LAYOUT));
  auto* from = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_FROM));
  auto* to = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_TO));
  if (kind == nullptr || summary == nullptr || layout == nullptr || from == nullptr ||
      to == nullptr) {
    return;
  }
  const int nKind = CExpenseReport::KindFromPosition(kind->GetCurSel());
  const int nSummary = CExpenseReport::SummaryFromPosition(summary->GetCurSel());
  const int nLayout = CExpenseReport::LayoutFromPosition(layout->GetCurSel());
  m_strReport = CExpenseReport::Build(*m_pCarLog, nKind, nSummary, nLayout, from->GetTime(),
                                      to->GetTime(), ShownToUser);
  SetDlgItemText(IDC_REPORT, m_strReport);
  if (auto* view =
          GetWidget() != nullptr ? GetWidget()->findChild<QChartView*>(kChartName) : nullptr) {
    QChart* old = view->chart();
    view->setChart(
        ChartViews::ExpenseChart(CChartSeries::ExpenseBars(*m_pCarLog, nKind, nSummary, nLayout,
                                                           from->GetTime(), to->GetTime()),
                                 ToQString(kind->GetWindowText()) + QStringLiteral(", ") +
                                     ToQString(summary->GetWindowText())));
    delete old;  // the view lets go of its old chart without deleting it
  }
}

void CExpenseReportDlg::OnSelectionChange() {
  if (m_bSettingControls) return;
  if (m_pCarLog != nullptr) Recalculate();
  Invalidate();
}

void CExpenseReportDlg::OnFromDateChange() { OnDateChange(IDC_FROM); }

void CExpenseReportDlg::OnToDateChange() { OnDateChange(IDC_TO); }

// Example: with To at May 3, moving From to May 10 sets From back to May 3. With From at May 10,
// moving To to May 3 sets To to May 10.
void CExpenseReportDlg::OnDateChange(int nChanged) {
  if (m_bSettingControls) return;
  auto* from = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_FROM));
  auto* to = dynamic_cast<CDateTimeCtrl*>(GetDlgItem(IDC_TO));
  if (m_pCarLog != nullptr && from != nullptr && to != nullptr) {
    // The picker the user changed gives way to the other one.
    CDateTimeCtrl* changed = nChanged == IDC_FROM ? from : to;
    const CTime corrected = nChanged == IDC_FROM
                                ? CExpenseReport::CorrectFrom(from->GetTime(), to->GetTime())
                                : CExpenseReport::CorrectTo(from->GetTime(), to->GetTime());
    if (corrected != changed->GetTime()) {
      // Keeps a notification from SetTime from entering this handler again.
      m_bSettingControls = TRUE;
      changed->SetTime(corrected);
      m_bSettingControls = FALSE;
    }
    // Comes after the correction, since it reads both pickers again.
    Recalculate();
  }
  Invalidate();
}
