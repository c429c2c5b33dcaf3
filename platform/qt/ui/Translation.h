// The program in the user's language. English is the source: every text is
// written in English where it is made, and a translation built into the
// program replaces it where it is shown. Without a translation for the
// user's language a text stays as written.
//
// Texts are found for the translators by lupdate: texts of the resource
// tables are marked with QT_TRANSLATE_NOOP("Motlog", ...), texts made in
// code are written Motlog::Tr("...") (lupdate's -tr-function-alias tr+=Tr).
#pragma once

#include <string>

#include "CString.h"
#include "ShownText.h"

// Loads the translation for the user's languages, in the order the system
// locale gives them (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG), the first
// the program has, else the English one (the English forms of the texts that
// count); Qt's own texts (standard buttons) follow where Qt's translations
// are installed. Numbers in the program's printf style texts
// keep '.' as their point whatever the locale. Needs the application object.
// Returns the language loaded, such as "de", or an empty text for English.
CString InstallUserLanguage();

// The locale InstallUserLanguage takes the user's languages from from now
// on, such as "de_DE" or "C" (English), in place of the system locale, which
// Qt reads once per run; empty: the system locale again. For tests.
void SetUserLanguageLocale(const CString& name);

// The language InstallUserLanguage loaded ("de", "fr"; empty: English).
CString GetUserLanguage();

struct Motlog {
  // The user's language for a text of the program; the same text when
  // there is no translation (file contents stay English: translate only
  // what is shown).
  static CString Tr(const char* english);
  // A text kept in English elsewhere (a unit the settings keep), as shown.
  static CString Tr(const CString& english);
  // A text that counts `n`, written with %n where the count goes as its
  // English plural ("%n records to add"): the form the language takes for
  // the count; `disambiguation` is null.
  static CString Tr(const char* english, const char* disambiguation, long long n);
};

// How the window shows a text the lower layers make in English (a TextShown).
CString ShownToUser(const char* english, long long count);

// The reason of a file layer's message ("cannot write X: reason") as the
// window shows it: the file layer's own reasons in the user's language, the
// system's error texts as the C library gives them.
CString ShownFileReason(const std::string& error);
