#include "Translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <clocale>
#include <iterator>
#include <string_view>

#include "CFile.h"
#include "CResources.h"
#include "QtString.h"

namespace {
// The reasons the file layer gives in its own words.
const char* const kFileReasons[] = {
    QT_TRANSLATE_NOOP("Motlog", "Not a regular file (a named pipe)"),
    QT_TRANSLATE_NOOP("Motlog", "Not a regular file (a device)"),
    QT_TRANSLATE_NOOP("Motlog", "Not a regular file (a socket)"),
    QT_TRANSLATE_NOOP("Motlog", "Not a regular file"),
    QT_TRANSLATE_NOOP("Motlog", "The file is read-only"),
    QT_TRANSLATE_NOOP("Motlog", "The file is too large"),
    QT_TRANSLATE_NOOP("Motlog", "The file would be too large to open again"),
    QT_TRANSLATE_NOOP("Motlog", "Nothing to save"),
};

// The units' names in running text, as a label names them in parentheses
// or a sentence does (kUnitInText), apart from the names in the
// preferences' lists.
constexpr char kUnitInTextForm[] = "a unit's name in running text";
constexpr const char* kUnitsInText[][2] = {
    QT_TRANSLATE_NOOP3("Motlog", "Kilometers", "a unit's name in running text"),
    QT_TRANSLATE_NOOP3("Motlog", "Miles", "a unit's name in running text"),
    QT_TRANSLATE_NOOP3("Motlog", "Liters", "a unit's name in running text"),
    QT_TRANSLATE_NOOP3("Motlog", "Gallons", "a unit's name in running text"),
    QT_TRANSLATE_NOOP3("Motlog", "Imperial Gallons", "a unit's name in running text"),
    QT_TRANSLATE_NOOP3("Motlog", "Months", "a unit's name in running text"),
    QT_TRANSLATE_NOOP3("Motlog", "Years", "a unit's name in running text"),
};
static_assert(std::all_of(std::begin(kUnitsInText), std::end(kUnitsInText), [](const auto& unit) {
  return std::string_view(unit[1]) == kUnitInTextForm;
}));

static_assert(std::string_view(CFile::kTooLargeToOpen) ==
              "The file would be too large to open again");

CString g_language;
CString g_localeName;  // empty: the system locale

// Created on first use as a child of the application object, so InstallUserLanguage checks that
// the object exists before it gets here.
QTranslator& ProgramTranslator() {
  static QTranslator* translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}
QTranslator& QtTranslator() {
  static QTranslator* translator = new QTranslator(QCoreApplication::instance());
  return *translator;
}
}  // namespace

CString InstallUserLanguage() {
  if (QCoreApplication::instance() == nullptr) return CString();
  // Qt takes the user's locale for the C library too; the program's printf
  // style texts ("%.1f") keep '.' as their point, as they always did.
  std::setlocale(LC_NUMERIC, "C");
  QCoreApplication::removeTranslator(&ProgramTranslator());
  QCoreApplication::removeTranslator(&QtTranslator());
  g_language = CString();
  const QLocale locale =
      g_localeName.IsEmpty() ? QLocale::system() : QLocale(ToQString(g_localeName));
  // The translations are built into the program as resources. A language
  // the program does not speak, and the C locale, get the English one: it
  // holds the English forms of the texts that count ("1 record", "2 records").
  const QString folder = QStringLiteral(":/motlog/translations");
  if (!ProgramTranslator().load(locale, QStringLiteral("motlog"), QStringLiteral("_"), folder) &&
      !ProgramTranslator().load(QStringLiteral("motlog_en"), folder)) {
    CResources::LanguageChanged();
    return g_language;
  }
  QCoreApplication::installTranslator(&ProgramTranslator());
  const CString language = FromQString(ProgramTranslator().language()).Left(2);
  if (language != CString("en")) {
    g_language = language;
    if (QtTranslator().load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QCoreApplication::installTranslator(&QtTranslator());
    }
  }
  CResources::LanguageChanged();
  return g_language;
}

void SetUserLanguageLocale(const CString& name) { g_localeName = name; }

CString GetUserLanguage() { return g_language; }

CString Motlog::Tr(const char* english) {
  if (english == nullptr || *english == '\0') return CString(english != nullptr ? english : "");
  return FromQString(QCoreApplication::translate("Motlog", english));
}

CString Motlog::Tr(const CString& english) {
  return FromQString(QCoreApplication::translate("Motlog", english.ToUtf8().c_str()));
}

CString Motlog::Tr(const char* english, const char* disambiguation, long long n) {
  return FromQString(
      QCoreApplication::translate("Motlog", english, disambiguation, static_cast<int>(n)));
}

CString ShownToUser(const char* english, long long count) {
  if (count == kUnitInText) return Motlog::Tr(english, kUnitInTextForm, kNotCounted);
  // Qt takes -1, kNotCounted, for a text that counts nothing.
  static_assert(kNotCounted == -1);
  return Motlog::Tr(english, nullptr, count);
}

CString ShownFileReason(const std::string& error) {
  const std::string reason = CFile::ErrorReason(error);
  for (const char* known : kFileReasons) {
    // The reason must match a table entry exactly; any other is returned untranslated.
    if (reason == known) return Motlog::Tr(known);
  }
  return CString::FromUtf8(reason);
}
