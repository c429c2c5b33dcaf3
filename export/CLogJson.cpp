#include "CLogJson.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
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

  void Text(std::string_view key, const CString& value) {
    Key(key);
    m_text += '"';
    Escaped(value);
    m_text += '"';
  }
  void Date(std::string_view key, CTime value) {
    Key(key);
    m_text += '"';
    CValueText::AppendIsoDate(m_text, value);
    m_text += '"';
  }
  // Every float as the shortest text that reads back to it; null when it is
  // not finite, since JSON has no such number.
  void Number(std::string_view key, float value) {
    Key(key);
    if (!std::isfinite(value)) {
      m_text += "null";
      return;
    }
    Chars([value](char* first, char* last) { return std::to_chars(first, last, value).ptr; });
  }
  void Integer(std::string_view key, long long value) {
    Key(key);
    Chars([value](char* first, char* last) { return std::to_chars(first, last, value).ptr; });
  }
  void Flag(std::string_view key, bool value) {
    Key(key);
    m_text += value ? "true" : "false";
  }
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
  void Escaped(const CString& text) {
    m_utf8.clear();
    text.AppendUtf8To(m_utf8);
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
  w.Text("name", p.GetName());
  w.Text("make", p.GetMake());
  w.Text("model", p.GetModel());
  w.Number("year", p.GetYear());
  w.Text("vin", p.GetVIN());
  w.Date("purchaseDate", p.GetPurchaseDate());
  w.Text("dealership", p.GetDealership());
  w.Number("originalOdometer", p.GetOriginalOdometer());
  w.EndObject();
}

// The record's common fields, then those of its kind (taken from its class,
// never from a stored code).
void Record(Writer& w, int index, const CRecordBase& record) {
  const auto* fuel = dynamic_cast<const CFuelMileageRecord*>(&record);
  const auto* service = dynamic_cast<const CMaintenanceRecord*>(&record);
  w.BeginObject(2);
  w.Integer("index", index);
  w.Key("type");
  w.Raw(fuel ? "\"fuel\"" : "\"maintenance\"");
  w.Date("date", record.GetDate());
  w.Number("odometer", record.GetOdometer());
  w.Number("cost", record.GetCost());
  w.Text("note", record.GetNote());
  if (fuel) {
    w.Number("quantity", fuel->GetQuantity());
    w.Number("startOdometer", fuel->GetStartOdometer());
    w.Flag("startUnknown", fuel->IsStartUnknown() != 0);
    w.Text("conditions", fuel->GetConditions());
    w.Integer("flags", fuel->GetFlags());
    w.Number("economy", fuel->GetEconomy());
  }
  if (service) {
    w.Text("item", service->GetItem());
    w.Text("shop", service->GetShop());
    w.Number("laborCost", service->GetLaborCost());
    w.Number("partsCost", service->GetPartsCost());
    w.Date("nextServiceDate", service->GetNextServiceDate());
    w.Number("nextServiceOdometer", service->GetNextOdometer());
    w.Integer("warrantyLength", service->GetWarrantyLength());
    w.Text("warrantyText", service->GetWarrantyText());
    w.Flag("appointmentRequested", service->GetAppointment() != 0);
    w.Integer("appointmentId", service->GetAppointmentOid());
    w.Integer("taskId", service->GetTaskOid());
    w.Flag("taskRequested", service->IsTaskRequested() != 0);
    w.Flag("taskArmed", service->IsTaskArmed() != 0);
    w.Integer("flags", service->GetFlags());
  }
  w.EndObject();
}

void Figures(Writer& w, CMotlogord& log) {
  w.BeginObject(1);
  w.Number("maxOdometer", log.GetMaxOdometer());
  w.Number("economy", log.GetEconomy());
  w.Number("fuelPerMonth", log.GetFuelPerMonth());
  w.Number("totalPerMonth", log.GetTotalPerMonth());
  w.Number("totalCost", log.GetTotalCost());
  w.Number("costPerDistance", log.GetCostPerDistance());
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
  w.Raw("\n}\n");
  w.Flush();
}
