/*
 * Keeps settings in a map from section and key to text, and hands out either the installed store
 * or a fallback in memory. Integers are written as decimal text and parsed again on reading, so
 * both kinds of value share one entry per key.
 */
#include "Settings.h"

#include <cerrno>
#include <cstdlib>

namespace {
ISettingsStore*& Current() {
  static ISettingsStore* store = nullptr;
  return store;
}
// One object for the whole process: values written to it before a store is installed are found
// again once SetSettingsStore(nullptr) brings it back.
CMemorySettingsStore& Fallback() {
  static CMemorySettingsStore store;
  return store;
}
}  // namespace

ISettingsStore& GetSettingsStore() { return Current() ? *Current() : Fallback(); }

void SetSettingsStore(ISettingsStore* store) { Current() = store; }

CString CMemorySettingsStore::GetProfileString(const CString& section, const CString& key,
                                               const CString& defaultValue) {
  const auto it = m_values.find({section, key});
  return it == m_values.end() ? defaultValue : it->second;
}

int CMemorySettingsStore::GetProfileInt(const CString& section, const CString& key,
                                        int defaultValue) {
  const auto it = m_values.find({section, key});
  if (it == m_values.end()) return defaultValue;
  const std::string text = it->second.ToUtf8();
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so an old error would
  // otherwise turn a good number into the default.
  errno = 0;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || errno != 0) return defaultValue;
  return static_cast<int>(v);
}

bool CMemorySettingsStore::WriteProfileString(const CString& section, const CString& key,
                                              const CString& value) {
  m_values[{section, key}] = value;
  return true;
}

bool CMemorySettingsStore::WriteProfileInt(const CString& section, const CString& key, int value) {
  return WriteProfileString(section, key, CString::Format("%d", value));
}

bool CMemorySettingsStore::Has(const CString& section, const CString& key) const {
  return m_values.count({section, key}) != 0;
}
