// CCalendarStore: the user's calendar and task list, an iCalendar store in the
// vdir layout that khal, todoman and vdirsyncer read: under a root folder, the
// collection "appointments" (VEVENTs) and the collection "tasks" (VTODOs),
// each a folder with one .ics file per item and a "displayname" file.
//
// The store is used like a connection: Open, work with items, Close. Every
// failure is quiet (a false or null result); the files of other programs are
// read as outside input and never make the store fail for other items.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "CCalendarItem.h"
#include "CString.h"
#include "Types.h"

class CCalendarStore {
 public:
  // A store whose root follows the settings and the environment, looked up
  // afresh at every Open (see DefaultRoot).
  CCalendarStore() = default;
  // A store at a fixed root folder.
  explicit CCalendarStore(const CString& root) : m_fixedRoot(root) {}
  CCalendarStore(const CCalendarStore&) = delete;
  CCalendarStore& operator=(const CCalendarStore&) = delete;

  // The root folder: the text setting "CalendarFolder" of section "Motlog"
  // when it is not empty (a relative folder or one that starts with "~/"
  // lies in the home folder), else
  // $XDG_DATA_HOME/motlog/calendar, else ~/.local/share/motlog/calendar.
  // Empty when no home folder is known.
  static CString DefaultRoot();

  // Connects: makes the root and both collections when they are missing (new
  // folders are private to the user) and gives each collection its display
  // name. False when they cannot be made; the store then stays closed.
  bool Open();
  void Close();
  bool IsOpen() const { return m_bOpen; }
  // The root of the open store.
  CString GetRoot() const { return m_root; }
  // The folder of the collection that holds items of `nKind`.
  CString GetCollectionFolder(int nKind) const;

  // A new, unsaved item of kind ITEM_APPOINTMENT or ITEM_TASK; null for any
  // other kind or when the store is not open.
  std::unique_ptr<CCalendarItem> CreateItem(int nKind);
  // The item whose UID carries `oid`, looked for in both collections by its
  // UID (a sync tool may have renamed its file); null for 0, when the store
  // is not open, or when no readable file holds it.
  std::unique_ptr<CCalendarItem> GetItemFromOid(DWORD oid);

  // Undo of the program's own changes: the kind of item `oid` and the item
  // alone as an .ics file (the file that holds it, without the components
  // of other programs that share it; false when no readable file holds it); the
  // item put back as `text` holds it, as the file named after `oid` in the
  // collection of `nKind`, in place of any file that holds it now; and the
  // item's file removed (false when there is none or it stays).
  bool GetItemFile(DWORD oid, int* pKind, std::string* pText);
  bool PutItemFile(int nKind, DWORD oid, const std::string& text);
  bool RemoveItemFile(DWORD oid);

 private:
  friend class CCalendarItem;
  bool SaveItem(CCalendarItem& item);
  bool UpdateItem(CCalendarItem& item);
  bool DeleteItem(CCalendarItem& item);

  // A fresh identifier that no item of the store carries; 0 when none was found.
  DWORD NewOid();
  // The text of an .ics file, or nothing when it is not a readable regular file
  // of a sensible size.
  static std::optional<std::string> ReadItemFile(const std::string& path);

  std::optional<CString> m_fixedRoot;
  CString m_root;
  bool m_bOpen = false;
};
