// The log for other programs at every size a user can reach: `show --json`
// beside its floors, a plain direct writer of the same JSON (the whole text
// made in one string from the records, then written) and the same bytes
// written alone; `csv` beside its floor, a tight loop over the records that
// writes the same bytes, and its bytes written alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "CLogExport.h"
#include "CRecordFields.h"
#include "CValueText.h"
#include "LogGenerator.h"

namespace {
CMotlogord& Log(int records) {
  setenv("TZ", "UTC", 1);
  tzset();
  return SharedLog(records);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int records : {1000, 10000, 100000, 1000000}) b->Arg(records);
  b->Unit(benchmark::kMillisecond);
}

// The floor's writer: each member appended in turn, texts through UTF-8 and
// a plain escape loop.
struct Plain {
  std::string s;
  bool first = true;
  std::string indent;

  void Key(const char* key) {
    s += first ? "\n" : ",\n";
    first = false;
    s += indent;
    s += '"';
    s += key;
    s += "\": ";
  }
  void Str(const char* key, const std::string& utf8) {
    Key(key);
    s += '"';
    for (const char c : utf8) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        s += '\\';
        s += c;
      } else if (u >= 0x20) {
        s += c;
      } else if (c == '\n') {
        s += "\\n";
      } else if (c == '\r') {
        s += "\\r";
      } else if (c == '\t') {
        s += "\\t";
      } else if (c == '\b') {
        s += "\\b";
      } else if (c == '\f') {
        s += "\\f";
      } else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\u%04x", u);
        s += hex;
      }
    }
    s += '"';
  }
  void Str(const char* key, const CString& text) { Str(key, text.ToUtf8()); }
  void Num(const char* key, float value) {
    Key(key);
    s += std::isfinite(value) ? CValueText::Float(value) : "null";
  }
  void Int(const char* key, long long value) {
    Key(key);
    s += std::to_string(value);
  }
  void Bool(const char* key, bool value) {
    Key(key);
    s += value ? "true" : "false";
  }
  void Open(const char* in) {
    s += "{";
    indent = in;
    first = true;
  }
  void Close(const char* out) {
    s += "\n";
    s += out;
    s += "}";
  }
};

std::string PlainJson(CMotlogord& log) {
  Plain p;
  p.s = "{\n  \"profile\": ";
  const CCarProfile& car = *log.GetProfile();
  p.Open("    ");
  p.Str("name", car.GetName());
  p.Str("make", car.GetMake());
  p.Str("model", car.GetModel());
  p.Num("year", car.GetYear());
  p.Str("vin", car.GetVIN());
  p.Str("purchaseDate", CValueText::IsoDate(car.GetPurchaseDate()));
  p.Str("dealership", car.GetDealership());
  p.Num("originalOdometer", car.GetOriginalOdometer());
  p.Close("  ");
  p.s += ",\n  \"records\": [";
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase& r = *log.GetRecord(i);
    p.s += i == 0 ? "\n    " : ",\n    ";
    p.Open("      ");
    p.Int("index", i);
    const DWORD kind = CRecordFields::KindOf(r);
    p.Str("type", std::string(CRecordFields::KindName(kind)));
    for (const CRecordField& field : CRecordFields::Of(kind)) {
      if ((field.outputs & CRecordField::json) == 0) continue;
      const char* key = field.name;
      field.VisitValue(
          r, COverloaded{[&](std::u16string_view v) { p.Str(key, CString(v)); },
                         [&](float v) { p.Num(key, v); }, [&](long long v) { p.Int(key, v); },
                         [&](bool v) { p.Bool(key, v); },
                         [&](CTime v) { p.Str(key, CValueText::IsoDate(v)); }});
    }
    p.Close("    ");
  }
  p.s += log.GetRecordCount() == 0 ? "]" : "\n  ]";
  p.s += ",\n  \"figures\": ";
  p.Open("    ");
  p.Num("maxOdometer", log.GetMaxOdometer());
  p.Num("economy", log.GetEconomy());
  p.Num("fuelPerMonth", log.GetFuelPerMonth());
  p.Num("totalPerMonth", log.GetTotalPerMonth());
  p.Num("totalCost", log.GetTotalCost());
  p.Num("costPerDistance", log.GetCostPerDistance());
  p.Close("  ");
  p.s += "\n}\n";
  return p.s;
}

// Where the command's standard output goes: a file (in the page cache),
// written from its start again at every run.
class Sink {
 public:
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
    m_out.seekp(0);
    return m_out;
  }

 private:
  std::filesystem::path m_path;
  std::ofstream m_out;
};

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
  Counters(state, log, PlainJson(log).size());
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

// Floor: the plain direct writer.
void BM_ShowJsonFloor(benchmark::State& state) {
  RunFloor(
      state,
      [](CMotlogord& log, std::ostream& out) {
        CLogExport::WriteTree(log, CTreePrinter::json, out);
      },
      PlainJson, "the plain writer's JSON differs from the command's");
}
BENCHMARK(BM_ShowJsonFloor)->Apply(Sizes);

// Floor of any writer: the finished bytes written alone.
void BM_ShowJsonBytes(benchmark::State& state) {
  CMotlogord& log = Log(static_cast<int>(state.range(0)));
  const std::string json = PlainJson(log);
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
    s.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
  };
  std::vector<std::pair<DWORD, const CRecordField*>> columns;
  s += "index,type";
  for (const DWORD kind : {RECORD_FUEL, RECORD_MAINTENANCE}) {
    for (const CRecordField& field : CRecordFields::Of(kind)) {
      if ((field.outputs & CRecordField::csv) == 0 || (field.shared && kind != RECORD_FUEL)) {
        continue;
      }
      columns.emplace_back(field.shared ? RECORD_ALL : kind, &field);
      s += ',';
      s += field.name;
    }
  }
  std::stable_partition(columns.begin(), columns.end(),
                        [](const auto& column) { return column.first == RECORD_ALL; });
  s += ",currency\r\n";
  const CCurrency currency = log.GetPrefs()->GetCarCurrency();
  const std::string code = (currency.code.IsEmpty() ? currency.symbol : currency.code).ToUtf8();
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase& record = *log.GetRecord(i);
    const DWORD kind = CRecordFields::KindOf(record);
    number(i);
    s += kind == RECORD_FUEL ? ",fuel" : ",maintenance";
    for (const auto& [of, field] : columns) {
      s += ',';
      if (of != RECORD_ALL && of != kind) continue;
      field->VisitValue(record, COverloaded{
                                    [&](std::u16string_view text) {
                                      std::string utf8;
                                      CString::AppendUtf8(text, utf8);
                                      quoted(utf8);
                                    },
                                    [&](float value) {
                                      if (std::isfinite(value)) {
                                        number(value);
                                      } else {
                                        s += "\u2013";
                                      }
                                    },
                                    [&](long long value) { number(value); },
                                    [&](bool flag) { s += flag ? "true" : "false"; },
                                    [&](CTime date) { s += CValueText::LocalDate(date); },
                                });
    }
    s += ',';
    quoted(code);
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
