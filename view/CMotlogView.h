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
#include "CChangeHistory.h"
#include "CImageList.h"
#include "CLocaleFormatter.h"
#include "CProfileFiles.h"
#include "CProfileStartup.h"
#include "CRecordTreeCtrl.h"
#include "CRecordTreePresenter.h"
#include "CReminders.h"
#include "CView.h"
#include "CWindowCommands.h"
#include "IMotlogDocObserver.h"

#include <memory>
#include <set>
#include <vector>

class CChartsWindow;
class CGarageWindow;
class CSearchField;
class QString;
class CStatisticsWindow;
class CMotlogDoc;
class CServiceListDock;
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

  // Start-up, first run and last profile (handed to the start-up routine).
  // A profile to open at start-up instead of the last one (the command line).
  void SetStartupFile(const CString& path) { m_startup.SetStartupFile(path); }
  void LoadStartupProfile();
  void OnHelp();

  // Profile files (handed to the profile's files, which say more).
  void OnNewProfile();
  // File, New Car Profile: the new car's details, then the log emptied for
  // it, in the desktop's units, named and saved, and its units asked for.
  // Cancel keeps the open profile, except `atStartup`: then an unnamed empty
  // profile replaces it (saved by the caller).
  void MakeNewProfile(BOOL atStartup);
  void OnOpenProfile();
  // File, Recent Profiles: opens the `n`-th of the profiles opened last.
  void OnOpenRecentProfile(int n);
  // File, Garage: every car at a glance; a row the user opens is opened as
  // Open Car Profile opens a file.
  void OnGarage();
  CGarageWindow* GetGarage() const;
  // A profile file picked from a list: opened after offering to save.
  BOOL OpenListedProfile(const CString& path);
  // Writes the open profile to its file; "Unable to save %s" and the reason
  // when it fails, and the modified flag stays set.
  void SaveProfile() override;
  // The open profile is the file `path`, called `name`.
  void SetProfileFile(const CString& path, const CString& name);
  CString GetProfileFilePath();
  CString GetDialogFolder() override;
  // Whether the open profile may be changed now; every command that changes
  // the log asks first.
  BOOL CanChangeProfile();
  // The profile was read again after another program changed its file (an
  // import, a sync): the services that has brought due get their tasks, and
  // the profile is saved with them, as after a change made here.
  void OnProfileReadAgain();
  BOOL IsReadOnly() const { return m_files.IsReadOnly(); }
  BOOL HoldsProfileLock(const CString& path) const override {
    return m_files.HoldsProfileLock(path);
  }
  void OnProfileFileWritten(const CString& path, const CFileStamp& stamp) override;

  // Record commands and the after-change routine.
  void OnAddFuelRecord();
  void OnAddMaintenanceRecord();
  void OnEditRecord();
  void OnDeleteRecord();
  void OnReverseSort();
  void OnToggleMaintenance();
  void OnToggleFuel();
  // Edit, Find: the keyboard into the search above the tree, its text
  // selected.
  void OnEditFind();
  // Shows only the records `text` finds among the kinds shown (blank: all).
  void OnSearch(const QString& text);
  void OnEditCarProfile();
  void OnPreferences();
  // Reads another tracker's export file, shows what it brings in the import
  // dialog, and on Import merges the records and saves as every change does.
  void OnImport();
  // The commands that open other windows (handed to them, which say more).
  void OnExpenseLog();
  void OnServiceList();
  CServiceListDock* GetServiceList();
  // The status bar's notice of the services due now, told again.
  void TellServicesDueNow() { m_windows.TellServicesDueNow(); }
  void OnCharts();
  CChartsWindow* GetChartsWindow() const;
  // The Statistics window, once it was opened; else null.
  CStatisticsWindow* GetStatisticsWindow() const;
  void OnExportHtml();
  void OnExportCsv();
  void OnExportJson();
  // Selects the record's item in the tree.
  void SelectRecord(int index);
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
  CSearchField* GetSearchField() const { return m_pSearch; }

 private:
  CMotlogord* GetLog() const;
  // RebuildTree, or with `keepItems` UpdateTree.
  void FillTree(BOOL keepItems);
  void RunPendingAction();
  void LayOutTree();
  // The tree laid out, the filter buttons' pictures as the filters are.
  void LayOutView();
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
  int SearchHeight() const;
  int PanelHeight() const;
  // Asks before a record goes: TRUE to delete it.
  BOOL ConfirmDelete(int index);

  CLocaleFormatter m_formatter;
  CButton m_btnSort;
  CBitmapButton m_btnMaintenance;
  CBitmapButton m_btnFuel;
  CImageList m_imageList;
  // The search above the tree (the view's widget owns it).
  CSearchField* m_pSearch = nullptr;
  CRecordTreeCtrl m_tree;
  // What the tree shows, in which order and of which kinds.
  CRecordTreePresenter m_presenter;
  // The services' appointments and tasks.
  CReminders m_reminders;

  // The profile's file, and the routine that opens one at start-up.
  CProfileFiles m_files;
  CProfileStartup m_startup;
  // The changes that Edit, Undo and Redo step through.
  CChangeHistory m_history;
  // Last, so that the Charts window, which asks the view for the log, goes
  // first.
  CWindowCommands m_windows;
};
