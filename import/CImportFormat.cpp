#include "CImportFormat.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>

#include "CCsvReader.h"
#include "CFile.h"
#include "CFuelMileageRecord.h"
#include "CFuelioReader.h"
#include "CFuellyReader.h"
#include "CImportMerge.h"
#include "CLocaleFormatter.h"
#include "CLubeLoggerReader.h"
#include "CMoneySum.h"
#include "CMotlogCsvReader.h"
#include "CRecordFields.h"

namespace {
void TrimFields(std::vector<std::string_view>& fields) {
  for (std::string_view& f : fields) {
    while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
    while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
  }
}

// The first row that is not blank, its fields trimmed of spaces; it holds
// views into `row`.
std::vector<std::string_view> FirstRow(std::string_view text, CCsvRow& row) {
  CCsvReader reader(text, CCsvReader::GuessSeparator(text));
  while (reader.Next(row)) {
    if (!row.IsBlank()) {
      TrimFields(row.fields);
      return row.fields;
    }
  }
  return {};
}

// The name of a Drivvo section heading ("refuelling" for "##Refuelling"),
// empty for any other row.
std::string DrivvoSection(const CCsvRow& row) {
  std::string first(row.Field(0));
  if (first.empty() || first.front() != '#') return std::string();
  for (std::size_t i = 1; i < row.fields.size(); ++i) {
    if (!row.Field(static_cast<int>(i)).empty()) return std::string();
  }
  first.erase(0, first.find_first_not_of("# "));
  const std::string name = CImportValues::Lower(first);
  for (const char* known : {"refuelling", "refueling", "expense", "expenses", "service", "services",
                            "income", "route", "routes", "reminder", "reminders"}) {
    if (name == known) return name;
  }
  return std::string();
}

bool IsDrivvo(std::string_view text) {
  CCsvReader reader(text, CCsvReader::GuessSeparator(text));
  CCsvRow row;
  while (reader.Next(row) && row.IsBlank()) {
  }
  if (!DrivvoSection(row).empty()) return true;
  TrimFields(row.fields);
  return CImportValues::Column(row.fields, {"Full tank?", "Full tank", "Tank full"}) >= 0 &&
         CImportValues::Column(row.fields, {"Odometer"}) >= 0;
}

// The steps every reading takes after its reader, on each entry as it comes
// and at the end, before the entries go on to `to`: notes longer than the
// editors take are cut, amounts that cannot be stored as the file gives
// them are told, and the fill-up after each fill-up row left out cannot
// start where the left-out one ended.
class CSteps : public CImportSink {
 public:
  explicit CSteps(CImportSink& to) : m_to(to), m_digits(CLocaleFormatter::GetMoneyDigits()) {}

  void Add(const CImportFile& file, CImportEntry&& e) override {
    KeepNoteShort(e);
    TellAmountsNotKept(e);
    if (e.kind == RECORD_FUEL) {
      m_fills.push_back({static_cast<std::uint32_t>(m_count), e.missed, e.line});
    }
    ++m_count;
    m_to.Add(file, std::move(e));
  }
  void SetOdometer(std::size_t index, double odometer) override {
    m_to.SetOdometer(index, odometer);
  }
  void SetMissed(std::size_t index) override { m_to.SetMissed(index); }
  CTime DateOf(std::size_t index) const override { return m_to.DateOf(index); }

  std::size_t Count() const { return m_count; }

  // Once the reader is done: says how many notes were cut.
  void TellNotesCut(CImportFile& file) const {
    if (m_cut == 0) return;
    constexpr int kMax = CRecordBase::kMaxNoteLength;
    file.problems.push_back(
        {0, CMessageText::Counted(
                "%n note is longer than %1 characters and keeps only its first %1 (on line %2).",
                MOTLOG_COUNTED_TEXT("Motlog",
                                    "%n notes are longer than %1 characters and keep only their "
                                    "first %1 (the first of them on line %2)."),
                m_cut, {CMessageText::Value(kMax), CMessageText::Value(m_firstCut)})});
  }

  // Once the file has records, its problems in line order: the fill-ups
  // after rows left out and the amounts told.
  void Finish(CImportFile& file) {
    BreakSpansAtRowsLeftOut(file);
    file.problems.insert(file.problems.end(), std::make_move_iterator(m_amounts.begin()),
                         std::make_move_iterator(m_amounts.end()));
    m_amounts.clear();
  }

 private:
  // A fill-up, by its index among the entries (a file of at most
  // kMaxFileBytes holds far fewer rows than 2^31).
  struct Fill {
    std::uint32_t entry : 31;
    std::uint32_t missed : 1;
    int line;
  };

  // Cuts a note longer than the editors take to that length: the row stays,
  // its note loses its end.
  void KeepNoteShort(CImportEntry& e) {
    constexpr int kMax = CRecordBase::kMaxNoteLength;
    if (e.note.GetLength() <= kMax) return;
    // A character of two code units is not cut in half.
    const bool split = e.note[kMax - 1] >= 0xD800 && e.note[kMax - 1] < 0xDC00;
    e.note = e.note.Left(split ? kMax - 1 : kMax);
    if (m_cut++ == 0) m_firstCut = e.line;
  }

  // A stored amount keeps about seven digits (the import takes amounts up
  // to 10^9): an amount that would not show as the file gives it is
  // imported as near as it can be kept, and the row says so.
  void TellAmountsNotKept(const CImportEntry& e) {
    for (const double amount : {e.cost, e.splitCost ? e.parts : 0.0, e.splitCost ? e.labor : 0.0}) {
      if (CMoneySum::IsStoredAsTyped(amount, m_digits)) continue;
      char given[32];
      char* end = std::to_chars(given, given + sizeof given, amount).ptr;
      CImportProblem notice{
          e.line,
          {MOTLOG_TEXT("Motlog",
                       "the amount %1 cannot be stored as the file gives it: an amount keeps about "
                       "seven digits, so it is stored as %2"),
           {CMessageText::Value(std::string(given, static_cast<std::size_t>(end - given))),
            CMessageText::Value(CMoneySum::ShowStored(amount, false).ToUtf8())}}};
      notice.notice = true;
      m_amounts.push_back(std::move(notice));
    }
  }

  // The fill-up after each fill-up row left out, in the file's order of
  // time, cannot start where the left-out one ended: it gets an unknown
  // start, and the user is told so.
  void BreakSpansAtRowsLeftOut(CImportFile& file) {
    std::stable_sort(m_fills.begin(), m_fills.end(),
                     [](const Fill& a, const Fill& b) { return a.line < b.line; });
    // Fuelio writes the newest first.
    int rising = 0, falling = 0;
    for (std::size_t k = 1; k < m_fills.size(); ++k) {
      const CTime a = DateOf(m_fills[k - 1].entry), b = DateOf(m_fills[k].entry);
      rising += a < b;
      falling += b < a;
    }
    const bool newestFirst = falling > rising;
    std::vector<CImportProblem> notices;
    for (const CImportProblem& p : file.problems) {
      if (!p.fillUp || !p.LeavesRowOut()) continue;
      const auto after = std::upper_bound(m_fills.begin(), m_fills.end(), p.line,
                                          [](int line, const Fill& f) { return line < f.line; });
      Fill* next = nullptr;
      if (!newestFirst && after != m_fills.end()) next = &*after;
      if (newestFirst && after != m_fills.begin()) next = &*(after - 1);
      if (next == nullptr || next->missed) continue;
      next->missed = 1;
      SetMissed(next->entry);
      notices.push_back({next->line,
                         {MOTLOG_TEXT("Motlog",
                                      "an unknown start: the fill-up before it, on line %1, is "
                                      "left out"),
                          {CMessageText::Value(p.line)}},
                         true});
    }
    file.problems.insert(file.problems.end(), notices.begin(), notices.end());
  }

  CImportSink& m_to;
  const int m_digits;
  std::size_t m_count = 0;
  int m_cut = 0, m_firstCut = 0;
  std::vector<Fill> m_fills;  // in the order of the entries
  std::vector<CImportProblem> m_amounts;
};

// The entries as a list (CImportFile::entries).
class CEntryList : public CImportSink {
 public:
  void Add(const CImportFile&, CImportEntry&& e) override { entries.push_back(std::move(e)); }
  void SetOdometer(std::size_t index, double odometer) override {
    entries[index].odometer = odometer;
  }
  void SetMissed(std::size_t index) override { entries[index].missed = true; }
  CTime DateOf(std::size_t index) const override { return entries[index].date; }

  std::vector<CImportEntry> entries;
};

// Each entry made into its record as it comes, in the units of the car
// that `carOf` gives once the file's units are known.
class CRecordList : public CImportSink {
 public:
  CRecordList(CImportRecords& read, const CImportFormat::CarOf& carOf)
      : m_read(read), m_carOf(carOf) {}

  void Add(const CImportFile& file, CImportEntry&& e) override {
    if (!m_maker) m_maker.emplace(file, m_carOf(file));
    m_read.records.push_back(m_maker->Make(e));
    m_read.lines.push_back(e.line);
    // Values of the file's own set after the entry's members, and win.
    const auto states = [&](std::string_view name) {
      return std::any_of(e.values.begin(), e.values.end(),
                         [&](const CImportValue& v) { return v.field->name == name; });
    };
    m_odometerStated.push_back(states("odometer"));
    m_startStated.push_back(states("startUnknown"));
  }
  void SetOdometer(std::size_t index, double odometer) override {
    if (!m_odometerStated[index]) {
      m_read.records[index]->SetOdometer(m_maker->Distance(odometer));
    }
  }
  CTime DateOf(std::size_t index) const override { return m_read.records[index]->GetDate(); }
  void SetMissed(std::size_t index) override {
    if (m_startStated[index]) return;
    if (auto* fuel = dynamic_cast<CFuelMileageRecord*>(m_read.records[index].get())) {
      fuel->SetStartUnknown(TRUE);
    }
  }

 private:
  CImportRecords& m_read;
  const CImportFormat::CarOf& m_carOf;
  std::optional<CImportRecordMaker> m_maker;
  std::vector<bool> m_odometerStated, m_startStated;
};
}  // namespace

const std::vector<std::string>& CImportFormat::Names() {
  static const std::vector<std::string> names = {"fuelio", "lubelogger", "fuelly", "motlog",
                                                 "generic"};
  return names;
}

std::optional<ImportFormat> CImportFormat::FromName(const std::string& name) {
  const std::vector<std::string>& names = Names();
  const auto it = std::find(names.begin(), names.end(), name);
  if (it == names.end()) return std::nullopt;
  return static_cast<ImportFormat>(it - names.begin());
}

std::string CImportFormat::DisplayName(ImportFormat format) {
  switch (format) {
    case ImportFormat::fuelio:
      return "Fuelio";
    case ImportFormat::lubeLogger:
      return "LubeLogger";
    case ImportFormat::fuelly:
      return "Fuelly";
    case ImportFormat::motlog:
      return "Motlog CSV";
    case ImportFormat::generic:
      return "CSV";
  }
  return "CSV";
}

std::optional<ImportFormat> CImportFormat::Recognise(std::string_view text) {
  if (IsDrivvo(text)) return std::nullopt;  // its sections are not Fuelio's
  if (CFuelioReader::Recognises(text)) return ImportFormat::fuelio;
  CCsvRow first;
  const std::vector<std::string_view> header = FirstRow(text, first);
  if (CLubeLoggerReader::Recognise(header) != CLubeLoggerReader::none) {
    return ImportFormat::lubeLogger;
  }
  if (CFuellyReader::Recognise(header) != CFuellyReader::none) return ImportFormat::fuelly;
  if (CMotlogCsvReader::Recognises(header)) return ImportFormat::motlog;
  return std::nullopt;
}

std::string CImportFormat::OtherLayout(std::string_view text) {
  if (IsDrivvo(text)) return "Drivvo";
  return std::string();
}

std::string CImportFormat::TableText(std::string_view text) {
  if (!IsDrivvo(text)) return std::string(text);
  // The refuelling section, up to the next heading; the lines before it blank.
  CCsvReader reader(text, CCsvReader::GuessSeparator(text));
  CCsvRow row;
  int from = 0, to = 0;
  while (reader.Next(row)) {
    const std::string section = DrivvoSection(row);
    if (section.empty()) continue;
    if (from > 0) {
      to = row.line;
      break;
    }
    if (section == "refuelling" || section == "refueling") from = row.line + 1;
  }
  if (from == 0) return std::string(text);  // a plain table
  std::string table;
  int line = 1;
  std::size_t pos = 0;
  while (pos < text.size() && (to == 0 || line < to)) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size() - 1;
    if (line >= from)
      table.append(text.substr(pos, end + 1 - pos));
    else
      table += '\n';
    pos = end + 1;
    ++line;
  }
  return table;
}

CColumnMapping CImportFormat::LayoutMapping(std::string_view text, const CImportOptions& options) {
  // A table that is the whole text is not copied.
  CColumnMapping m = CGenericCsvReader::Suggest(
      OtherLayout(text).empty() ? text : std::string_view(TableText(text)));
  const char separator = m.separator, decimal = m.decimal;
  static_cast<CImportOptions&>(m) = options;
  if (m.separator == 0) m.separator = separator;
  if (m.decimal == 0) m.decimal = decimal;
  return m;
}

CImportFile CImportFormat::ReadInto(std::string_view text, ImportFormat format,
                                    const CColumnMapping& mapping, CImportSink& sink) {
  // A text file holds no zero bytes; a profile, a picture or a packed file does.
  if (text.find('\0') != std::string_view::npos) {
    throw CImportError(MOTLOG_TEXT("Motlog", "The file is not a text file of records (CSV)."));
  }
  const std::optional<ImportFormat> actual = Recognise(text);
  const std::string other = OtherLayout(text);
  if (format != ImportFormat::generic && ((actual && *actual != format) || !other.empty())) {
    throw CImportError(
        {MOTLOG_TEXT("Motlog", "The file is not a %1 export: it looks like a %2 export."),
         {CMessageText::Value(DisplayName(format)),
          CMessageText::Value(actual ? DisplayName(*actual) : other)}});
  }
  CSteps steps(sink);
  CImportFile file;
  switch (format) {
    case ImportFormat::fuelio:
      file = CFuelioReader::Read(text, mapping, steps);
      break;
    case ImportFormat::lubeLogger:
      file = CLubeLoggerReader::Read(text, mapping, steps);
      break;
    case ImportFormat::fuelly:
      file = CFuellyReader::Read(text, mapping, steps);
      break;
    case ImportFormat::motlog:
      file = CMotlogCsvReader::Read(text, mapping, steps);
      break;
    case ImportFormat::generic:
      // Only a file of another layout needs its table cut out.
      file = other.empty() ? CGenericCsvReader::Read(text, mapping, steps)
                           : CGenericCsvReader::Read(TableText(text), mapping, steps);
      if (!other.empty()) file.format = other;
      if (other == "Drivvo") {
        file.problems.push_back(
            {0,
             MOTLOG_TEXT("Motlog",
                         "a Drivvo export: its fill-ups are read as a CSV file, with the columns "
                         "its header names"),
             true});
      }
      break;
  }
  steps.TellNotesCut(file);
  std::stable_sort(
      file.problems.begin(), file.problems.end(),
      [](const CImportProblem& a, const CImportProblem& b) { return a.line < b.line; });
  if (steps.Count() == 0) {
    // Never a new profile or an import of nothing that says it worked.
    const auto left = std::find_if(file.problems.begin(), file.problems.end(),
                                   [](const CImportProblem& p) { return p.LeavesRowOut(); });
    if (left == file.problems.end()) {
      throw CImportError(MOTLOG_TEXT("Motlog", "The file holds no records."));
    }
    throw CImportError({MOTLOG_TEXT("Motlog", "No row of the file can be read; line %1: %2"),
                        {CMessageText::Value(left->line), left->reason}},
                       std::move(file.problems));
  }
  steps.Finish(file);
  std::stable_sort(
      file.problems.begin(), file.problems.end(),
      [](const CImportProblem& a, const CImportProblem& b) { return a.line < b.line; });
  return file;
}

CImportFile CImportFormat::Read(std::string_view text, ImportFormat format,
                                const CColumnMapping& mapping) {
  CEntryList list;
  CImportFile file = ReadInto(text, format, mapping, list);
  file.entries = std::move(list.entries);
  return file;
}

CImportRecords CImportFormat::ReadRecords(std::string_view text, ImportFormat format,
                                          const CColumnMapping& mapping, const CarOf& carOf) {
  CImportRecords read;
  CRecordList list(read, carOf);
  read.file = ReadInto(text, format, mapping, list);
  return read;
}

std::pair<ImportFormat, CColumnMapping> CImportFormat::Choose(std::string_view text,
                                                              const CImportOptions& options) {
  CColumnMapping mapping;
  static_cast<CImportOptions&>(mapping) = options;
  if (const std::optional<ImportFormat> format = Recognise(text)) return {*format, mapping};
  const std::string other = OtherLayout(text);
  if (other.empty()) {
    throw CImportError(MOTLOG_TEXT("Motlog",
                                   "The file is not an export of Fuelio, LubeLogger or Fuelly; "
                                   "read it as a generic CSV file with its columns mapped."));
  }
  mapping = LayoutMapping(text, options);
  if (mapping.date < 0) {
    throw CImportError(
        {MOTLOG_TEXT("Motlog",
                     "The file looks like a %1 export, whose columns Motlog cannot tell: read it "
                     "as a generic CSV file with its columns mapped."),
         {CMessageText::Value(other)}});
  }
  return {ImportFormat::generic, mapping};
}

CImportFile CImportFormat::Read(std::string_view text, const CImportOptions& options) {
  const auto [format, mapping] = Choose(text, options);
  return Read(text, format, mapping);
}

CImportRecords CImportFormat::ReadRecords(std::string_view text, const CImportOptions& options,
                                          const CarOf& carOf) {
  const auto [format, mapping] = Choose(text, options);
  return ReadRecords(text, format, mapping, carOf);
}

std::string CImportFormat::ReadFile(const CString& path) {
  // A pipe or a device could make the reader wait or read without end.
  struct stat st {};
  if (::stat(CFile::NativePath(path).c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    throw CImportError({MOTLOG_TEXT("Motlog", "cannot open %1: not a regular file"),
                        {CMessageText::Value(path.ToUtf8())}});
  }
  if (st.st_size > 0 && static_cast<std::uint64_t>(st.st_size) > kMaxFileBytes) {
    constexpr std::uint64_t kMiB = 1u << 20;
    const std::uint64_t size = (static_cast<std::uint64_t>(st.st_size) + kMiB - 1) / kMiB;
    throw CImportError(
        {MOTLOG_TEXT("Motlog",
                     "The file is too large to import (%1 MiB): the import reads files of up to "
                     "%2 MiB."),
         {CMessageText::Value(std::to_string(size)),
          CMessageText::Value(std::to_string(kMaxFileBytes / kMiB))}});
  }
  // Read straight into the text: a large file is never held twice.
  std::string text;
  std::string error;
  if (!CFile::ReadAll(path, text, &error, kMaxFileBytes)) {
    throw CImportError(CMessageText::Value(error));
  }
  return text;
}
