// CRecentFileList: the files the program opened last, newest first, kept in
// the settings store (a section with keys "File1", "File2", ...) so that
// the next run offers them too.
#pragma once

#include <vector>

#include "CString.h"

class CRecentFileList {
 public:
  // The program's list of the profiles it opened last.
  static constexpr const char* kProfilesSection = "Recent File List";
  static constexpr int kProfilesSize = 8;

  CRecentFileList(const CString& section, int nSize) : m_strSection(section), m_nSize(nSize) {}

  // Puts `path` first (once); the oldest beyond the list's size goes.
  void Add(const CString& path);
  void Remove(const CString& path);
  // The files, newest first; those that no longer exist are dropped from
  // the list first.
  std::vector<CString> GetExisting();
  int GetSize() const { return m_nSize; }

 private:
  std::vector<CString> Read() const;
  void Write(const std::vector<CString>& paths) const;

  CString m_strSection;
  int m_nSize;
};
