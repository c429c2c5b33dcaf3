/*
 * Draws a log's fuel economy, monthly cost, fuel price and monthly distance as four charts for a
 * chosen period and record kind. A change of date or kind leads to Refresh, which fetches the log
 * through the callback, resets the choices if the log or its start differs from the last one
 * shown, and swaps in new charts. m_setting marks changes the code makes itself, so that they
 * start no redraw of their own. The constructor draws nothing, so the views hold no data until
 * Refresh is called.
 */
#include "CChartsWindow.h"

#include <QtCharts/QChart>
#include <QtCharts/QChartView>

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHelpEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QToolTip>
#include <QVBoxLayout>

#include "CChartSeries.h"
#include "CExpenseReport.h"
#include "CMotlogord.h"
#include "ChartViews.h"
#include "DateField.h"
#include "QtString.h"

namespace {
// A text of the window in the user's language.
QString Shown(const char* english) { return QCoreApplication::translate("Motlog", english); }

QDateTime ToDateTime(CTime time) { return QDateTime::fromSecsSinceEpoch(qint64(time.GetTime())); }
// A time outside what 32 bits hold is brought to the nearest end: one second before 1970 is -1 and
// becomes 0, where a plain cast would wrap round to 4294967295, a date in 2106.
CTime FromDateTime(const QDateTime& time) {
  return CTime(static_cast<DWORD>(std::clamp<qint64>(time.toSecsSinceEpoch(), 0, 0xFFFFFFFFLL)));
}

// A date typed whole in the program's short date, or picked, with room for
// the longest date and the calendar's button.
DateField* MakeDateField(QWidget* parent) {
  auto* field = new DateField(parent);
  field->setMinimumWidth(field->fontMetrics().horizontalAdvance(
                             DateField::Format(QDate(2000, 12, 28), DateField::LocaleForm())) +
                         48);
  return field;
}
}  // namespace

CChartsWindow::CChartsWindow(std::function<const CMotlogord*()> log, QWidget* parent)
    : QWidget(parent, Qt::Window), m_log(std::move(log)) {
  setWindowTitle(QCoreApplication::translate("Motlog", "Charts"));
  setObjectName(QStringLiteral("charts"));
  auto* layout = new QVBoxLayout(this);
  auto* choices = new QHBoxLayout;
  m_from = MakeDateField(this);
  m_to = MakeDateField(this);
  m_kind = new QComboBox(this);
  // The expense report's list, in its sorted order.
  m_kind->addItems({QCoreApplication::translate("Motlog", "All Records"),
                    QCoreApplication::translate("Motlog", "Fuel Records"),
                    QCoreApplication::translate("Motlog", "Maintenance Records")});
  const struct {
    const char* text;
    QWidget* field;
  } fields[] = {{QT_TRANSLATE_NOOP("Motlog", "&From:"), m_from},
                {QT_TRANSLATE_NOOP("Motlog", "&To:"), m_to},
                {QT_TRANSLATE_NOOP("Motlog", "&Records:"), m_kind}};
  for (const auto& f : fields) {
    auto* label = new QLabel(Shown(f.text), this);
    label->setBuddy(f.field);
    choices->addWidget(label);
    choices->addWidget(f.field);
  }
  choices->addStretch(1);
  layout->addLayout(choices);
  auto* grid = new QGridLayout;
  const char* const names[chartCount] = {
      QT_TRANSLATE_NOOP("Motlog", "Fuel economy"), QT_TRANSLATE_NOOP("Motlog", "Cost per month"),
      QT_TRANSLATE_NOOP("Motlog", "Fuel price"), QT_TRANSLATE_NOOP("Motlog", "Distance per month")};
  // The screen's free room, which the window fits whatever the scale.
  const QSize room = screen()->availableGeometry().size();
  for (int i = 0; i < chartCount; ++i) {
    m_views[i] = new QChartView(this);
    m_views[i]->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A small screen lowers the minimum so that the grid can still fit: 1024 by 600 free pixels
    // give 341 by 150 instead of 360 by 240.
    m_views[i]->setMinimumSize(std::min(360, room.width() / 3), std::min(240, room.height() / 4));
    m_views[i]->setAccessibleName(Shown(names[i]));
    // Qt sends a scroll area's tooltip events to its viewport, so the filter sits there and not on
    // the view.
    m_views[i]->viewport()->installEventFilter(this);
    grid->addWidget(m_views[i], i / 2, i % 2);
  }
  layout->addLayout(grid, 1);
  m_from->SetOnDateChanged([this] { OnDateChanged(true); });
  m_to->SetOnDateChanged([this] { OnDateChanged(false); });
  connect(m_kind, &QComboBox::currentIndexChanged, this, [this] {
    if (!m_setting) Refresh();
  });
  // Room is left for the window's frame and title bar.
  resize(QSize(900, 640).boundedTo(room - QSize(40, 80)));
}

void CChartsWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window, as it does a dialog, when no field wants it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QString CChartsWindow::TipAt(Chart chart, QPoint position) const {
  QChartView* view = m_views[chart];
  QChart* drawn = view->chart();
  if (drawn == nullptr) return QString();
  return ChartViews::PointTip(drawn, drawn->mapFromScene(view->mapToScene(position)));
}

// Tooltip requests from the four viewports are answered here and go no further, hence the true
// even when there is no tip; a tip still on screen is then hidden. Other events go to the base
// class.
bool CChartsWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    for (int i = 0; i < chartCount; ++i) {
      if (watched != m_views[i]->viewport()) continue;
      auto* help = static_cast<QHelpEvent*>(event);
      const QString tip = TipAt(Chart(i), help->pos());
      if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
      } else {
        QToolTip::showText(help->globalPos(), tip, m_views[i]->viewport());
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// first is read only if WholeLog returned true; otherwise the purchase date stands. A purchase on
// 10 May with a first record on 3 March of that year gives 3 March.
CTime CChartsWindow::StartOf(const CMotlogord& log) {
  const CTime purchase = log.GetProfile()->GetPurchaseDate();
  CTime first;
  CTime last;
  return CChartSeries::WholeLog(log, &first, &last) && first < purchase ? first : purchase;
}

// The flag stays up while the fields are set: a change callback would otherwise run Refresh before
// the three shown values are stored, and Refresh would find the same difference and reset again.
void CChartsWindow::ResetChoices(const CMotlogord& log, CTime start) {
  m_setting = true;
  m_to->SetDateTime(ToDateTime(CTime::GetCurrentTime()));
  m_from->SetDateTime(ToDateTime(start));
  m_kind->setCurrentIndex(0);
  m_setting = false;
  m_shown = &log;
  m_strShownName = log.GetProfile()->GetName();
  m_shownStart = start;
}

void CChartsWindow::OnDateChanged(bool fromChanged) {
  if (m_setting) return;
  // The date the user changed gives way to the other one, as in the
  // expense report.
  const CTime from = FromDateTime(m_from->DateTime());
  const CTime to = FromDateTime(m_to->DateTime());
  const CTime corrected =
      fromChanged ? CExpenseReport::CorrectFrom(from, to) : CExpenseReport::CorrectTo(from, to);
  DateField* changed = fromChanged ? m_from : m_to;
  // The field is written only when the correction changed its date, and under the flag, so that
  // one edit leads to the single Refresh below and not to a nested one.
  if (corrected != FromDateTime(changed->DateTime())) {
    m_setting = true;
    changed->SetDateTime(ToDateTime(corrected));
    m_setting = false;
  }
  Refresh();
}

void CChartsWindow::Refresh() {
  const CMotlogord* log = m_log ? m_log() : nullptr;
  // With no log open, the choices and the charts already drawn stay as they are.
  if (log == nullptr) return;
  const CTime start = StartOf(*log);
  // The address alone would miss other contents in the same object, so the name and the start are
  // compared too. If all three match, the user's period and kind survive the redraw.
  if (log != m_shown || log->GetProfile()->GetName() != m_strShownName || start != m_shownStart) {
    ResetChoices(*log, start);
  }
  const CChartSeries series(log[0], CExpenseReport::KindFromPosition(m_kind->currentIndex()),
                            FromDateTime(m_from->DateTime()), FromDateTime(m_to->DateTime()));
  // The order has to follow the Chart enum, because the index also picks the view and its
  // accessible name.
  QChart* charts[chartCount] = {ChartViews::EconomyChart(series), ChartViews::CostChart(series),
                                ChartViews::PriceChart(series), ChartViews::DistanceChart(series)};
  for (int i = 0; i < chartCount; ++i) {
    QChart* old = m_views[i]->chart();
    m_views[i]->setChart(charts[i]);
    delete old;  // the view gives up the chart it had without deleting it
  }
  const QString name = ToQString(log->GetProfile()->GetName());
  setWindowTitle(name.isEmpty() ? QCoreApplication::translate("Motlog", "Charts")
                                : QCoreApplication::translate("Motlog", "Charts - %1").arg(name));
}
