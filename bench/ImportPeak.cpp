// motlog-importpeak write FORMAT RECORDS OUT: writes a generated log of
// RECORDS records as an export file of FORMAT (motlog, fuelio, fuelly or
// lubelogger), one car whose odometer rises from tank to tank, each row at
// its record's moment.
// motlog-importpeak read [--generic] [--entries] FILE: imports FILE into an
// empty log as motlog-cli import does, also past the import's limit on a
// file's size, and prints the peak memory of the process (its maximum
// resident set). --generic reads it as a generic CSV with the columns its
// header suggests; --entries reads it through a list of every row's entry
// before the records are made (CImportFormat::Read), as the import once did.
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "CFile.h"
#include "CFuelMileageRecord.h"
#include "CImportFormat.h"
#include "CImportMerge.h"
#include "CLogExport.h"
#include "CMaintenanceRecord.h"
#include "LogGenerator.h"
#include "Settings.h"

namespace {
int Usage() {
  std::fprintf(stderr,
               "Usage: motlog-importpeak write motlog|fuelio|fuelly|lubelogger RECORDS OUT\n"
               "       motlog-importpeak read [--generic] [--entries] FILE\n");
  return 1;
}

std::string Quoted(const CString& text) {
  std::string quoted = "\"";
  for (const char c : text.ToUtf8()) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// "YYYY-MM-DD HH:MM:SS" in local time, or the US form "M/D/YYYY HH:MM:SS".
std::string Moment(CTime date, bool us) {
  const std::time_t t = static_cast<std::time_t>(date.GetTime());
  std::tm tm{};
  localtime_r(&t, &tm);
  char text[64];
  if (us) {
    std::snprintf(text, sizeof text, "%d/%d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  } else {
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
  }
  return text;
}

// The rows of one car: a fleet's log driven by one car, its odometer the
// sum of its tanks' distances (below the readers' highest).
template <typename Row>
void EachRecord(const CMotlogord& log, Row row) {
  double odometer = 0;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const CRecordBase& r = *log.GetRecord(i);
    const auto* fuel = dynamic_cast<const CFuelMileageRecord*>(&r);
    if (fuel != nullptr && !fuel->IsStartUnknown()) {
      odometer += std::max(0.0f, fuel->GetOdometer() - fuel->GetStartOdometer());
      if (odometer > 9000000) odometer -= 9000000;
    }
    row(r, fuel, static_cast<long>(odometer));
  }
}

int Write(const std::string& format, int records, const char* out) {
  LogGeneratorOptions options;
  options.records = records;
  const std::unique_ptr<CMotlogord> log = GenerateLog(options);
  std::ofstream file(out, std::ios::binary);
  const auto money = [](float value) { return CString::Format("%.2f", value).ToUtf8(); };
  if (format == "motlog") {
    CLogExport::WriteCsv(*log, RECORD_ALL, file);
  } else if (format == "fuelio") {
    file << "\"## Vehicle\"\n\"Name\",\"DistUnit\",\"FuelUnit\",\"Make\",\"Model\",\"Year\"\n"
            "\"Car\",\"0\",\"0\",\"Make\",\"Model\",\"2008\"\n\"## Log\"\n"
            "\"Data\",\"Odo (km)\",\"Fuel (litres)\",\"Full\",\"Price (optional)\","
            "\"City (optional)\",\"Notes (optional)\",\"Missed\"\n";
    std::ostringstream costs;
    costs << "\"## Costs\"\n\"CostTitle\",\"Date\",\"Odo\",\"Notes\",\"Cost\"\n";
    EachRecord(*log, [&](const CRecordBase& r, const CFuelMileageRecord* fuel, long odometer) {
      if (fuel == nullptr) {
        costs << Quoted(static_cast<const CMaintenanceRecord&>(r).GetItem()) << ",\""
              << Moment(r.GetDate(), false).substr(0, 10) << "\",\"" << odometer << "\","
              << Quoted(r.GetNote()) << ",\"" << money(r.GetCost()) << "\"\n";
        return;
      }
      file << '"' << Moment(r.GetDate(), false) << "\",\"" << odometer << "\",\""
           << fuel->GetQuantity() << "\",\"" << (fuel->IsPartialFill() ? 0 : 1) << "\",\""
           << money(r.GetCost()) << "\"," << Quoted(fuel->GetConditions()) << ","
           << Quoted(r.GetNote()) << ",\"" << (fuel->IsStartUnknown() ? 1 : 0) << "\"\n";
    });
    file << costs.str();
  } else if (format == "fuelly") {
    file << "car_name,model,odometer,miles,gallons,price,fuelup_date,tags,notes,missed_fuelup,"
            "partial_fuelup,brand\n";
    EachRecord(*log, [&](const CRecordBase& r, const CFuelMileageRecord* fuel, long odometer) {
      if (fuel == nullptr) return;
      const float quantity = fuel->GetQuantity();
      file << "Car,Model," << odometer << ",0," << quantity << ","
           << (quantity > 0 ? r.GetCost() / quantity : 0) << "," << Moment(r.GetDate(), false)
           << "," << Quoted(fuel->GetConditions()) << "," << Quoted(r.GetNote()) << ","
           << (fuel->IsStartUnknown() ? 1 : 0) << "," << (fuel->IsPartialFill() ? 1 : 0)
           << ",Shell\n";
    });
  } else if (format == "lubelogger") {
    file << "Date,Odometer,FuelConsumed,Cost,FuelEconomy,IsFillToFull,MissedFuelUp,Notes,Tags,"
            "extrafield_Station\n";
    EachRecord(*log, [&](const CRecordBase& r, const CFuelMileageRecord* fuel, long odometer) {
      if (fuel == nullptr) return;
      file << Moment(r.GetDate(), true) << "," << odometer << "," << fuel->GetQuantity() << ","
           << money(r.GetCost()) << ",0," << (fuel->IsPartialFill() ? "False" : "True") << ","
           << (fuel->IsStartUnknown() ? "True" : "False") << "," << Quoted(r.GetNote()) << ","
           << Quoted(fuel->GetConditions()) << ",Shell\n";
    });
  } else {
    return Usage();
  }
  return file.good() ? 0 : 1;
}

int Read(bool generic, bool entries, const char* path) {
  std::string text;
  std::string error;
  if (!CFile::ReadAll(CString::FromUtf8(path), text, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  CMotlogord log;
  log.GetProfile()->InitNew();
  try {
    const ImportFormat format =
        generic ? ImportFormat::generic
                : CImportFormat::Recognise(text).value_or(ImportFormat::generic);
    const CColumnMapping mapping = generic || format == ImportFormat::generic
                                       ? CGenericCsvReader::Suggest(text)
                                       : CColumnMapping();
    std::size_t added = 0;
    if (entries) {
      const CImportFile file = CImportFormat::Read(text, format, mapping);
      text = std::string();
      added = CImportMerge::Merge(log, CImportMerge::MakeRecords(file, *log.GetPrefs())).added;
    } else {
      CImportRecords read = CImportFormat::ReadRecords(
          text, format, mapping,
          [&](const CImportFile&) -> const CUserPreferences& { return *log.GetPrefs(); });
      text = std::string();
      added = CImportMerge::Merge(log, std::move(read.records)).added;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%zu records, peak %ld KiB\n", added, usage.ru_maxrss);
  } catch (const CImportError& e) {
    std::fprintf(stderr, "%s: %s\n", path, e.what());
    return 1;
  }
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  CMemorySettingsStore settings;
  SetSettingsStore(&settings);
  if (argc == 5 && std::strcmp(argv[1], "write") == 0) {
    const int records = std::atoi(argv[3]);
    return records > 0 ? Write(argv[2], records, argv[4]) : Usage();
  }
  if (argc >= 3 && std::strcmp(argv[1], "read") == 0) {
    bool generic = false, entries = false;
    for (int i = 2; i + 1 < argc; ++i) {
      if (std::strcmp(argv[i], "--generic") == 0) {
        generic = true;
      } else if (std::strcmp(argv[i], "--entries") == 0) {
        entries = true;
      } else {
        return Usage();
      }
    }
    return Read(generic, entries, argv[argc - 1]);
  }
  return Usage();
}
