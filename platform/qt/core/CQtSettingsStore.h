// The per-user settings store on QSettings: one INI file, each section an INI
// group ("[MotlogPrefs]", "DistanceUnits=Miles").
#pragma once

#include <QSettings>
#include <QString>

#include "Settings.h"

class CQtSettingsStore : public ISettingsStore {
 public:
  // The user's store of organisation "Quorvati", application "Motlog":
  // $XDG_CONFIG_HOME/Quorvati/Motlog.conf (~/.config when unset).
  CQtSettingsStore();
  // A store kept in the INI file at `iniPath` (tests, other locations).
  explicit CQtSettingsStore(const QString& iniPath);
  CQtSettingsStore(const CQtSettingsStore&) = delete;
  CQtSettingsStore& operator=(const CQtSettingsStore&) = delete;

  // The stored text, or `defaultValue` when the key is absent or holds no text.
  CString GetProfileString(const CString& section, const CString& key,
                           const CString& defaultValue) override;
  // The stored decimal integer (surrounding spaces allowed), or `defaultValue`
  // when the key is absent or its text is not a number that fits an int.
  int GetProfileInt(const CString& section, const CString& key, int defaultValue) override;
  // Each write goes to the file at once; false when it could not be written.
  bool WriteProfileString(const CString& section, const CString& key,
                          const CString& value) override;
  bool WriteProfileInt(const CString& section, const CString& key, int value) override;

  QString FileName() const { return m_settings.fileName(); }

  // Whether the file can be read and written: it may be a folder, unreadable
  // or read-only, or its folder may refuse new files; a write that failed
  // also makes the store unwritable.
  SettingsAccess GetAccess() override;

 private:
  bool Sync();

  QSettings m_settings;
  bool m_bWriteFailed = false;
};
