#include "CRemind.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

#include "CCalendarStore.h"
#include "CCliError.h"
#include "CFile.h"
#include "CLocaleFormatter.h"
#include "CMaintenanceRecord.h"
#include "CProfileFile.h"
#include "CProfileInput.h"
#include "CProfileLock.h"
#include "CServiceScheduler.h"
#include "CValueText.h"
#include "DocumentsFolder.h"
#include "LastProfile.h"

namespace fs = std::filesystem;

namespace {

// The same file by whatever spelling.
std::string SameFileKey(const std::string& path) {
  std::error_code ec;
  // Resolves links and dots, also when the last parts of the path do not exist. If that fails, the
  // spelling itself is the key.
  const fs::path canonical = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? path : canonical.string();
}

std::string Shown(const std::string& path) { return CValueText::Printable(path); }

bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

// What a service record says about its reminder task.
struct TaskState {
  const CMaintenanceRecord* record;
  BOOL requested;
  DWORD oid;
};

std::vector<TaskState> TaskStates(CMotlogord& log) {
  std::vector<TaskState> states;
  for (int i = 0; i < log.GetRecordCount(); ++i) {
    const auto* service = dynamic_cast<const CMaintenanceRecord*>(log.GetRecord(i));
    if (service != nullptr) {
      // The pointer refers to a record inside `log`, so a state is usable only while the log
      // lives; the flag and the oid are copies taken at this moment.
      states.push_back({service, service->IsTaskRequested(), service->GetTaskOid()});
    }
  }
  return states;
}

enum class Outcome { checked, skipped, failed };

// Checks one profile; `failed` after a problem it has reported.
Outcome RemindProfile(const std::string& path, CCalendarStore& calendar, std::ostream& out,
                      std::ostream& err) {
  const CString file = CFile::FromNativePath(path);
  CProfileLock lock(file);
  CString holder;
  CString program;
  if (lock.TryLock(&holder, &program) == CProfileLock::Result::heldElsewhere) {
    // The program that has it open runs the same check; another motlog-cli
    // (a second timer, a second user command) does it now.
    err << "motlog-cli: " << Shown(path) << " is open in "
        << (program.IsEmpty() ? std::string("another program") : Shown(program.ToUtf8())) << " ("
        << holder.ToUtf8() << "); skipped\n";
    return Outcome::skipped;
  }
  std::unique_ptr<CMotlogord> log;
  try {
    log = CProfileInput::Open(path);
  } catch (const CCliError& e) {
    err << "motlog-cli: " << e.what() << '\n';
    return Outcome::failed;
  }

  // The program's own check, with the same formatter and calendar.
  const std::vector<TaskState> before = TaskStates(*log);
  const CLocaleFormatter formatter;
  const int due = CServiceScheduler(log.get(), &formatter, &calendar).CheckDueServices();
  if (due == 0) {
    out << Shown(path) << ": nothing due\n";
    return Outcome::checked;
  }

  bool ok = true;
  for (const TaskState& was : before) {
    if (!was.requested || was.record->IsTaskRequested()) continue;  // not due
    const std::string item = CValueText::Printable(was.record->GetItem());
    if (was.record->GetTaskOid() != was.oid) {
      out << Shown(path) << ": task made: " << item << '\n';
    } else {
      err << "motlog-cli: " << Shown(path) << ": the task for " << item
          << " could not be made in the calendar\n";
      ok = false;
    }
  }
  std::string error;
  if (!CProfileFile::Write(file, *log, &error)) {
    err << "motlog-cli: " << error << '\n';
    return Outcome::failed;
  }
  return ok ? Outcome::checked : Outcome::failed;
}

}  // namespace

std::vector<std::string> CRemind::DefaultProfiles() {
  std::vector<std::string> files;
  const std::string last = CFile::NativePath(GetLastProfilePath());
  if (IsRegularFile(last)) files.push_back(last);
  std::vector<std::string> documents;
  std::error_code ec;
  // With an error code a missing or unreadable folder does not throw; the loop ends with what was
  // found so far.
  for (fs::directory_iterator it(CFile::NativePath(GetDefaultDocumentsFolder()), ec), end;
       !ec && it != end; it.increment(ec)) {
    if (it->path().extension() == ".cmr" && IsRegularFile(it->path())) {
      documents.push_back(it->path().string());
    }
  }
  // Directory order is unspecified, so sorting keeps the order the same from run to run. The last
  // profile stays in front and may appear again here; Run skips the repeat.
  std::sort(documents.begin(), documents.end());
  files.insert(files.end(), documents.begin(), documents.end());
  return files;
}

int CRemind::Run(const std::vector<std::string>& files, std::ostream& out, std::ostream& err) {
  const std::vector<std::string> profiles = files.empty() ? DefaultProfiles() : files;
  if (profiles.empty()) {
    out << "No profiles to check.\n";
    return 0;
  }
  // Made once, before any profile changes, so that a calendar that cannot be
  // written never costs a profile its task requests.
  CCalendarStore calendar;
  if (!calendar.Open()) {
    const std::string root = CFile::NativePath(CCalendarStore::DefaultRoot());
    err << "motlog-cli: cannot open the calendar"
        << (root.empty() ? std::string(": no home folder") : " in " + Shown(root)) << '\n';
    return CCliError::badFile;
  }
  calendar.Close();

  bool failed = false;
  bool skipped = false;
  std::set<std::string> seen;
  for (const std::string& path : profiles) {
    if (!seen.insert(SameFileKey(path)).second) continue;
    const Outcome outcome = RemindProfile(path, calendar, out, err);
    failed = failed || outcome == Outcome::failed;
    skipped = skipped || outcome == Outcome::skipped;
  }
  // A timer sees only the status: a profile left unchecked must show in it.
  if (failed) return CCliError::badFile;
  return skipped ? CCliError::skipped : 0;
}
