/*
 * Shows the services to come as rows of a tree in a dock and finds out which of them have newly
 * come due. Fill turns each CServiceDue into a row of texts and stores the record index in column
 * 0, where the activation handler and GetRecordIndex read it back. CServicesDueNow works apart
 * from the widget: it compares the services due at this look with those of the look before. Both
 * take a list together with the log it was made from, because entries refer to records by index.
 */
#include "CServiceListDock.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

#include "CFuelUnits.h"
#include "CLocaleFormatter.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "QtString.h"

namespace {
// The values are column numbers from 0 and have to keep the order of the header labels set in the
// constructor; a new column goes into both.
enum Column { urgencyColumn, itemColumn, dateColumn, odometerColumn, leftColumn, expectedColumn };

QString Urgency(const CServiceDue& due) {
  switch (due.urgency) {
    case CServiceDue::dueNow:
      return QCoreApplication::translate("Motlog", "Due now");
    case CServiceDue::dueSoon:
      return QCoreApplication::translate("Motlog", "Due soon");
    case CServiceDue::later:
      break;
  }
  return QCoreApplication::translate("Motlog", "Later");
}

// "km", "mi", or the user's own name of the unit.
QString DistanceUnitName(const CString& units) {
  // The comparisons are exact on purpose of the result: only a factor of precisely 1 or the mile
  // constant gets a translated short name, and anything else shows the unit as the user typed it.
  const double km = CFuelUnits::KilometresPerUnit(units);
  if (km == 1) return QCoreApplication::translate("Motlog", "km");
  if (km == CFuelUnits::kKilometresPerMile) return QCoreApplication::translate("Motlog", "mi");
  return ToQString(units);
}

QString Distance(float value) { return ToQString(CLocaleFormatter().FormatNumber(value, 0)); }

// "12 days, 250 km" or "3 days ago": what is left until the service.
QString Left(const CServiceDue& due, const QString& distanceUnit) {
  // Date and distance are independent, and either can be missing. With daysLeft -3 and
  // distanceLeft -40 the result is "3 days ago, 40 km past"; with neither it is empty. A distance
  // of exactly 0 counts as left, not past.
  QStringList parts;
  if (due.hasDate) {
    if (due.daysLeft == 0) {
      parts << QCoreApplication::translate("Motlog", "today");
    } else if (due.daysLeft > 0) {
      parts << QCoreApplication::translate("Motlog", "%n days", nullptr, due.daysLeft);
    } else {
      // The sign is turned because the words already say "ago" and the plural form is chosen by
      // the number.
      parts << QCoreApplication::translate("Motlog", "%n days ago", nullptr, -due.daysLeft);
    }
  }
  if (due.hasOdometer) {
    QString distance =
        due.distanceLeft >= 0
            ? QCoreApplication::translate("Motlog", "%1 %2")
                  .arg(Distance(due.distanceLeft), distanceUnit)
            : QCoreApplication::translate("Motlog", "%1 %2 past")
                  .arg(Distance(-due.distanceLeft), distanceUnit);
    // A unit without a name leaves no blank where it would stand.
    if (distanceUnit.isEmpty()) distance = distance.simplified();
    parts << distance;
  }
  return parts.join(QStringLiteral(", "));
}
}  // namespace

CServiceListDock::CServiceListDock(QWidget* parent)
    : QDockWidget(QCoreApplication::translate("Motlog", "Service List"), parent),
      m_list(new QTreeWidget(this)) {
  // QMainWindow saves and restores a dock's place by this name, so it stays untranslated and
  // should not change.
  setObjectName(QStringLiteral("ServiceList"));
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setAllColumnsShowFocus(true);
  m_list->setHeaderLabels({QCoreApplication::translate("Motlog", "Due"),
                           QCoreApplication::translate("Motlog", "Service"),
                           QCoreApplication::translate("Motlog", "Next date"),
                           QCoreApplication::translate("Motlog", "Next odometer"),
                           QCoreApplication::translate("Motlog", "Left"),
                           QCoreApplication::translate("Motlog", "Expected")});
  m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_list->setAccessibleName(QCoreApplication::translate("Motlog", "Services to come"));
  setWidget(m_list);
  QObject::connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
    // Reads what Fill stored on the row. A row without this data would give 0, which is a valid
    // record index, so every row has to have it set.
    const int index = item->data(0, Qt::UserRole).toInt();
    if (m_onActivated && index >= 0) m_onActivated(index);
  });
}

int CServiceListDock::GetColumnsWidth() const {
  const QHeaderView* header = m_list->header();
  int width = 0;
  const QAbstractItemModel* model = m_list->model();
  for (int column = 0; column < m_list->columnCount(); ++column) {
    // Starts from the heading, so an empty list still gives a usable width, and then grows to the
    // widest cell of the column.
    int widest = header->sectionSizeHint(column);
    for (int row = 0; row < model->rowCount(); ++row) {
      widest = std::max(widest, m_list->sizeHintForIndex(model->index(row, column)).width());
    }
    width += widest;
  }
  // The list's frame, its scroll bar and the dock's own frame around it.
  const int frame = 2 * m_list->frameWidth();
  const int bar = m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_list);
  const int dockFrame = 2 * style()->pixelMetric(QStyle::PM_DockWidgetFrameWidth, nullptr, this);
  return width + frame + bar + dockFrame;
}

int CServiceListDock::GetRecordIndex(int row) const {
  const QTreeWidgetItem* item = m_list->topLevelItem(row);
  return item == nullptr ? -1 : item->data(0, Qt::UserRole).toInt();
}

namespace {
QString ItemOf(const CServiceDue& entry, const CMotlogord& log) {
  // The cast is unchecked: each entry's index has to point at a maintenance record of this very
  // log.
  return ToQString(static_cast<const CMaintenanceRecord*>(log.GetRecord(entry.index))->GetItem());
}
}  // namespace

QStringList CServicesDueNow::Look(const std::vector<CServiceDue>& list, const CMotlogord& log) {
  std::set<QString> due;
  QStringList newlyDue;
  for (const CServiceDue& entry : list) {
    if (entry.urgency != CServiceDue::dueNow) continue;
    const QString item = ItemOf(entry, log);
    // Date and reading belong to the key so that the same service is told of again when its next
    // turn comes due. The record index is left out, since it can shift when records are added or
    // deleted.
    const QString key = item + QLatin1Char('\n') + QString::number(entry.nextDate.GetTime()) +
                        QLatin1Char('\n') + QString::number(entry.nextOdometer);
    due.insert(key);
    if (m_primed && m_due.count(key) == 0) newlyDue << item;
  }
  // Replaces the old set instead of adding to it: a service that stops being due is forgotten and
  // is told of again if it returns.
  m_due = std::move(due);
  m_primed = true;
  return newlyDue;
}

void CServiceListDock::Fill(const std::vector<CServiceDue>& list, const CMotlogord& log,
                            const CLocaleFormatter& formatter) {
  const QString distanceUnit = DistanceUnitName(log.GetPrefs()->GetDistanceUnits());
  m_list->clear();
  QList<QTreeWidgetItem*> rows;
  for (const CServiceDue& entry : list) {
    auto* row = new QTreeWidgetItem;
    row->setText(urgencyColumn, Urgency(entry));
    row->setText(itemColumn, ItemOf(entry, log));
    if (entry.hasDate) row->setText(dateColumn, ToQString(formatter.FormatDate(entry.nextDate)));
    if (entry.hasOdometer) row->setText(odometerColumn, Distance(entry.nextOdometer));
    row->setText(leftColumn, Left(entry, distanceUnit));
    if (entry.hasProjection) {
      row->setText(expectedColumn, ToQString(formatter.FormatDate(entry.projectedDate)));
      const int paceDays = CServiceList::kPaceDays;
      // translate fills in %n and picks the plural form; %1 is left for arg, which puts in the
      // odometer reading.
      row->setToolTip(expectedColumn,
                      QCoreApplication::translate(
                          "Motlog", "When the car reaches %1 at its pace of the last %n days",
                          nullptr, paceDays)
                          .arg(Distance(entry.nextOdometer)));
    }
    row->setData(0, Qt::UserRole, entry.index);
    if (entry.urgency == CServiceDue::dueNow) {
      QFont bold = row->font(urgencyColumn);
      bold.setBold(true);
      row->setFont(urgencyColumn, bold);
    }
    rows << row;
  }
  // The rows have no owner until this call; the tree then owns them and deletes them at the next
  // clear.
  m_list->addTopLevelItems(rows);
}
