#pragma once
// The cells of a list's rows and their texts, kept in a few large chunks instead of a string
// per cell and a vector per row: a list of many thousand rows is filled and let go with a few
// allocations, and its texts lie close together. A row is one block of the store: its number
// of cells and how wide its ends are, where each cell's text ends, and the texts side by side.
// The ends take one byte each when the row's texts are shorter than 256 bytes, as a list row
// mostly is, else two or four, so that a cell costs one byte besides its text.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "arvocab/memory_chunk.h"

namespace veltrane {

class ListCells {
 public:
  /// A row's cells, in its block of the store (none for a row without cells), and three marks
  /// of the list's own (selection, check, focus) in the spare low bits of the block's address,
  /// so that a list's row record stays small. A copy of a row keeps its marks.
  class Row {
   public:
    std::size_t CellCount() const {
      const std::uint32_t* block = Block();
      return block != nullptr ? block[0] & kCountMask : 0;
    }
    /// The column's text; empty for a column the row does not have.
    std::string_view Text(std::size_t column) const {
      const std::uint32_t* block = Block();
      if (block == nullptr || column >= (block[0] & kCountMask)) return {};
      const std::size_t begin = column == 0 ? 0 : End(block, column - 1);
      return {Texts(block) + begin, End(block, column) - begin};
    }
    /// The bytes of the row's block.
    std::size_t Bytes() const;

    /// The marks a row may carry (kMarks of them).
    static constexpr unsigned kMarks = 3;
    bool Mark(unsigned mark) const { return (m_bits >> mark & 1) != 0; }
    void SetMark(unsigned mark, bool on) {
      m_bits = on ? m_bits | std::uintptr_t{1} << mark : m_bits & ~(std::uintptr_t{1} << mark);
    }

   private:
    friend class ListCells;
    static constexpr std::uint32_t kCountMask = 0xffffff;  // the ends' width above it
    static constexpr std::uintptr_t kMarkBits = (std::uintptr_t{1} << kMarks) - 1;

    const std::uint32_t* Block() const {
      return reinterpret_cast<const std::uint32_t*>(m_bits & ~kMarkBits);
    }
    // A block for the row in place of its own; the marks stay.
    void SetBlock(const std::uint32_t* block) {
      m_bits = reinterpret_cast<std::uintptr_t>(block) | (m_bits & kMarkBits);
    }
    static std::size_t Width(const std::uint32_t* block) { return block[0] >> 24; }
    static const unsigned char* Ends(const std::uint32_t* block) {
      return reinterpret_cast<const unsigned char*>(block + 1);
    }
    static std::size_t End(const std::uint32_t* block, std::size_t column) {
      const unsigned char* ends = Ends(block);
      switch (Width(block)) {
        case 1:
          return ends[column];
        case 2: {
          std::uint16_t end;
          std::memcpy(&end, ends + 2 * column, sizeof end);
          return end;
        }
        default: {
          std::uint32_t end;
          std::memcpy(&end, ends + 4 * column, sizeof end);
          return end;
        }
      }
    }
    static const char* Texts(const std::uint32_t* block) {
      return reinterpret_cast<const char*>(Ends(block) + (block[0] & kCountMask) * Width(block));
    }

    std::uintptr_t m_bits = 0;  // the block's address and the marks
  };

  ListCells() = default;
  ListCells(ListCells&&) noexcept = default;
  ListCells& operator=(ListCells&&) noexcept = default;
  ListCells(const ListCells&) = delete;
  ListCells& operator=(const ListCells&) = delete;

  /// A row of cells holding copies of the texts. A row keeps at most 16 million cells and its
  /// texts together at most 4 GB (the rest of a longer one is cut off); no list shows that much.
  Row NewRow(const std::vector<std::string>& texts);
  /// A row of cells holding copies of the row's texts (which may lie in another store), with
  /// its marks.
  Row CopyRow(const Row& row);
  /// A row of the row's texts with the column's text replaced, with its marks; the row grows
  /// with empty cells to hold the column. The row's own block stays where it is, unused.
  Row WithText(const Row& row, std::size_t column, std::string_view text);
  /// Lets every row go. Rows stay where they are until then (or the store's end): a store only
  /// grows.
  void Clear();
  /// The bytes handed out for rows since the last Clear.
  std::size_t UsedBytes() const { return m_used; }

 private:
  // Makes a row of count cells whose texts are text(column), cut off at the block's limit.
  template <typename TextOf>
  Row MakeRow(std::size_t count, TextOf text);
  char* Allocate(std::size_t bytes);

  std::vector<arapi::MemoryChunk> m_chunks;
  char* m_free = nullptr;  // the room left in the last chunk
  std::size_t m_room = 0;
  std::size_t m_used = 0;
  std::size_t m_held = 0;  // the bytes of the chunks made since the last Clear

  // A small list costs a small chunk; a long one grows to chunks the heap hands out again.
  static constexpr std::size_t kFirstChunk = 2 * 1024;
  static constexpr std::size_t kLargestChunk = arapi::MemoryChunk::kCommonBytes;
};

}  // namespace veltrane
