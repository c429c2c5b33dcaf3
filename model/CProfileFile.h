// Reading and writing the two stored files: profile files (one car log each)
// and the history file of remembered entries. Writes replace the file
// atomically; reads never hand out a half-read object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CFile.h"
#include "CHistoryLists.h"
#include "CMotlogord.h"
#include "ShownText.h"

class CProfileFile {
 public:
  enum class Status {
    ok,
    cannotOpen,  // missing or unreadable file
    damaged,     // opened, but not a readable car log
  };

  // The log a profile file's bytes hold. Throws CArchiveException.
  static std::unique_ptr<CMotlogord> Load(std::span<const BYTE> bytes);
  // Reads the file at `path`, with the units of that file's car (see
  // CUserPreferences). On failure returns null, sets `status` and
  // `error` (one line: what is wrong, and where for a damaged file; what is
  // wrong with a damaged file as `shown` shows it, English when null).
  // With `stamp`, the file's stamp is made from the bytes as they are read
  // (set when the log is returned).
  static std::unique_ptr<CMotlogord> Read(const CString& path, Status* status, std::string* error,
                                          TextShown shown = nullptr,
                                          std::optional<CFileStamp>* stamp = nullptr);

  // The bytes of a profile file for `log`; also saves the preferences to the
  // settings store, as every save of a profile does.
  static std::vector<BYTE> Store(CMotlogord& log);
  // How many bytes Store would give, counted a piece at a time without
  // keeping them; saves the preferences as Store does.
  static std::uint64_t StoredSize(CMotlogord& log);

  // The largest profile or history file that is read (256 MiB, far beyond
  // any real log), and so the largest that is written: a save that would
  // make a larger file is refused before anything is replaced, with the
  // reason CFile::kTooLargeToOpen.
  static std::uint64_t MaxFileBytes();
  // For tests: another limit on both sides; nullopt for the real one.
  static void OverrideMaxFileBytes(std::optional<std::uint64_t> bytes);
  // For tests: told the path of every profile file Read opens; null: none.
  static void OnRead(std::function<void(const CString& path)> told);
  // Replaces the file at `path` atomically, saving the units as that file's
  // car's own; false with `error` on failure (also for a file larger than
  // MaxFileBytes), leaving the old file as it was. With `stamp`, the new file's stamp is
  // made from the bytes as they are written; it is set once the new file is
  // in place (also when only the sync of its folder failed after).
  static bool Write(const CString& path, CMotlogord& log, std::string* error,
                    std::optional<CFileStamp>* stamp = nullptr);
  // The same save, with the file's bytes made in memory first and written in
  // one piece; `kept` gets them once the file is in place (it is left empty
  // on failure). For a caller that keeps the bytes anyway (the window's undo
  // history), so that they are made once.
  static bool Write(const CString& path, CMotlogord& log, std::string* error,
                    std::optional<CFileStamp>* stamp,
                    std::shared_ptr<const std::vector<BYTE>>* kept);

  // Replaces `lists` with the history file's content. A missing file or a
  // damaged one leaves `lists` unchanged; `error` as Read gives it.
  static Status ReadHistory(const CString& path, CHistoryLists& lists, std::string* error,
                            TextShown shown = nullptr);
  static std::vector<BYTE> StoreHistory(CHistoryLists& lists);
  static bool WriteHistory(const CString& path, CHistoryLists& lists, std::string* error);
};
