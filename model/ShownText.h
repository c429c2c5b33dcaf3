// Texts the model makes for the window in English, shown in the user's
// language by the caller that shows them: the window passes how a text is
// shown (its translation), the command-line tool and the files pass none and
// keep the English texts as written.
#pragma once

#include "CString.h"

// Marks a text for the translators (lupdate reads it as QT_TRANSLATE_NOOP);
// it stays the English text here.
#define MOTLOG_TEXT(context, text) text

// How an English text of the program is shown; null: as written.
using TextShown = CString (*)(const char* english);

inline CString ShowText(TextShown shown, const char* english) {
  return shown != nullptr ? shown(english) : CString(english);
}
inline CString ShowText(TextShown shown, const CString& english) {
  return shown != nullptr ? shown(english.ToUtf8().c_str()) : english;
}
