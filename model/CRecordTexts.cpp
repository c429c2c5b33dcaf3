#include "CRecordTexts.h"

#include <bit>
#include <cstring>
#include <new>
#include <vector>

#include "CRecordStore.h"

namespace {
char16_t* CharactersOf(std::uint32_t* block) {
  return reinterpret_cast<char16_t*>(block + 1 + block[0]);
}

void CopyStored(char16_t* out, const std::uint8_t* in, std::size_t size) {
  if constexpr (std::endian::native == std::endian::little) {
    if (size > 0) std::memcpy(out, in, 2 * size);
  } else {
    for (std::size_t i = 0; i < size; ++i) {
      out[i] = static_cast<char16_t>(in[2 * i] | (in[2 * i + 1] << 8));
    }
  }
}
}  // namespace

std::size_t CRecordTexts::BlockBytes(std::size_t count, std::size_t characters) {
  return sizeof(std::uint32_t) * (1 + count) + sizeof(char16_t) * characters;
}

CRecordTexts& CRecordTexts::operator=(const CRecordTexts& other) {
  if (this != &other) {
    std::uint32_t* copy = Copy(other.m_block);
    Release();
    m_block = copy;
    m_owned = true;
  }
  return *this;
}

std::uint32_t* CRecordTexts::Copy(const std::uint32_t* block) {
  if (block == nullptr) return nullptr;
  std::size_t characters = 0;
  for (std::uint32_t i = 0; i < block[0]; ++i) characters += block[1 + i];
  const std::size_t bytes = BlockBytes(block[0], characters);
  auto* copy = static_cast<std::uint32_t*>(::operator new(bytes));
  std::memcpy(copy, block, bytes);
  return copy;
}

void CRecordTexts::Release() {
  if (m_owned) ::operator delete(m_block);
  m_block = nullptr;
  m_owned = false;
}

std::u16string_view CRecordTexts::Get(std::size_t i) const {
  if (m_block == nullptr || i >= m_block[0]) return {};
  std::size_t at = 0;
  for (std::size_t j = 0; j < i; ++j) at += m_block[1 + j];
  return {CharactersOf(m_block) + at, m_block[1 + i]};
}

void CRecordTexts::Set(std::size_t count, std::size_t i, std::u16string_view text) {
  std::vector<std::u16string_view> texts(count);
  std::size_t characters = 0;
  for (std::size_t j = 0; j < count; ++j) {
    texts[j] = j == i ? text : Get(j);
    characters += texts[j].size();
  }
  std::uint32_t* block = nullptr;
  if (characters > 0) {
    block = static_cast<std::uint32_t*>(::operator new(BlockBytes(count, characters)));
    block[0] = static_cast<std::uint32_t>(count);
    char16_t* out = CharactersOf(block);
    for (std::size_t j = 0; j < count; ++j) {
      block[1 + j] = static_cast<std::uint32_t>(texts[j].size());
      if (!texts[j].empty()) std::memcpy(out, texts[j].data(), 2 * texts[j].size());
      out += texts[j].size();
    }
  }
  Release();  // the old block's texts are copied by now
  m_block = block;
  m_owned = true;
}

void CRecordTexts::PlaceIn(CRecordStore& store, const StoredText* texts, std::size_t count) {
  std::size_t characters = 0;
  for (std::size_t j = 0; j < count; ++j) characters += texts[j].size;
  Release();
  if (characters == 0) return;
  auto* block = static_cast<std::uint32_t*>(store.Allocate(BlockBytes(count, characters)));
  block[0] = static_cast<std::uint32_t>(count);
  char16_t* out = CharactersOf(block);
  for (std::size_t j = 0; j < count; ++j) {
    block[1 + j] = static_cast<std::uint32_t>(texts[j].size);
    CopyStored(out, texts[j].bytes, texts[j].size);
    out += texts[j].size;
  }
  m_block = block;
}
