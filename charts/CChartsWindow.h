// CChartsWindow: the Charts window (Tools, Charts...). Four charts of the
// open car log: economy per tank with its moving average, cost per month
// stacked fuel over service, fuel price per fill-up, distance per month.
// Above them the expense report's choices: From, To and which records.
// They start as the expense report does (From at the car's purchase date,
// To now, all records), except that From goes back to the first record when
// the log begins before the purchase date (a history brought in from another
// tracker into a new profile); they start so again whenever another car is
// shown or the log's start moves.
// The window only reads the log; the view asks it to redraw after changes.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>

#include "CString.h"
#include "CTime.h"

class CMotlogord;
class DateField;
class QChartView;
class QComboBox;
class QKeyEvent;

class CChartsWindow : public QWidget {
 public:
  // `log` gives the open log each time the charts are drawn (null: none).
  explicit CChartsWindow(std::function<const CMotlogord*()> log, QWidget* parent = nullptr);

  // Draws the charts again from the log with the chosen period and kind.
  void Refresh();

  // The charts in their order (economy, cost, price, distance) and the
  // choices, for tests and pictures.
  enum Chart { economy = 0, cost = 1, price = 2, distance = 3, chartCount = 4 };
  QChartView* View(Chart chart) const { return m_views[chart]; }
  DateField* From() const { return m_from; }
  DateField* To() const { return m_to; }
  QComboBox* Kind() const { return m_kind; }
  // The tip the chart shows with the mouse at `position` of its view: the
  // nearest round point's date and value, or empty (ChartViews::PointTip).
  QString TipAt(Chart chart, QPoint position) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // The charts' tips, asked for by their views.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void OnDateChanged(bool fromChanged);
  // Where From starts for `log`: its purchase date, or its first record's
  // date when that is earlier.
  static CTime StartOf(const CMotlogord& log);
  // The choices as they start for `log`, From at `start`.
  void ResetChoices(const CMotlogord& log, CTime start);

  std::function<const CMotlogord*()> m_log;
  QChartView* m_views[chartCount] = {};
  DateField* m_from = nullptr;
  DateField* m_to = nullptr;
  QComboBox* m_kind = nullptr;
  bool m_setting = false;
  // The car the choices were set for, and where From started.
  const CMotlogord* m_shown = nullptr;
  CString m_strShownName;
  CTime m_shownStart;
};
