/*
 * Feeds bytes piece by piece, or all at once, to the xxHash library and turns either result into
 * the same 16-byte form.
 */
#include "CContentDigest.h"

#include <xxhash.h>

#include <new>

namespace {
// The canonical form has a fixed byte order, so a value compares equal across machines of
// different endianness.
CContentDigest::Value Canonical(XXH128_hash_t hash) {
  XXH128_canonical_t canonical;
  XXH128_canonicalFromHash(&canonical, hash);
  CContentDigest::Value value;
  static_assert(sizeof canonical.digest == value.size());
  for (std::size_t i = 0; i < value.size(); ++i) value[i] = canonical.digest[i];
  return value;
}
}  // namespace

void CContentDigest::FreeState::operator()(XXH3_state_s* state) const { XXH3_freeState(state); }

CContentDigest::CContentDigest() : m_state(XXH3_createState()) {
  // XXH3_createState returns null when memory runs out.
  if (m_state == nullptr) throw std::bad_alloc();
  XXH3_128bits_reset(m_state.get());
}

CContentDigest::~CContentDigest() = default;

void CContentDigest::Add(const void* data, std::size_t count) {
  if (count > 0) XXH3_128bits_update(m_state.get(), data, count);
}

CContentDigest::Value CContentDigest::Result() const {
  // Reading the digest leaves the state unchanged, so adding may go on.
  return Canonical(XXH3_128bits_digest(m_state.get()));
}

CContentDigest::Value CContentDigest::Of(std::span<const std::uint8_t> bytes) {
  return Canonical(XXH3_128bits(bytes.data(), bytes.size()));
}
