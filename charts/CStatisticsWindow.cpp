/*
 * Shows a log's computed figures in a read-only table, with a row for each figure, a column for
 * each year and a last column for all years. Refresh does the work: it fetches the log through the
 * callback, computes the statistics afresh and rebuilds the headers and cells. The constructor
 * only sets up an empty table, so Refresh has to run before there is anything to see.
 */
#include "CStatisticsWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

#include "CLogStatistics.h"
#include "CMotlogord.h"
#include "QtString.h"
#include "Translation.h"

namespace {
QString Shown(const char* english) { return QCoreApplication::translate("Motlog", english); }
}  // namespace

CStatisticsWindow::CStatisticsWindow(std::function<CMotlogord*()> log, QWidget* parent)
    : QWidget(parent, Qt::Window), m_log(std::move(log)) {
  setWindowTitle(Shown(QT_TRANSLATE_NOOP("Motlog", "Statistics")));
  setObjectName(QStringLiteral("statistics"));
  auto* layout = new QVBoxLayout(this);
  m_car = new QLabel(this);
  layout->addWidget(m_car);
  m_table = new QTableWidget(this);
  m_table->setObjectName(QStringLiteral("statisticsTable"));
  m_table->setAccessibleName(Shown(QT_TRANSLATE_NOOP("Motlog", "Statistics")));
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->setAlternatingRowColors(true);
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  layout->addWidget(m_table, 1);
}

void CStatisticsWindow::Refresh() {
  CMotlogord* log = m_log ? m_log() : nullptr;
  // This empties the cells and headers but keeps the row and column counts, so without a log those
  // are set to 0 as well.
  m_table->clear();
  if (log == nullptr) {
    m_car->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    return;
  }
  m_car->setText(ToQString(ShowProfileName(ShownToUser, log->GetProfile()->GetName())));
  const CLogStatistics statistics(*log);
  const CUserPreferences& prefs = *log->GetPrefs();
  // periods and columns grow together, so that an index means the same column in both; the period
  // over all years is added last.
  std::vector<const CLogStatistics::Period*> periods;
  QStringList columns;
  for (const CLogStatistics::Period& year : statistics.Years()) {
    periods.push_back(&year);
    columns << QString::number(year.year);
  }
  periods.push_back(&statistics.All());
  columns << Shown(QT_TRANSLATE_NOOP("Motlog", "All years"));
  const auto rows = CLogStatistics::Rows();
  // The counts have to be set before the labels and items, which only land in rows and columns
  // that exist.
  m_table->setColumnCount(static_cast<int>(periods.size()));
  m_table->setRowCount(static_cast<int>(rows.size()));
  m_table->setHorizontalHeaderLabels(columns);
  QStringList labels;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    labels << ToQString(CLogStatistics::Label(rows[r], prefs, ShownToUser));
    for (std::size_t c = 0; c < periods.size(); ++c) {
      auto* item = new QTableWidgetItem(
          ToQString(CLogStatistics::Text(rows[r], *periods[c], prefs, true)));
      item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      m_table->setItem(static_cast<int>(r), static_cast<int>(c), item);
    }
  }
  m_table->setVerticalHeaderLabels(labels);
  // Nothing is chosen in a table that is only read.
  m_table->setCurrentItem(nullptr);
  // Only a hidden window is sized to its table; a refresh while it is open leaves the size the
  // user gave it.
  if (!isVisible()) {
    // A window about as large as its table, within a usual screen.
    m_table->resizeColumnsToContents();
    m_table->resizeRowsToContents();
    int width = m_table->verticalHeader()->sizeHint().width() + 2 * m_table->frameWidth() + 24;
    for (int c = 0; c < m_table->columnCount(); ++c) width += m_table->columnWidth(c);
    int height = m_table->horizontalHeader()->sizeHint().height() + 2 * m_table->frameWidth() +
                 m_car->sizeHint().height() + 40;
    for (int r = 0; r < m_table->rowCount(); ++r) height += m_table->rowHeight(r);
    // A sum of 1300 by 200 pixels gives a window of 1000 by 240; a table larger than its window
    // scrolls.
    resize(std::clamp(width, 360, 1000), std::clamp(height, 240, 700));
  }
}

void CStatisticsWindow::keyPressEvent(QKeyEvent* event) {
  // Esc closes the window, as it does a dialog.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
