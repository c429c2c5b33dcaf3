// CMotlogDoc: the open car profile: one car log and the remembered entry
// lists. Reads replace the log and the lists only once a whole file has
// been read; writes replace the files atomically.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "CDocument.h"
#include "CHistoryLists.h"
#include "CMotlogord.h"
#include "CProfileFile.h"

class IMotlogDocObserver;

class CMotlogDoc : public CDocument {
  MOTLOG_DECLARE_DYNCREATE(CMotlogDoc)

 public:
  CMotlogDoc();
  ~CMotlogDoc() override;

  // Makes the first log (an existing log stays as it is): its car profile
  // reset, its preferences from the settings, and reads the history file,
  // so that no save can write the lists before they were read. FALSE after
  // "Error Creating new car record".
  BOOL OnNewDocument() override;
  // Storing: the log, then the history file. Loading: a new log that
  // replaces the old one only when it was read whole, then the history file.
  void Serialize(CArchive& ar) override;

  CMotlogord* GetCarLog() const { return m_pCarLog.get(); }
  // Puts `log` in place of the open log (undo); the old one is destroyed.
  void SetCarLog(std::unique_ptr<CMotlogord> log) { m_pCarLog = std::move(log); }
  CHistoryLists* GetHistoryLists() { return &m_historyLists; }
  int GetStartupCount() const { return m_nStartupCount; }
  void IncrementStartupCount() { ++m_nStartupCount; }

  // Reads the profile file at `path` into a new log and, when that
  // succeeded, reads the history file again; then the new log replaces the
  // open one. On failure nothing changes and `status` and `error` say why.
  BOOL ReadProfile(const CString& path, CProfileFile::Status* status, std::string* error);
  // Writes the log to `path` (atomically), then the history file. FALSE with
  // `error` when the profile file could not be written; the old file stays.
  BOOL WriteProfile(const CString& path, std::string* error);
  // The next WriteProfile keeps the bytes it wrote, for TakeSavedBytes: a
  // change is under way whose undo step keeps the profile as it is after
  // it, which is what the save writes.
  void KeepNextSavedBytes() {
    m_bKeepSavedBytes = TRUE;
    m_savedBytes.reset();
  }
  // Forgets the bytes kept so far (the log is about to change again).
  void DropSavedBytes() { m_savedBytes.reset(); }
  // The bytes the last WriteProfile wrote of the open log since
  // KeepNextSavedBytes, handed out once; null when there was no such save
  // (it failed, or none happened). `stamp`, when given, gets the log's
  // change stamp as it was when they were made.
  std::shared_ptr<const std::vector<BYTE>> TakeSavedBytes(std::uint64_t* stamp = nullptr);
  // The stamp of the profile file that the last ReadProfile read or the last
  // WriteProfile put in place, made from the bytes on their way; empty when
  // that one failed before.
  const std::optional<CFileStamp>& GetFileStamp() const { return m_fileStamp; }
  // The open log when it holds what the file at `path` holds: that file is
  // the one the last ReadProfile read or WriteProfile put in place, not
  // written since, and the log has not changed since either; else null.
  CMotlogord* GetLogAsIn(const CString& path);

  // "Yes" to the question on closing: saves the open profile to its own file.
  BOOL DoFileSave() override;
  // Save As: never onto a profile that another copy of the program holds;
  // a copy written onto the open profile's own file is that file's content.
  BOOL OnSaveDocument(const CString& path) override;

  // What the window says of a profile file that ReadProfile could not read:
  // "Unable to open" and, for a damaged file, what is wrong with it and
  // where; else the file and, on a second line, why.
  static CString DescribeReadFailure(const CString& path, CProfileFile::Status status,
                                     const std::string& why);

  // The history file: the default documents folder and "motlog.crd".
  static CString GetHistoryFilePath();
  // Save As starts in the open profile's folder, or the documents folder.
  CString GetSaveFolder() const override;

 protected:
  std::uint64_t GetMaxFileBytes() const override { return CProfileFile::MaxFileBytes(); }
  void ReportSaveError(const CString& path, const std::string& why) override;
  void ReportLoadError(const CString& path, const std::string& why) override;

 private:
  // The view that shows the log and keeps its file; null without one.
  IMotlogDocObserver* GetObserver() const;
  // Writes the history file, unless a damaged or unreadable one is in its
  // place. Entries that the file gained since it was read (another copy of
  // the program) are kept: the file never loses an entry. A write that
  // fails is told ("Unable to save"), once until a write works again.
  void SaveHistoryFile();
  // Reads the history file into the lists, or offers the defaults when
  // there is none. A damaged file, or one that cannot be read, is reported
  // once, left alone and never written over.
  void LoadHistoryFile();

  int m_nStartupCount = 0;
  std::unique_ptr<CMotlogord> m_pCarLog;
  CHistoryLists m_historyLists;
  BOOL m_bHistoryDamaged = FALSE;
  BOOL m_bHistoryUnsaved = FALSE;  // the last write of the history file failed
  std::optional<CFileStamp> m_fileStamp;
  std::uint64_t m_nFileLogStamp = 0;  // the log's change stamp as the file holds it
  BOOL m_bKeepSavedBytes = FALSE;
  std::shared_ptr<const std::vector<BYTE>> m_savedBytes;
  const CMotlogord* m_pSavedLog = nullptr;  // the log m_savedBytes were made of
  std::uint64_t m_nSavedStamp = 0;          // and its change stamp then
};
