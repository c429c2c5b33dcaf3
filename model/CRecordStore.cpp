#include "CRecordStore.h"

#include <sys/mman.h>

#include <algorithm>

namespace {
constexpr std::size_t kBlockBytes = std::size_t{1} << 20;
constexpr std::size_t kAlign = alignof(std::uint64_t);

// Below this, the blocks of a mebibyte are as good.
constexpr std::size_t kMinReserve = std::size_t{8} << 20;
constexpr std::size_t kLargePage = std::size_t{2} << 20;

std::size_t Aligned(std::size_t bytes) { return (bytes + kAlign - 1) / kAlign * kAlign; }
}  // namespace

CRecordStore::~CRecordStore() {
  for (const Block& block : m_blocks) {
    if (block.mapped) {
      ::munmap(block.bytes, block.size);
    } else {
      delete[] block.bytes;
    }
  }
}

void CRecordStore::Reserve(std::size_t bytes) {
  if (bytes < kMinReserve || !m_blocks.empty()) return;
  const std::size_t size = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* room = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return;
  // Large pages where the system offers them: a fault per 2 MiB, not per 4 KiB.
  ::madvise(room, size, MADV_HUGEPAGE);
  try {
    m_blocks.push_back({static_cast<std::byte*>(room), size, true});
  } catch (...) {
    ::munmap(room, size);
    throw;
  }
  m_front = m_blocks.back().bytes;
  m_back = m_front + size;
}

void CRecordStore::MakeRoom(std::size_t bytes) {
  if (static_cast<std::size_t>(m_back - m_front) >= bytes) return;
  const std::size_t size = std::max(bytes, kBlockBytes);
  // Room only: the records and texts placed here are constructed by their
  // users. A new array of bytes is aligned for any fundamental type.
  static_assert(__STDCPP_DEFAULT_NEW_ALIGNMENT__ >= kAlign);
  std::unique_ptr<std::byte[]> room(new std::byte[size]);
  m_blocks.push_back({room.get(), size, false});
  (void)room.release();
  m_front = m_blocks.back().bytes;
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
