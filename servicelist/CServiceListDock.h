// CServiceListDock: the services the car has coming, in a dock beside the
// record tree: what is due now, due soon and later, most urgent first, with
// the next-service date and reading, what is left of them and the day the
// car is expected to reach the reading. It shows the list CServiceList
// makes; it never changes the log.
#pragma once

#include <QDockWidget>
#include <QString>
#include <functional>
#include <set>

#include "CServiceList.h"

class CLocaleFormatter;
class CMotlogord;
class QTreeWidget;

// Which services of a car's list were due now the last time it was looked
// at, so that the window tells of a service when it comes due; kept whether
// or not the list is shown.
class CServicesDueNow {
 public:
  // The items of the services in `list` (made from `log`) that are due now
  // and were not at the last look (none at the first), for the notice the
  // window shows.
  QStringList Look(const std::vector<CServiceDue>& list, const CMotlogord& log);
  // Forgets what was due, so that opening another profile notices nothing.
  void Reset() { m_due.clear(), m_primed = false; }

 private:
  // What was due now at the last look: item, next date and reading.
  std::set<QString> m_due;
  bool m_primed = false;
};

class CServiceListDock : public QDockWidget {
 public:
  explicit CServiceListDock(QWidget* parent = nullptr);

  // Shows `list`, made from `log`.
  void Fill(const std::vector<CServiceDue>& list, const CMotlogord& log,
            const CLocaleFormatter& formatter);

  // Called with the record index of a service the user activates (Enter or
  // a double click), to show it in the tree.
  void SetOnActivated(std::function<void(int index)> onActivated) {
    m_onActivated = std::move(onActivated);
  }

  QTreeWidget* GetList() const { return m_list; }
  // The width the dock needs to show every column whole, its headings and
  // the rows it holds, beside a vertical scroll bar.
  int GetColumnsWidth() const;
  // The record index of row `row`; -1 when there is none.
  int GetRecordIndex(int row) const;

 private:
  QTreeWidget* m_list;
  std::function<void(int)> m_onActivated;
};
