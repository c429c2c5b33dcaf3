/*
 * Keeps a most-recently-used list of paths in the settings store. The object holds only the
 * section name and the size, so Add, Remove and GetExisting each call Read, edit the vector and
 * call Write when the stored list has to change.
 */
#include "CRecentFileList.h"

#include <algorithm>

#include "CFile.h"
#include "Settings.h"

std::vector<CString> CRecentFileList::Read() const {
  std::vector<CString> paths;
  for (int i = 1; i <= m_nSize; ++i) {
    const CString path =
        GetSettingsStore().GetProfileString(m_strSection, CString::Format("File%d", i), CString());
    // Empty slots and repeats are skipped, so gaps in the numbering close up at the next Write.
    if (!path.IsEmpty() && std::find(paths.begin(), paths.end(), path) == paths.end()) {
      paths.push_back(path);
    }
  }
  return paths;
}

void CRecentFileList::Write(const std::vector<CString>& paths) const {
  for (int i = 1; i <= m_nSize; ++i) {
    const std::size_t at = std::size_t(i - 1);
    // Slots past the end are overwritten with empty text; otherwise a shortened list would leave
    // old paths behind for Read.
    GetSettingsStore().WriteProfileString(m_strSection, CString::Format("File%d", i),
                                          at < paths.size() ? paths[at] : CString());
  }
}

void CRecentFileList::Add(const CString& path) {
  if (path.IsEmpty()) return;
  std::vector<CString> paths = Read();
  // Erasing first moves a known path to the front instead of listing it twice.
  std::erase(paths, path);
  paths.insert(paths.begin(), path);
  if (paths.size() > std::size_t(m_nSize)) paths.resize(std::size_t(m_nSize));
  Write(paths);
}

void CRecentFileList::Remove(const CString& path) {
  std::vector<CString> paths = Read();
  const std::size_t before = paths.size();
  std::erase(paths, path);
  if (paths.size() != before) Write(paths);
}

std::vector<CString> CRecentFileList::GetExisting() {
  std::vector<CString> paths = Read();
  const std::size_t before = paths.size();
  std::erase_if(paths, [](const CString& path) { return !CFile::Exists(path); });
  if (paths.size() != before) Write(paths);
  return paths;
}
