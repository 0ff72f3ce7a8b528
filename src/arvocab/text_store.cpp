/*
 * Writes each text as a length prefix followed by its bytes, and returns a number with the block's
 * index above the 12 offset bits and the offset below. Add sizes the record and Room finds its
 * place, so View needs the number alone. Growth moves only the pointers to the blocks, so views
 * stay valid until Clear.
 */
#include "arvocab/text_store.h"

#include <cstring>
#include <stdexcept>

namespace arapi {
namespace {

// Must agree with the loop in Add, seven bits to a byte: 127 takes one byte, 300 takes two (0xAC
// 0x02).
std::size_t LengthBytes(std::size_t size) {
  std::size_t bytes = 1;
  while (size >= 0x80) {
    size >>= 7;
    ++bytes;
  }
  return bytes;
}

}  // namespace

TextStore::Ref TextStore::Add(std::string_view first, std::string_view second) {
  const std::size_t size = first.size() + second.size();
  Ref ref = 0;
  unsigned char* at = Room(LengthBytes(size) + size, ref);
  for (std::size_t rest = size;; rest >>= 7) {
    if (rest < 0x80) {
      *at++ = static_cast<unsigned char>(rest);
      break;
    }
    *at++ = static_cast<unsigned char>((rest & 0x7f) | 0x80);
  }
  if (!first.empty()) std::memcpy(at, first.data(), first.size());
  if (!second.empty()) std::memcpy(at + first.size(), second.data(), second.size());
  return ref;
}

unsigned char* TextStore::Room(std::size_t bytes, Ref& ref) {
  const bool own = bytes > kBlockBytes;
  // With no block yet m_used is kBlockBytes and bytes is at least 1, so the first call always
  // takes this branch.
  if (own || m_used + bytes > kBlockBytes) {
    // The last index allowed is 0xffffe, so the highest number is 0xffffefff, just below kNoText.
    if (m_blocks.size() >= (kNoText >> kOffsetBits)) {
      throw std::length_error("TextStore: more than 4 GB of texts");
    }
    const std::size_t blockBytes = own ? bytes : kBlockBytes;
    m_blocks.push_back(std::make_unique_for_overwrite<unsigned char[]>(blockBytes));
    m_held += blockBytes;
    // The block of a long text is full: the next short one starts a block of the common size.
    m_used = own ? kBlockBytes : bytes;
    ref = static_cast<Ref>((m_blocks.size() - 1) << kOffsetBits);
    return m_blocks.back().get();
  }
  ref = static_cast<Ref>(((m_blocks.size() - 1) << kOffsetBits) | m_used);
  unsigned char* at = m_blocks.back().get() + m_used;
  m_used += bytes;
  return at;
}

void TextStore::Clear() {
  m_blocks.clear();
  m_blocks.shrink_to_fit();
  m_used = kBlockBytes;
  m_held = 0;
}

}  // namespace arapi
