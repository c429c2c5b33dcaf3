/*
 * Keeps the registered tables by number and hands out pointers into them. Dialogs and menu bars
 * are translated as a whole on first lookup and kept as a second, shown copy; registering the
 * number again or changing the language drops that copy. Strings are translated at each lookup,
 * while tool bars, accelerators and pictures are returned as registered.
 */
#include "CResources.h"

#include <QCoreApplication>
#include <deque>
#include <map>
#include <string>

namespace {
struct Tables {
  std::map<UINT, CDialogTemplate> dialogs;
  std::map<UINT, std::vector<CMenuBarEntry>> menuBars;
  std::map<UINT, std::vector<CToolBarButton>> toolBars;
  std::map<UINT, std::vector<CAccelerator>> accelerators;
  std::map<UINT, CString> strings;
  std::map<UINT, CString> pictures;
  std::map<UINT, CString> darkPictures;
  // The tables as shown: the texts in the user's language, made when a
  // table is first looked up after it was registered or the language changed.
  std::map<UINT, CDialogTemplate> shownDialogs;
  std::map<UINT, std::vector<CMenuBarEntry>> shownMenuBars;
  // A deque, because adding at its end leaves the earlier strings where they are; a vector could
  // move them and break the pointers given out by Shown.
  std::deque<std::string> shownTexts;  // the translated texts the shown tables point to
};

Tables& Get() {
  static Tables tables;
  return tables;
}

// The user's language for a text of a table; the same pointer when the
// text has no translation.
const char* Shown(const char* text) {
  if (text == nullptr || *text == '\0') return text;
  const QString shown = QCoreApplication::translate("Motlog", text);
  const QByteArray utf8 = shown.toUtf8();
  if (utf8 == text) return text;
  Get().shownTexts.emplace_back(utf8.constData(), std::size_t(utf8.size()));
  return Get().shownTexts.back().c_str();
}

// Copies an item with its whole tree of submenus, since each level has texts of its own to
// translate.
CMenuItem ShownItem(const CMenuItem& item) {
  CMenuItem shown{Shown(item.text), item.nID, {}};
  for (const CMenuItem& sub : item.popup) shown.popup.push_back(ShownItem(sub));
  return shown;
}

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, UINT nID) {
  const auto it = map.find(nID);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

void CResources::AddDialog(const CDialogTemplate& dialog) {
  Get().dialogs[dialog.nID] = dialog;
  // Without this, FindDialog would go on returning the copy made from the earlier template.
  Get().shownDialogs.erase(dialog.nID);
}
void CResources::AddMenuBar(UINT nID, const std::vector<CMenuBarEntry>& menuBar) {
  Get().menuBars[nID] = menuBar;
  Get().shownMenuBars.erase(nID);
}
void CResources::AddToolBar(UINT nID, const std::vector<CToolBarButton>& buttons) {
  Get().toolBars[nID] = buttons;
}
void CResources::AddAccelerators(UINT nID, const std::vector<CAccelerator>& keys) {
  Get().accelerators[nID] = keys;
}
void CResources::AddString(UINT nID, const CString& text) { Get().strings[nID] = text; }
void CResources::AddPicture(UINT nID, const CString& path, const CString& darkPath) {
  Get().pictures[nID] = path;
  // Drops a dark picture left from an earlier registration, which PicturePath would otherwise
  // prefer to the new one for dark colours.
  if (darkPath.IsEmpty()) {
    Get().darkPictures.erase(nID);
  } else {
    Get().darkPictures[nID] = darkPath;
  }
}

// Pointers returned earlier by FindDialog and FindMenuBar end here; callers have to look the
// tables up again.
void CResources::LanguageChanged() {
  // The texts stay: a window made before may still point to them.
  Get().shownDialogs.clear();
  Get().shownMenuBars.clear();
}

const CDialogTemplate* CResources::FindDialog(UINT nID) {
  Tables& tables = Get();
  if (const CDialogTemplate* shown = Find(tables.shownDialogs, nID)) return shown;
  const CDialogTemplate* source = Find(tables.dialogs, nID);
  if (source == nullptr) return nullptr;
  // Works on a copy so that the registered template keeps its source texts, from which the next
  // language is translated.
  CDialogTemplate shown = *source;
  shown.caption = Shown(shown.caption);
  for (CDialogItem& item : shown.items) item.text = Shown(item.text);
  // The address stays good while other dialogs are added, as a map does not move its entries. It
  // ends when this number is registered again or the language changes.
  return &(tables.shownDialogs[nID] = std::move(shown));
}
const std::vector<CMenuBarEntry>* CResources::FindMenuBar(UINT nID) {
  Tables& tables = Get();
  if (const auto* shown = Find(tables.shownMenuBars, nID)) return shown;
  const auto* source = Find(tables.menuBars, nID);
  if (source == nullptr) return nullptr;
  std::vector<CMenuBarEntry> shown;
  for (const CMenuBarEntry& entry : *source) {
    shown.push_back({ShownItem(entry.menu), entry.nButtonID, entry.nLabelString});
  }
  return &(tables.shownMenuBars[nID] = std::move(shown));
}
const std::vector<CToolBarButton>* CResources::FindToolBar(UINT nID) {
  return Find(Get().toolBars, nID);
}
const std::vector<CAccelerator>* CResources::FindAccelerators(UINT nID) {
  return Find(Get().accelerators, nID);
}
CString CResources::LoadString(UINT nID) {
  const CString* s = Find(Get().strings, nID);
  if (s == nullptr) return CString();
  if (s->IsEmpty()) return *s;
  const std::string source = s->ToUtf8();
  return CString::FromUtf8(
      QCoreApplication::translate("Motlog", source.c_str()).toUtf8().toStdString());
}
CString CResources::PicturePath(UINT nID, BOOL bDark) {
  // The dark table holds only pictures that have a dark form; for the others the search falls
  // through to the common one.
  const CString* s = bDark ? Find(Get().darkPictures, nID) : nullptr;
  if (s == nullptr) s = Find(Get().pictures, nID);
  return s != nullptr ? *s : CString();
}
