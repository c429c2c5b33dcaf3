#include "CImportFormat.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>

#include "CCsvReader.h"
#include "CFile.h"
#include "CFuelioReader.h"
#include "CFuellyReader.h"
#include "CLocaleFormatter.h"
#include "CLubeLoggerReader.h"
#include "CMoneySum.h"
#include "CMotlogCsvReader.h"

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

// The fill-up after each fill-up row left out, in the file's order of time,
// cannot start where the left-out one ended: it gets an unknown start, and
// the user is told so.
void BreakSpansAtRowsLeftOut(CImportFile& file) {
  std::vector<std::size_t> fills;  // the fill-ups, in line order
  for (std::size_t i = 0; i < file.entries.size(); ++i) {
    if (file.entries[i].kind == RECORD_FUEL) fills.push_back(i);
  }
  std::stable_sort(fills.begin(), fills.end(), [&](std::size_t a, std::size_t b) {
    return file.entries[a].line < file.entries[b].line;
  });
  // Fuelio writes the newest first.
  int rising = 0, falling = 0;
  for (std::size_t k = 1; k < fills.size(); ++k) {
    const CTime a = file.entries[fills[k - 1]].date, b = file.entries[fills[k]].date;
    rising += a < b;
    falling += b < a;
  }
  const bool newestFirst = falling > rising;
  std::vector<CImportProblem> notices;
  for (const CImportProblem& p : file.problems) {
    if (!p.fillUp || !p.LeavesRowOut()) continue;
    const auto after =
        std::upper_bound(fills.begin(), fills.end(), p.line,
                         [&](int line, std::size_t i) { return line < file.entries[i].line; });
    const std::size_t* next = nullptr;
    if (!newestFirst && after != fills.end()) next = &*after;
    if (newestFirst && after != fills.begin()) next = &*(after - 1);
    if (next == nullptr) continue;
    CImportEntry& e = file.entries[*next];
    if (e.missed) continue;
    e.missed = true;
    notices.push_back(
        {e.line,
         {MOTLOG_TEXT("Motlog", "an unknown start: the fill-up before it, on line %1, is left out"),
          {CMessageText::Value(p.line)}},
         true});
  }
  file.problems.insert(file.problems.end(), notices.begin(), notices.end());
}

// A stored amount keeps about seven digits (the import takes amounts up to
// 10^9): an amount that would not show as the file gives it is imported
// as near as it can be kept, and the row says so.
void TellAmountsNotKept(CImportFile& file) {
  const int digits = CLocaleFormatter::GetMoneyDigits();
  for (const CImportEntry& e : file.entries) {
    for (const double amount : {e.cost, e.splitCost ? e.parts : 0.0, e.splitCost ? e.labor : 0.0}) {
      if (CMoneySum::IsStoredAsTyped(amount, digits)) continue;
      char given[32];
      char* end = std::to_chars(given, given + sizeof given, amount).ptr;
      CImportProblem notice{
          e.line,
          {MOTLOG_TEXT("Motlog",
                       "the amount %1 cannot be stored as the file gives it: an amount keeps about "
                       "seven digits, so it is stored as %2"),
           {CMessageText::Value(std::string(given, static_cast<std::size_t>(end - given))),
            CMessageText::Value(CMoneySum::ShowStored(amount).ToUtf8())}}};
      notice.notice = true;
      file.problems.push_back(std::move(notice));
    }
  }
}

// Cuts every note longer than the editors take to that length, and says so
// once for the file: the rows stay, their notes lose their ends.
void KeepNotesShort(CImportFile& file) {
  constexpr int kMax = CRecordBase::kMaxNoteLength;
  int cut = 0;
  int firstLine = 0;
  for (CImportEntry& e : file.entries) {
    if (e.note.GetLength() <= kMax) continue;
    // A character of two code units is not cut in half.
    const bool split = e.note[kMax - 1] >= 0xD800 && e.note[kMax - 1] < 0xDC00;
    e.note = e.note.Left(split ? kMax - 1 : kMax);
    if (cut++ == 0) firstLine = e.line;
  }
  if (cut == 0) return;
  file.problems.push_back(
      {0, CMessageText::Counted(
              "%n note is longer than %1 characters and keeps only its first %1 (on line %2).",
              MOTLOG_COUNTED_TEXT("Motlog",
                                  "%n notes are longer than %1 characters and keep only their "
                                  "first %1 (the first of them on line %2)."),
              cut, {CMessageText::Value(kMax), CMessageText::Value(firstLine)})});
}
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
  CColumnMapping m = CGenericCsvReader::Suggest(TableText(text));
  const char separator = m.separator, decimal = m.decimal;
  static_cast<CImportOptions&>(m) = options;
  if (m.separator == 0) m.separator = separator;
  if (m.decimal == 0) m.decimal = decimal;
  return m;
}

CImportFile CImportFormat::Read(std::string_view text, ImportFormat format,
                                const CColumnMapping& mapping) {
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
  CImportFile file;
  switch (format) {
    case ImportFormat::fuelio:
      file = CFuelioReader::Read(text, mapping);
      break;
    case ImportFormat::lubeLogger:
      file = CLubeLoggerReader::Read(text, mapping);
      break;
    case ImportFormat::fuelly:
      file = CFuellyReader::Read(text, mapping);
      break;
    case ImportFormat::motlog:
      file = CMotlogCsvReader::Read(text, mapping);
      break;
    case ImportFormat::generic:
      // Only a file of another layout needs its table cut out.
      file = other.empty() ? CGenericCsvReader::Read(text, mapping)
                           : CGenericCsvReader::Read(TableText(text), mapping);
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
  KeepNotesShort(file);
  std::stable_sort(
      file.problems.begin(), file.problems.end(),
      [](const CImportProblem& a, const CImportProblem& b) { return a.line < b.line; });
  if (file.entries.empty()) {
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
  BreakSpansAtRowsLeftOut(file);
  TellAmountsNotKept(file);
  std::stable_sort(
      file.problems.begin(), file.problems.end(),
      [](const CImportProblem& a, const CImportProblem& b) { return a.line < b.line; });
  return file;
}

CImportFile CImportFormat::Read(std::string_view text, const CImportOptions& options) {
  CColumnMapping mapping;
  static_cast<CImportOptions&>(mapping) = options;
  if (const std::optional<ImportFormat> format = Recognise(text)) {
    return Read(text, *format, mapping);
  }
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
  return Read(text, ImportFormat::generic, mapping);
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
  std::vector<std::uint8_t> bytes;
  std::string error;
  if (!CFile::ReadAll(path, bytes, &error, kMaxFileBytes)) {
    throw CImportError(CMessageText::Value(error));
  }
  return std::string(bytes.begin(), bytes.end());
}
