/*
 * Stores settings through one QSettings object under "section/key" paths. Reads reduce whatever
 * QSettings returns to text and parse integers from that text, while each write is followed by a
 * sync whose outcome is the result. A failed sync is also remembered, and GetAccess combines it
 * with the state of the file and its folder.
 */
#include "CQtSettingsStore.h"

#include <QFileInfo>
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
    // The list no longer holds the spaces that stood around the commas, so "a,b" and "a, b" both
    // come back as "a, b".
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
  // The whole text has to be a number: " 12 " gives 12, but "12 km" and "3000000000" give the
  // default. CMemorySettingsStore is looser and reads "12 km" as 12.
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
  // setValue only changes the copy in memory; sync writes it out, and status is meaningful for
  // this write only afterwards.
  m_settings.sync();
  // A format error comes from reading a damaged file; the rewrite replaces it.
  const bool written = m_settings.status() != QSettings::AccessError;
  // Nothing resets the flag, so after one failure GetAccess reports the store as unwritable for
  // the rest of the object's life, even if a later write succeeds.
  if (!written) m_bWriteFailed = true;
  return written;
}

SettingsAccess CQtSettingsStore::GetAccess() {
  SettingsAccess access;
  const QString path = m_settings.fileName();
  access.location = FromQString(path);
  const QFileInfo file(path);
  access.exists = file.exists();
  // QSettings replaces the file through a new file in the same folder, so
  // the nearest folder that exists must take new files.
  QFileInfo folder(file.absolutePath());
  // On a first run the settings folder may not exist yet: with "/home/u/.config/Quorvati" missing,
  // the climb ends at "/home/u/.config". The last test stops it at a path that is its own parent.
  while (!folder.exists() && !folder.isRoot() && folder.absoluteFilePath() != folder.absolutePath())
    folder = QFileInfo(folder.absolutePath());
  // Every refusal rules out writing; `read` rules out reading as well. The reason stays in English
  // here, only marked for translation.
  auto refuse = [&access](bool read, const char* why) {
    if (read) access.readable = false;
    access.writable = false;
    if (access.reason.IsEmpty()) access.reason = why;
  };
  // The order picks the most specific reason. A folder can itself be readable and writable, so it
  // has to be caught before the permission tests, and the general failure comes last because it
  // names no cause.
  if (file.isDir()) {
    refuse(true, QT_TRANSLATE_NOOP("Motlog", "it is a folder, not a file"));
  } else if (access.exists && !file.isReadable()) {
    refuse(true, QT_TRANSLATE_NOOP("Motlog", "the file cannot be read (permission denied)"));
  } else if (access.exists && !file.isWritable()) {
    refuse(false, QT_TRANSLATE_NOOP("Motlog", "the file is read-only"));
  } else if (!folder.isDir() || !folder.isWritable()) {
    refuse(false, QT_TRANSLATE_NOOP("Motlog", "its folder does not accept new files"));
  } else if (!m_settings.isWritable() || m_bWriteFailed) {
    refuse(false, QT_TRANSLATE_NOOP("Motlog", "it could not be written"));
  }
  return access;
}
