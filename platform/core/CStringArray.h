// CStringArray: an ordered list of texts, stored as a count and the texts.
#pragma once

#include <cstddef>
#include <vector>

#include "CString.h"

class CArchive;

class CStringArray {
 public:
  int GetSize() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  // REQUIRES: 0 <= i < GetSize().
  const CString& GetAt(int i) const { return m_items[static_cast<std::size_t>(i)]; }
  const CString& operator[](int i) const { return GetAt(i); }
  void SetAt(int i, CString s) { m_items[static_cast<std::size_t>(i)] = std::move(s); }
  int Add(CString s) {
    m_items.push_back(std::move(s));
    return GetSize() - 1;
  }
  void RemoveAll() { m_items.clear(); }
  const std::vector<CString>& Items() const { return m_items; }

  // Storing: the count, then each text. Loading: replaces the contents.
  void Serialize(CArchive& ar);

  friend bool operator==(const CStringArray& a, const CStringArray& b) {
    return a.m_items == b.m_items;
  }

 private:
  std::vector<CString> m_items;
};
