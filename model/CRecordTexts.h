// CRecordTexts: the texts of one record, kept together in one block instead
// of one heap string each. The block is the record's own, or it lies in the
// CRecordStore of the car log that read the record, which outlives the
// record; a copy always owns its block. An empty set of texts takes no block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

class CRecordStore;

class CRecordTexts {
 public:
  CRecordTexts() = default;
  CRecordTexts(const CRecordTexts& other) : m_bits(Own(Copy(other.Block()))) {}
  CRecordTexts& operator=(const CRecordTexts& other);
  ~CRecordTexts() {
    if ((m_bits & kOwned) != 0) Release();
  }

  // Text `i`; empty when there is no such text.
  std::u16string_view Get(std::size_t i) const;
  // The first `count` texts at once, into `out`.
  void GetAll(std::u16string_view* out, std::size_t count) const;
  // Replaces text `i` of `count` (the record's number of texts, the same on
  // every call), giving the record a block of its own.
  void Set(std::size_t count, std::size_t i, std::u16string_view text);

  // The texts in a block placed in `store`, which must outlive this, from
  // texts stored little-endian in 16-bit units (`bytes` holds 2 * size bytes
  // for each).
  struct StoredText {
    const std::uint8_t* bytes;
    std::size_t size;
  };
  void PlaceIn(CRecordStore& store, const StoredText* texts, std::size_t count);

 private:
  // A block: the number of texts, the length of each, then their
  // characters. Its address is a multiple of 4; the lowest bit of m_bits says
  // whether the block is this object's own (so that destroying a record in
  // a store reads nothing but the record).
  static constexpr std::uintptr_t kOwned = 1;
  static std::uintptr_t Own(std::uint32_t* block) {
    return block == nullptr ? 0 : reinterpret_cast<std::uintptr_t>(block) | kOwned;
  }
  std::uint32_t* Block() const { return reinterpret_cast<std::uint32_t*>(m_bits & ~kOwned); }
  static std::size_t BlockBytes(std::size_t count, std::size_t characters);
  // A block on the heap for `count` texts of `characters` in all.
  static std::uint32_t* NewBlock(std::size_t count, std::size_t characters);
  static std::uint32_t* Copy(const std::uint32_t* block);
  void Release();

  std::uintptr_t m_bits = 0;
};
