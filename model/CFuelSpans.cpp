/*
 * Divides a log's fill-ups into tank spans by passing them in order to Running, which does the
 * sums, and keeps a copy of each span it closes.
 */
#include "CFuelSpans.h"

#include "CFuelMileageRecord.h"

CFuelSpans::CFuelSpans(const std::vector<const CFuelMileageRecord*>& fills) {
  m_spanOf.assign(fills.size(), -1);
  m_closes.assign(fills.size(), false);
  std::size_t begin = 0;
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const Span* closed = m_sums.Add(*fills[i]);
    if (closed == nullptr) continue;
    // Every fill-up since the last close gets the index the new span is about to take, so this
    // runs before push_back: partial, full, full gives 0, 0, 1.
    for (std::size_t j = begin; j <= i; ++j) m_spanOf[j] = static_cast<int>(m_spans.size());
    m_closes[i] = true;
    m_spans.push_back(*closed);
    begin = i + 1;
  }
  m_sums.Finish();
}

void CFuelSpans::Running::Finish() {
  m_span = Span();
  m_empty = true;
}

bool CFuelSpans::ClosesSpan(std::size_t i) const { return i < m_closes.size() && m_closes[i]; }

float CFuelSpans::EconomyOf(std::size_t i) const {
  if (!ClosesSpan(i)) return 0;
  const Span& span = m_spans[static_cast<std::size_t>(m_spanOf[i])];
  return span.complete ? span.economy : 0.0f;
}

float CFuelSpans::Running::GetAverage() const {
  return (static_cast<double>(m_fDistance) == 0.0 || m_fVolume == 0) ? 0.0f
                                                                     : m_fDistance / m_fVolume;
}
