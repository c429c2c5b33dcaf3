/*
 * Holds icons in the order added, so an index from Add stays valid until Create empties the list.
 */
#include "CImageList.h"

#include <QIcon>
#include <QPixmap>
#include <vector>

#include "CResources.h"
#include "PictureIcon.h"
#include "QtString.h"

struct CImageList::Impl {
  std::vector<QIcon> icons;
};

CImageList::CImageList() : m_pImpl(std::make_unique<Impl>()) {}
CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT, int nInitial, int) {
  m_cx = cx;
  m_cy = cy;
  m_pImpl->icons.clear();
  m_pImpl->icons.reserve(std::size_t(nInitial > 0 ? nInitial : 0));
  return TRUE;
}

int CImageList::Add(UINT nPicture) {
  QIcon picture = PictureIcon(nPicture);
  // Nothing is stored on failure: with two icons held, a missing picture returns -1 and the next
  // good one gets 2.
  if (picture.isNull()) return -1;
  m_pImpl->icons.push_back(std::move(picture));
  return GetImageCount() - 1;
}

int CImageList::GetImageCount() const { return static_cast<int>(m_pImpl->icons.size()); }

QIcon CImageList::GetIcon(int nImage) const {
  // The check also covers the -1 of a failed Add.
  if (nImage < 0 || nImage >= GetImageCount()) return QIcon();
  return m_pImpl->icons[std::size_t(nImage)];
}
