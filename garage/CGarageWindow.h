// CGarageWindow: every car at a glance, in a window of its own: a row per
// profile (CGarage) with the car, its last record, odometer, average
// economy, the money of this year and of the last twelve months, the cost
// per distance and the next service, each in the car's own units and
// currency and in the user's locale. Every column sorts; Enter or a double
// click on a row hands its file to the caller to open. It only reads.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "CGarage.h"

class QTreeWidget;

class CGarageWindow : public QWidget {
 public:
  explicit CGarageWindow(QWidget* parent = nullptr);

  // Shows `rows` in the order the list is sorted by (at first by car),
  // keeping the selected file selected, or else selecting `current`.
  void Fill(std::vector<CGarageRow> rows, const CString& current);

  // Called with the file of the row the user activates.
  void SetOnOpen(std::function<void(const CString& path)> onOpen) { m_onOpen = std::move(onOpen); }

  QTreeWidget* GetList() const { return m_list; }
  // The row shown `n`-th from the top; null when there is none.
  const CGarageRow* GetRow(int n) const;
  // The cells of a row, in the order of CGarage::Column.
  static QStringList Cells(const CGarageRow& row);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTreeWidget* m_list;
  std::vector<CGarageRow> m_rows;
  std::function<void(const CString&)> m_onOpen;
};
