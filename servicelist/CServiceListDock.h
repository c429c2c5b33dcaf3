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

class CServiceListDock : public QDockWidget {
 public:
  explicit CServiceListDock(QWidget* parent = nullptr);

  // Fills the list from `log` as of `now`. Returns the items of the services
  // that are due now and were not at the last refresh (none at the first),
  // for the notice the window shows.
  QStringList Refresh(CMotlogord& log, const CLocaleFormatter& formatter, CTime now);
  // Forgets what was due, so that opening another profile notices nothing.
  void Reset() { m_due.clear(), m_primed = false; }

  // Called with the record index of a service the user activates (Enter or
  // a double click), to show it in the tree.
  void SetOnActivated(std::function<void(int index)> onActivated) {
    m_onActivated = std::move(onActivated);
  }

  QTreeWidget* GetList() const { return m_list; }
  // The record index of row `row`; -1 when there is none.
  int GetRecordIndex(int row) const;
  // How urgent the service of row `row` is.
  CServiceDue::Urgency GetUrgency(int row) const;

 private:
  QTreeWidget* m_list;
  std::function<void(int)> m_onActivated;
  // What was due now at the last refresh: item, next date and reading.
  std::set<QString> m_due;
  bool m_primed = false;
};
