// CRecordSearch: which records of a log a search text finds. A record is
// found when the text, whatever its capitals, is part of one of its texts
// (the note, a service's item and shop, a fill-up's driving conditions:
// every text field its kind has) or of one of its amounts, as the window
// shows it (42,50 € in German) or as a plain number typed with a point
// (42.50), or of its date in its local day, as the tree shows it in the
// locale's order (" 3/15/2023", "15. 3.2023"), without the padding
// ("3/15/2023", "15.3.2023") or as yyyy-mm-dd ("2023-03-15"). Blanks of any
// width count as one kind of blank.
//
// The texts are gathered once per log (Index), so that each search after
// that is one scan through them, however many records the log has. A
// date's texts are kept once for all the records of its day.
#pragma once

#include <QString>

#include <ctime>
#include <string>

#include <cstdint>
#include <vector>

#include "CLocaleFormatter.h"

class CMotlogord;

class CRecordSearch {
 public:
  // Gathers the texts of every record of `log`, the amounts in the currency
  // the window shows now.
  void Index(const CMotlogord& log);
  // Lets go of the texts; IsIndexed is false until the next Index.
  void Forget();
  bool IsIndexed() const { return m_bIndexed; }
  // For each record index of the log last indexed, whether `text` finds it.
  // REQUIRES: IsIndexed and `text` is not blank.
  std::vector<bool> Find(const QString& text) const;

  // `text` as it is compared: folded to one case, its blanks plain spaces.
  static QString Folded(const QString& text);

 private:
  static constexpr std::uint32_t kNoDay = UINT32_MAX;
  // The texts of the day `local` after a line break, its start in
  // `starts`.
  static void AppendDay(std::u16string& texts, std::vector<qsizetype>& starts,
                        const CLocaleFormatter::DateForm& form, const struct tm& local);
  // For each entry of `texts` (begun at `starts`), whether it holds
  // `wanted`.
  static std::vector<bool> FindIn(const QString& texts, const std::vector<qsizetype>& starts,
                                  const QString& wanted);
  // Every record's texts, folded, each after a line break (a record's
  // texts are apart by line breaks too, so that no text found runs from
  // one into the next).
  QString m_texts;
  // Where each record's texts begin in m_texts, by record index.
  std::vector<qsizetype> m_starts;
  // The days of the records, each once: their texts, folded, after line
  // breaks as m_texts has them, where each day's texts begin, and each
  // record's day by record index.
  QString m_dayTexts;
  std::vector<qsizetype> m_dayStarts;
  std::vector<std::uint32_t> m_recordDays;
  bool m_bIndexed = false;
};
