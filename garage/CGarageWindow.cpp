/*
 * Shows the cars of the garage as a sortable list and reports the file of the row a user
 * activates. Fill takes over the rows, has Cells turn each into texts, and builds items that hold
 * just an index into m_rows, so sorting compares the figures and activation finds the path through
 * that index. The items refer to m_rows itself, so the vector may be replaced only while the list
 * is empty. An activation is carried out later from the event loop, because its callback may lead
 * to another Fill.
 */
#include "CGarageWindow.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "CLocaleFormatter.h"
#include "CMotlogDoc.h"
#include "QtString.h"
#include "Translation.h"

namespace {
// Column 0 keeps a row's index into m_rows under this role, since an item's place in the list
// changes with the sorting.
constexpr int kRowRole = Qt::UserRole;

// A word of the program (a unit, a label) as the language writes it.
QString Word(const CString& english) {
  return QCoreApplication::translate("Motlog", english.ToUtf8().c_str());
}

const QString kNone = QStringLiteral("\u2013");

// Sorts by the rows' figures, not by the texts shown.
class CGarageItem : public QTreeWidgetItem {
 public:
  // The index is stored as item data too, so that code holding a plain QTreeWidgetItem can find
  // the row without a cast.
  CGarageItem(const std::vector<CGarageRow>& rows, int index) : m_rows(rows), m_index(index) {
    setData(0, kRowRole, index);
  }
  bool operator<(const QTreeWidgetItem& other) const override {
    // The cast holds because Fill adds no other kind of item to the list.
    const auto& that = static_cast<const CGarageItem&>(other);
    // The list's column number is used directly as a CGarage::Column, so the two orders must stay
    // the same.
    const auto column = static_cast<CGarage::Column>(treeWidget()->sortColumn());
    const int order = CGarage::Compare(Row(), that.Row(), column);
    // Equal rows keep the order of their files, whichever way the list runs.
    if (order == 0) return CGarage::Compare(Row(), that.Row(), CGarage::fileColumn) < 0;
    return order < 0;
  }

 private:
  const CGarageRow& Row() const { return m_rows[std::size_t(m_index)]; }
  // A reference to the window's vector, not a copy: new rows moved into it change what m_index
  // finds.
  const std::vector<CGarageRow>& m_rows;
  int m_index;
};

QString Distance(const CLocaleFormatter& fmt, float value, const CGarageRow& row) {
  const CString unit = CGarage::DistanceName(row.distanceUnits);
  return ToQString(CGarage::WithUnit(fmt.FormatNumber(value, 0), " ",
                                     unit.IsEmpty() ? unit : FromQString(Word(unit))));
}

// "Oil Change (20.10.2003, 4.400 km)": the service and when it is due.
QString NextService(const CLocaleFormatter& fmt, const CGarageRow& row) {
  const CServiceDue& due = row.nextService;
  QStringList when;
  if (due.hasDate) when << ToQString(fmt.FormatUnpaddedDate(due.nextDate));
  if (due.hasOdometer) when << Distance(fmt, due.nextOdometer, row);
  // The two-argument arg() fills both places at once, so a "%2" in the item's own name is left as
  // it is. With neither a date nor an odometer the brackets stay, empty.
  return QStringLiteral("%1 (%2)").arg(ToQString(row.nextItem), when.join(QStringLiteral(", ")));
}
}  // namespace

// Qt::Window makes this a window of its own even with a parent, which still owns and deletes it.
CGarageWindow::CGarageWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), m_list(new QTreeWidget(this)) {
  setObjectName(QStringLiteral("Garage"));
  setWindowTitle(QCoreApplication::translate("Motlog", "Garage"));
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setAllColumnsShowFocus(true);
  // The labels stand in the order of CGarage::Column, as do the texts from Cells; a new column
  // needs its place in all three.
  m_list->setHeaderLabels({QCoreApplication::translate("Motlog", "Car"),
                           QCoreApplication::translate("Motlog", "Last record"),
                           QCoreApplication::translate("Motlog", "Odometer"),
                           QCoreApplication::translate("Motlog", "Economy"),
                           QCoreApplication::translate("Motlog", "This year"),
                           QCoreApplication::translate("Motlog", "Last 12 months"),
                           QCoreApplication::translate("Motlog", "Cost per distance"),
                           QCoreApplication::translate("Motlog", "Next service"),
                           QCoreApplication::translate("Motlog", "File")});
  m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  m_list->setAccessibleName(QCoreApplication::translate("Motlog", "Cars"));
  m_list->setSortingEnabled(true);
  m_list->sortByColumn(CGarage::carColumn, Qt::AscendingOrder);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_list);
  resize(900, 300);
  QObject::connect(m_list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
    const int index = item->data(0, kRowRole).toInt();
    if (!m_onOpen || index < 0 || std::size_t(index) >= m_rows.size()) return;
    // Opened once the list is done with the key or the click: opening a
    // profile fills the list again.
    const CString path = m_rows[std::size_t(index)].path;
    // The path is captured by value, as m_rows may hold other rows by the time this runs. With the
    // window as context, the call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        this, [this, path] { m_onOpen(path); }, Qt::QueuedConnection);
  });
}

QStringList CGarageWindow::Cells(const CGarageRow& row) {
  const CLocaleFormatter fmt;
  const QString name = ToQString(ShowProfileName(ShownToUser, row.name));
  // An unreadable file has no figures: its row gets just the name and, in the file column, the
  // reason. The line breaks of that reason become spaces because all the rows have the same
  // height.
  if (!row.readable) {
    QStringList cells(CGarage::columnCount, QString());
    cells[CGarage::carColumn] = name;
    cells[CGarage::fileColumn] =
        ToQString(CMotlogDoc::DescribeReadFailure(row.path, row.status, row.error))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
    return cells;
  }
  const auto money = [&row](double amount) { return ToQString(CGarage::Money(row, amount)); };
  const QString description = ToQString(row.description);
  // A description that is empty or repeats the name is left out: "Golf" with "Golf" shows "Golf",
  // while "Golf" with "Diesel" shows "Golf (Diesel)".
  return {
      description.isEmpty() || description == name ? name : name + " (" + description + ")",
      row.records > 0 ? ToQString(fmt.FormatUnpaddedDate(row.lastRecord)) : kNone,
      Distance(fmt, row.odometer, row),
      row.hasEconomy ? ToQString(fmt.FormatShown("%.1f", row.economy)) + QLatin1Char(' ') +
                           Word(row.economyLabel)
                     : kNone,
      money(row.costThisYear),
      money(row.costLast12Months),
      ToQString(CGarage::WithUnit(
          CGarage::Money(row, row.costPerDistance), "/",
          row.costDistance.IsEmpty() ? row.costDistance : FromQString(Word(row.costDistance)))),
      row.hasNextService ? NextService(fmt, row) : kNone,
      ToQString(row.path),
  };
}

void CGarageWindow::Fill(std::vector<CGarageRow> rows, const CString& current) {
  // The selected path is copied before the rows are replaced, because the item's index means
  // nothing among the new ones.
  const QTreeWidgetItem* selected = m_list->currentItem();
  const CString keep =
      selected != nullptr ? m_rows[std::size_t(selected->data(0, kRowRole).toInt())].path : current;
  m_list->setSortingEnabled(false);
  // The old items go before the rows change, since their comparisons read m_rows. Sorting is off
  // until the new items are all in.
  m_list->clear();
  m_rows = std::move(rows);
  // Cars that look alike are told apart by their folders.
  std::vector<QStringList> rowCells;
  std::vector<CString> cars;
  rowCells.reserve(m_rows.size());
  cars.reserve(m_rows.size());
  for (const CGarageRow& row : m_rows) {
    rowCells.push_back(Cells(row));
    cars.push_back(FromQString(rowCells.back()[CGarage::carColumn]));
  }
  // The cars are compared with one another, so the texts of all the rows must exist before the
  // first item is built.
  CGarage::TellApart(cars, m_rows);
  QTreeWidgetItem* select = nullptr;
  for (std::size_t i = 0; i < m_rows.size(); ++i) {
    const CGarageRow& row = m_rows[i];
    auto* item = new CGarageItem(m_rows, int(i));
    QStringList& cells = rowCells[i];
    cells[CGarage::carColumn] = ToQString(cars[i]);
    for (int column = 0; column < cells.size(); ++column) item->setText(column, cells[column]);
    if (!row.readable) {
      // The reason may be cut off or out of view in the last column, so each cell of the row shows
      // it as a tooltip.
      for (int column = 0; column < cells.size(); ++column) {
        item->setToolTip(column, cells[CGarage::fileColumn]);
      }
    } else if (row.hasNextService && row.nextService.urgency == CServiceDue::dueNow) {
      QFont bold = item->font(CGarage::nextServiceColumn);
      bold.setBold(true);
      item->setFont(CGarage::nextServiceColumn, bold);
    }
    m_list->addTopLevelItem(item);
    if (row.path == keep) select = item;
  }
  // This sorts at once by the column and direction the header still holds, so the user's choice
  // outlasts the fill.
  m_list->setSortingEnabled(true);
  // Taken after the sorting, so that the fallback is the row shown on top. An empty list gives
  // null and nothing is selected.
  if (select == nullptr) select = m_list->topLevelItem(0);
  if (select != nullptr) m_list->setCurrentItem(select);
}

// Turns a place on the screen into an index: if the third row read is sorted to the top, GetRow(0)
// gives m_rows[2]. The pointer is good until the next Fill.
const CGarageRow* CGarageWindow::GetRow(int n) const {
  const QTreeWidgetItem* item = m_list->topLevelItem(n);
  if (item == nullptr) return nullptr;
  return &m_rows[std::size_t(item->data(0, kRowRole).toInt())];
}

void CGarageWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
