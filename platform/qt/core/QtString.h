// Conversions between our UTF-16 CString and Qt's QString (both UTF-16, so
// nothing is lost either way).
#pragma once

#include <QString>

#include "CString.h"

inline QString ToQString(const CString& text) {
  return QString::fromUtf16(text.c_str(), static_cast<qsizetype>(text.GetLength()));
}

inline CString FromQString(const QString& text) {
  return CString(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                     static_cast<std::size_t>(text.size())));
}
