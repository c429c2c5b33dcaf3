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
  ~CRecordStore();
  CRecordStore(const CRecordStore&) = delete;
  CRecordStore& operator=(const CRecordStore&) = delete;

  // Room for about `bytes` of records and texts in one piece, asked of the
  // system at once (in large pages where it gives them), so that a large
  // file's records do not take a new block of memory every mebibyte and a
  // fault of the system for every page of it. Room beyond what is used is
  // never touched, so it costs no memory; more than `bytes` takes blocks as
  // before. Nothing for a small size, or when the system refuses.
  void Reserve(std::size_t bytes);

  // `bytes` of room for a record, aligned for its members; lasts as long as
  // the store. Throws std::bad_alloc.
  void* AllocateRecord(std::size_t bytes);
  // The same for a text block. Records fill a block from its start and texts
  // from its end, so that a pass over the records' numbers reads only those.
  void* AllocateText(std::size_t bytes);

 private:
  // Makes a new block the current one when fewer than `bytes` are free.
  void MakeRoom(std::size_t bytes);

  struct Block {
    std::byte* bytes = nullptr;
    std::size_t size = 0;
    bool mapped = false;  // from Reserve, given back with munmap
  };
  // Bytes, in which the records and texts placed there begin their lives.
  std::vector<Block> m_blocks;
  std::byte* m_front = nullptr;  // the free bytes of the current block
  std::byte* m_back = nullptr;
};
