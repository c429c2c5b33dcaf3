// motlog-cli remind: the program's due-service check on profile files, with
// the tasks in the calendar, the profile saved once, and the lock of a
// running program respected.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QLockFile>
#include <QString>
#include <nlohmann/json.hpp>

#include <fstream>

#include "CFuelMileageRecord.h"
#include "CMaintenanceRecord.h"
#include "CMotlogord.h"
#include "CProfileFile.h"
#include "CliFixture.h"

namespace {

// A fill-up that takes the car to 10000 and, after it, three service visits
// that asked for a task: one due (10200 < 10000 + 300), one just not due (10300), and
// one whose request is not armed yet.
std::string LogWithDueService(const char* name) {
  CMotlogord log;
  log.GetProfile()->InitNew();
  log.GetProfile()->SetName(name);
  log.GetProfile()->SetMake("Acme");
  log.GetProfile()->SetModel("Roadster");
  auto fill = std::make_unique<CFuelMileageRecord>();
  fill->InitNew();
  fill->SetDate(CTime(2025, 12, 5, 8, 0, 0));
  fill->SetStartOdometer(9700);
  fill->SetOdometer(10000);
  fill->SetQuantity(10);
  fill->SetCost(30);
  fill->ComputeEconomy();
  log.AddRecord(std::move(fill));
  struct Service {
    const char* item;
    float next;
    BOOL armed;
  };
  int day = 10;
  for (const Service& s : {Service{"Oil Change", 10200, TRUE}, Service{"Tyres", 10300, TRUE},
                           Service{"Brakes", 9000, FALSE}}) {
    auto service = std::make_unique<CMaintenanceRecord>();
    service->InitNew();
    service->SetDate(CTime(2026, 1, day++, 9, 0, 0));
    service->SetOdometer(7200);
    service->SetItem(s.item);
    service->SetShop("Corner Garage");
    service->SetNextOdometer(s.next);
    service->SetTaskRequested(TRUE);
    service->SetTaskArmed(s.armed);
    log.AddRecord(std::move(service));
  }
  return Bytes(CProfileFile::Store(log));
}

class CliRemindTest : public CliTest {
 protected:
  fs::path Calendar() const { return m_cli.Home() / "data/motlog/calendar"; }
  // The task files in the calendar, by name.
  std::vector<fs::path> Tasks() const {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Calendar() / "tasks", ec)) {
      if (entry.path().extension() == ".ics") files.push_back(entry.path());
    }
    return files;
  }
  CliResult Remind(std::vector<std::string> files = {}) {
    files.insert(files.begin(), "remind");
    return m_cli.Run(files, {{"XDG_DATA_HOME", (m_cli.Home() / "data").string()}});
  }
  nlohmann::json Records(const fs::path& file) {
    const CliResult r = m_cli.Run({"show", "--json", file.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    return nlohmann::json::parse(r.out)["records"];
  }
  void WriteSettings(const std::string& text) {
    fs::create_directories(m_cli.SettingsFile().parent_path());
    std::ofstream(m_cli.SettingsFile()) << text;
  }
  fs::path Documents() const { return m_cli.Home() / "Documents/Motlog"; }
};

TEST_F(CliRemindTest, MakesTheTaskOfADueServiceOnceAndSavesTheProfile) {
  const fs::path file = Write("car.cmr", LogWithDueService("car"));
  const CliResult first = Remind({file.string()});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, file.string() + ": task made: Oil Change\n");
  EXPECT_EQ(first.err, "");

  const std::vector<fs::path> tasks = Tasks();
  ASSERT_EQ(tasks.size(), 1u);
  const std::string ics = ReadFileText(tasks[0]);
  EXPECT_NE(ics.find("SUMMARY:Acme Roadster: Oil Change"), std::string::npos) << ics;
  EXPECT_NE(ics.find("CATEGORIES:Motlog"), std::string::npos) << ics;

  // The request is answered and the task remembered, as the program saves it;
  // the services that are not due keep their requests.
  const nlohmann::json records = Records(file);
  EXPECT_EQ(records[1]["taskRequested"], false);
  EXPECT_EQ(records[1]["taskArmed"], true);
  const auto oid = records[1]["taskId"].get<unsigned>();
  EXPECT_NE(oid, 0u);
  EXPECT_NE(ics.find("UID:motlog-" + std::to_string(oid)), std::string::npos) << ics;
  EXPECT_EQ(records[2]["taskRequested"], true);
  EXPECT_EQ(records[2]["taskId"], 0);
  EXPECT_EQ(records[3]["taskRequested"], true);
  EXPECT_EQ(records[3]["taskId"], 0);

  // A second run finds nothing due, makes no second task and leaves the file alone.
  const std::string saved = ReadFileText(file);
  const CliResult second = Remind({file.string()});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_EQ(second.out, file.string() + ": nothing due\n");
  EXPECT_EQ(Tasks().size(), 1u);
  EXPECT_EQ(ReadFileText(file), saved);
  EXPECT_FALSE(fs::exists(file.parent_path() / ".car.cmr.lock"));
}

TEST_F(CliRemindTest, SkipsAProfileThatARunningProgramHasOpen) {
  const std::string bytes = LogWithDueService("car");
  const fs::path file = Write("car.cmr", bytes);
  const fs::path other = Write("other.cmr", LogWithDueService("other"));
  // The lock the program holds beside the profile it has open.
  QLockFile programLock(QString::fromStdString((m_cli.Home() / ".car.cmr.lock").string()));
  ASSERT_TRUE(programLock.tryLock(0));
  const CliResult r = Remind({file.string(), other.string()});
  // The other profile is checked, but a timer must see the one left out.
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find(file.string() + " is open in cli_tests (process "), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("); skipped\n"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, other.string() + ": task made: Oil Change\n");
  EXPECT_EQ(ReadFileText(file), bytes);

  // A lock that a running motlog-cli holds names motlog-cli: a process of
  // that name, with the lock file as it writes one (our own, but its process).
  const std::string lockText = ReadFileText(m_cli.Home() / ".car.cmr.lock");
  programLock.unlock();
  const fs::path holder = m_cli.Home() / "motlog-cli";
  fs::copy_file("/bin/sleep", holder);
  pid_t pid = 0;
  const char* const args[] = {"motlog-cli", "60", nullptr};
  ASSERT_EQ(
      ::posix_spawn(&pid, holder.c_str(), nullptr, nullptr, const_cast<char**>(args), environ), 0);
  const std::string rest = lockText.substr(lockText.find('\n', lockText.find('\n') + 1));
  WriteFileBytes(m_cli.Home() / ".car.cmr.lock", std::to_string(pid) + "\nmotlog-cli" + rest);
  const CliResult held = Remind({file.string()});
  ::kill(pid, SIGKILL);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(held.status, 3) << held.err;
  EXPECT_NE(
      held.err.find(file.string() + " is open in motlog-cli (process " + std::to_string(pid) + " "),
      std::string::npos)
      << held.err;
  EXPECT_EQ(ReadFileText(file), bytes);
  fs::remove(m_cli.Home() / ".car.cmr.lock");
  EXPECT_EQ(Tasks().size(), 1u);

  // Once the program has closed it, the next run checks it.
  const CliResult later = Remind({file.string()});
  EXPECT_EQ(later.status, 0) << later.err;
  EXPECT_EQ(later.out, file.string() + ": task made: Oil Change\n");
  EXPECT_EQ(Tasks().size(), 2u);
}

TEST_F(CliRemindTest, ChecksTheLastProfileAndTheDocumentsFolderOnceEach) {
  fs::create_directories(Documents());
  fs::create_directories(m_cli.Home() / "elsewhere");
  WriteFileBytes(m_cli.Home() / "elsewhere/Last.cmr", LogWithDueService("Last"));
  WriteFileBytes(Documents() / "B.cmr", LogWithDueService("B"));
  WriteFileBytes(Documents() / "A.cmr", LogWithDueService("A"));
  WriteFileBytes(Documents() / "notes.txt", "not a profile");
  WriteSettings("[Motlog]\nFilePath=" + (m_cli.Home() / "elsewhere").string() +
                "\nProfileName=Last\n");

  const CliResult r = Remind();
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, (m_cli.Home() / "elsewhere/Last.cmr").string() + ": task made: Oil Change\n" +
                       (Documents() / "A.cmr").string() + ": task made: Oil Change\n" +
                       (Documents() / "B.cmr").string() + ": task made: Oil Change\n");
  EXPECT_EQ(Tasks().size(), 3u);

  // The last profile in the documents folder, and a file named twice, count once.
  WriteSettings("[Motlog]\nFilePath=" + Documents().string() + "\nProfileName=A\n");
  WriteFileBytes(Documents() / "A.cmr", LogWithDueService("A"));
  const CliResult again = Remind();
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, (Documents() / "A.cmr").string() + ": task made: Oil Change\n" +
                           (Documents() / "B.cmr").string() + ": nothing due\n");
  const fs::path a = Documents() / "A.cmr";
  const fs::path aAgain = Documents() / "." / "A.cmr";
  EXPECT_EQ(Remind({a.string(), aAgain.string()}).out, a.string() + ": nothing due\n");
  EXPECT_EQ(Tasks().size(), 4u);
}

TEST_F(CliRemindTest, ReportsWhatItCannotDoAndKeepsTheRequests) {
  const std::string bytes = LogWithDueService("car");
  const fs::path file = Write("car.cmr", bytes);
  const fs::path damaged = Write("damaged.cmr", bytes.substr(0, 40));

  // A damaged profile is named; the others are still checked.
  const CliResult r = Remind({damaged.string(), file.string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("motlog-cli: " + damaged.string() + ": "), std::string::npos) << r.err;
  EXPECT_EQ(r.out, file.string() + ": task made: Oil Change\n");
  EXPECT_EQ(ReadFileText(damaged), bytes.substr(0, 40));

  // A calendar that cannot be made changes no profile: the requests stay for
  // a later run.
  WriteFileBytes(file, bytes);
  WriteFileBytes(m_cli.Home() / "plain-file", "x");
  WriteSettings("[Motlog]\nCalendarFolder=" + (m_cli.Home() / "plain-file/calendar").string() +
                "\n");
  const CliResult blocked = Remind({file.string()});
  EXPECT_EQ(blocked.status, 2);
  EXPECT_NE(blocked.err.find("cannot open the calendar in "), std::string::npos) << blocked.err;
  EXPECT_EQ(blocked.out, "");
  EXPECT_EQ(ReadFileText(file), bytes);
}

}  // namespace
