// CFileFaults: a seam for the tests of failure paths. The file layer asks it
// before each system call that can fail; a test arms it to make the n-th
// call of one kind fail, as a full disk or a failing device would.
//
// It also plays a power cut, as LevelDB's fault-injection environment does:
// while it records, the file layer tells it what each step changed and what
// was synced; from the step at which the power goes off every step fails;
// and RestorePower puts the disk in the state that a machine finds when it
// comes back: the bytes of a file not synced are gone, and a file made,
// renamed or removed in a folder that was not synced since is back as it
// was. A kill cannot show this: the system's cache outlives the process.
#pragma once

#include <string>

enum class FileStep {
  open,        // opening a file, also the temporary file of a save
  write,       // one write call
  shortWrite,  // one write call writes only part of what it was given
  fsync,       // pushing a file's bytes to the disk
  close,
  rename,      // putting a saved file in place of the old one
  folderSync,  // making the rename itself durable
  remove,      // removing a file (a temporary file, or a stale one)
};

class CFileFaults {
 public:
  // From now on, the `nth` call (1 = the next one) of `step` fails with the
  // error number `error` (a short write ignores it); the calls after it
  // succeed again.
  static void FailAt(FileStep step, int nth, int error);
  // Disarms every step, and ends a recording for a power cut.
  static void Clear();

  // Starts recording for a power cut: what is on the disk now counts as
  // synced. The files that renames and removals replace are kept as links
  // in `scratchFolder`, which must be on the same file system and stay
  // until RestorePower. The disk's own syncs are skipped meanwhile: what
  // survives the cut is decided here.
  static void RecordForPowerCut(const std::string& scratchFolder);
  // The power goes off at the `nth` step from the start of the recording
  // (1 = the first; every step above but a short write counts): that step
  // and every later one fails with EIO and changes nothing. 0: never.
  static void CutPowerAt(int nth);
  // The steps taken since the recording started.
  static int StepsRecorded();
  // Ends the recording: drops every write that was not synced (see above)
  // and turns the power on. False, with `error`, when the disk could not be
  // put back.
  static bool RestorePower(std::string* error = nullptr);

  // For the file layer: true, with errno set, when this call is to fail.
  static bool Fails(FileStep step);
  // For the file layer, while recording: a file `path` made new as `fd`;
  // the file of `fd` synced; `from` about to be renamed to `to`, and done
  // (`done` false: it failed); `path` about to be removed, and done; the
  // folder `folder` synced.
  static bool IsRecording();
  static void Created(int fd, const std::string& path);
  static void Synced(int fd);
  static void Renaming(const std::string& from, const std::string& to);
  static void Renamed(bool done);
  static void Removing(const std::string& path);
  static void Removed(bool done);
  static void FolderSynced(const std::string& folder);
};
