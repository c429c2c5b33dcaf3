// CBitmapButton: a button that shows a picture instead of a caption.
#pragma once

#include "CButton.h"

class CBitmapButton : public CButton {
  MOTLOG_DECLARE_DYNAMIC(CBitmapButton)

 public:
  // Shows picture resource `nIDBitmap`; FALSE when it does not exist.
  BOOL LoadBitmaps(UINT nIDBitmap);
  UINT GetBitmapID() const { return m_nBitmap; }

 private:
  UINT m_nBitmap = 0;
};
