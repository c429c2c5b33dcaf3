/*
 * Hands out access-key letters to a group of texts and writes them as '&' markers, strips a marker
 * again, or carries a key over to another text. Letters go out in list order, so an earlier text
 * takes its letter before a later one is looked at. Keys are compared in lower case.
 */
#include "internal/Mnemonics.h"

#include <QSet>

namespace {
int ChooseLetter(const QString& text, const QSet<QChar>& used) {
  const auto free = [&](qsizetype i) {
    return text[i].isLetterOrNumber() && !used.contains(text[i].toLower());
  };
  for (qsizetype i = 0; i < text.size(); ++i) {
    const bool startsWord = i == 0 || !text[i - 1].isLetterOrNumber();
    if (startsWord && free(i)) return int(i);
  }
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (free(i)) return int(i);
  }
  return -1;
}
}  // namespace

QStringList WithMnemonics(const QStringList& texts) {
  QSet<QChar> used;
  QStringList result;
  for (const QString& text : texts) {
    const int letter = ChooseLetter(text, used);
    QString marked;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (i == letter) marked += QLatin1Char('&');
      marked += text[i];
      if (text[i] == QLatin1Char('&')) marked += QLatin1Char('&');
    }
    // Reserved for the texts that follow: after "&File", "Find" has its F taken and becomes
    // "F&ind".
    if (letter >= 0) used.insert(text[letter].toLower());
    result.push_back(marked);
  }
  return result;
}

QString WithoutMnemonic(const QString& text) {
  QString plain;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Dropping the '&' and keeping what follows also turns "&&" into one '&'; an '&' at the very
    // end stays.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  return plain;
}

QString WithSameMnemonic(const QString& text, const QString& marked) {
  QChar key;
  for (qsizetype i = 0; i + 1 < marked.size(); ++i) {
    if (marked[i] != QLatin1Char('&')) continue;
    if (marked[i + 1] != QLatin1Char('&')) {
      key = marked[i + 1].toLower();
      break;
    }
    // Skips the pair's second '&'; otherwise "A&&B" would give B as its key.
    ++i;
  }
  qsizetype at = -1;
  for (int pass = 0; pass < 2 && at < 0 && !key.isNull(); ++pass) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const bool startsWord = i == 0 || !text[i - 1].isLetterOrNumber();
      if (text[i].toLower() == key && (pass == 1 || startsWord)) {
        at = i;
        break;
      }
    }
  }
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i == at) result += QLatin1Char('&');
    result += text[i];
    if (text[i] == QLatin1Char('&')) result += QLatin1Char('&');
  }
  return result;
}
