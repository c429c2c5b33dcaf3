// CContentDigest: a 128-bit fingerprint of a file's bytes, made while the
// bytes pass by (read or written) so that they are never read a second time
// for it.
//
// It is XXH3 with 128 bits. The fingerprint only has to tell this program's
// own saves apart from a change that another program made to the file; it
// guards against no one who makes two contents alike on purpose, and needs
// not, so a fast hash that is not cryptographic is the right one: it keeps up
// with the disk's cache, where a cryptographic one would cost a visible part
// of opening and saving a large profile.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

struct XXH3_state_s;

class CContentDigest {
 public:
  using Value = std::array<std::uint8_t, 16>;

  CContentDigest();
  ~CContentDigest();
  CContentDigest(const CContentDigest&) = delete;
  CContentDigest& operator=(const CContentDigest&) = delete;

  void Add(const void* data, std::size_t count);
  // The fingerprint of every byte added so far; more may be added after.
  Value Result() const;
  // The fingerprint of `bytes` at once, the same as adding them in any pieces.
  static Value Of(std::span<const std::uint8_t> bytes);

 private:
  struct FreeState {
    void operator()(XXH3_state_s* state) const;
  };
  std::unique_ptr<XXH3_state_s, FreeState> m_state;
};
