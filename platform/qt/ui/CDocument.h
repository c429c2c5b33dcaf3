// CDocument: the data of a single-document program, shown by its views.
// Carries the modified flag, the title the frame shows and the standard
// Save and Save As, which write through Serialize.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CCmdTarget.h"
#include "CFile.h"
#include "CString.h"

class CArchive;
class CSingleDocTemplate;
class CView;

class CDocument : public CCmdTarget {
  MOTLOG_DECLARE_DYNAMIC(CDocument)

 public:
  CDocument();
  ~CDocument() override;

  // A new, empty document: clears the modified flag and the file, and
  // gives the default title. FALSE refuses it.
  virtual BOOL OnNewDocument();
  // Reads the file through Serialize; FALSE (after a message) when it
  // cannot be read.
  virtual BOOL OnOpenDocument(const CString& path);
  // Writes the document through Serialize to `path`, replacing the file
  // atomically: a failed save leaves the old file as it was, shows
  // ReportSaveError and gives FALSE. Clears the modified flag on success.
  virtual BOOL OnSaveDocument(const CString& path);
  // Asks whether to save changes when the modified flag is set. TRUE to go
  // on (saved, or not wanted), FALSE to stay.
  virtual BOOL SaveModified();
  // The save behind "Yes" in SaveModified: to the document's file, or Save As.
  virtual BOOL DoFileSave();
  // Saves to `path`, or asks for a file when it is empty. With `bReplace`
  // the document then belongs to that file. FALSE when cancelled or failed.
  BOOL DoSave(const CString& path, BOOL bReplace = TRUE);
  // The folder the file dialog of Save As starts in: by default the folder
  // of the document's file (empty without one).
  virtual CString GetSaveFolder() const;

  // Command ID_FILE_SAVE: to the document's file, or like Save As without one.
  void OnFileSave();
  // Command ID_FILE_SAVE_AS: asks for a file with the template's filter and
  // extension (and before replacing one), writes the document there and
  // gives it that file's title.
  void OnFileSaveAs();

  BOOL IsModified() const { return m_bModified; }
  void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
  const CString& GetTitle() const { return m_strTitle; }
  // The frame's caption follows the title.
  virtual void SetTitle(const CString& title);
  const CString& GetPathName() const { return m_strPathName; }
  // The document's file; the title becomes the file's name without folder
  // and extension.
  void SetPathName(const CString& path);

  void AddView(CView* pView);
  void RemoveView(CView* pView);
  const std::vector<CView*>& GetViews() const { return m_views; }
  CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  void SetDocTemplate(CSingleDocTemplate* pTemplate) { m_pDocTemplate = pTemplate; }

 protected:
  // The stamp of the file that the last OnSaveDocument put in place, made
  // from the bytes as they were written; empty when it put none there.
  const std::optional<CFileStamp>& GetSavedStamp() const { return m_savedStamp; }
  // The largest file OnSaveDocument writes: what the program opens again.
  // A save that would write more fails before anything is replaced.
  virtual std::uint64_t GetMaxFileBytes() const { return UINT64_MAX; }
  // A save failed; `why` says what went wrong. Shows a message by default.
  virtual void ReportSaveError(const CString& path, const std::string& why);
  // A file could not be read. Shows a message by default.
  virtual void ReportLoadError(const CString& path, const std::string& why);

 private:
  BOOL m_bModified = FALSE;
  CString m_strTitle;
  CString m_strPathName;
  std::vector<CView*> m_views;
  CSingleDocTemplate* m_pDocTemplate = nullptr;
  std::optional<CFileStamp> m_savedStamp;
};
