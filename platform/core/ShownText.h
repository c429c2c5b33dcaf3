// Texts the program makes in English, shown in the user's language by the
// caller that shows them: the window passes how a text is shown (its
// translation), the command-line tool and the files pass none and keep the
// English texts as written.
#pragma once

#include <string>
#include <vector>

#include "CString.h"

// Marks a text for the translators (lupdate reads it as QT_TRANSLATE_NOOP);
// it stays the English text here.
#define MOTLOG_TEXT(context, text) text
// Marks a text that counts, its English plural ("%n notes are ..."), for the
// translators (lupdate reads it as QT_TRANSLATE_N_NOOP): each language gives
// it the forms its counts take.
#define MOTLOG_COUNTED_TEXT(context, text) text

// What a text that counts nothing is given as its count.
constexpr long long kNotCounted = -1;

// How an English text of the program is shown; null: as written. A text
// that counts holds %n where its count goes and is given the count, so that
// its words follow the count as the language has them; any other text is
// given kNotCounted.
using TextShown = CString (*)(const char* english, long long count);

inline CString ShowText(TextShown shown, const char* english) {
  return shown != nullptr ? shown(english, kNotCounted) : CString(english);
}
inline CString ShowText(TextShown shown, const CString& english) {
  return shown != nullptr ? shown(english.ToUtf8().c_str(), kNotCounted) : english;
}
// What the name of a unit the settings keep ("Kilometers", "Liters",
// "Months") is given as its count where a text names it in running text, in
// a label's parentheses, "Distance (%s)", or in a sentence, "%.1f %s in one
// tank": each language has that form of the name apart from the name in a
// list of choices (French in lower case, "Distance (kilomètres)"; German
// nouns keep their capitals).
constexpr long long kUnitInText = -2;
inline CString ShowUnitInText(TextShown shown, const CString& unit) {
  return shown != nullptr ? shown(unit.ToUtf8().c_str(), kUnitInText) : unit;
}

// A text that counts `n`, with %n where the count goes: `one` and `many` are
// its English forms (written as they are without `shown`), `many` the text
// the translations know it by.
CString ShowCountedText(TextShown shown, const char* one, const char* many, long long n);

// A profile's name as shown: the names a new profile is given ("Untitled",
// "Untitled 2") in the user's language, any other name as it is. The file
// name, the file and the settings keep the English name.
CString ShowProfileName(TextShown shown, const CString& name);

// A message kept as its English pattern and its values rather than as a
// finished sentence, so that it can be written in English (a file, the
// command line) or shown in the user's language (the window). The pattern
// holds %1 to %9 where the values go; a value is a message itself: a word
// of the program (a pattern without values, translated too) or a value as
// it is (a number, a text from a file), which is never translated.
class CMessageText {
 public:
  CMessageText() = default;
  // `pattern` is a string literal marked with MOTLOG_TEXT.
  CMessageText(const char* pattern, std::vector<CMessageText> values = {})  // NOLINT: implicit
      : m_pattern(pattern), m_values(std::move(values)) {}
  // A value as it is (UTF-8, or the bytes of a file as they are).
  static CMessageText Value(std::string text);
  static CMessageText Value(long long number) { return Value(std::to_string(number)); }
  // A message whose words follow the count `n`: `one` and `many` are its
  // English forms with %n where the count goes, `many` marked with
  // MOTLOG_COUNTED_TEXT; they may hold %1 to %9 for `values` too.
  static CMessageText Counted(const char* one, const char* many, long long n,
                              std::vector<CMessageText> values = {});

  bool IsEmpty() const { return m_pattern == nullptr && m_value.empty(); }
  // The message as written in English, byte for byte.
  std::string English() const;
  // The message with every pattern as `shown` shows it (null: English).
  CString Shown(TextShown shown) const;

 private:
  const char* m_pattern = nullptr;  // null: a value as it is
  const char* m_one = nullptr;      // a counted message's singular in English
  long long m_count = kNotCounted;
  std::string m_value;
  std::vector<CMessageText> m_values;
};
