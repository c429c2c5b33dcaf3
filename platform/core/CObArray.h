// CObArray: an ordered list of object pointers. It does not own them.
#pragma once

#include <cstddef>
#include <vector>

#include "CObject.h"

class CObArray {
 public:
  int GetSize() const { return static_cast<int>(m_items.size()); }
  bool IsEmpty() const { return m_items.empty(); }
  // REQUIRES: 0 <= i < GetSize().
  CObject* GetAt(int i) const { return m_items[static_cast<std::size_t>(i)]; }
  void SetAt(int i, CObject* p) { m_items[static_cast<std::size_t>(i)] = p; }
  int Add(CObject* p) {
    m_items.push_back(p);
    return GetSize() - 1;
  }
  // REQUIRES: 0 <= i <= GetSize().
  void InsertAt(int i, CObject* p) { m_items.insert(m_items.begin() + i, p); }
  // REQUIRES: 0 <= i < GetSize().
  void RemoveAt(int i) { m_items.erase(m_items.begin() + i); }
  void RemoveAll() { m_items.clear(); }
  void Reserve(std::size_t n) { m_items.reserve(n); }

 private:
  std::vector<CObject*> m_items;
};
