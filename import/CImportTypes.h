// What a reader of another tracker's export file hands on: the entries it
// could read, in the file's own units and money, and every row it could not
// read with its line and the reason.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CRecordBase.h"
#include "CString.h"
#include "CTime.h"
#include "ShownText.h"

enum class DistanceUnit { unknown, kilometers, miles };
enum class VolumeUnit { unknown, liters, usGallons, imperialGallons };

struct CRecordField;

// A field's value as Motlog's own CSV states it, set through the field's
// description (CRecordFields) over what the entry's members make.
struct CImportValue {
  const CRecordField* field = nullptr;
  CString text;
  double number = 0;
  long long integer = 0;
  bool flag = false;
  CTime date;
};

// One fill-up or service visit of the file.
struct CImportEntry {
  int line = 0;  // the file line its row starts on, from 1
  DWORD kind = RECORD_FUEL;
  CTime date;
  double odometer = 0;      // 0: the file gives none
  double cost = 0;          // as the file states it
  double quantity = 0;      // fill-ups only
  bool partial = false;     // the tank was not filled up
  bool missed = false;      // a fill-up before this one was not recorded
  CString conditions;       // fill-ups
  CString item, shop;       // service visits
  double start = 0;         // fill-ups, when CImportFile::startsGiven
  double nextOdometer = 0;  // service visits: when the next is due; 0 for none
  CTime nextDate;           // service visits: when the next is due; 0 for none
  // Service visits, where the file splits the cost (else all of it is parts).
  bool splitCost = false;
  double labor = 0, parts = 0;
  int warranty = 0;
  bool reminder = false;  // a reminder of the next service is wanted
  CString note;
  std::vector<CImportValue> values;  // Motlog's own CSV: every field it holds
};

// A row left out, or something about a row or the whole file that the user
// should know.
struct CImportProblem {
  int line = 0;  // 0: the file as a whole
  CMessageText reason;
  // The row is read and filed; the reason only tells the user.
  bool notice = false;
  // The row left out is a fill-up's: the fill-up after it cannot start
  // where it ended.
  bool fillUp = false;

  bool LeavesRowOut() const { return line > 0 && !notice; }
};

// The car as the file describes it; empty texts and 0 where it says nothing.
struct CImportVehicle {
  CString name, make, model, vin;
  int year = 0;
};

struct CImportFile {
  std::string format;  // the format's name, as the user knows it ("Fuelio")
  DistanceUnit distance = DistanceUnit::unknown;  // unknown: the car's own unit
  VolumeUnit volume = VolumeUnit::unknown;
  CImportVehicle vehicle;
  // The fill-ups state their own start odometers (Motlog's own CSV).
  bool startsGiven = false;
  std::vector<CImportEntry> entries;
  std::vector<CImportProblem> problems;
};

// The records of an import, each made from its row as the row is read,
// with what the file says beside them; the file holds no entries.
struct CImportRecords {
  CImportFile file;
  std::vector<std::unique_ptr<CRecordBase>> records;
  std::vector<int> lines;  // the file line of each record
};

// Where a reader hands on each entry as it reads it, in the file's order,
// so that the rows need not all be held as entries. What the steps after
// the reading learn (the odometer of a fill-up counted from the distances
// of trips, a fill-up after a row left out) changes an entry handed on
// before, named by its index among the entries from 0.
class CImportSink {
 public:
  virtual ~CImportSink() = default;
  // The next entry; the file's format and units are set by then.
  virtual void Add(const CImportFile& file, CImportEntry&& entry) = 0;
  virtual void SetOdometer(std::size_t index, double odometer) = 0;
  virtual void SetMissed(std::size_t index) = 0;
  // The date of an entry handed on.
  virtual CTime DateOf(std::size_t index) const = 0;
};

// The file as a whole cannot be imported: not of the format asked for, no
// header the reader needs, too large. The message is one sentence for the
// user; what() is its English.
class CImportError : public std::runtime_error {
 public:
  explicit CImportError(CMessageText message, std::vector<CImportProblem> problems = {})
      : std::runtime_error(message.English()),
        m_message(std::move(message)),
        m_problems(std::move(problems)) {}
  const CMessageText& GetMessage() const { return m_message; }
  // The rows left out, when the file is refused because none could be read.
  const std::vector<CImportProblem>& Problems() const { return m_problems; }

 private:
  CMessageText m_message;
  std::vector<CImportProblem> m_problems;
};

// The dates of the file can be read day first or month first, and nothing
// in the file tells which: the user must choose. `Samples` are the first
// dates as the file writes them.
class CImportDateOrderError : public CImportError {
 public:
  explicit CImportDateOrderError(std::vector<std::string> samples);
  const std::vector<std::string>& Samples() const { return m_samples; }

 private:
  std::vector<std::string> m_samples;
};
