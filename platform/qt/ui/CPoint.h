// CPoint: a point in pixels.
#pragma once

struct CPoint {
  int x = 0;
  int y = 0;
  CPoint() = default;
  CPoint(int px, int py) : x(px), y(py) {}
  friend bool operator==(const CPoint&, const CPoint&) = default;
};
