/*
 * Reads the program's own CSV back into entries, guided by the field descriptions in
 * CRecordFields. The header must begin with six fixed names; further columns are matched by name.
 * For each kind of record the fields that can be set are paired with their columns once, and every
 * row of that kind runs through that list. A value that cannot be read fails its whole row, which
 * is reported while the others go on to the sink. The format is fixed, so of the options only the
 * units are used.
 */
#include "CMotlogCsvReader.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "CRecordFields.h"
#include "CRowReader.h"

namespace {
using V = CImportValues;

// The writer's "YYYY-MM-DD HH:MM:SS" in local time, also the first moment
// the program can store (1970-01-01 00:00 UTC, an evening of 1969 west of
// UTC): it reads back only if it names that moment again.
std::optional<CTime> LocalDate(std::string_view text, CLocalTimes& times) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  // Gives -1 at the first character that is no digit. It does not check the length, so the size
  // must be tested before it is called.
  const auto digits = [&](std::size_t at, std::size_t count) {
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
      if (text[i] < '0' || text[i] > '9') return -1;
      value = value * 10 + (text[i] - '0');
    }
    return value;
  };
  // The size comes first because && stops there, which keeps the indexes below inside the text.
  if (text.size() == 19 && text[4] == '-' && text[7] == '-' && text[10] == ' ' &&
      text[13] == ':' && text[16] == ':' && digits(0, 4) >= 0 && digits(5, 2) >= 0 &&
      digits(8, 2) >= 0 && digits(11, 2) >= 0 && digits(14, 2) >= 0 && digits(17, 2) >= 0) {
    // As the writer writes it.
    y = digits(0, 4), mo = digits(5, 2), d = digits(8, 2);
    h = digits(11, 2), mi = digits(14, 2), s = digits(17, 2);
  } else {
    char tail = 0;
    // Takes shorter parts such as "2024-1-5 9:05:00". Exactly six conversions means that nothing
    // follows the seconds; a seventh would be a trailing character in `tail`.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi,
                    &s, &tail) != 6) {
      return std::nullopt;
    }
  }
  // Only rough bounds: day 31 passes in every month, and "2024-02-31" is left to the comparison
  // below.
  if (y < 1969 || y > 2106 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59) {
    return std::nullopt;
  }
  const CTime date = times.Moment(y, mo, d, h, mi, s);
  // A day that does not exist, or an hour skipped when the clocks go forward, cannot come back
  // with the same fields and is refused.
  const CLocalTimes::Fields f = times.FieldsOf(date);
  if (f.year != y || f.month != mo || f.day != d || f.hour != h || f.minute != mi ||
      f.second != s) {
    return std::nullopt;
  }
  return date;
}

// A text the writer began with an apostrophe, so that a spreadsheet shows
// it as text, without it.
CString Unguarded(CString text) {
  const std::u16string& s = text.str();
  // The apostrophe goes only before one of the listed characters: "'=A1" becomes "=A1", while
  // "'tis" keeps its own.
  if (s.size() >= 2 && s[0] == u'\'' &&
      std::u16string_view(u"=+-@\t\r").find(s[1]) != std::u16string_view::npos) {
    return text.Mid(1);
  }
  return text;
}

// A number as the program's own CSV holds it; also with an exponent
// ("1e+05"), as earlier versions wrote a round number.
std::optional<double> NumberAsWritten(std::string_view text) {
  // Number refuses a text with an 'e', so "1e+05" falls through to the general form below and
  // gives 100000.
  if (const std::optional<double> n = V::Number(text)) return n;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", which must not get into a record.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// The value of `field` in `text`; false with the row failed when it is none.
bool ReadValue(const CRecordField& field, std::string_view text, CRowReader& r,
               CLocalTimes& times, CImportValue& value) {
  value.field = &field;
  // A case returns true once its value is stored; a break leads to the failure at the end. Only a
  // text may be empty: an empty cell of another type fails the row.
  switch (field.value) {
    case CFieldValue::text:
      value.text = Unguarded(V::Text(text));
      return true;
    case CFieldValue::number:
      // Any sign, as the program stores it; nothing beyond what a float keeps.
      if (const std::optional<double> n = NumberAsWritten(text);
          n && !text.empty() && *n >= -kMaxAmount && *n <= kMaxAmount) {
        value.number = *n;
        return true;
      }
      break;
    case CFieldValue::integer: {
      // All of the text must be digits that fit 32 bits without a sign, 0 to 4294967295; "12x"
      // stops before the end and is refused.
      const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value.integer);
      if (ec == std::errc() && end == text.data() + text.size() && !text.empty() &&
          value.integer >= 0 && value.integer <= 0xFFFFFFFFll) {
        return true;
      }
      break;
    }
    case CFieldValue::flag:
      // Only these two spellings in small letters count, unlike the looser CImportValues::Flag.
      if (text == "true" || text == "false") {
        value.flag = text == "true";
        return true;
      }
      break;
    case CFieldValue::date:
      if (const std::optional<CTime> date = LocalDate(text, times)) {
        value.date = *date;
        return true;
      }
      break;
  }
  r.Fail({MOTLOG_TEXT("Motlog", "the %1 %2 cannot be read"),
          {CMessageText::Value(field.name), Shown(text)}});
  return false;
}

// A field counts only if it is marked for the CSV and has at least one setter; a column that is
// merely written out is passed over on reading.
bool Settable(const CRecordField& field) {
  return (field.outputs & CRecordField::csv) != 0 &&
         (field.setText || field.setNumber || field.setInteger || field.setFlag || field.setDate);
}
}  // namespace

bool CMotlogCsvReader::Recognises(const std::vector<std::string_view>& header) {
  const char* const first[] = {"index", "type", "date", "odometer", "cost", "note"};
  if (header.size() < std::size(first)) return false;
  for (std::size_t i = 0; i < std::size(first); ++i) {
    // Compared exactly, with case, spaces and position. Columns after the sixth are not looked at.
    if (header[i] != first[i]) return false;
  }
  return true;
}

CImportFile CMotlogCsvReader::Read(std::string_view text, const CImportOptions& options,
                                   CImportSink& sink) {
  CImportFile file;
  file.format = "Motlog CSV";
  file.distance = options.distance;
  file.volume = options.volume;
  file.startsGiven = true;
  // The separator is always a comma here, whatever the options say.
  const CCsvTable table = ReadTable(text, ',', file.problems);
  const std::vector<std::string_view>& h = table.header.fields;
  if (!Recognises(h)) {
    throw CImportError(MOTLOG_TEXT(
        "Motlog",
        "The file is not Motlog's CSV: its first line does not begin with index, type, date, "
        "odometer, cost, note."));
  }
  const int type = V::Column(h, {"type"});
  // The fields each kind reads, with their columns, found once.
  struct Read {
    const CRecordField* field;
    int column;
  };
  const auto readOf = [&](DWORD kind) {
    std::vector<Read> reads;
    for (const CRecordField& field : CRecordFields::Of(kind)) {
      const int column = V::Column(h, {field.name});
      // The address of `field` is kept after the loop, so the descriptions CRecordFields::Of gives
      // must outlive this read. A field without a column is left out, so files with fewer columns
      // can still be read.
      if (Settable(field) && column >= 0) reads.push_back({&field, column});
    }
    return reads;
  };
  const std::vector<Read> fuelReads = readOf(RECORD_FUEL);
  const std::vector<Read> serviceReads = readOf(RECORD_MAINTENANCE);
  CLocalTimes times;
  for (const CCsvRow& row : table.rows) {
    CRowReader r(row, '.', &times);
    CImportEntry e;
    e.line = row.line;
    const std::string_view kind = r.Raw(type);
    if (kind == CRecordFields::KindName(RECORD_FUEL)) {
      e.kind = RECORD_FUEL;
    } else if (kind == CRecordFields::KindName(RECORD_MAINTENANCE)) {
      e.kind = RECORD_MAINTENANCE;
    } else {
      file.problems.push_back(
          {row.line,
           {MOTLOG_TEXT("Motlog", "the type %1 is neither fuel nor maintenance"), {Shown(kind)}}});
      continue;
    }
    const std::vector<Read>& reads = e.kind == RECORD_FUEL ? fuelReads : serviceReads;
    e.values.reserve(reads.size());
    for (const Read& read : reads) {
      const CRecordField& field = *read.field;
      const auto column = static_cast<std::size_t>(read.column);
      // Texts as written, spaces and all; the other values trimmed.
      const std::string_view raw = field.value == CFieldValue::text
                                       ? (column < row.fields.size() ? row.fields[column]
                                                                     : std::string_view())
                                       : r.Raw(read.column);
      CImportValue value;
      // Stops at the first bad value. ReadValue has already failed the row, so the missing rest is
      // never stored.
      if (!ReadValue(field, raw, r, times, value)) break;
      e.values.push_back(std::move(value));
    }
    // What the merge and the preview read of every entry.
    for (const CImportValue& v : e.values) {
      const std::string_view name = v.field->name;
      if (name == "date") e.date = v.date;
      if (name == "odometer") e.odometer = v.number;
      if (name == "cost") e.cost = v.number;
      if (name == "quantity") e.quantity = v.number;
      if (name == "startOdometer") e.start = v.number;
      if (name == "startUnknown") e.missed = v.flag;
      if (name == "partialFill") e.partial = v.flag;
    }
    // Asked only of a row that has not failed: the loop may have stopped before the date, and the
    // first reason should stand.
    if (e.date.GetTime() == 0 && !r.Failed()) r.Fail(MOTLOG_TEXT("Motlog", "no date"));
    if (r.Failed()) {
      file.problems.push_back({row.line, r.Reason(), false, e.kind == RECORD_FUEL});
    } else {
      sink.Add(file, std::move(e));
    }
  }
  return file;
}
