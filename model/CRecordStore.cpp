#include "CRecordStore.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
constexpr std::size_t kAlign = alignof(std::uint64_t);
}  // namespace

void* CRecordStore::Allocate(std::size_t bytes) {
  bytes = (bytes + kAlign - 1) / kAlign * kAlign;
  if (bytes > m_left) {
    const std::size_t size = std::max(bytes, kBlockBytes);
    // Room only: the records and texts placed here are constructed by their users.
    m_blocks.emplace_back(new std::uint64_t[size / kAlign]);
    m_next = reinterpret_cast<std::byte*>(m_blocks.back().get());
    m_left = size;
  }
  void* room = m_next;
  m_next += bytes;
  m_left -= bytes;
  return room;
}
