// CRecordStore: room for the records a car log reads from a file, and for
// their texts, taken from a few large blocks instead of one heap object per
// record and per text. Nothing is given back before the store itself goes;
// a record that lives here is destroyed in place (CRecordDeleter).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CRecordStore {
 public:
  CRecordStore() = default;
  CRecordStore(const CRecordStore&) = delete;
  CRecordStore& operator=(const CRecordStore&) = delete;

  // `bytes` of room aligned for a record or a text block; lasts as long as
  // the store. Throws std::bad_alloc.
  void* Allocate(std::size_t bytes);

 private:
  std::vector<std::unique_ptr<std::uint64_t[]>> m_blocks;
  std::byte* m_next = nullptr;
  std::size_t m_left = 0;
};
