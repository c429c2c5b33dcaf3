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

  // `bytes` of room for a record, aligned for its members; lasts as long as
  // the store. Throws std::bad_alloc.
  void* AllocateRecord(std::size_t bytes);
  // The same for a text block. Records fill a block from its start and texts
  // from its end, so that a pass over the records' numbers reads only those.
  void* AllocateText(std::size_t bytes);

 private:
  // Makes a new block the current one when fewer than `bytes` are free.
  void MakeRoom(std::size_t bytes);

  // Bytes, in which the records and texts placed there begin their lives.
  std::vector<std::unique_ptr<std::byte[]>> m_blocks;
  std::byte* m_front = nullptr;  // the free bytes of the current block
  std::byte* m_back = nullptr;
};
