// CMotlogView: the record view. A tree of the open car log (the car, its
// records, their detail lines) under three buttons (sort, maintenance
// filter, fuel filter) and above the summary panel; the commands that act
// on the profile and its records; and the start-up routine that opens the
// profile at the first pass.
//
// Every change to the log ends in OnRecordsChanged, which recomputes the
// figures, marks the document modified, checks for due services, brings
// the tree up to date (as a rebuild would fill it), saves the profile and
// repaints.
#pragma once

#include "CBitmapButton.h"
#include "CButton.h"
#include "CCalendarStore.h"
#include "CImageList.h"
#include "CLocaleFormatter.h"
#include "CProfileGuard.h"
#include "CRecordTreeCtrl.h"
#include "CRecordTreePresenter.h"
#include "CServiceListDock.h"
#include "CView.h"
#include "IMotlogDocObserver.h"

#include <QPointer>
#include <memory>
#include <set>
#include <vector>

#include "CLogSnapshot.h"

class QUndoStack;
class CChartsWindow;
class CMotlogDoc;
class QMainWindow;
class CMotlogord;

class CMotlogView : public CView, public IMotlogDocObserver {
  MOTLOG_DECLARE_DYNCREATE(CMotlogView)

 public:
  CMotlogView();
  ~CMotlogView() override;

  CMotlogDoc* GetDocument() const;

  // Creation and drawing.
  int OnCreate() override;
  void OnInitialUpdate() override;
  // The start-up routine (once) or the tree's pending action, then the
  // tree's height and the filter buttons' pictures.
  void OnPreDraw() override;
  // The profile's name and the summary panel.
  void OnDraw(CDC* pDC) override;
  // Empties the tree and fills it again from the log, in the order and with
  // the filters of the view.
  void RebuildTree();
  // After a change of the log or the order: the tree as RebuildTree makes
  // it, the items in place given their new records where that is the same.
  void UpdateTree();

  // Start-up, first run and last profile.
  // A profile to open at start-up instead of the last one (the command line).
  void SetStartupFile(const CString& path) { m_strStartupFile = path; }
  void LoadStartupProfile();
  BOOL LoadLastProfile();
  void SetDefaultCurrency();
  void OnHelp();

  // Profile files.
  void OnNewProfile();
  void OnOpenProfile();
  // File, Recent Profiles: opens the `n`-th of the profiles opened last (as
  // Open Car Profile does); one whose file is gone leaves the list.
  void OnOpenRecentProfile(int n);
  // Writes the open profile to its file; "Unable to save %s" and the reason
  // when it fails, and the modified flag stays set. A file that another
  // program changed since this copy read or wrote it is replaced only when
  // the user says so.
  void SaveProfile() override;
  // Before the log is replaced: unsaved changes are offered a save. FALSE
  // when the user chose to save and the save failed (the changes stay).
  BOOL OfferToSaveChanges();
  void SetProfileName(const CString& name);
  // Records that the open profile is the file `path`, called `name`: in the
  // settings (for the next start) and in this copy, which keeps saving to
  // that file whatever another copy writes into the settings.
  void SetProfileFile(const CString& path, const CString& name);
  CString GetProfileFolder();
  CString GetProfileName();
  CString GetProfileFilePath();
  void ResetProfileFolder();
  // Where the file dialogs start: the profile's folder, or the documents
  // folder when that is gone.
  CString GetDialogFolder() override;

  // Whether the open profile may be changed now. FALSE, after saying why,
  // while another copy of the program holds it (it is shown read-only). A
  // profile that another program changed on disk is read again first when
  // nothing here is unsaved. Every command that changes the log asks first.
  BOOL CanChangeProfile();
  BOOL IsReadOnly() const { return m_bReadOnly; }
  BOOL HoldsProfileLock(const CString& path) const override { return m_guard.HoldsLock(path); }
  void OnProfileFileWritten(const CString& path, const CFileStamp& stamp) override;
  // The car profile dialog's check of the name confirmed: TRUE when the
  // profile may take the file of that name (its own file, a new file, or
  // another profile's file that the user agreed to replace).
  BOOL AcceptProfileName(const CString& name);

  // Record commands and the after-change routine.
  void OnAddFuelRecord();
  void OnAddMaintenanceRecord();
  void OnEditRecord();
  void OnDeleteRecord();
  void OnReverseSort();
  void OnToggleMaintenance();
  void OnToggleFuel();
  void OnEditCarProfile();
  void OnPreferences();
  void OnExpenseLog();
  // Tools, Service List: shows the dock of services to come.
  void OnServiceList();
  // The dock of services to come, made beside the tree on first use; null
  // before the view has a frame.
  CServiceListDock* GetServiceList();
  // Looks at the services to come again (the dock shows them once it is
  // made); a service that has come due since the last time brings the list
  // up with a notice in the status bar.
  void RefreshServiceList();
  // Selects the record's item in the tree.
  void SelectRecord(int index);
  // Tools, Charts...: shows the Charts window of the open log (one per
  // view, kept up to date as the tree is).
  void OnCharts();
  // The Charts window, once it was opened (tests, pictures); else null.
  CChartsWindow* GetChartsWindow() const;
  void OnExportHtml();
  // Reads another tracker's export file, shows what it brings in the import
  // dialog, and on Import merges the records and saves as every change does.
  void OnImport();
  void OnExportCsv();
  void OnExportJson();
  void OnRecordsChanged();
  // Steps back or forward through the changes of this run (Edit, Undo and
  // Redo); each step ends in OnRecordsChanged.
  void OnEditUndo();
  void OnEditRedo();
  BOOL CanUndo() const;
  BOOL CanRedo() const;
  // Another profile is open: the changes of the last one cannot be undone.
  void ForgetChanges();
  // The record index in the selected tree item; -1 for none or the root.
  int GetSelectedRecordIndex() const;

  // What tests and pictures look at.
  CRecordTreeCtrl& GetTree() { return m_tree; }
  int GetSortOrder() const { return m_presenter.GetSortOrder(); }
  BOOL IsShowingFuel() const { return m_presenter.IsShowingFuel(); }
  BOOL IsShowingMaintenance() const { return m_presenter.IsShowingMaintenance(); }
  CButton& GetSortButton() { return m_btnSort; }
  CBitmapButton& GetMaintenanceButton() { return m_btnMaintenance; }
  CBitmapButton& GetFuelButton() { return m_btnFuel; }

 private:
  // The dock of services to come, made (empty) if it is not there yet.
  CServiceListDock* MakeServiceList();
  // The window the view lies in; null before it has one.
  QMainWindow* MainWindow() const;
  CMotlogord* GetLog() const;
  // Reads the profile file at `path` as Open does: on success the profile is
  // that file (named `name`) and is shown; on failure a message and nothing
  // changes.
  BOOL OpenProfileFile(const CString& path, const CString& name);
  // After `path` was read: the profile is that file, locked for this copy
  // (or shown read-only when another copy holds it), and is shown.
  void AdoptProfileFile(const CString& path, const CString& name);
  // On a first run whose documents folder already holds profiles: offers to
  // open one of them. TRUE when one was opened.
  BOOL OfferExistingProfiles();
  // The file was changed by another program: asks whether to replace it.
  // FALSE when nothing is to be written now.
  BOOL ConfirmReplacingChangedFile(const CString& path);
  // RebuildTree, or with `keepItems` UpdateTree.
  void FillTree(BOOL keepItems);
  void RunPendingAction();
  void LayOutTree();
  // The summary panel's texts in columns across the view.
  struct PanelGrid {
    int columns = 1;
    int rows = 0;
    int width = 0;
  };
  std::vector<CString> PanelTexts() const;
  PanelGrid GetPanelGrid(const std::vector<CString>& texts) const;
  // Heights in the view's font: one line of text, the strip of buttons,
  // and the panel under the tree.
  int LineHeight() const;
  int StripHeight() const;
  int PanelHeight() const;
  // A name for a profile that has none yet whose file does not exist.
  CString NewUntitledName();
  // A name beside `name` in `folder` whose file does not exist: "name (copy)".
  static CString NewCopyName(const CString& folder, const CString& name);
  // Undo: the profile as it stands now (with the calendar items of its
  // service visits and of `oids`); a change, from the snapshot taken before
  // it to now, put on the stack; a snapshot put back.
  CLogSnapshot TakeSnapshot(const std::set<DWORD>& oids = {});
  void RecordChange(const char* what, CLogSnapshot before);
  void PutBack(const CLogSnapshot& snapshot);
  // Asks before a record goes: TRUE to delete it.
  BOOL ConfirmDelete(int index);

  CLocaleFormatter m_formatter;
  CButton m_btnSort;
  CBitmapButton m_btnMaintenance;
  CBitmapButton m_btnFuel;
  CImageList m_imageList;
  CRecordTreeCtrl m_tree;
  // What the tree shows, in which order and of which kinds.
  CRecordTreePresenter m_presenter;
  CCalendarStore m_calendar;
  // The service list dock (owned by the frame's window), which services were
  // due at the last look, and the log and file it last showed.
  CServiceListDock* m_pServiceList = nullptr;
  CServicesDueNow m_servicesDue;
  const CMotlogord* m_pServiceLog = nullptr;
  CString m_strServiceFile;
  std::unique_ptr<QUndoStack> m_pUndoStack;
  QPointer<CChartsWindow> m_pCharts;

  CString m_strStartupFile;
  BOOL m_bInStartup = FALSE;
  // Between New and the confirmed car profile dialog the profile has no
  // file of its own: a save then goes to a new "Untitled" file.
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
  // Another copy holds the profile: it is shown, never written.
  BOOL m_bReadOnly = FALSE;
};
