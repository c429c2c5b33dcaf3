#include "CFuelSpans.h"

#include "CFuelMileageRecord.h"

namespace {
// The first value of a span's sum is taken as it is, so that a span of one
// fill-up has exactly that fill-up's figures. The log's sums start at 0 and
// add, as they always have.
void AddTo(float& sum, bool first, float value) { sum = first ? value : sum + value; }
}  // namespace

CFuelSpans::CFuelSpans(const std::vector<const CFuelMileageRecord*>& fills) {
  m_spanOf.assign(fills.size(), -1);
  m_closes.assign(fills.size(), false);
  std::size_t begin = 0;
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const Span* closed = m_sums.Add(*fills[i]);
    if (closed == nullptr) continue;
    for (std::size_t j = begin; j <= i; ++j) m_spanOf[j] = static_cast<int>(m_spans.size());
    m_closes[i] = true;
    m_spans.push_back(*closed);
    begin = i + 1;
  }
  m_sums.Finish();
}

const CFuelSpans::Span* CFuelSpans::Running::Add(const CFuelMileageRecord& fill) {
  if (fill.IsStartUnknown()) {
    m_broken = true;
  } else {
    // A span broken before stays broken; its sums are not used.
    AddTo(m_span.distance, m_empty, fill.GetOdometer() - fill.GetStartOdometer());
    AddTo(m_span.volume, m_empty, fill.GetQuantity());
  }
  AddTo(m_span.cost, m_empty, fill.GetCost());
  m_empty = false;
  if (fill.IsPartialFill()) return nullptr;

  // A full tank closes the span.
  m_span.complete = !m_broken;
  if (m_span.complete) {
    m_span.economy = m_span.volume == 0 ? 0.0f : m_span.distance / m_span.volume;
    m_fDistance += m_span.distance;
    m_fVolume += m_span.volume;
    m_fLastEconomy = m_span.economy;
  } else {
    m_fUnmatchedCost += m_span.cost;
  }
  m_closed = m_span;
  m_span = Span();
  m_empty = true;
  m_broken = false;
  return &m_closed;
}

void CFuelSpans::Running::Finish() {
  if (!m_empty) m_fUnmatchedCost += m_span.cost;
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
