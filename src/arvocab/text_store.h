#pragma once
// Texts kept side by side in small blocks of the same size, each found by a number: a cache of
// many short texts (field names, formatted qualifications) costs a few bytes besides its texts,
// and growing it never copies what it holds, so it never holds its texts twice. A text longer
// than a block takes a block of its own.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace arapi {

class TextStore {
 public:
  /// A kept text's number; valid until Clear. Numbers stay below kNoText, so that a caller may
  /// give the ones above meanings of its own.
  using Ref = std::uint32_t;
  static constexpr Ref kNoText = 0xfffff000;

  /// Keeps a copy of the parts side by side as one text. Throws std::length_error past 4 GB of
  /// texts, as a string does past its limit.
  Ref Add(std::string_view first, std::string_view second = {});
  /// The text kept under ref.
  std::string_view View(Ref ref) const {
    const unsigned char* at = m_blocks[ref >> kOffsetBits].get() + (ref & kOffsetMask);
    std::size_t size = 0;
    for (int shift = 0;; shift += 7) {
      const unsigned char byte = *at++;
      size |= static_cast<std::size_t>(byte & 0x7f) << shift;
      if ((byte & 0x80) == 0) break;
    }
    return {reinterpret_cast<const char*>(at), size};
  }
  /// Lets every text go.
  void Clear();
  /// The bytes of the blocks held.
  std::size_t HeldBytes() const { return m_held; }

 private:
  static constexpr int kOffsetBits = 12;
  static constexpr std::size_t kBlockBytes = std::size_t{1} << kOffsetBits;
  static constexpr Ref kOffsetMask = kBlockBytes - 1;

  // Room for bytes: in the last block when they fit, else in a new block (its own when they
  // are more than a block holds).
  unsigned char* Room(std::size_t bytes, Ref& ref);

  std::vector<std::unique_ptr<unsigned char[]>> m_blocks;
  std::size_t m_used = kBlockBytes;  // of the last block; full while there is none
  std::size_t m_held = 0;
};

}  // namespace arapi
