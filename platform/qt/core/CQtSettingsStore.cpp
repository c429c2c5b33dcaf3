#include "CQtSettingsStore.h"

#include <QStringList>
#include <QVariant>

#include "QtString.h"

namespace {
QString KeyPath(const CString& section, const CString& key) {
  return ToQString(section) + QLatin1Char('/') + ToQString(key);
}

// QSettings reads an unquoted value with commas in it (a file edited by hand)
// as a list; the user meant one text.
bool ReadText(const QVariant& value, QString& text) {
  if (!value.isValid()) return false;
  if (value.typeId() == QMetaType::QStringList) {
    text = value.toStringList().join(QStringLiteral(", "));
    return true;
  }
  if (!value.canConvert<QString>()) return false;
  text = value.toString();
  return true;
}
}  // namespace

CQtSettingsStore::CQtSettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quorvati"),
                 QStringLiteral("Motlog")) {}

CQtSettingsStore::CQtSettingsStore(const QString& iniPath)
    : m_settings(iniPath, QSettings::IniFormat) {}

CString CQtSettingsStore::GetProfileString(const CString& section, const CString& key,
                                           const CString& defaultValue) {
  QString text;
  return ReadText(m_settings.value(KeyPath(section, key)), text) ? FromQString(text) : defaultValue;
}

int CQtSettingsStore::GetProfileInt(const CString& section, const CString& key, int defaultValue) {
  QString text;
  if (!ReadText(m_settings.value(KeyPath(section, key)), text)) return defaultValue;
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  return ok ? value : defaultValue;
}

bool CQtSettingsStore::WriteProfileString(const CString& section, const CString& key,
                                          const CString& value) {
  m_settings.setValue(KeyPath(section, key), ToQString(value));
  return Sync();
}

bool CQtSettingsStore::WriteProfileInt(const CString& section, const CString& key, int value) {
  m_settings.setValue(KeyPath(section, key), value);
  return Sync();
}

bool CQtSettingsStore::Sync() {
  m_settings.sync();
  // A format error comes from reading a damaged file; the rewrite replaces it.
  return m_settings.status() != QSettings::AccessError;
}
