#include "CFuelSpans.h"

#include "CFuelMileageRecord.h"

namespace {
// The first value of a span's sum is taken as it is, so that a span of one
// fill-up has exactly that fill-up's figures. The log's sums start at 0 and
// add, as they always have.
void Add(float& sum, bool first, float value) { sum = first ? value : sum + value; }
}  // namespace

CFuelSpans::CFuelSpans(const std::vector<const CFuelMileageRecord*>& fills) {
  m_spanOf.assign(fills.size(), -1);
  m_closes.assign(fills.size(), false);
  Span span;
  bool empty = true;
  bool broken = false;
  std::size_t begin = 0;
  for (std::size_t i = 0; i < fills.size(); ++i) {
    const CFuelMileageRecord& fill = *fills[i];
    if (fill.IsStartUnknown()) {
      broken = true;
    } else {
      // A span broken before stays broken; its sums are not used.
      Add(span.distance, empty, fill.GetOdometer() - fill.GetStartOdometer());
      Add(span.volume, empty, fill.GetQuantity());
    }
    Add(span.cost, empty, fill.GetCost());
    empty = false;
    if (fill.IsPartialFill()) continue;

    // A full tank closes the span.
    span.complete = !broken;
    if (span.complete) {
      span.economy = span.volume == 0 ? 0.0f : span.distance / span.volume;
      m_fDistance += span.distance;
      m_fVolume += span.volume;
      m_fLastEconomy = span.economy;
    } else {
      m_fUnmatchedCost += span.cost;
    }
    for (std::size_t j = begin; j <= i; ++j) m_spanOf[j] = static_cast<int>(m_spans.size());
    m_closes[i] = true;
    m_spans.push_back(span);
    span = Span();
    empty = true;
    broken = false;
    begin = i + 1;
  }
  if (!empty) m_fUnmatchedCost += span.cost;
}

bool CFuelSpans::ClosesSpan(std::size_t i) const { return i < m_closes.size() && m_closes[i]; }

float CFuelSpans::EconomyOf(std::size_t i) const {
  if (!ClosesSpan(i)) return 0;
  const Span& span = m_spans[static_cast<std::size_t>(m_spanOf[i])];
  return span.complete ? span.economy : 0.0f;
}

float CFuelSpans::GetAverage() const {
  return (static_cast<double>(m_fDistance) == 0.0 || m_fVolume == 0) ? 0.0f
                                                                      : m_fDistance / m_fVolume;
}
