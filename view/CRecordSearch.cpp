// The search of the record tree: the records' texts and amounts gathered
// once, and each search text found in them.
#include "CRecordSearch.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "CLocaleFormatter.h"
#include "CMotlogord.h"
#include "CRecordFields.h"

void CRecordSearch::Index(const CMotlogord& log) {
  const int n = log.GetRecordCount();
  const CLocaleFormatter::MoneyForm money;
  const CLocaleFormatter::MoneyForm ungrouped(0, false);
  const int digits = CLocaleFormatter::GetMoneyDigits();
  std::u16string texts;
  std::vector<qsizetype> starts;
  starts.reserve(std::size_t(n));
  for (int index = 0; index < n; ++index) {
    texts.push_back(u'\n');
    starts.push_back(qsizetype(texts.size()));
    const CRecordBase* record = log.GetRecord(index);
    if (record == nullptr) continue;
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
  m_texts = Folded(QString::fromUtf16(texts.data(), qsizetype(texts.size())));
  m_starts = std::move(starts);
  m_bIndexed = true;
}

void CRecordSearch::Forget() {
  m_texts = QString();
  m_starts = {};
  m_bIndexed = false;
}

std::vector<bool> CRecordSearch::Find(const QString& text) const {
  std::vector<bool> found(m_starts.size(), false);
  const QString wanted = Folded(text);
  if (wanted.isEmpty()) return found;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = m_texts.indexOf(wanted, from, Qt::CaseSensitive);
    if (at < 0) break;
    // The record whose texts hold the place found, and on after them.
    const auto next = std::upper_bound(m_starts.begin(), m_starts.end(), at);
    if (next == m_starts.begin()) break;  // not within a record's texts
    found[std::size_t(next - m_starts.begin() - 1)] = true;
    if (next == m_starts.end()) break;
    from = *next;
  }
  return found;
}

QString CRecordSearch::Folded(const QString& text) {
  QString folded = text.toCaseFolded();
  for (QChar& c : folded) {
    if (c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2007) || c == u'\t') c = u' ';
  }
  return folded;
}
