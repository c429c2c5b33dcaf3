#include "CRecordStore.h"

#include <algorithm>

namespace {
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
constexpr std::size_t kAlign = alignof(std::uint64_t);

std::size_t Aligned(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }
}  // namespace

void CRecordStore::MakeRoom(std::size_t bytes) {
  if (static_cast<std::size_t>(m_back - m_front) >= bytes) return;
  const std::size_t size = std::max(bytes, kBlockBytes);
  // Room only: the records and texts placed here are constructed by their
  // users. A new array of bytes is aligned for any fundamental type.
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kAlign);
  m_blocks.emplace_back(new std::byte[size]);
  m_front = m_blocks.back().get();
  m_back = m_front + size;
}

void* CRecordStore::AllocateRecord(std::size_t bytes) {
  bytes = Aligned(bytes);
  MakeRoom(bytes);
  void* room = m_front;
  m_front += bytes;
  return room;
}

void* CRecordStore::AllocateText(std::size_t bytes) {
  bytes = Aligned(bytes);
  MakeRoom(bytes);
  m_back -= bytes;
  return m_back;
}
