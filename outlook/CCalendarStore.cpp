#include "CCalendarStore.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <system_error>
#include <vector>

#include "CCalendarFileText.h"
#include "CFile.h"
#include "CTime.h"
#include "Settings.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppointments = "appointments";
constexpr const char* kTasks = "tasks";
// An item's own file is a few hundred bytes, but a calendar shared with
// other programs may hold our item among years of other events and tasks:
// files up to 64 MiB are read, far above any real calendar, and a larger
// file (hostile, or not a calendar) is not read into memory.
constexpr std::uint64_t kMaxItemFileBytes = 64u << 20;
constexpr int kOidAttempts = 64;

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] == '/') return home;
  const passwd* pw = ::getpwuid(::getuid());
  if (pw != nullptr && pw->pw_dir != nullptr && pw->pw_dir[0] == '/') return pw->pw_dir;
  return {};
}

// Makes `folder` and its missing parents, each private to the user.
bool MakeFolders(const std::string& folder) {
  std::error_code ec;
  if (fs::is_directory(folder, ec)) return true;
  for (std::size_t pos = folder.find('/', 1);; pos = folder.find('/', pos + 1)) {
    const std::string part = folder.substr(0, pos);
    if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    if (pos == std::string::npos) break;
  }
  return fs::is_directory(folder, ec);
}

bool WriteDisplayName(const std::string& folder, const char* name) {
  const CString path = CString::FromUtf8(folder + "/displayname");
  if (CFile::Exists(path)) return true;  // the user (or a sync tool) may have renamed it
  const std::string text = name;
  return CAtomicFile::WriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

// The .ics files of a collection, in no particular order.
std::vector<std::string> ItemFiles(const std::string& folder) {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".ics") == 0 && name[0] != '.') {
      files.push_back(it->path().string());
    }
  }
  return files;
}

}  // namespace

CString CCalendarStore::DefaultRoot() {
  const CString setting =
      GetSettingsStore().GetProfileString(u"Motlog", u"CalendarFolder", CString()).Trimmed();
  if (!setting.IsEmpty()) {
    std::string folder = setting.ToUtf8();
    if (folder[0] == '/') return setting;
    // "~/x" and a relative "x" both lie in the home folder, never in
    // whatever folder the program happened to start in.
    if (folder == "~" || folder.rfind("~/", 0) == 0) folder.erase(0, 1);
    const std::string home = HomeFolder();
    if (home.empty()) return CString();
    return CString::FromUtf8(home + (folder.empty() || folder[0] == '/' ? "" : "/") + folder);
  }
  // The XDG rules ignore a relative XDG_DATA_HOME.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/')
    return CString::FromUtf8(std::string(data) + "/motlog/calendar");
  const std::string home = HomeFolder();
  return home.empty() ? CString() : CString::FromUtf8(home + "/.local/share/motlog/calendar");
}

bool CCalendarStore::Open() {
  Close();
  CString root = m_fixedRoot ? *m_fixedRoot : DefaultRoot();
  while (root.GetLength() > 1 && root.Right(1) == CString(u"/"))
    root = root.Left(root.GetLength() - 1);
  if (root.IsEmpty()) return false;
  m_root = root;
  const std::string appointments = CFile::NativePath(GetCollectionFolder(ITEM_APPOINTMENT));
  const std::string tasks = CFile::NativePath(GetCollectionFolder(ITEM_TASK));
  if (!MakeFolders(appointments) || !MakeFolders(tasks)) {
    m_root.Empty();
    return false;
  }
  // A missing display name only makes the collection look plainer in a client.
  WriteDisplayName(appointments, "Motlog Appointments");
  WriteDisplayName(tasks, "Motlog Tasks");
  m_bOpen = true;
  return true;
}

void CCalendarStore::Close() {
  m_bOpen = false;
  m_root.Empty();
}

CString CCalendarStore::GetCollectionFolder(int nKind) const {
  return m_root + "/" + (nKind == ITEM_TASK ? kTasks : kAppointments);
}

std::unique_ptr<CCalendarItem> CCalendarStore::CreateItem(int nKind) {
  if (!m_bOpen || (nKind != ITEM_APPOINTMENT && nKind != ITEM_TASK)) return nullptr;
  return std::unique_ptr<CCalendarItem>(new CCalendarItem(this, nKind));
}

std::optional<std::string> CCalendarStore::ReadItemFile(const std::string& path) {
  std::error_code ec;
  // Only regular files: a FIFO or device named *.ics would block or never end.
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  if (!CFile::ReadAll(CFile::FromNativePath(path), bytes, nullptr, kMaxItemFileBytes)) {
    return std::nullopt;
  }
  return std::string(bytes.begin(), bytes.end());
}

std::unique_ptr<CCalendarItem> CCalendarStore::GetItemFromOid(DWORD oid) {
  if (!m_bOpen || oid == 0) return nullptr;
  for (const int kind : {ITEM_APPOINTMENT, ITEM_TASK}) {
    const std::string folder = CFile::NativePath(GetCollectionFolder(kind));
    // The file the program named after the identifier first; any other file
    // may hold the item after a sync tool renamed it.
    const std::string own = folder + "/" + std::to_string(oid) + ".ics";
    std::vector<std::string> files = ItemFiles(folder);
    std::erase(files, own);
    files.insert(files.begin(), own);
    for (const std::string& path : files) {
      const std::optional<std::string> text = ReadItemFile(path);
      if (!text) continue;
      std::unique_ptr<CCalendarItem> item = CCalendarItem::FromICalendar(this, *text, oid);
      if (item) {
        item->m_strPath = CFile::FromNativePath(path);
        return item;
      }
    }
  }
  return nullptr;
}

bool CCalendarStore::GetItemFile(DWORD oid, int* pKind, std::string* pText) {
  const std::unique_ptr<CCalendarItem> item = GetItemFromOid(oid);
  if (!item) return false;
  const std::optional<std::string> text = ReadItemFile(CFile::NativePath(item->m_strPath));
  if (!text) return false;
  // Other people's events in the same file are theirs: only the item is kept.
  const std::optional<std::string> alone = CCalendarFileText::Alone(*text, oid);
  if (!alone) return false;
  *pKind = item->GetKind();
  *pText = *alone;
  return true;
}

bool CCalendarStore::PutItemFile(int nKind, DWORD oid, const std::string& text) {
  if (!m_bOpen || oid == 0 || (nKind != ITEM_APPOINTMENT && nKind != ITEM_TASK)) return false;
  const CString path =
      GetCollectionFolder(nKind) + CString::Format("/%u.ics", static_cast<unsigned>(oid));
  // The item lives in one file only: one that a sync tool renamed gives way.
  if (const std::unique_ptr<CCalendarItem> now = GetItemFromOid(oid);
      now && now->m_strPath != path) {
    DeleteItem(*now);
  }
  return CAtomicFile::WriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()));
}

bool CCalendarStore::RemoveItemFile(DWORD oid) {
  const std::unique_ptr<CCalendarItem> item = GetItemFromOid(oid);
  return item && DeleteItem(*item);
}

DWORD CCalendarStore::NewOid() {
  std::set<DWORD> used;
  for (const int kind : {ITEM_APPOINTMENT, ITEM_TASK}) {
    for (const std::string& path : ItemFiles(CFile::NativePath(GetCollectionFolder(kind)))) {
      const std::optional<std::string> text = ReadItemFile(path);
      if (!text) continue;
      for (const DWORD oid : CCalendarItem::OidsInICalendar(*text)) used.insert(oid);
    }
  }
  std::random_device device;
  std::mt19937 random(device());
  std::uniform_int_distribution<DWORD> pick(1, 0xFFFFFFFFu);
  for (int attempt = 0; attempt < kOidAttempts; ++attempt) {
    const DWORD oid = pick(random);
    if (used.count(oid) != 0) continue;
    // A file of that name that holds something else would be overwritten.
    const std::string name = "/" + std::to_string(oid) + ".ics";
    if (CFile::Exists(GetCollectionFolder(ITEM_APPOINTMENT) + name.c_str()) ||
        CFile::Exists(GetCollectionFolder(ITEM_TASK) + name.c_str())) {
      continue;
    }
    return oid;
  }
  return 0;
}

bool CCalendarStore::SaveItem(CCalendarItem& item) {
  if (!m_bOpen || item.m_oid != 0) return false;
  const DWORD oid = NewOid();
  if (oid == 0) return false;
  const std::string text = item.ToICalendar(oid, CTime::GetCurrentTime());
  const CString path =
      GetCollectionFolder(item.GetKind()) + CString::Format("/%u.ics", static_cast<unsigned>(oid));
  if (!CAtomicFile::WriteAll(path, std::vector<std::uint8_t>(text.begin(), text.end()))) {
    // The name was free: a file there now (the rename went through, the sync
    // of the folder did not) would be an item no record knows of.
    ::unlink(CFile::NativePath(path).c_str());
    return false;
  }
  item.m_oid = oid;
  item.m_strPath = path;
  return true;
}

bool CCalendarStore::UpdateItem(CCalendarItem& item) {
  if (!m_bOpen || item.m_oid == 0 || item.m_strPath.IsEmpty()) return false;
  const std::optional<std::string> text = ReadItemFile(CFile::NativePath(item.m_strPath));
  if (!text) return false;
  const std::optional<std::string> updated = item.UpdatedICalendar(*text, CTime::GetCurrentTime());
  if (!updated) return false;
  return CAtomicFile::WriteAll(item.m_strPath,
                               std::vector<std::uint8_t>(updated->begin(), updated->end()));
}

bool CCalendarStore::DeleteItem(CCalendarItem& item) {
  if (!m_bOpen || item.m_strPath.IsEmpty()) return false;
  const std::string path = CFile::NativePath(item.m_strPath);
  const std::optional<std::string> text = ReadItemFile(path);
  if (!text) return false;
  const CCalendarFileText::Removal removal = CCalendarFileText::Remove(*text, item.m_oid);
  if (!removal.found) return false;
  if (removal.othersRemain) {
    // Other people's events share the file: it stays, without the item.
    const std::vector<std::uint8_t> rest(removal.text.begin(), removal.text.end());
    if (!CAtomicFile::WriteAll(item.m_strPath, rest)) return false;
  } else if (::unlink(path.c_str()) != 0) {
    return false;
  }
  item.m_strPath.Empty();
  return true;
}
