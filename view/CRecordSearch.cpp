// The search of the record tree: the records' texts, amounts and days
// gathered once, and each search text found in them.
#include "CRecordSearch.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>

#include "CLocaleFormatter.h"
#include "CMotlogord.h"
#include "CRecordFields.h"

// Builds two texts for Find to scan, one with the records' own fields and one with their distinct
// days, in a single pass over the log. Each record index gets an entry in the starts and in the
// days, even a record that is null, so that positions in both lists stay record indexes and the
// result of Find has one flag per record.
void CRecordSearch::Index(const CMotlogord& log) {
  const int n = log.GetRecordCount();
  const CLocaleFormatter::MoneyForm money;
  const CLocaleFormatter::MoneyForm ungrouped(0, false);
  const int digits = CLocaleFormatter::GetMoneyDigits();
  std::u16string texts;
  std::vector<qsizetype> starts;
  starts.reserve(std::size_t(n));
  const CLocaleFormatter::DateForm dateForm;
  std::u16string dayTexts;
  std::vector<qsizetype> dayStarts;
  std::vector<std::uint32_t> recordDays(std::size_t(n), 0);
  std::unordered_map<int, std::uint32_t> dayOf;  // by year, month and day
  for (int index = 0; index < n; ++index) {
    texts.push_back(u'\n');
    starts.push_back(qsizetype(texts.size()));
    const CRecordBase* record = log.GetRecord(index);
    if (record == nullptr) {
      recordDays[std::size_t(index)] = kNoDay;
      continue;
    }
    const struct tm local = record->GetDate().GetLocalTm();
    // One number per calendar day: the month (0 to 11) stays below 13 and the day of the month
    // below 32, so no two days share a key. March 15, 2023 gives (2023 * 13 + 2) * 32 + 15 =
    // 841647.
    const int key = ((local.tm_year + 1900) * 13 + local.tm_mon) * 32 + local.tm_mday;
    // A new day takes the current count of day entries as its index, so this must come before
    // AppendDay adds that entry; a day already known keeps its first index.
    const auto [day, isNew] = dayOf.try_emplace(key, std::uint32_t(dayStarts.size()));
    recordDays[std::size_t(index)] = day->second;
    if (isNew) AppendDay(dayTexts, dayStarts, dateForm, local);
    for (const CRecordField& field : CRecordFields::Of(CRecordFields::KindOf(*record))) {
      if (field.value == CFieldValue::text && field.getText != nullptr) {
        const std::u16string_view text = field.getText(*record);
        if (text.empty()) continue;
        texts.append(text);
        texts.push_back(u'\n');
      } else if (field.value == CFieldValue::number && field.unit == CFieldUnit::money &&
                 field.getNumber != nullptr) {
        // As shown, without its groups of digits, then as typed with a
        // point: "1.267,02 €", "1267,02 €", "1267.02".
        const float amount = field.getNumber(*record);
        const std::size_t shown = texts.size();
        money.Append(texts, amount);
        texts.push_back(u'\n');
        const std::size_t plainShown = texts.size();
        ungrouped.Append(texts, amount);
        texts.push_back(u'\n');
        // Both pieces end in their line break, so equal forms compare equal: 42.50 in German gives
        // "42,50 €" twice, and the second is cut off again.
        if (std::u16string_view(texts).substr(plainShown) ==
            std::u16string_view(texts).substr(shown, plainShown - shown)) {
          texts.resize(plainShown);  // no groups in this amount
        }
        char plain[64];
        const int length = std::snprintf(plain, sizeof plain, "%.*f", digits, double(amount));
        for (int i = 0; i < length && i < int(sizeof plain); ++i)
          texts.push_back(char16_t(plain[i]));
        texts.push_back(u'\n');
      }
    }
  }
  // Folded by the same function as the search text, which lets FindIn compare exactly.
  m_texts = Folded(QString::fromUtf16(texts.data(), qsizetype(texts.size())));
  m_starts = std::move(starts);
  m_dayTexts = Folded(QString::fromUtf16(dayTexts.data(), qsizetype(dayTexts.size())));
  m_dayStarts = std::move(dayStarts);
  m_recordDays = std::move(recordDays);
  m_bIndexed = true;
}

// Adds two or three lines for one day. Where the locale pads, March 15, 2023 gives "15. 3.2023",
// "15.3.2023" and "2023-03-15"; where nothing is padded the second line would repeat the first and
// is dropped.
void CRecordSearch::AppendDay(std::u16string& texts, std::vector<qsizetype>& starts,
                              const CLocaleFormatter::DateForm& form, const struct tm& local) {
  texts.push_back(u'\n');
  starts.push_back(qsizetype(texts.size()));
  // As the tree shows it, then without its padding where it has some.
  const std::size_t shown = texts.size();
  form.Append(texts, local);
  texts.push_back(u'\n');
  const std::size_t unpadded = texts.size();
  form.Append(texts, local, false);
  texts.push_back(u'\n');
  if (std::u16string_view(texts).substr(unpadded) ==
      std::u16string_view(texts).substr(shown, unpadded - shown)) {
    texts.resize(unpadded);
  }
  char iso[32];
  // struct tm counts years from 1900 and months from 0: 123, 2 and 15 become "2023-03-15".
  const int length = std::snprintf(iso, sizeof iso, "%04d-%02d-%02d", local.tm_year + 1900,
                                   local.tm_mon + 1, local.tm_mday);
  for (int i = 0; i < length && i < int(sizeof iso); ++i) texts.push_back(char16_t(iso[i]));
  texts.push_back(u'\n');
}

// The tree's presenter calls this when the search is empty, so the next search text gathers the
// log afresh.
void CRecordSearch::Forget() {
  m_texts = QString();
  m_starts = {};
  m_dayTexts = QString();
  m_dayStarts = {};
  m_recordDays = {};
  m_bIndexed = false;
}

// Marks each entry at most once: after a hit the scan jumps to the next entry's start. With starts
// 1, 10 and 20, a hit at 12 has 20 as the first start beyond it, so entry 1 is marked and the scan
// goes on from 20.
std::vector<bool> CRecordSearch::FindIn(const QString& texts, const std::vector<qsizetype>& starts,
                                        const QString& wanted) {
  std::vector<bool> found(starts.size(), false);
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = texts.indexOf(wanted, from, Qt::CaseSensitive);
    if (at < 0) break;
    // The entry whose texts hold the place found, and on after them.
    const auto next = std::upper_bound(starts.begin(), starts.end(), at);
    if (next == starts.begin()) break;  // not within an entry's texts
    found[std::size_t(next - starts.begin() - 1)] = true;
    if (next == starts.end()) break;
    from = *next;
  }
  return found;
}

std::vector<bool> CRecordSearch::Find(const QString& text) const {
  const QString wanted = Folded(text);
  // An empty text would match at every position and so find every record; it finds none instead.
  if (wanted.isEmpty()) return std::vector<bool>(m_starts.size(), false);
  std::vector<bool> found = FindIn(m_texts, m_starts, wanted);
  const std::vector<bool> days = FindIn(m_dayTexts, m_dayStarts, wanted);
  if (std::find(days.begin(), days.end(), true) == days.end()) return found;
  for (std::size_t index = 0; index < m_recordDays.size(); ++index) {
    const std::uint32_t day = m_recordDays[index];
    // The test for kNoDay must come first, as that value is no index into the days.
    if (day != kNoDay && days[day]) found[index] = true;
  }
  return found;
}

QString CRecordSearch::Folded(const QString& text) {
  QString folded = text.toCaseFolded();
  for (QChar& c : folded) {
    // No-break, narrow no-break and figure spaces and tabs each become one plain space, so an
    // amount grouped with such a blank is found by typing a space. Runs of blanks are not merged.
    if (c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2007) || c == u'\t') c = u' ';
  }
  return folded;
}
