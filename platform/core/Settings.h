// The per-user settings store: texts and integers by section and key.
#pragma once

#include <map>
#include <utility>

#include "CString.h"

// Whether a store can be read and written, and if not, where it is and why.
struct SettingsAccess {
  bool exists = false;   // the store is there (its file exists)
  bool readable = true;  // false: it exists but its values could not be read
  bool writable = true;  // false: changes cannot be saved to it
  CString location;      // where it is kept (a file path); empty in memory
  CString reason;        // why it cannot be read or written
};

class ISettingsStore {
 public:
  virtual ~ISettingsStore() = default;
  // A store in memory can always be read and written.
  virtual SettingsAccess GetAccess() { return SettingsAccess(); }
  virtual CString GetProfileString(const CString& section, const CString& key,
                                   const CString& defaultValue) = 0;
  virtual int GetProfileInt(const CString& section, const CString& key, int defaultValue) = 0;
  // Return false when the value could not be written.
  virtual bool WriteProfileString(const CString& section, const CString& key,
                                  const CString& value) = 0;
  virtual bool WriteProfileInt(const CString& section, const CString& key, int value) = 0;
};

// A store held in memory (tests, and the default until the program installs its own).
class CMemorySettingsStore : public ISettingsStore {
 public:
  CString GetProfileString(const CString& section, const CString& key,
                           const CString& defaultValue) override;
  int GetProfileInt(const CString& section, const CString& key, int defaultValue) override;
  bool WriteProfileString(const CString& section, const CString& key,
                          const CString& value) override;
  bool WriteProfileInt(const CString& section, const CString& key, int value) override;

  bool Has(const CString& section, const CString& key) const;
  void Clear() { m_values.clear(); }

 private:
  std::map<std::pair<CString, CString>, CString> m_values;
};

// A store that reads from another and never writes to it.
class CReadOnlySettingsStore : public ISettingsStore {
 public:
  explicit CReadOnlySettingsStore(ISettingsStore& inner) : m_inner(inner) {}
  CString GetProfileString(const CString& section, const CString& key,
                           const CString& defaultValue) override {
    return m_inner.GetProfileString(section, key, defaultValue);
  }
  int GetProfileInt(const CString& section, const CString& key, int defaultValue) override {
    return m_inner.GetProfileInt(section, key, defaultValue);
  }
  bool WriteProfileString(const CString&, const CString&, const CString&) override { return false; }
  bool WriteProfileInt(const CString&, const CString&, int) override { return false; }

 private:
  ISettingsStore& m_inner;
};

// The program's settings store. Until one is installed, an empty store in memory.
ISettingsStore& GetSettingsStore();
// Installs `store` (not owned; it must outlive its use). Null restores the default.
void SetSettingsStore(ISettingsStore* store);
