// The byte forms of the stored files: numbers and 16-bit texts low byte
// first, whatever the machine's own order. Every reader and writer of those
// bytes goes through these, so that the order is written down once.
#pragma once

#include <bit>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "Types.h"

namespace LittleEndian {

// REQUIRES: 2 (LoadWord) or 4 (LoadDword) readable bytes at `p`.
inline WORD LoadWord(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
inline DWORD LoadDword(const BYTE* p) {
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) |
         (static_cast<DWORD>(p[2]) << 16) | (static_cast<DWORD>(p[3]) << 24);
}

// REQUIRES: 2 (StoreWord) or 4 (StoreDword) writable bytes at `p`.
inline void StoreWord(BYTE* p, WORD v) {
  p[0] = static_cast<BYTE>(v);
  p[1] = static_cast<BYTE>(v >> 8);
}
inline void StoreDword(BYTE* p, DWORD v) {
  p[0] = static_cast<BYTE>(v);
  p[1] = static_cast<BYTE>(v >> 8);
  p[2] = static_cast<BYTE>(v >> 16);
  p[3] = static_cast<BYTE>(v >> 24);
}

// The `count` UTF-16 units stored at `in` (2 * count bytes) into `out`.
inline void LoadText(const BYTE* in, std::size_t count, char16_t* out) {
  if constexpr (std::endian::native == std::endian::little) {
    if (count > 0) std::memcpy(out, in, 2 * count);
  } else {
    for (std::size_t i = 0; i < count; ++i) out[i] = LoadWord(in + 2 * i);
  }
}

// The units of `text` stored at `out` (2 bytes each); returns the end.
inline BYTE* StoreText(BYTE* out, std::u16string_view text) {
  if constexpr (std::endian::native == std::endian::little) {
    if (!text.empty()) std::memcpy(out, text.data(), 2 * text.size());
    return out + 2 * text.size();
  } else {
    for (const char16_t c : text) {
      StoreWord(out, c);
      out += 2;
    }
    return out;
  }
}

}  // namespace LittleEndian
