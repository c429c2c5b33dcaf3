#include "CResources.h"

#include <map>

namespace {
struct Tables {
  std::map<UINT, CDialogTemplate> dialogs;
  std::map<UINT, std::vector<CMenuBarEntry>> menuBars;
  std::map<UINT, std::vector<CToolBarButton>> toolBars;
  std::map<UINT, std::vector<CAccelerator>> accelerators;
  std::map<UINT, CString> strings;
  std::map<UINT, CString> pictures;
  std::map<UINT, CString> darkPictures;
};

Tables& Get() {
  static Tables tables;
  return tables;
}

template <typename Map>
const typename Map::mapped_type* Find(const Map& map, UINT nID) {
  const auto it = map.find(nID);
  return it == map.end() ? nullptr : &it->second;
}
}  // namespace

void CResources::AddDialog(const CDialogTemplate& dialog) { Get().dialogs[dialog.nID] = dialog; }
void CResources::AddMenuBar(UINT nID, const std::vector<CMenuBarEntry>& menuBar) {
  Get().menuBars[nID] = menuBar;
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
  if (darkPath.IsEmpty()) {
    Get().darkPictures.erase(nID);
  } else {
    Get().darkPictures[nID] = darkPath;
  }
}

const CDialogTemplate* CResources::FindDialog(UINT nID) { return Find(Get().dialogs, nID); }
const std::vector<CMenuBarEntry>* CResources::FindMenuBar(UINT nID) {
  return Find(Get().menuBars, nID);
}
const std::vector<CToolBarButton>* CResources::FindToolBar(UINT nID) {
  return Find(Get().toolBars, nID);
}
const std::vector<CAccelerator>* CResources::FindAccelerators(UINT nID) {
  return Find(Get().accelerators, nID);
}
CString CResources::LoadString(UINT nID) {
  const CString* s = Find(Get().strings, nID);
  return s != nullptr ? *s : CString();
}
CString CResources::PicturePath(UINT nID, BOOL bDark) {
  const CString* s = bDark ? Find(Get().darkPictures, nID) : nullptr;
  if (s == nullptr) s = Find(Get().pictures, nID);
  return s != nullptr ? *s : CString();
}
