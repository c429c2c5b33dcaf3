// CFuelSpans: how a log's fill-ups divide into tank spans, and the economy
// of each.
//
// A span runs from one full tank to the next. A partial fill-up ("not
// filled up") carries its distance and quantity on to the next full
// fill-up, whose economy covers the whole span. A fill-up whose start
// odometer is unknown (a missed fill-up before it) breaks its span: the
// distance cannot be matched to the fuel, so the span gives no economy;
// its costs still count in the totals. A span whose distance runs backwards
// (an odometer below its start, from a mistyped or misread entry) gives no
// economy either, so that no average is ever negative. Partial fill-ups after
// the last full one form an open span, which gives no economy yet. The start of the log
// counts as a full tank, as it always has for the first fill-up.
//
// A log without partial fill-ups has one span per fill-up, and every
// figure is exactly the fill-up's own (odometer - start) / quantity.
#pragma once

#include <vector>

#include "CFuelMileageRecord.h"

class CFuelSpans {
 public:
  struct Span {
    float distance = 0;
    float volume = 0;
    bool complete = false;  // closed by a full tank, no unknown start in it, not backwards
    float economy = 0;      // distance / volume of a complete span, else 0
  };

  // `fills`, in the log's (date) order, are only read.
  explicit CFuelSpans(const std::vector<const CFuelMileageRecord*>& fills);

  // The same sums one fill-up at a time, keeping no span: for one pass over
  // a log that needs only the totals and each fill-up's economy.
  class Running {
   public:
    // Adds the next fill-up; returns the span it closes, or null when it
    // closes none (a partial fill-up). The span lasts until the next Add.
    const Span* Add(const CFuelMileageRecord& fill);
    // After the last fill-up: an open span is dropped.
    void Finish();

    float GetDistance() const { return m_fDistance; }
    float GetVolume() const { return m_fVolume; }
    float GetAverage() const;
    float GetLastEconomy() const { return m_fLastEconomy; }

   private:
    // The first value of a span's sum is taken as it is, so that a span of
    // one fill-up has exactly that fill-up's figures. The log's sums start at
    // 0 and add, as they always have.
    static void AddTo(float& sum, bool first, float value) { sum = first ? value : sum + value; }

    Span m_span;
    Span m_closed;
    bool m_empty = true;
    bool m_broken = false;
    float m_fDistance = 0;
    float m_fVolume = 0;
    float m_fLastEconomy = 0;
  };

  // The spans in order; an open span at the end is not among them.
  const std::vector<Span>& Spans() const { return m_spans; }
  // For each fill-up, the index of its span in Spans(); -1 for the fill-ups
  // of the open span.
  const std::vector<int>& SpanOf() const { return m_spanOf; }
  // True when fill-up `i` closes its span (a full tank).
  bool ClosesSpan(std::size_t i) const;
  // The economy a fill-up shows: its span's when it closes a complete span,
  // else 0.
  float EconomyOf(std::size_t i) const;

  // Sums over the complete spans, in order.
  float GetDistance() const { return m_sums.GetDistance(); }
  float GetVolume() const { return m_sums.GetVolume(); }
  // Distance / volume over the complete spans; 0 without distance or fuel.
  float GetAverage() const { return m_sums.GetAverage(); }
  // The economy of the last complete span; 0 when there is none.
  float GetLastEconomy() const { return m_sums.GetLastEconomy(); }

 private:
  std::vector<Span> m_spans;
  std::vector<int> m_spanOf;
  std::vector<bool> m_closes;
  Running m_sums;
};

// Inline: it runs once for every fill-up of a log.
inline const CFuelSpans::Span* CFuelSpans::Running::Add(const CFuelMileageRecord& fill) {
  if (fill.IsStartUnknown()) {
    m_broken = true;
  } else {
    // A span broken before stays broken; its sums are not used.
    AddTo(m_span.distance, m_empty, fill.GetOdometer() - fill.GetStartOdometer());
    AddTo(m_span.volume, m_empty, fill.GetQuantity());
  }
  m_empty = false;
  if (fill.IsPartialFill()) return nullptr;

  // A full tank closes the span.
  m_span.complete = !m_broken && m_span.distance >= 0;
  if (m_span.complete) {
    m_span.economy = m_span.volume == 0 ? 0.0f : m_span.distance / m_span.volume;
    m_fDistance += m_span.distance;
    m_fVolume += m_span.volume;
    m_fLastEconomy = m_span.economy;
  }
  m_closed = m_span;
  m_span = Span();
  m_empty = true;
  m_broken = false;
  return &m_closed;
}
