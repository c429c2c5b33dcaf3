/*
 * Shows what a file would bring into a log and lets the user settle what the file leaves open.
 * Each change of a choice leads to Refresh, which gathers the boxes into a CColumnMapping, reads
 * the text again into m_read, previews the merge with the log and rewrites the tables, the summary
 * and the state of the Import button. The dialog hands its records over through TakeRecords and
 * does not add them to the log itself. While code fills the column boxes, m_filling holds Refresh
 * back. Boxes are decoded by position, so the order of their entries is part of the logic.
 */
#include "CImportDlg.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "CFuelMileageRecord.h"
#include "CLocaleFormatter.h"
#include "CMaintenanceRecord.h"
#include "CRowReader.h"
#include "QtString.h"

namespace {
// One function shared by all dialogs, made on first use. It is returned by reference so that
// SetDriver can replace it; while it is empty, Run shows the dialog as usual.
std::function<int(CImportDlg&)>& Driver() {
  static std::function<int(CImportDlg&)> driver;
  return driver;
}

// The formats in the order of the format box; the generic CSV last.
const ImportFormat kFormats[] = {ImportFormat::fuelio, ImportFormat::lubeLogger,
                                 ImportFormat::fuelly, ImportFormat::motlog, ImportFormat::generic};
// Limits both previews: the raw rows beside the column boxes and the records read from the file.
constexpr int kPreviewRows = 8;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

// A text of the dialog in the user's language.
QString Shown(const char* english) { return QCoreApplication::translate("Motlog", english); }

// A reader's message in the user's language.
QString Shown(const CMessageText& message) {
  return ToQString(message.Shown([](const char* english, long long count) {
    // Qt takes -1, kNotCounted, for a text that counts nothing.
    return FromQString(
        QCoreApplication::translate("Motlog", english, nullptr, static_cast<int>(count)));
  }));
}

// Numbers, amounts and dates as the record tree shows them, in the user's
// locale.
QString Number(float value) { return ToQString(CLocaleFormatter().FormatShown("%.7g", value)); }
QString Amount(float value) { return ToQString(CLocaleFormatter().FormatCurrency(value)); }
QString DateText(CTime date) { return ToQString(CLocaleFormatter().FormatUnpaddedDate(date)); }

// The entries are translated here, when the box is built; QT_TRANSLATE_NOOP at the callers only
// marks the texts for the translation tools and leaves them in English.
QComboBox* Choices(QWidget* parent, std::initializer_list<const char*> items) {
  auto* box = new QComboBox(parent);
  for (const char* item : items) box->addItem(Shown(item));
  return box;
}
}  // namespace

// Builds the widgets, sets the boxes to what the file suggests and connects the signals only then,
// so the file's records are read once, by the Refresh at the end, and not for each box that is
// set.
CImportDlg::CImportDlg(std::string text, const QString& fileName, const CMotlogord& log,
                       QWidget* parent)
    : QDialog(parent), m_text(std::move(text)), m_log(log) {
  setWindowTitle(QCoreApplication::translate("Motlog", "Import Records"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  top->addRow(QCoreApplication::translate("Motlog", "File:"), new QLabel(fileName, this));
  m_format = new QComboBox(this);
  for (ImportFormat f : kFormats) {
    m_format->addItem(
        f == ImportFormat::generic
            ? QCoreApplication::translate("Motlog", "CSV, with the columns chosen below")
            : QCoreApplication::translate("Motlog", "%1 export")
                  .arg(Text(CImportFormat::DisplayName(f))));
  }
  top->addRow(QCoreApplication::translate("Motlog", "&Format:"), m_format);
  layout->addLayout(top);

  auto* options =
      new QGroupBox(QCoreApplication::translate("Motlog", "Where the file does not say"), this);
  BuildOptions(options);
  layout->addWidget(options);
  m_readings = new QTableWidget(0, 3, this);
  m_readings->setHorizontalHeaderLabels({QCoreApplication::translate("Motlog", "In the file"),
                                         QCoreApplication::translate("Motlog", "Day first"),
                                         QCoreApplication::translate("Motlog", "Month first")});
  m_readings->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_readings->verticalHeader()->hide();
  m_readings->setMaximumHeight(140);
  // Stays hidden until a reading fails because the order of day and month is open;
  // ShowDateReadings then fills and shows it.
  m_readings->hide();
  layout->addWidget(m_readings);

  m_mapping = new QGroupBox(QCoreApplication::translate("Motlog", "Columns"), this);
  BuildMapping(m_mapping);
  layout->addWidget(m_mapping);

  layout->addWidget(new QLabel(
      QCoreApplication::translate("Motlog", "First records, in the car's units:"), this));
  m_records = new QTableWidget(0, 7, this);
  m_records->setHorizontalHeaderLabels(
      {QCoreApplication::translate("Motlog", "Date"), QCoreApplication::translate("Motlog", "Kind"),
       QCoreApplication::translate("Motlog", "Odometer"),
       QCoreApplication::translate("Motlog", "Quantity"),
       QCoreApplication::translate("Motlog", "Cost"), QCoreApplication::translate("Motlog", "Item"),
       QCoreApplication::translate("Motlog", "Note")});
  m_records->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_records->horizontalHeader()->setStretchLastSection(true);
  m_records->verticalHeader()->hide();
  layout->addWidget(m_records);

  m_summary = new QLabel(this);
  m_summary->setWordWrap(true);
  layout->addWidget(m_summary);
  m_problems = new QListWidget(this);
  m_problems->setMaximumHeight(120);
  layout->addWidget(m_problems);

  auto* buttons = new QDialogButtonBox(this);
  m_import = buttons->addButton(QCoreApplication::translate("Motlog", "&Import"),
                                QDialogButtonBox::AcceptRole);
  // Named by the program, also where Qt's own translations are not installed.
  buttons->addButton(QDialogButtonBox::Cancel)
      ->setText(QCoreApplication::translate("Motlog", "Cancel"));
  m_import->setDefault(true);
  // Closing the dialog leaves m_read as it is, so the records can still be taken after Run
  // returns.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // The tables' corner buttons select the whole table; a screen reader
  // says so.
  for (QTableWidget* table : {m_readings, m_records, m_rows}) {
    // QTableWidget gives no access to its corner button, so it is looked up as the first button
    // among the table's children. m_rows exists by now because BuildMapping has run.
    if (auto* corner = table->findChild<QAbstractButton*>()) {
      corner->setAccessibleName(QCoreApplication::translate("Motlog", "Select all"));
    }
  }

  // The recognised format, else the generic CSV with the columns its header
  // suggests (all of them for Motlog's own CSV).
  const std::optional<ImportFormat> recognised = CImportFormat::Recognise(m_text);
  // m_table stays empty when OtherLayout names nothing, and FillColumnBoxes then previews m_text
  // itself. The readers are given m_text in either case.
  if (!CImportFormat::OtherLayout(m_text).empty()) m_table = CImportFormat::TableText(m_text);
  m_filling = true;
  // The format's enum value serves as the index here, while Refresh turns the index back through
  // kFormats. The enum and kFormats must therefore list the formats in the same order.
  m_format->setCurrentIndex(static_cast<int>(recognised.value_or(ImportFormat::generic)));
  const CColumnMapping suggested = CImportFormat::LayoutMapping(m_text, CImportOptions());
  FillColumnBoxes();
  for (std::size_t i = 0; i < m_columns.size(); ++i) {
    // Entry 0 of each box is "(none)", so columns move up by one: column 0 selects entry 1, and
    // -1, no column, selects entry 0. The boxes must have been filled first, or there would be no
    // entry to select.
    m_columns[i]->setCurrentIndex(suggested.ColumnOf(CColumnMapping::FieldNames()[i]) + 1);
  }
  m_filling = false;
  connect(m_format, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  for (QComboBox* box : m_columns) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  }
  for (QComboBox* box : {m_dateOrder, m_decimal, m_distance, m_volume}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] { Refresh(); });
  }
  // With the spin box's default keyboard tracking, valueChanged comes while a number is still
  // being typed, so the file is read again for the values in between.
  connect(m_startOdometer, &QDoubleSpinBox::valueChanged, this, [this] { Refresh(); });
  // The separator decides how many columns there are, and the header box below what they are
  // called. In both cases the column boxes are refilled first, because Refresh reads the chosen
  // columns from them.
  connect(m_separator, &QComboBox::currentIndexChanged, this, [this] {
    FillColumnBoxes();
    Refresh();
  });
  connect(m_header, &QCheckBox::toggled, this, [this] {
    FillColumnBoxes();
    Refresh();
  });
  Refresh();
  resize(640, 560);
}

CImportDlg::~CImportDlg() = default;

void CImportDlg::BuildMapping(QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  auto* fields = new QFormLayout;
  for (const CColumnMapping::Field& field : CColumnMapping::Fields()) {
    auto* box = new QComboBox(page);
    // Boxes are matched to fields by position: m_columns[i] is taken to belong to FieldNames()[i],
    // so Fields() and FieldNames() must keep the same order. The boxes have no entries until
    // FillColumnBoxes runs.
    m_columns.push_back(box);
    fields->addRow(Shown(field.label), box);
  }
  layout->addLayout(fields);
  auto* right = new QVBoxLayout;
  m_header =
      new QCheckBox(QCoreApplication::translate("Motlog", "The first row names the columns"), page);
  m_header->setChecked(true);
  right->addWidget(m_header);
  right->addWidget(
      new QLabel(QCoreApplication::translate("Motlog", "First rows of the file:"), page));
  m_rows = new QTableWidget(0, 0, page);
  m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_rows->setMinimumWidth(280);
  right->addWidget(m_rows);
  layout->addLayout(right, 1);
}

// The first entry of each box here means that nothing was chosen and becomes automatic, 0 or
// unknown in MappingOnScreen. A new entry needs its value at the same place in the array there.
void CImportDlg::BuildOptions(QWidget* page) {
  auto* layout = new QHBoxLayout(page);
  auto* left = new QFormLayout;
  auto* right = new QFormLayout;
  m_dateOrder = Choices(page, {QT_TRANSLATE_NOOP("Motlog", "From the dates"),
                               QT_TRANSLATE_NOOP("Motlog", "Year, month, day"),
                               QT_TRANSLATE_NOOP("Motlog", "Day, month, year"),
                               QT_TRANSLATE_NOOP("Motlog", "Month, day, year")});
  left->addRow(QCoreApplication::translate("Motlog", "Dates:"), m_dateOrder);
  m_decimal = Choices(page, {QT_TRANSLATE_NOOP("Motlog", "From the numbers"),
                             QT_TRANSLATE_NOOP("Motlog", "Point (12.5)"),
                             QT_TRANSLATE_NOOP("Motlog", "Comma (12,5)")});
  left->addRow(QCoreApplication::translate("Motlog", "Decimals:"), m_decimal);
  m_separator =
      Choices(page, {QT_TRANSLATE_NOOP("Motlog", "From the first line"),
                     QT_TRANSLATE_NOOP("Motlog", "Comma"), QT_TRANSLATE_NOOP("Motlog", "Semicolon"),
                     QT_TRANSLATE_NOOP("Motlog", "Tab")});
  left->addRow(QCoreApplication::translate("Motlog", "Separator:"), m_separator);
  m_distance = Choices(
      page, {QT_TRANSLATE_NOOP("Motlog", "The car's"), QT_TRANSLATE_NOOP("Motlog", "Kilometers"),
             QT_TRANSLATE_NOOP("Motlog", "Miles")});
  right->addRow(QCoreApplication::translate("Motlog", "Distances in:"), m_distance);
  m_volume =
      Choices(page, {QT_TRANSLATE_NOOP("Motlog", "The car's"),
                     QT_TRANSLATE_NOOP("Motlog", "Liters"), QT_TRANSLATE_NOOP("Motlog", "Gallons"),
                     QT_TRANSLATE_NOOP("Motlog", "Imperial Gallons")});
  right->addRow(QCoreApplication::translate("Motlog", "Volumes in:"), m_volume);
  m_startOdometer = new QDoubleSpinBox(page);
  m_startOdometer->setRange(0, kMaxOdometer);
  m_startOdometer->setDecimals(1);
  right->addRow(QCoreApplication::translate("Motlog", "Odometer before the first trip:"),
                m_startOdometer);
  layout->addLayout(left);
  layout->addLayout(right);
}

// The boxes list "(none)" and the columns of the file's first row, and the
// preview shows the first rows.
void CImportDlg::FillColumnBoxes() {
  // Both branches give a view into a member, so a large file is not copied for the preview.
  const std::string_view table = m_table.empty() ? std::string_view(m_text) : m_table;
  // Only the separator of this mapping is used. On the first call the column boxes are still empty
  // and give meaningless columns, which SeparatorOf does not look at.
  const char separator = SeparatorOf(table, MappingOnScreen());
  const auto rows = CGenericCsvReader::Preview(table, separator, kPreviewRows);
  // The widest of the previewed rows sets the number of columns, so rows of 3, 5 and 4 fields give
  // 5. The cap of 200 bounds the entries, which are repeated in each box.
  std::size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.size());
  width = std::min<std::size_t>(width, 200);
  const bool header = m_header->isChecked();
  // The value found is put back at the end, not plain false: the constructor calls this with the
  // flag already set and still has the suggested columns to select.
  const bool filling = m_filling;
  m_filling = true;
  for (QComboBox* box : m_columns) {
    // Has to be read before clear(), which resets the index. The choice is kept by position: entry
    // 5 stays entry 5 while it exists, but with only 3 columns left the box has 4 entries and
    // falls back to "(none)".
    const int chosen = box->currentIndex();
    box->clear();
    box->addItem(QCoreApplication::translate("Motlog", "(none)"));
    for (std::size_t c = 0; c < width; ++c) {
      QString name = QString::number(c + 1);
      // A column is named by its number, counted from 1, and by its header text where there is
      // one: the third column may read "3: Km", or just "3" when the header is off, empty or too
      // short.
      if (header && !rows.empty() && c < rows[0].size() && !rows[0][c].empty()) {
        name += QStringLiteral(": ") + Text(rows[0][c]).left(40);
      }
      box->addItem(name);
    }
    box->setCurrentIndex(chosen >= 0 && chosen < box->count() ? chosen : 0);
  }
  m_filling = filling;
  m_rows->clear();
  m_rows->setColumnCount(static_cast<int>(width));
  m_rows->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (std::size_t c = 0; c < rows[r].size() && c < width; ++c) {
      // The table takes ownership of the items; those of the previous preview were deleted by
      // clear() above.
      m_rows->setItem(static_cast<int>(r), static_cast<int>(c),
                      new QTableWidgetItem(Text(rows[r][c]).left(80)));
    }
  }
}

CColumnMapping CImportDlg::MappingOnScreen() const {
  CColumnMapping m;
  // Undoes the shift made for "(none)": entry 0 becomes column -1, and entry 1 becomes column 0.
  for (std::size_t i = 0; i < m_columns.size(); ++i) {
    *m.ColumnOf(CColumnMapping::FieldNames()[i]) = m_columns[i]->currentIndex() - 1;
  }
  // Each array follows the entries of its box in BuildOptions: "Semicolon" is entry 2 of the
  // separators, and separators[2] is ';'. An index of -1, a box with nothing selected, is raised
  // to 0 and so counts as no choice.
  const DateOrder orders[] = {DateOrder::automatic, DateOrder::yearMonthDay,
                              DateOrder::dayMonthYear, DateOrder::monthDayYear};
  m.dateOrder = orders[std::max(0, m_dateOrder->currentIndex())];
  const char decimals[] = {0, '.', ','};
  m.decimal = decimals[std::max(0, m_decimal->currentIndex())];
  const char separators[] = {0, ',', ';', '\t'};
  m.separator = separators[std::max(0, m_separator->currentIndex())];
  m.header = m_header->isChecked();
  const DistanceUnit distances[] = {DistanceUnit::unknown, DistanceUnit::kilometers,
                                    DistanceUnit::miles};
  m.distance = distances[std::max(0, m_distance->currentIndex())];
  const VolumeUnit volumes[] = {VolumeUnit::unknown, VolumeUnit::liters, VolumeUnit::usGallons,
                                VolumeUnit::imperialGallons};
  m.volume = volumes[std::max(0, m_volume->currentIndex())];
  m.startOdometer = m_startOdometer->value();
  return m;
}

// Finds the box by the field's name in FieldNames(), not by the label on screen. An unknown name
// gives nullptr, which the caller has to expect.
QComboBox* CImportDlg::ColumnBox(const std::string& field) const {
  const std::vector<std::string>& names = CColumnMapping::FieldNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == field) return m_columns[i];
  }
  return nullptr;
}

void CImportDlg::Refresh() {
  // Clearing and refilling a combo box emits currentIndexChanged along the way. Without this test
  // each of those signals would read the file with half-filled boxes.
  if (m_filling) return;
  const ImportFormat format = kFormats[std::max(0, m_format->currentIndex())];
  // The columns matter for a generic CSV file only; a tracker's file gives
  // the room to its records.
  m_mapping->setEnabled(format == ImportFormat::generic);
  m_mapping->setVisible(format == ImportFormat::generic);
  m_problems->clear();
  m_readings->hide();
  // Emptied before the reading: when ReadRecords throws, nothing is assigned, and ShowRecords and
  // TakeRecords then find no records instead of those from the earlier choices.
  m_read = CImportRecords();
  const auto listProblems = [this](const std::vector<CImportProblem>& problems) {
    // A problem whose line is not above 0 belongs to no row and is told of the file as a whole.
    for (const CImportProblem& p : problems) {
      m_problems->addItem(
          p.line > 0 ? QCoreApplication::translate("Motlog", "Line %1: %2")
                           .arg(QString::number(p.line), Shown(p.reason))
                     : QCoreApplication::translate("Motlog", "The file: %1").arg(Shown(p.reason)));
    }
  };
  // CImportDateOrderError derives from CImportError, so its handler must stand first, or its
  // samples would never be shown. Both handlers disable Import and return before the merge is
  // previewed.
  try {
    // The callback ignores the file it is given and answers with the log's preferences. Its
    // written return type matters: without it the lambda would return a copy.
    m_read = CImportFormat::ReadRecords(
        m_text, format, MappingOnScreen(),
        [this](const CImportFile&) -> const CUserPreferences& { return *m_log.GetPrefs(); });
  } catch (const CImportDateOrderError& e) {
    m_summary->setText(Shown(e.GetMessage()));
    ShowDateReadings(e.Samples());
    m_import->setEnabled(false);
    ShowRecords();
    return;
  } catch (const CImportError& e) {
    m_summary->setText(Shown(e.GetMessage()));
    listProblems(e.Problems());
    m_import->setEnabled(false);
    ShowRecords();
    return;
  }
  const CImportOutcome outcome = CImportMerge::Preview(m_log, m_read.records, Starts());
  // Runs before the problems are listed and counted below, so that a problem it adds to m_read
  // would be shown with the others.
  CImportMerge::Tell(m_read, outcome, *m_log.GetPrefs());
  const CImportFile& file = m_read.file;
  listProblems(file.problems);
  int unreadable = 0;
  // Some problems leave their row in. They appear in the list but not in this count: of three
  // problems, two of which leave the row out, the summary counts 2.
  for (const CImportProblem& p : file.problems) unreadable += p.LeavesRowOut();
  const int duplicates = outcome.skipped;
  const int toAdd = outcome.added;
  // Whole phrases, so that each language says each count its own way.
  m_summary->setText(
      (file.problems.empty() ? QCoreApplication::translate("Motlog", "%1, %2, %3.")
                             : QCoreApplication::translate("Motlog", "%1, %2, %3:"))
          .arg(QCoreApplication::translate("Motlog", "%n records to add", nullptr, toAdd),
               QCoreApplication::translate("Motlog", "%n already in the profile and left out",
                                           nullptr, duplicates),
               QCoreApplication::translate("Motlog", "%n rows that cannot be read and are left out",
                                           nullptr, unreadable)));
  // A file whose records are all in the log already is read without error, yet leaves nothing to
  // import.
  m_import->setEnabled(toAdd > 0);
  ShowRecords();
}

// Sets each undecided date beside its two readings, so that the user can pick an order in the
// Dates box: 3/4/2024 is 3 April day first and 4 March month first. That choice calls Refresh,
// which hides the table again.
void CImportDlg::ShowDateReadings(const std::vector<std::string>& samples) {
  m_readings->setRowCount(static_cast<int>(samples.size()));
  for (std::size_t r = 0; r < samples.size(); ++r) {
    const auto [dayFirst, monthFirst] = CImportValues::BothReadings(samples[r]);
    const std::string cells[] = {samples[r], dayFirst, monthFirst};
    for (int c = 0; c < 3; ++c) {
      m_readings->setItem(static_cast<int>(r), c, new QTableWidgetItem(Text(cells[c]).left(40)));
    }
  }
  m_readings->show();
}

// Depends on the file read last, so it is meaningful only once ReadRecords has filled m_read. A
// file that gives its own start odometers keeps them; otherwise they come from the log.
CImportMerge::Starts CImportDlg::Starts() const {
  return m_read.file.startsGiven ? CImportMerge::Starts::asRecorded : CImportMerge::Starts::fromLog;
}

void CImportDlg::ShowRecords() {
  // After a failed reading there are no records, so the count is 0 and the rows of the earlier
  // preview disappear.
  const int count = std::min<int>(kPreviewRows, static_cast<int>(m_read.records.size()));
  m_records->setRowCount(count);
  for (int r = 0; r < count; ++r) {
    const CRecordBase& record = *m_read.records[static_cast<std::size_t>(r)];
    const auto* fuel = dynamic_cast<const CFuelMileageRecord*>(&record);
    const auto* service = dynamic_cast<const CMaintenanceRecord*>(&record);
    QString kind = fuel ? QCoreApplication::translate("Motlog", "Fill-up")
                        : QCoreApplication::translate("Motlog", "Service");
    // The two marks are independent, so one fill-up can read "Fill-up, partial, after a missed
    // one".
    if (fuel && fuel->IsPartialFill()) kind += QCoreApplication::translate("Motlog", ", partial");
    if (fuel && fuel->IsStartUnknown()) {
      kind += QCoreApplication::translate("Motlog", ", after a missed one");
    }
    // The cells follow the seven column headings set in the constructor, and the loop below counts
    // on that number. Line breaks in a note, such as AppendNote puts between values, become "; "
    // to keep the record on one line.
    const QString cells[] = {
        DateText(record.GetDate()),
        kind,
        Number(record.GetOdometer()),
        fuel ? Number(fuel->GetQuantity()) : QString(),
        Amount(record.GetCost()),
        service ? ToQString(service->GetItem()) : QString(),
        ToQString(record.GetNote()).replace(QStringLiteral("\r\n"), QStringLiteral("; "))};
    for (int c = 0; c < 7; ++c) m_records->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  // Each column as wide as its name and its texts ("Fill-up, after a missed
  // one"); the notes take the room left, or run on past the edge.
  m_records->resizeColumnsToContents();
}

QString CImportDlg::Summary() const { return m_summary->text(); }

// Moves the records out, so m_read holds none afterwards and a second call gives an empty list
// until Refresh has read the file again.
std::vector<std::unique_ptr<CRecordBase>> CImportDlg::TakeRecords() {
  return std::move(m_read.records);
}

// A driver takes the place of the user: it gets the finished dialog, no window is opened by
// exec(), and its return value stands for exec()'s, so it should be a QDialog result code.
int CImportDlg::Run() {
  if (Driver()) return Driver()(*this);
  return exec();
}

// Applies to dialogs run from now on, whichever instance; an empty function brings the normal
// exec() back.
void CImportDlg::SetDriver(std::function<int(CImportDlg&)> driver) { Driver() = std::move(driver); }
