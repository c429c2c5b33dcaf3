/*
 * Builds, copies and reads one block of 32-bit words followed by UTF-16 characters. The block
 * keeps lengths but no offsets, so a text is found by adding up the lengths before it. Set and
 * copying make heap blocks and store their address with the lowest bit set, while PlaceIn takes
 * room from a store and leaves that bit clear. Release goes by this bit, and a view from Get or
 * GetAll into an owned block ends with it.
 */
#include "CRecordTexts.h"

#include <cstring>
#include <new>
#include <vector>

#include "CRecordStore.h"
#include "LittleEndian.h"

namespace {
char16_t* CharactersOf(std::uint32_t* block, std::size_t count) {
  return reinterpret_cast<char16_t*>(block + 1 + count);
}
}  // namespace

// Three texts of 10 characters in all take 4 * 4 + 2 * 10 = 36 bytes.
std::size_t CRecordTexts::BlockBytes(std::size_t count, std::size_t characters) {
  return sizeof(std::uint32_t) * (1 + count) + sizeof(char16_t) * characters;
}

CRecordTexts& CRecordTexts::operator=(const CRecordTexts& other) {
  if (this != &other) {
    // Copied before the release, so that a failed allocation leaves the old texts in place.
    std::uint32_t* copy = Copy(other.Block());
    Release();
    m_bits = Own(copy);
  }
  return *this;
}

std::uint32_t* CRecordTexts::NewBlock(std::size_t count, std::size_t characters) {
  auto* block = static_cast<std::uint32_t*>(::operator new(BlockBytes(count, characters)));
  block[0] = static_cast<std::uint32_t>(count);
  return block;
}

std::uint32_t* CRecordTexts::Copy(const std::uint32_t* block) {
  if (block == nullptr) return nullptr;
  const std::size_t count = block[0];
  std::size_t characters = 0;
  for (std::size_t i = 0; i < count; ++i) characters += block[1 + i];
  std::uint32_t* copy = NewBlock(count, characters);
  std::memcpy(copy, block, BlockBytes(count, characters));
  return copy;
}

void CRecordTexts::Release() {
  if ((m_bits & kOwned) != 0) ::operator delete(Block());
  m_bits = 0;
}

std::u16string_view CRecordTexts::Get(std::size_t i) const {
  std::uint32_t* block = Block();
  if (block == nullptr || i >= block[0]) return {};
  std::size_t at = 0;
  // With lengths 3, 0 and 5, text 2 starts 3 characters in.
  for (std::size_t j = 0; j < i; ++j) at += block[1 + j];
  return {CharactersOf(block, block[0]) + at, block[1 + i]};
}

void CRecordTexts::GetAll(std::u16string_view* out, std::size_t count) const {
  std::uint32_t* block = Block();
  const std::size_t have = block == nullptr ? 0 : block[0];
  const char16_t* at = block == nullptr ? nullptr : CharactersOf(block, have);
  for (std::size_t i = 0; i < count; ++i) {
    if (i < have) {
      out[i] = {at, block[1 + i]};
      at += block[1 + i];
    } else {
      out[i] = {};
    }
  }
}

void CRecordTexts::Set(std::size_t count, std::size_t i, std::u16string_view text) {
  std::vector<std::u16string_view> texts(count);
  std::size_t characters = 0;
  for (std::size_t j = 0; j < count; ++j) {
    texts[j] = j == i ? text : Get(j);
    characters += texts[j].size();
  }
  std::uint32_t* block = nullptr;
  // When every text is empty, the object goes back to holding no block.
  if (characters > 0) {
    block = NewBlock(count, characters);
    char16_t* out = CharactersOf(block, count);
    for (std::size_t j = 0; j < count; ++j) {
      block[1 + j] = static_cast<std::uint32_t>(texts[j].size());
      // An empty view may hold a null pointer, which memcpy must not be given.
      if (!texts[j].empty()) std::memcpy(out, texts[j].data(), 2 * texts[j].size());
      out += texts[j].size();
    }
  }
  Release();  // the old block's texts are copied by now
  m_bits = Own(block);
}

void CRecordTexts::PlaceIn(CRecordStore& store, const StoredText* texts, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t j = 0; j < count; ++j) characters += texts[j].size;
  // Comes before `texts` are read, so they must not point into this object's own block.
  Release();
  if (characters == 0) return;
  auto* block = static_cast<std::uint32_t*>(store.AllocateText(BlockBytes(count, characters)));
  block[0] = static_cast<std::uint32_t>(count);
  char16_t* out = CharactersOf(block, count);
  for (std::size_t j = 0; j < count; ++j) {
    block[1 + j] = static_cast<std::uint32_t>(texts[j].size);
    LittleEndian::LoadText(texts[j].bytes, texts[j].size, out);
    out += texts[j].size;
  }
  // The owned bit stays clear, so Release forgets this block and leaves its memory to the store.
  m_bits = reinterpret_cast<std::uintptr_t>(block);
}
