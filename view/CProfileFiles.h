// CProfileFiles: the open profile's file as this copy of the program knows
// it. Which file it is (the settings only say which file to open at the
// next start), reading one in and showing it, saving to it, the lock that
// keeps other copies from writing it, a change that another program made on
// disk, the unsaved-changes prompt, and the list of recent profiles.
#pragma once

#include "CFile.h"
#include "CProfileGuard.h"
#include "CString.h"
#include "WinTypes.h"

class CMotlogDoc;
class CMotlogView;

class CProfileFiles {
 public:
  // `view` shows the profile and holds the document.
  explicit CProfileFiles(CMotlogView& view);
  CProfileFiles(const CProfileFiles&) = delete;
  CProfileFiles& operator=(const CProfileFiles&) = delete;

  // Reads the profile file at `path` as Open does: on success the profile is
  // that file (named `name`) and is shown; on failure a message and nothing
  // changes.
  BOOL OpenProfileFile(const CString& path, const CString& name);
  // After `path` was read: the profile is that file, locked for this copy
  // (or shown read-only when another copy holds it), and is shown.
  void AdoptProfileFile(const CString& path, const CString& name);
  // The last profile, as the settings name it; FALSE when its file is not
  // there or cannot be read (then it is reported and never written over).
  BOOL LoadLastProfile();
  // File, Open Car Profile: asks for a file, after offering to save.
  void OpenFromDialog();
  // File, Recent Profiles: the `n`-th of the profiles opened last; one whose
  // file is gone leaves the list.
  void OpenRecent(int n);
  // A profile file the user picked from a list (Recent Profiles, the
  // Garage): after offering to save, opened as Open does, named after its
  // file. FALSE when it was not opened.
  BOOL OpenListedProfile(const CString& path);
  // Before the log is replaced: unsaved changes are offered a save. FALSE
  // when the user chose to save and the save failed (the changes stay).
  BOOL OfferToSaveChanges();
  // A new profile: no file of its own until it is named, and the previous
  // one no longer locked.
  void ForgetFile();
  // A name for a profile that has none yet whose file does not exist, in the
  // documents folder (`asNew`: a profile without a file yet) or in the
  // profile's own.
  CString NewUntitledName() { return NewUntitledName(m_bUnnamed); }
  CString NewUntitledName(BOOL asNew);

  // Writes the open profile to its file; "Unable to save %s" and the reason
  // when it fails, and the modified flag stays set. A file that another
  // program changed since this copy read or wrote it is replaced only when
  // the user says so.
  void SaveProfile();
  // Whether the open profile may be changed now. FALSE, after saying why,
  // while another copy of the program holds it (it is shown read-only). A
  // profile that another program changed on disk is read again first when
  // nothing here is unsaved.
  BOOL CanChangeProfile();
  // The car profile dialog's check of the name confirmed: TRUE when the
  // profile may take the file of that name (its own file, a new file, or
  // another profile's file that the user agreed to replace).
  // `asNew`: for a profile without a file yet, whose file goes to the
  // documents folder.
  BOOL AcceptProfileName(const CString& name) { return AcceptProfileName(name, m_bUnnamed); }
  BOOL AcceptProfileName(const CString& name, BOOL asNew);
  // Another copy holds the profile: it is shown, never written.
  BOOL IsReadOnly() const { return m_bReadOnly; }
  // Between New and the confirmed car profile dialog.
  BOOL IsUnnamed() const { return m_bUnnamed; }
  // Whether this copy holds the lock of the profile file `path`.
  BOOL HoldsProfileLock(const CString& path) const { return m_guard.HoldsLock(path); }
  // A file was written outside SaveProfile (Save As): when it is the open
  // profile's file, what it holds now is this copy's (`stamp`).
  void OnProfileFileWritten(const CString& path, const CFileStamp& stamp);

  // The profile's file by name, in the folder it has.
  void SetProfileName(const CString& name);
  // Records that the open profile is the file `path`, called `name`: in the
  // settings (for the next start) and in this copy, which keeps saving to
  // that file whatever another copy writes into the settings.
  void SetProfileFile(const CString& path, const CString& name);
  CString GetProfileFolder();
  CString GetProfileName();
  CString GetProfileFilePath();
  // The documents folder becomes the profile's folder.
  void ResetProfileFolder();
  // Where the file dialogs start: the profile's folder, or the documents
  // folder when that is gone.
  CString GetDialogFolder();

 private:
  CMotlogDoc* GetDocument() const;
  // The file was changed by another program: asks whether to replace it.
  // FALSE when nothing is to be written now.
  BOOL ConfirmReplacingChangedFile(const CString& path);
  // A name beside `name` in `folder` whose file does not exist: "name (copy)".
  static CString NewCopyName(const CString& folder, const CString& name);

  CMotlogView& m_view;
  // Without a file of its own a save goes to a new "Untitled" file.
  BOOL m_bUnnamed = FALSE;
  // A profile file that exists but could not be read; never written over.
  CString m_strUnreadablePath;
  // The open profile's file as this copy knows it (once one was named or
  // opened): the settings only say which file to open at the next start.
  BOOL m_bFileKnown = FALSE;
  CString m_strFolder;
  CString m_strName;
  // The lock on that file and what it held when this copy read or wrote it.
  CProfileGuard m_guard;
  BOOL m_bReadOnly = FALSE;
};
