#include "CStringArray.h"

#include "CArchive.h"

void CStringArray::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<DWORD>(m_items.size()));
    for (const CString& s : m_items) ar << s;
    return;
  }
  // Every stored text takes at least one byte, which bounds the count.
  const DWORD count = ar.ReadCount(1);
  std::vector<CString> items;  // grows with what is actually read
  for (DWORD i = 0; i < count; ++i) {
    CArchive::Field field(ar, "entry", static_cast<long>(i + 1));
    CString s;
    ar >> s;
    items.push_back(std::move(s));
  }
  m_items = std::move(items);
}
