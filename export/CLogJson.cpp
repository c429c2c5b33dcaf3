#include "CLogJson.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "CMotlogord.h"
#include "CRecordFields.h"
#include "CValueText.h"

namespace {
class Writer {
 public:
  explicit Writer(std::ostream& out) : m_out(out) { m_text.reserve(kPiece + kPiece / 8); }

  // An object at `depth` (two spaces a level): `{`, then its members one a
  // line, one level deeper, then `}` on a line of its own.
  void BeginObject(int depth) {
    m_text += '{';
    m_depth = depth + 1;
    m_first = true;
  }
  void EndObject() {
    m_text += '\n';
    m_text.append(static_cast<std::size_t>(m_depth - 1) * 2, ' ');
    m_text += '}';
  }

  // A member: its key, then its value.
  template <typename T>
  void Member(std::string_view key, const T& value) {
    Key(key);
    Value(value);
  }
  void Value(std::u16string_view text) {
    m_text += '"';
    Escaped(text);
    m_text += '"';
  }
  void Value(const CString& text) { Value(std::u16string_view(text.str())); }
  void Value(CTime date) {
    m_text += '"';
    CValueText::AppendIsoDate(m_text, date);
    m_text += '"';
  }
  // Every float as the shortest text that reads back to it; null when it is
  // not finite, since JSON has no such number.
  void Value(float number) {
    if (!std::isfinite(number)) {
      m_text += "null";
      return;
    }
    Chars([number](char* first, char*) { return CValueText::AppendShortest(first, number); });
  }
  void Value(long long integer) {
    Chars([integer](char* first, char* last) { return std::to_chars(first, last, integer).ptr; });
  }
  // A money figure (an exact sum, CMoneySum) as CValueText::Number writes it.
  void Value(double number) {
    m_text += std::isfinite(number) ? CValueText::Number(number) : "null";
  }
  void Value(bool flag) { m_text += flag ? "true" : "false"; }
  // A member whose value the caller writes next.
  void Key(std::string_view key) {
    m_text += m_first ? "\n" : ",\n";
    m_first = false;
    m_text.append(static_cast<std::size_t>(m_depth) * 2, ' ');
    m_text += '"';
    m_text += key;  // the keys are our own names: nothing to escape
    m_text += "\": ";
  }
  void Raw(std::string_view text) { m_text += text; }

  // Hands a full piece to the stream.
  void Spill() {
    if (m_text.size() >= kPiece) Flush();
  }
  void Flush() {
    m_out.write(m_text.data(), static_cast<std::streamsize>(m_text.size()));
    m_text.clear();
  }

 private:
  static constexpr std::size_t kPiece = 1 << 20;

  template <typename Print>
  void Chars(Print print) {
    char text[48];
    m_text.append(text, print(text, text + sizeof text));
  }

  // UTF-8 of the text (CString::ToUtf8), escaped as JSON: quote, backslash
  // and control characters, the short forms where JSON has them, \u00XX for
  // the others.
  void Escaped(std::u16string_view text) {
    m_utf8.clear();
    CString::AppendUtf8(text, m_utf8);
    for (const char c : m_utf8) {
      if (static_cast<unsigned char>(c) < 0x80) {
        Ascii(c);
      } else {
        m_text += c;
      }
    }
  }

  void Ascii(char c) {
    switch (c) {
      case '"':
        m_text += "\\\"";
        return;
      case '\\':
        m_text += "\\\\";
        return;
      case '\b':
        m_text += "\\b";
        return;
      case '\t':
        m_text += "\\t";
        return;
      case '\n':
        m_text += "\\n";
        return;
      case '\f':
        m_text += "\\f";
        return;
      case '\r':
        m_text += "\\r";
        return;
      default:
        break;
    }
    if (static_cast<unsigned char>(c) >= 0x20) {
      m_text += c;
      return;
    }
    static const char kHex[] = "0123456789abcdef";
    m_text += "\\u00";
    m_text += kHex[(c >> 4) & 0xF];
    m_text += kHex[c & 0xF];
  }

  std::ostream& m_out;
  std::string m_text;
  std::string m_utf8;  // the text being escaped
  int m_depth = 0;
  bool m_first = true;
};

void Profile(Writer& w, const CCarProfile& p) {
  w.BeginObject(1);
  w.Member("name", p.GetName());
  w.Member("make", p.GetMake());
  w.Member("model", p.GetModel());
  w.Member("year", p.GetYear());
  w.Member("vin", p.GetVIN());
  w.Member("purchaseDate", p.GetPurchaseDate());
  w.Member("dealership", p.GetDealership());
  w.Member("originalOdometer", p.GetOriginalOdometer());
  w.EndObject();
}

// The record's fields as its kind's table lists them for the JSON.
void Record(Writer& w, int index, const CRecordBase& record) {
  const DWORD kind = CRecordFields::KindOf(record);
  w.BeginObject(2);
  w.Member("index", static_cast<long long>(index));
  w.Key("type");
  w.Raw("\"");
  w.Raw(CRecordFields::KindName(kind));
  w.Raw("\"");
  for (const CRecordField& field : CRecordFields::Of(kind)) {
    if ((field.outputs & CRecordField::json) == 0) continue;
    w.Key(field.name);
    field.VisitValue(record, [&w](const auto& value) { w.Value(value); });
  }
  w.EndObject();
}

void Figures(Writer& w, CMotlogord& log) {
  w.BeginObject(1);
  w.Member("maxOdometer", log.GetMaxOdometer());
  w.Member("economy", log.GetEconomy());
  w.Member("fuelPerMonth", log.GetFuelPerMonth());
  w.Member("totalPerMonth", log.GetTotalPerMonth());
  w.Member("totalCost", log.GetTotalCost());
  w.Member("costPerDistance", log.GetCostPerDistance());
  w.EndObject();
}

// What the numbers count (CLogTree::Units).
void Units(Writer& w, const CUserPreferences& prefs) {
  w.BeginObject(1);
  w.Member("distance", prefs.GetDistanceUnits());
  w.Member("volume", prefs.GetVolumeUnits());
  w.Member("economyForm", prefs.GetEconomyLabel());
  w.Member("currency", prefs.GetCarCurrency().Name());
  w.EndObject();
}
}  // namespace

void CLogJson::Write(CMotlogord& log, std::ostream& out) {
  Writer w(out);
  w.Raw("{\n  \"profile\": ");
  Profile(w, *log.GetProfile());
  w.Raw(",\n  \"records\": ");
  const int count = log.GetRecordCount();
  w.Raw(count == 0 ? "[]" : "[");
  for (int i = 0; i < count; ++i) {
    w.Raw(i == 0 ? "\n    " : ",\n    ");
    Record(w, i, *log.GetRecord(i));
    w.Spill();
  }
  if (count != 0) w.Raw("\n  ]");
  w.Raw(",\n  \"figures\": ");
  Figures(w, log);
  w.Raw(",\n  \"units\": ");
  Units(w, *log.GetPrefs());
  w.Raw("\n}\n");
  w.Flush();
}
