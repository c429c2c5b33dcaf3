// CDC: what a view draws on. Drawing goes to a QPainter; a CDC made without
// one only records the texts it was asked to draw (tests read them back).
#pragma once

#include <vector>

#include "CRect.h"
#include "CString.h"
#include "WinTypes.h"

class QPainter;

// DrawText format flags. 0 is left- and top-aligned, clipped to the rectangle.
enum : UINT {
  DT_LEFT = 0x0000,
  DT_CENTER = 0x0001,
  DT_RIGHT = 0x0002,
  DT_NOCLIP = 0x0100,
};

struct CDrawnText {
  CString text;
  CRect rect;
  UINT nFormat;
};

class CDC {
 public:
  CDC() = default;
  explicit CDC(QPainter* painter) : m_pPainter(painter) {}

  // Draws `text` in `rect` on one line; returns the height of the text.
  int DrawText(const CString& text, const CRect& rect, UINT nFormat);

  const std::vector<CDrawnText>& GetDrawnTexts() const { return m_drawn; }

 private:
  QPainter* m_pPainter = nullptr;
  std::vector<CDrawnText> m_drawn;
};
