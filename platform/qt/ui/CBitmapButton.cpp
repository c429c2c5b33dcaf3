/*
 * Puts a picture resource on the button's widget; the number is stored only after the picture has
 * loaded, so a failed call keeps the old one and can be repeated.
 */
#include "CBitmapButton.h"

#include <QAbstractButton>
#include <QIcon>
#include <QPixmap>

#include "CResources.h"
#include "PictureIcon.h"
#include "QtString.h"

MOTLOG_IMPLEMENT_DYNAMIC(CBitmapButton, CButton)

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmap) {
  if (nIDBitmap == m_nBitmap) return TRUE;
  auto* button = qobject_cast<QAbstractButton*>(GetWidget());
  const QPixmap picture(ToQString(CResources::PicturePath(nIDBitmap)));
  if (button == nullptr || picture.isNull()) return FALSE;
  m_nBitmap = nIDBitmap;
  button->setIcon(PictureIcon(nIDBitmap));
  button->setIconSize(picture.size());
  return TRUE;
}
