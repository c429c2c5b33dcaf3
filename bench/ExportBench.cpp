// The log for other programs at every size a user can reach: `show --json`
// beside its floors, the tightest plain writer of the same JSON (the whole
// text made in one buffer from the records, then written) and the same bytes
// written alone; `csv` beside its floor, a tight loop over the records that
// writes the same bytes, and its bytes written alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>

#include "CLogExport.h"
#include "CRecordFields.h"
#include "CValueText.h"
#include "LogGenerator.h"

namespace {
// The export prints dates as text, so the time zone is fixed before the log is made or read; tzset
// makes the C library take up the new value.
CMotlogord& Log(int records) {
  setenv("TZ", "UTC", 1);
  tzset();
  return SharedLog(records);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int records : {1000, 10000, 100000, 1000000}) b->Arg(records);
  b->Unit(benchmark::kMillisecond);
}

// The floor's writer: the tightest plain writer of the same JSON. One
// buffer with room made ahead, numbers printed straight into it by
// std::to_chars, texts escaped from UTF-16 straight into it, the same field
// tables walked for the records' members.
class Tight {
 public:
  explicit Tight(std::ostream& out) : m_out(out) {}
  // Hands the text made so far to the stream once it fills a mebibyte, so
  // that the buffer stays in the cache, as the command's does.
  void Spill() {
    if (m_at - m_text.data() >= (1 << 20)) Flush();
  }
  void Flush() {
    m_out.write(m_text.data(), m_at - m_text.data());
    m_at = m_text.data();
  }
  // Room for `n` more bytes.
  void Room(std::size_t n) {
    const std::size_t used = static_cast<std::size_t>(m_at - m_text.data());
    if (m_text.size() - used >= n) return;
    m_text.resize(std::max(2 * m_text.size(), used + n + (1 << 16)));
    m_at = m_text.data() + used;
  }
  void Raw(std::string_view s) {
    Room(s.size());
    std::memcpy(m_at, s.data(), s.size());
    m_at += s.size();
  }
  void Open(int depth) {
    Raw("{");
    m_depth = depth + 1;
    m_first = true;
  }
  void Close() {
    Room(2 * static_cast<std::size_t>(m_depth) + 2);
    *m_at++ = '\n';
    for (int i = 1; i < m_depth; ++i) {
      *m_at++ = ' ';
      *m_at++ = ' ';
    }
    *m_at++ = '}';
  }
  void Key(std::string_view key) {
    Room(key.size() + 2 * static_cast<std::size_t>(m_depth) + 8);
    if (!m_first) *m_at++ = ',';
    m_first = false;
    *m_at++ = '\n';
    for (int i = 0; i < m_depth; ++i) {
      *m_at++ = ' ';
      *m_at++ = ' ';
    }
    *m_at++ = '"';
    std::memcpy(m_at, key.data(), key.size());
    m_at += key.size();
    std::memcpy(m_at, "\": ", 3);
    m_at += 3;
  }
  // Members in turn: key, value, key, value...
  void Members() {}
  template <typename T, typename... Rest>
  void Members(std::string_view key, const T& value, const Rest&... rest) {
    Key(key);
    Value(value);
    Members(rest...);
  }
  void Value(float v) {
    if (!std::isfinite(v)) return Raw("null");
    Room(32);
    m_at = CValueText::AppendShortest(m_at, v);
  }
  void Value(long long v) {
    Room(24);
    m_at = std::to_chars(m_at, m_at + 24, v).ptr;
  }
  void Value(double v) { Raw(std::isfinite(v) ? CValueText::Number(v) : "null"); }
  void Value(bool v) { Raw(v ? "true" : "false"); }
  void Value(CTime v) {
    m_date.clear();
    CValueText::AppendIsoDate(m_date, v);
    Room(m_date.size() + 2);
    *m_at++ = '"';
    std::memcpy(m_at, m_date.data(), m_date.size());
    m_at += m_date.size();
    *m_at++ = '"';
  }
  void Value(const CString& v) { Value(std::u16string_view(v.str())); }
  // UTF-8 as CString writes it (a lone surrogate as U+FFFD), escaped as
  // JSON on the way.
  void Value(std::u16string_view text) {
    Room(6 * text.size() + 2);
    *m_at++ = '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
      char32_t c = text[i];
      if (c < 0x80) {
        Ascii(static_cast<char>(c));
        continue;
      }
      if (c < 0x800) {
        *m_at++ = static_cast<char>(0xC0 | (c >> 6));
        *m_at++ = static_cast<char>(0x80 | (c & 0x3F));
        continue;
      }
      if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
          text[i + 1] <= 0xDFFF) {
        c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        *m_at++ = static_cast<char>(0xF0 | (c >> 18));
        *m_at++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        *m_at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *m_at++ = static_cast<char>(0x80 | (c & 0x3F));
        continue;
      }
      if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
      *m_at++ = static_cast<char>(0xE0 | (c >> 12));
      *m_at++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *m_at++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    *m_at++ = '"';
  }

 private:
  void Ascii(char c) {
    static const char kShort[] = "btn\0fr";  // \b \t \n, \v has none, \f \r
    if (c == '"' || c == '\\') {
      *m_at++ = '\\';
      *m_at++ = c;
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      *m_at++ = c;
    } else if (c >= '\b' && c <= '\r' && kShort[c - '\b'] != '\0') {
      *m_at++ = '\\';
      *m_at++ = kShort[c - '\b'];
    } else {
      static const char kHex[] = "0123456789abcdef";
      std::memcpy(m_at, "\\u00", 4);
      m_at[4] = kHex[(c >> 4) & 0xF];
      m_at[5] = kHex[c & 0xF];
      m_at += 6;
    }
  }

  std::ostream& m_out;
  std::string m_text = std::string((1 << 20) + (1 << 16), '\0');
  char* m_at = m_text.data();
  std::string m_date;
  int m_depth = 0;
  bool m_first = true;
};

void TightJson(CMotlogord& log, std::ostream& out) {
  Tight t(out);
  t.Raw("{\n  \"profile\": ");
  const CCarProfile& car = *log.GetProfile();
  t.Open(1);
  t.Members("name", car.GetName(), "make", car.GetMake(), "model", car.GetModel(), "year",
            car.GetYear(), "vin", car.GetVIN(), "purchaseDate", car.GetPurchaseDate(),
            "dealership", car.GetDealership(), "originalOdometer", car.GetOriginalOdometer());
  t.Close();
  t.Raw(",\n  \"records\": ");
  const int count = log.GetRecordCount();
  t.Raw(count == 0 ? "[]" : "[");
  for (int i = 0; i < count; ++i) {
    const CRecordBase& r = *log.GetRecord(i);
    t.Raw(i == 0 ? "\n    " : ",\n    ");
    t.Open(2);
    t.Members("index", static_cast<long long>(i));
    const DWORD kind = CRecordFields::KindOf(r);
    t.Key("type");
    t.Raw("\"");
    t.Raw(CRecordFields::KindName(kind));
    t.Raw("\"");
    for (const CRecordField& field : CRecordFields::Of(kind)) {
      if ((field.outputs & CRecordField::json) == 0) continue;
      t.Key(field.name);
      field.VisitValue(r, [&t](const auto& value) { t.Value(value); });
    }
    t.Close();
    t.Spill();
  }
  if (count != 0) t.Raw("\n  ]");
  t.Raw(",\n  \"figures\": ");
  t.Open(1);
  t.Members("maxOdometer", log.GetMaxOdometer(), "economy", log.GetEconomy(), "fuelPerMonth",
            log.GetFuelPerMonth(), "totalPerMonth", log.GetTotalPerMonth(), "totalCost",
            log.GetTotalCost(), "costPerDistance", log.GetCostPerDistance());
  t.Close();
  t.Raw(",\n  \"units\": ");
  t.Open(1);
  const CUserPreferences& prefs = *log.GetPrefs();
  t.Members("distance", prefs.GetDistanceUnits(), "volume", prefs.GetVolumeUnits(), "economyForm",
            prefs.GetEconomyLabel(), "currency", prefs.GetCarCurrency().Name());
  t.Close();
  t.Raw("\n}\n");
  t.Flush();
}

std::string TightJson(CMotlogord& log) {
  std::ostringstream out;
  TightJson(log, out);
  return out.str();
}

// Where the command's standard output goes: a file (in the page cache),
// written from its start again at every run.
class Sink {
 public:
  // mkstemp creates the file and puts the chosen name over the X's in name, so the path is copied
  // back before the stream opens it. The descriptor itself isn't needed.
  Sink() : m_path(std::filesystem::temp_directory_path() / "motlog-bench-json-XXXXXX") {
    std::string name = m_path.string();
    const int fd = mkstemp(name.data());
    if (fd >= 0) close(fd);
    m_path = name;
    m_out.open(m_path, std::ios::binary);
  }
  ~Sink() {
    m_out.close();
    std::filesystem::remove(m_path);
  }
  std::ostream& Rewound() {
    // Going back to the start makes each run overwrite the same bytes, so the file doesn't grow
    // with the number of runs. The seek also flushes what the run before left in the stream's
    // buffer.
    m_out.seekp(0);
    return m_out;
  }

 private:
  std::filesystem::path m_path;
  std::ofstream m_out;
};

// Meant for after the timed loop, when iterations() has its final count. The throughput is that
// count times the size of one output.
void Counters(benchmark::State& state, const CMotlogord& log, std::size_t bytes) {
  state.counters["records"] = log.GetRecordCount();
  state.counters["output_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

// What `show --json` does once the profile is read.
void BM_ShowJson(benchmark::State& state) {
  CMotlogord& log = Log(static_cast<int>(state.range(0)));
  Sink sink;
  for (auto _ : state) CLogExport::WriteTree(log, CTreePrinter::json, sink.Rewound());
  Counters(state, log, TightJson(log).size());
}
BENCHMARK(BM_ShowJson)->Apply(Sizes);

// A floor's loop: `plain` makes the text that `command` writes, and the
// floor is refused unless its bytes are the command's.
template <typename Command, typename Plain>
void RunFloor(benchmark::State& state, Command command, Plain plain, const char* refusal) {
  CMotlogord& log = Log(static_cast<int>(state.range(0)));
  std::ostringstream written;
  command(log, written);
  if (written.str() != plain(log)) {
    state.SkipWithError(refusal);
    return;
  }
  Sink sink;
  for (auto _ : state) {
    const std::string text = plain(log);
    sink.Rewound().write(text.data(), static_cast<std::streamsize>(text.size()));
  }
  Counters(state, log, written.str().size());
}

// Floor: the tight writer, into the same sink in pieces as the command
// writes, refused unless its bytes are the command's.
void BM_ShowJsonFloor(benchmark::State& state) {
  CMotlogord& log = Log(static_cast<int>(state.range(0)));
  std::ostringstream written;
  CLogExport::WriteTree(log, CTreePrinter::json, written);
  if (written.str() != TightJson(log)) {
    state.SkipWithError("the tight writer's JSON differs from the command's");
    return;
  }
  Sink sink;
  for (auto _ : state) TightJson(log, sink.Rewound());
  Counters(state, log, written.str().size());
}
BENCHMARK(BM_ShowJsonFloor)->Apply(Sizes);

// Floor of any writer: the finished bytes written alone.
void BM_ShowJsonBytes(benchmark::State& state) {
  CMotlogord& log = Log(static_cast<int>(state.range(0)));
  const std::string json = TightJson(log);
  Sink sink;
  for (auto _ : state) sink.Rewound().write(json.data(), static_cast<std::streamsize>(json.size()));
  Counters(state, log, json.size());
}
BENCHMARK(BM_ShowJsonBytes)->Apply(Sizes);
// What `csv` does once the profile is read.
void BM_Csv(benchmark::State& state) {
  CMotlogord& log = Log(static_cast<int>(state.range(0)));
  Sink sink;
  for (auto _ : state) CLogExport::WriteCsv(log, RECORD_ALL, sink.Rewound());
  std::ostringstream csv;
  CLogExport::WriteCsv(log, RECORD_ALL, csv);
  Counters(state, log, csv.str().size());
}
BENCHMARK(BM_Csv)->Apply(Sizes);

// Floor: a tight loop over the records that writes the same bytes: each
// column's value appended to one string as it comes (to_chars, the date's
// digits, UTF-8 and the quotes of a text), then written.
std::string PlainCsv(const CMotlogord& log) {
  std::string s;
  const auto quoted = [&s](const std::string& utf8) {
    if (utf8.find_first_of(",\"\r\n") == std::string::npos) {
      s += utf8;
      return;
    }
    s += '"';
    for (const char c : utf8) {
      if (c == '"') s += '"';
      s += c;
    }
    s += '"';
  };
  const auto number = [&s](auto value) {
    char buffer[32];
    if constexpr (std::is_floating_point_v<decltype(value)>) {
      s.append(buffer, CValueText::AppendShortest(buffer, value));
    } else {
      s.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    }
  };
  // The columns before the currency's (the shared ones first) and the
  // computed ones after it.
  std::vector<std::pair<DWORD, const CRecordField*>> columns, end;
  s += "index,type";
  for (const DWORD kind : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    for (const CRecordField& field : CRecordFields::Of(kind)) {
      if ((field.outputs & CRecordField::csv) == 0 || (field.shared && kind != RECORD_FUEL)) {
        continue;
      }
      columns.emplace_back(field.shared ? RECORD_ALL : kind, &field);
    }
  }
  std::stable_partition(columns.begin(), columns.end(),
                        [](const auto& column) { return column.first == RECORD_ALL; });
  for (const DWORD kind : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    for (const CRecordField& field : CRecordFields::Of(kind)) {
      if ((field.outputs & CRecordField::csvEnd) != 0) end.emplace_back(kind, &field);
    }
  }
  const auto names = [&s](const auto& list) {
    for (const auto& column : list) {
      s += ',';
      s += column.second->name;
    }
  };
  names(columns);
  s += ",currency";
  names(end);
  s += "\r\n";
  const CCurrency currency = log.GetPrefs()->GetCarCurrency();
  const std::string code = (currency.code.IsEmpty() ? currency.symbol : currency.code).ToUtf8();
  const auto cells = [&](const auto& list, const CRecordBase& record, DWORD kind) {
    for (const auto& [of, field] : list) {
      s += ',';
      if (of != RECORD_ALL && of != kind) continue;
      const bool computed = (field->outputs & CRecordField::csvEnd) != 0;
      field->VisitValue(record, COverloaded{
                                    [&](std::u16string_view text) {
                                      std::string utf8;
                                      CString::AppendUtf8(text, utf8);
                                      quoted(utf8);
                                    },
                                    [&](float value) {
                                      if (std::isfinite(value)) {
                                        number(value);
                                      } else if (!computed) {
                                        s += "\u2013";
                                      }
                                    },
                                    [&](long long value) { number(value); },
                                    [&](bool flag) { s += flag ? "true" : "false"; },
                                    [&](CTime date) { s += CValueText::LocalDate(date); },
                                });
    }
  };
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase& record = *log.GetRecord(i);
    const DWORD kind = CRecordFields::KindOf(record);
    number(i);
    s += kind == RECORD_FUEL ? ",fuel" : ",maintenance";
    cells(columns, record, kind);
    s += ',';
    quoted(code);
    cells(end, record, kind);
    s += "\r\n";
  }
  return s;
}

// The floor's loop.
void BM_CsvFloor(benchmark::State& state) {
  RunFloor(
      state,
      [](CMotlogord& log, std::ostream& out) { CLogExport::WriteCsv(log, RECORD_ALL, out); },
      PlainCsv, "the plain loop's CSV differs from the command's");
}
BENCHMARK(BM_CsvFloor)->Apply(Sizes);

// The finished bytes written alone.
void BM_CsvBytes(benchmark::State& state) {
  CMotlogord& log = Log(static_cast<int>(state.range(0)));
  std::ostringstream out;
  CLogExport::WriteCsv(log, RECORD_ALL, out);
  const std::string csv = out.str();
  Sink sink;
  for (auto _ : state) sink.Rewound().write(csv.data(), static_cast<std::streamsize>(csv.size()));
  Counters(state, log, csv.size());
}
BENCHMARK(BM_CsvBytes)->Apply(Sizes);
}  // namespace
