/*
 * Records each text, then draws it if there is a painter, with the DT_ flags turned into Qt
 * alignment.
 */
#include "CDC.h"

#include <QPainter>

#include "QtString.h"

int CDC::DrawText(const CString& text, const CRect& rect, UINT nFormat) {
  m_drawn.push_back({text, rect, nFormat});
  if (m_pPainter == nullptr) return rect.Height();
  int flags = Qt::AlignTop | Qt::TextSingleLine;
  // Centring wins when both DT_CENTER and DT_RIGHT are set.
  if ((nFormat & DT_CENTER) != 0) {
    flags |= Qt::AlignHCenter;
  } else if ((nFormat & DT_RIGHT) != 0) {
    flags |= Qt::AlignRight;
  } else {
    flags |= Qt::AlignLeft;
  }
  const QRect area(rect.left, rect.top, rect.Width(), rect.Height());
  // Saving and restoring the painter keeps this clip from affecting later drawing.
  m_pPainter->save();
  if ((nFormat & DT_NOCLIP) == 0) m_pPainter->setClipRect(area);
  QRect used;
  m_pPainter->drawText(area, flags, ToQString(text), &used);
  m_pPainter->restore();
  return used.height();
}
