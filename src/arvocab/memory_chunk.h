#pragma once
// Memory in large blocks for the rows that a search reads and a list keeps: the result rows of a
// statement and the texts of a list. Blocks of the common size that are let go are kept for the
// next search (up to a bound), so that it writes into memory the process has already touched:
// memory handed back to the system costs a page fault per page when it is taken again, and a
// search of many thousand rows would pay thousands of them.

#include <cstddef>

namespace arapi {

class MemoryChunk {
 public:
  /// The common size: blocks of it are kept when let go.
  static constexpr std::size_t kCommonBytes = 256 * 1024;
  /// How many blocks of the common size are kept at most (128 MB: what the largest search of a
  /// full-size server reads and lists).
  static constexpr std::size_t kKeptChunks = 512;

  /// No block, as a chunk moved from holds none.
  MemoryChunk() = default;
  /// A block of bytes (at least 1), aligned for any value; throws std::bad_alloc as new does.
  explicit MemoryChunk(std::size_t bytes);
  ~MemoryChunk();
  MemoryChunk(MemoryChunk&& other) noexcept;
  MemoryChunk& operator=(MemoryChunk&& other) noexcept;
  MemoryChunk(const MemoryChunk&) = delete;
  MemoryChunk& operator=(const MemoryChunk&) = delete;

  char* Data() const { return m_data; }
  std::size_t Size() const { return m_bytes; }
  /// Gives back the block's bytes past the first bytes (at least 1), keeping those; the block
  /// may move. Nothing for a block no larger.
  void ShrinkTo(std::size_t bytes);

  /// Hands the kept blocks back to the heap (a program that is done with its long lists, or a
  /// measurement of what a search takes from the heap).
  static void ReleaseKept();
  /// How many blocks are kept now.
  static std::size_t KeptChunks();

 private:
  void Release();

  char* m_data = nullptr;
  std::size_t m_bytes = 0;
};

}  // namespace arapi
