#include "CFileFaults.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "FileCalls.h"

using FileCalls::FolderOf;

namespace {
struct Fault {
  int remaining = 0;  // calls until the failing one; 0 when disarmed
  int error = 0;
};
Fault g_faults[8];

// A file made while recording, as a descriptor of its own, so that its
// unsynced bytes can be dropped whatever name it has by then.
struct MadeFile {
  dev_t device = 0;
  ino_t inode = 0;
  int fd = -1;
  off_t synced = 0;
};

// A change of a folder that no sync of that folder has made durable yet.
struct FolderChange {
  enum Kind { created, renamed, removed } kind = created;
  std::string folder;
  std::string path;    // the name made, renamed or removed
  std::string to;      // renamed: the new name
  std::string backup;  // the file that the rename replaced, or the one removed
  bool lost = false;   // that file could not be kept
};

struct PowerCut {
  bool recording = false;
  bool off = false;
  int steps = 0;
  int cutAt = 0;
  std::string scratch;
  int backups = 0;
  std::vector<MadeFile> files;
  std::vector<FolderChange> changes;
  std::optional<FolderChange> pending;  // between a rename or a removal and its outcome
};
PowerCut g_power;

// Keeps the file `path` as a link in the scratch folder; the link's path,
// or empty when there is no such file. `lost` when it could not be kept.
std::string Keep(const std::string& path, bool& lost) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return {};
  std::string backup = g_power.scratch + "/kept-" + std::to_string(++g_power.backups);
  if (::link(path.c_str(), backup.c_str()) != 0) {
    lost = true;
    return {};
  }
  return backup;
}

void Forget(const FolderChange& change) {
  if (!change.backup.empty()) ::unlink(change.backup.c_str());
}

// Ends a recording without putting anything back.
void EndRecording() {
  for (const MadeFile& f : g_power.files) ::close(f.fd);
  for (const FolderChange& c : g_power.changes) Forget(c);
  if (g_power.pending) Forget(*g_power.pending);
  g_power = PowerCut();
}

void Fail(std::string* error, const std::string& what, const std::string& path) {
  if (error != nullptr && error->empty()) *error = what + " " + path + ": " + std::strerror(errno);
}
}  // namespace

void CFileFaults::FailAt(FileStep step, int nth, int error) {
  g_faults[static_cast<int>(step)] = Fault{nth, error};
}

void CFileFaults::Clear() {
  for (Fault& f : g_faults) f = Fault{};
  EndRecording();
}

bool CFileFaults::Fails(FileStep step) {
  if (g_power.recording && step != FileStep::shortWrite) {
    ++g_power.steps;
    if (g_power.cutAt != 0 && g_power.steps >= g_power.cutAt) g_power.off = true;
    if (g_power.off) {
      errno = EIO;
      return true;
    }
  }
  Fault& f = g_faults[static_cast<int>(step)];
  if (f.remaining == 0 || --f.remaining != 0) return false;
  errno = f.error;
  return true;
}

void CFileFaults::RecordForPowerCut(const std::string& scratchFolder) {
  EndRecording();
  g_power.recording = true;
  g_power.scratch = scratchFolder;
}

void CFileFaults::CutPowerAt(int nth) { g_power.cutAt = nth; }

int CFileFaults::StepsRecorded() { return g_power.steps; }

bool CFileFaults::IsRecording() { return g_power.recording; }

bool CFileFaults::RestorePower(std::string* error) {
  if (error != nullptr) error->clear();
  bool ok = true;
  // The bytes of each file made since the recording began, down to what was synced.
  for (const MadeFile& f : g_power.files) {
    if (::ftruncate(f.fd, f.synced) != 0) {
      Fail(error, "cannot drop the unsynced bytes of a file made as", std::to_string(f.fd));
      ok = false;
    }
  }
  // The changes of folders not synced since, the last first.
  for (auto c = g_power.changes.rbegin(); c != g_power.changes.rend(); ++c) {
    switch (c->kind) {
      case FolderChange::created:
        if (::unlink(c->path.c_str()) != 0 && errno != ENOENT) {
          Fail(error, "cannot take back the making of", c->path);
          ok = false;
        }
        break;
      case FolderChange::renamed:
        if (::rename(c->to.c_str(), c->path.c_str()) != 0) {
          Fail(error, "cannot take back the rename to", c->to);
          ok = false;
        }
        if (!c->backup.empty() && ::rename(c->backup.c_str(), c->to.c_str()) != 0) {
          Fail(error, "cannot put back the file replaced at", c->to);
          ok = false;
        }
        break;
      case FolderChange::removed:
        if (c->backup.empty() || ::rename(c->backup.c_str(), c->path.c_str()) != 0) {
          Fail(error, "cannot put back the removed file", c->path);
          ok = false;
        }
        break;
    }
    if (c->lost) {
      errno = EXDEV;
      Fail(error, "could not keep the file replaced or removed at",
           c->kind == FolderChange::renamed ? c->to : c->path);
      ok = false;
    }
    c->backup.clear();
  }
  EndRecording();
  return ok;
}

void CFileFaults::Created(int fd, const std::string& path) {
  if (!g_power.recording) return;
  struct stat st {};
  const int copy = ::dup(fd);
  if (copy < 0 || ::fstat(copy, &st) != 0) {
    if (copy >= 0) ::close(copy);
    return;
  }
  g_power.files.push_back(MadeFile{st.st_dev, st.st_ino, copy, 0});
  FolderChange change;
  change.kind = FolderChange::created;
  change.folder = FolderOf(path);
  change.path = path;
  g_power.changes.push_back(std::move(change));
}

void CFileFaults::Synced(int fd) {
  if (!g_power.recording) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  for (MadeFile& f : g_power.files) {
    if (f.device == st.st_dev && f.inode == st.st_ino) f.synced = st.st_size;
  }
}

void CFileFaults::Renaming(const std::string& from, const std::string& to) {
  if (!g_power.recording) return;
  FolderChange change;
  change.kind = FolderChange::renamed;
  change.folder = FolderOf(to);
  change.path = from;
  change.to = to;
  change.backup = Keep(to, change.lost);
  g_power.pending = std::move(change);
}

void CFileFaults::Renamed(bool done) {
  if (!g_power.pending) return;
  if (done) {
    g_power.changes.push_back(std::move(*g_power.pending));
  } else {
    Forget(*g_power.pending);
  }
  g_power.pending.reset();
}

void CFileFaults::Removing(const std::string& path) {
  if (!g_power.recording) return;
  FolderChange change;
  change.kind = FolderChange::removed;
  change.folder = FolderOf(path);
  change.path = path;
  change.backup = Keep(path, change.lost);
  g_power.pending = std::move(change);
}

void CFileFaults::Removed(bool done) { Renamed(done); }

void CFileFaults::FolderSynced(const std::string& folder) {
  if (!g_power.recording) return;
  std::vector<FolderChange> left;
  for (FolderChange& c : g_power.changes) {
    if (c.folder == folder) {
      Forget(c);
    } else {
      left.push_back(std::move(c));
    }
  }
  g_power.changes = std::move(left);
}
