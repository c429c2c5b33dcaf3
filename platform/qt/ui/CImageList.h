// CImageList: the pictures of a tree control's items, by index.
#pragma once

#include <memory>

#include "WinTypes.h"

class QIcon;

enum : UINT { ILC_COLOR = 0x0000, ILC_MASK = 0x0001 };

class CImageList {
 public:
  CImageList();
  ~CImageList();
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // Pictures of cx x cy pixels; the counts are accepted for the calling
  // order's sake: the list grows as pictures are added.
  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
  // Appends picture resource `nPicture`; returns its index, -1 when the
  // picture does not exist.
  int Add(UINT nPicture);
  int GetImageCount() const;
  int GetWidth() const { return m_cx; }
  int GetHeight() const { return m_cy; }
  // The picture at `nImage`, or an empty icon.
  QIcon GetIcon(int nImage) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;
  int m_cx = 16;
  int m_cy = 16;
};
