// The import dialog: what an export file will bring into the open profile
// before anything changes. It shows the format (recognised, or chosen), how
// the file is read where it does not say (the order of day and month, the
// decimal mark, the separator, the units, the first odometer of a log of
// trips), for a generic CSV file the column mapping with a preview of the
// file's first rows, the first records as they will be filed (in the car's
// units), how many records will be added and how many left out as
// duplicates, and every row that cannot be read or that the user should
// look at, with its line and reason. When the dates can be read day first
// or month first and the file cannot tell, it shows both readings of the
// first dates side by side and asks for the order. The caller merges the
// records only when the user presses Import.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CImportFormat.h"
#include "CImportMerge.h"
#include "CMotlogord.h"

class QComboBox;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

class CImportDlg : public QDialog {
 public:
  // `text` is the file's content, `fileName` its name as shown; `log` is the
  // open log (read only: its units and records, for the duplicates).
  CImportDlg(std::string text, const QString& fileName, const CMotlogord& log,
             QWidget* parent = nullptr);
  ~CImportDlg() override;

  // Shows the dialog modally: QDialog::Accepted when the user pressed Import.
  // With a driver installed, the driver is handed the dialog instead.
  int Run();
  // Tests: a function that is handed each dialog as Run opens it and returns
  // the result; null shows dialogs to the user again.
  static void SetDriver(std::function<int(CImportDlg&)> driver);

  // The records to merge, as the choices on screen read the file; empty
  // when the file cannot be read so.
  std::vector<std::unique_ptr<CRecordBase>> TakeRecords();
  // How the merge treats the records' start odometers.
  CImportMerge::Starts Starts() const;

  // What the dialog shows, for tests and the driver.
  QComboBox* FormatBox() const { return m_format; }
  // The column box of a mapping field ("date", "odometer", ...).
  QComboBox* ColumnBox(const std::string& field) const;
  QComboBox* DateOrderBox() const { return m_dateOrder; }
  QComboBox* DecimalBox() const { return m_decimal; }
  QComboBox* SeparatorBox() const { return m_separator; }
  QComboBox* DistanceBox() const { return m_distance; }
  QComboBox* VolumeBox() const { return m_volume; }
  QDoubleSpinBox* StartOdometerBox() const { return m_startOdometer; }
  // The first dates read day first and month first, shown while the order
  // of day and month must be chosen.
  QTableWidget* DateReadings() const { return m_readings; }
  QCheckBox* HeaderBox() const { return m_header; }
  QTableWidget* FilePreview() const { return m_rows; }
  QTableWidget* RecordPreview() const { return m_records; }
  QListWidget* ProblemList() const { return m_problems; }
  QString Summary() const;
  QPushButton* ImportButton() const { return m_import; }
  // Reads the file again with the choices on screen.
  void Refresh();

 private:
  void BuildMapping(QWidget* page);
  void BuildOptions(QWidget* page);
  void ShowDateReadings(const std::vector<std::string>& samples);
  void FillColumnBoxes();
  CColumnMapping MappingOnScreen() const;
  void ShowRecords();

  std::string m_text;
  // The part a generic CSV reading reads, when it is not the whole text.
  std::string m_table;
  const CMotlogord& m_log;
  CImportRecords m_read;   // the file as the choices on screen read it
  bool m_filling = false;  // while the boxes are filled, changes do not re-read

  QComboBox* m_format = nullptr;
  QWidget* m_mapping = nullptr;
  std::vector<QComboBox*> m_columns;  // in CColumnMapping::FieldNames order
  QComboBox* m_dateOrder = nullptr;
  QComboBox* m_decimal = nullptr;
  QComboBox* m_separator = nullptr;
  QCheckBox* m_header = nullptr;
  QComboBox* m_distance = nullptr;
  QComboBox* m_volume = nullptr;
  QDoubleSpinBox* m_startOdometer = nullptr;
  QTableWidget* m_readings = nullptr;
  QTableWidget* m_rows = nullptr;
  QTableWidget* m_records = nullptr;
  QLabel* m_summary = nullptr;
  QListWidget* m_problems = nullptr;
  QPushButton* m_import = nullptr;
};
