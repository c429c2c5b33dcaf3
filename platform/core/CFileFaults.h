// CFileFaults: a seam for the tests of failure paths. The file layer asks it
// before each system call that can fail; a test arms it to make the n-th
// call of one kind fail, as a full disk or a failing device would.
#pragma once

enum class FileStep {
  open,        // opening a file, also the temporary file of a save
  write,       // one write call
  shortWrite,  // one write call writes only part of what it was given
  fsync,       // pushing a file's bytes to the disk
  close,
  rename,      // putting a saved file in place of the old one
  folderSync,  // making the rename itself durable
};

class CFileFaults {
 public:
  // From now on, the `nth` call (1 = the next one) of `step` fails with the
  // error number `error` (a short write ignores it); the calls after it
  // succeed again.
  static void FailAt(FileStep step, int nth, int error);
  // Disarms every step.
  static void Clear();

  // For the file layer: true, with errno set, when this call is to fail.
  static bool Fails(FileStep step);
};
