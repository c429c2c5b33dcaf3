// CStatisticsWindow: the Statistics window (Tools, Statistics...). The
// figures of the open car log (CLogStatistics) in one table: a line per
// figure, a column per year that holds a record and one over all of them,
// numbers and amounts as the locale writes them, in the car's units and
// currency. The window only reads the log; the view asks it to show the log
// again after changes.
#pragma once

#include <QWidget>
#include <functional>

class CMotlogord;
class QKeyEvent;
class QLabel;
class QTableWidget;

class CStatisticsWindow : public QWidget {
 public:
  // `log` gives the open log each time the table is filled (null: none).
  explicit CStatisticsWindow(std::function<CMotlogord*()> log, QWidget* parent = nullptr);

  // Fills the table again from the log.
  void Refresh();

  // For tests and pictures.
  QTableWidget* Table() const { return m_table; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::function<CMotlogord*()> m_log;
  QLabel* m_car = nullptr;
  QTableWidget* m_table = nullptr;
};
